#include "engine/render/Raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace engine;
using raster::PixelBox;
using raster::PixelView;
using Point = DrawList::Point;

namespace {

// Pixels of a canvas's own, all of one colour to begin with.
struct Picture {
    Picture(int width, int height, uint32_t color = 0xFF000000)
        : pixels(static_cast<size_t>(width) * height, color), canvas{pixels.data(), width, height, width} {}

    uint32_t At(int x, int y) const { return canvas.Row(y)[x]; }

    std::vector<uint32_t> pixels;
    PixelView canvas;
};

Point At(Vec2 position, Vec2 uv = {}, std::array<uint8_t, 4> color = {255, 255, 255, 255}) {
    return {position, {color[0], color[1], color[2], color[3]}, uv};
}

// The two triangles of a quad, as the game sends them, on corners given round it.
std::vector<Point> QuadOf(const std::array<Vec2, 4>& corners,
                          std::array<uint8_t, 4> color = {255, 255, 255, 255}) {
    const Vec2 uvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    std::vector<Point> points;
    for (const int corner : {0, 1, 2, 0, 2, 3}) points.push_back(At(corners[corner], uvs[corner], color));
    return points;
}

// A rectangle of `size` about `middle`, turned by `angle`.
std::array<Vec2, 4> Turned(Vec2 middle, Vec2 size, float angle) {
    std::array<Vec2, 4> corners;
    const Vec2 half = size / 2.0f;
    const Vec2 offsets[] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 from = offsets[i];
        corners[i] = middle + Vec2(from.x * std::cos(angle) - from.y * std::sin(angle),
                                   from.x * std::sin(angle) + from.y * std::cos(angle));
    }
    return corners;
}

raster::Texels Uniform(int width, int height, uint32_t texel) {
    raster::Texels texels;
    texels.width = width, texels.height = height;
    texels.texels.assign(static_cast<size_t>(width) * height, texel);
    return texels;
}

// Soft edges, clear texels, and colours that change from texel to texel.
raster::Texels Sprite(int width, int height, uint32_t seed) {
    raster::Texels texels = Uniform(width, height, 0);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float reach = std::hypot((x + 0.5f) / width - 0.5f, (y + 0.5f) / height - 0.5f) * 2;
            const uint32_t alpha = static_cast<uint32_t>(std::clamp(1.3f - reach, 0.0f, 1.0f) * 255);
            texels.texels[static_cast<size_t>(y) * width + x] = alpha << 24 | (random() & 0xFFFFFF);
        }
    }
    return texels;
}

struct ExtremeCase {
    const char* name;
    std::vector<Point> points;
};

// Corners and texture coordinates that are finite but far out of the ordinary, such as a template can ask
// for: each is drawn whole or not at all, in the texture's one colour, and nothing overflows. What is drawn
// is counted too, so that a sum that overflows shows without a sanitiser.
TEST(RasterTest, FiniteExtremesDrawOnlyTheTexturesColour) {
    constexpr float kHuge = std::numeric_limits<float>::max();
    constexpr int kAll = 40 * 40;
    const auto squashed = [](Vec2 size, float angle) { return QuadOf(Turned({20, 20}, size, angle)); };
    std::vector<Point> farTexture = QuadOf(Turned({20, 20}, {30, 20}, 0.4f));
    for (Point& point : farTexture) point.uv = point.uv * 1e30f - 5e29f;
    std::vector<Point> farCorners =
        QuadOf({Vec2{-kHuge, -kHuge}, {kHuge, -3e38f}, {3e38f, kHuge}, {-1e30f, 2e30f}});
    std::vector<Point> finePlane = {At({0.25f, 0.25f}, {0, 0}), At({39.75f, 0.5f}, {1e-30f, 1e30f}),
                                    At({1, 39.5f}, {-1e30f, 1e-30f})};
    struct Case {
        const char* name;
        std::vector<Point> points;
        // How many pixels it covers, at least and at most.
        int least, most;
    };
    const Case kCases[] = {
        {"a turned sprite squashed across", squashed({0.03f, 30}, 0.52f), 0, 3},
        {"a turned sprite squashed down", squashed({35, 0.004f}, -0.3f), 0, 3},
        {"a turned sprite squashed to almost nothing", squashed({1e-6f, 1e-6f}, 1), 0, 0},
        // 600 pixels, less its edges.
        {"texture coordinates far out", farTexture, 520, 680},
        {"corners far off the canvas", farCorners, kAll, kAll},
        {"an upright quad far larger than the canvas",
         QuadOf({Vec2{-kHuge, -kHuge}, {kHuge, -kHuge}, {kHuge, kHuge}, {-kHuge, kHuge}}), kAll, kAll},
        {"an upright quad thinner than a float can tell",
         QuadOf({Vec2{20, 4}, {20.000002f, 4}, {20.000002f, 30}, {20, 30}}), 0, 0},
        // Half the canvas, about its diagonal.
        {"texture coordinates that change wildly", finePlane, 700, 820},
    };
    constexpr uint32_t kTexel = 0xFF20C040, kGround = 0xFF000000;
    const raster::Texels image = Uniform(7, 5, kTexel);
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        Picture picture(40, 40, kGround);
        raster::DrawTriangles(picture.canvas, test.points, &image, false, picture.canvas.Whole());
        for (const uint32_t pixel : picture.pixels) ASSERT_TRUE(pixel == kGround || pixel == kTexel) << pixel;
        const auto covered = std::ranges::count(picture.pixels, kTexel);
        EXPECT_GE(covered, test.least);
        EXPECT_LE(covered, test.most);
    }
}

// The pixels covered, a row a line, as '#'.
std::vector<std::string> Coverage(const Picture& picture) {
    std::vector<std::string> rows;
    for (int y = 0; y < picture.canvas.height; ++y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < picture.canvas.width; ++x) row += (picture.At(x, y) & 0xFF) > 128 ? '#' : '.';
    }
    return rows;
}

struct EdgeCase {
    const char* name;
    std::vector<Point> points;
    std::vector<std::string> covered;
};

// Every edge runs through pixel centres. A centre on an edge is covered as OpenGL covers a window: on the
// left edge and on the bottom one, not on the right or the top; the same for an upright quad as for any
// triangle.
TEST(RasterTest, ACentreOnAnEdgeIsCoveredOnTheLeftAndAtTheBottom) {
    const std::vector<std::string> kSquare = {
        "..........", "..........", "..........", "..####....", "..####....",
        "..####....", "..####....", "..........", "..........", "..........",
    };
    const std::array<Vec2, 4> square = {Vec2{2.5f, 2.5f}, {6.5f, 2.5f}, {6.5f, 6.5f}, {2.5f, 6.5f}};
    // Colours a level apart make triangles of it that are not an upright quad.
    std::vector<Point> triangles = QuadOf(square);
    for (size_t i = 0; i < triangles.size(); i += 2) triangles[i].color[0] = 254;
    std::vector<Point> reversed = QuadOf(square);
    std::swap(reversed[1], reversed[2]), std::swap(reversed[4], reversed[5]);
    const EdgeCase kCases[] = {
        {"an upright quad", QuadOf(square), kSquare},
        {"an upright quad wound the other way", reversed, kSquare},
        {"the same as two triangles", triangles, kSquare},
        {"a diamond",
         {At({4.5f, 0.5f}), At({8.5f, 4.5f}), At({4.5f, 8.5f}), At({4.5f, 0.5f}), At({4.5f, 8.5f}),
          At({0.5f, 4.5f})},
         {"..........", "...##.....", "..####....", ".######...", "########..", ".######...", "..####....",
          "...##.....", "..........", ".........."}},
        {"a wedge that points right",
         {At({0.5f, 0.5f}), At({8.5f, 4.5f}), At({0.5f, 8.5f})},
         {"..........", "##........", "####......", "######....", "########..", "######....", "####......",
          "##........", "..........", ".........."}},
        {"a wedge that points left",
         {At({8.5f, 0.5f}), At({8.5f, 8.5f}), At({0.5f, 4.5f})},
         {"..........", "......##..", "....####..", "..######..", "########..", "..######..", "....####..",
          "......##..", "..........", ".........."}},
    };
    for (const EdgeCase& test : kCases) {
        SCOPED_TRACE(test.name);
        Picture picture(10, 10);
        raster::DrawTriangles(picture.canvas, test.points, nullptr, false, picture.canvas.Whole());
        EXPECT_EQ(Coverage(picture), test.covered);
    }
}

// An upright quad and triangles beside it, on one edge that falls between a pixel's centre and the grid
// that corners are placed on: each pixel inside is covered once, across the edge or along it.
TEST(RasterTest, AnUprightQuadAndTrianglesThatShareAnEdgeCoverEachPixelOnce) {
    std::mt19937 random(13);
    std::uniform_real_distribution<float> unit(0, 1);
    // Outer edges on the grid, well between centres; the shared one within a 256th of a pixel of a centre.
    const auto outer = [&](int least, int most) {
        return static_cast<float>(least + static_cast<int>(random() % static_cast<uint32_t>(most - least))) +
               0.25f;
    };
    const auto shared = [&](float least, float most) {
        const float centre = std::floor(least + (most - least) * unit(random)) + 0.5f;
        return std::clamp(centre + (unit(random) - 0.5f) / 128, least + 1, most - 1);
    };
    int doubled = 0, missed = 0;
    for (int mesh = 0; mesh < 400; ++mesh) {
        const float left = outer(0, 10), right = outer(20, 30), top = outer(0, 10), bottom = outer(20, 30);
        const bool across = mesh % 2 == 0;
        const float cut = across ? shared(left, right) : shared(top, bottom);
        // The quad on one side of the cut; on the other, triangles that are not one, their colours apart.
        const Rect quad =
            across ? Rect::Between({left, top}, {cut, bottom}) : Rect::Between({left, top}, {right, cut});
        const Rect rest =
            across ? Rect::Between({cut, top}, {right, bottom}) : Rect::Between({left, cut}, {right, bottom});
        std::vector<Point> points = QuadOf(
            {quad.Min(), Vec2{quad.Max().x, quad.y}, quad.Max(), Vec2{quad.x, quad.Max().y}}, {1, 1, 1, 255});
        std::vector<Point> beside = QuadOf(
            {rest.Min(), Vec2{rest.Max().x, rest.y}, rest.Max(), Vec2{rest.x, rest.Max().y}}, {1, 1, 1, 255});
        beside[0].color[0] = beside[3].color[0] = 2;
        if (mesh % 4 < 2) std::swap(points, beside);
        points.insert(points.end(), beside.begin(), beside.end());

        Picture picture(32, 32, 0xFF000000);
        raster::DrawTriangles(picture.canvas, points, nullptr, true, picture.canvas.Whole());
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const bool inside =
                    x + 0.5f > left && x + 0.5f < right && y + 0.5f > top && y + 0.5f < bottom;
                const uint32_t hits = picture.At(x, y) & 0xFF;
                doubled += hits > 1;
                missed += inside && hits == 0;
                EXPECT_TRUE(inside || hits == 0) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(doubled, 0);
    EXPECT_EQ(missed, 0);
}

// A texture coordinate far past the texture's edge samples the edge, however far: it is not wrapped round
// into the texture on its way to 32 bits.
TEST(RasterTest, TextureCoordinatesFarPastTheEdgeSampleTheEdge) {
    raster::Texels columns = Uniform(8, 2, 0);
    for (int x = 0; x < 8; ++x) {
        const uint32_t texel = 0xFF000000 | static_cast<uint32_t>(x * 30) << 8;
        columns.texels[static_cast<size_t>(x)] = columns.texels[static_cast<size_t>(8 + x)] = texel;
    }
    // Texel 3 of the texture, but 65536 texels further on: 2^32 in 1/65536 of a texel.
    for (const float u : {(65536 * 1 + 3.5f) / 8, (65536 * 3 + 3.5f) / 8, (-65536 * 1 + 3.5f) / 8}) {
        SCOPED_TRACE(u);
        Picture picture(12, 12);
        raster::DrawTriangles(
            picture.canvas,
            std::vector{At({0, 0}, {u, 0.5f}), At({12, 0}, {u, 0.5f}), At({0, 12}, {u, 0.5f})}, &columns,
            false, picture.canvas.Whole());
        EXPECT_EQ(picture.At(2, 2), columns.texels[u > 0 ? 7 : 0]);
    }
}

// The centres along a row that are inside all four edges of a quad by more than `margin` pixels.
std::pair<double, double> Inside(const std::array<Vec2, 4>& corners, double y, double margin) {
    double area = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % 4];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    double least = -std::numeric_limits<double>::max(), most = std::numeric_limits<double>::max();
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % 4];
        const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
        const double scale = (area > 0 ? 1 : -1) / std::hypot(dx, dy);
        // Inside where (dx * (y - a.y) - dy * (x - a.x)) * scale > margin.
        const double across = -dy * scale, rest = (dx * (y - a.y) + dy * a.x) * scale - margin;
        if (across > 0) least = std::max(least, -rest / across);
        if (across < 0) most = std::min(most, -rest / across);
        if (across == 0 && rest <= 0) return {0, -1};
    }
    return {least, most};
}

// Two triangles that share an edge cover each pixel along it once: none twice, and none left out. Long
// edges, far from the canvas's corner, are where floating point holds least of a pixel.
TEST(RasterTest, TheTwoHalvesOfATurnedQuadCoverEachPixelOnce) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    constexpr float kFar = 1000, kLongest = 300;
    constexpr int kSide = static_cast<int>(kFar + kLongest * 2);
    Picture picture(kSide, kSide, 0);
    int doubled = 0, missed = 0;
    for (int quad = 0; quad < 1000; ++quad) {
        const Vec2 middle = Vec2(kFar + kLongest * 0.75f) + Vec2(unit(random), unit(random));
        const Vec2 size{3 + (kLongest - 3) * unit(random), 3 + (kLongest - 3) * unit(random)};
        const std::array<Vec2, 4> corners = Turned(middle, size, unit(random) * 6.3f);
        raster::DrawTriangles(picture.canvas, QuadOf(corners, {1, 1, 1, 255}), nullptr, true,
                              picture.canvas.Whole());

        // Each row, from a little outside the quad, cleared for the next.
        const int reach = static_cast<int>(std::max(size.x, size.y) * 0.75f) + 2;
        for (int y = static_cast<int>(middle.y) - reach; y < static_cast<int>(middle.y) + reach; ++y) {
            const auto [left, right] = Inside(corners, y + 0.5, -2);
            if (left > right) continue;
            // Well inside, by more than corners may move to sub-pixel positions.
            const auto [inLeft, inRight] = Inside(corners, y + 0.5, 0.01);
            for (int x = static_cast<int>(std::floor(left)); x <= static_cast<int>(right); ++x) {
                uint32_t& pixel = picture.canvas.Row(y)[x];
                const uint32_t hits = pixel & 0xFF;
                doubled += hits > 1;
                missed += hits == 0 && x + 0.5 > inLeft && x + 0.5 < inRight;
                pixel = 0;
            }
        }
    }
    EXPECT_EQ(doubled, 0);
    EXPECT_EQ(missed, 0);
}

// Damage cuts a frame into cells and draws each on its own: that must be the picture drawn whole, whatever
// the triangles, their textures, tints and vertex colours.
TEST(RasterTest, TrianglesDrawnInCellsAreTheTrianglesDrawnWhole) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0, 1);
    const raster::Texels sprite = Sprite(19, 13, 3);
    const auto color = [&] {
        return std::array<uint8_t, 4>{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                                      static_cast<uint8_t>(random()), static_cast<uint8_t>(random() | 0x80)};
    };
    std::vector<Point> points;
    for (int quad = 0; quad < 60; ++quad) {
        const Vec2 middle{100 * unit(random), 70 * unit(random)};
        const Vec2 size{4 + 50 * unit(random), 4 + 50 * unit(random)};
        const std::vector<Point> turned = QuadOf(Turned(middle, size, unit(random) * 6.3f), color());
        points.insert(points.end(), turned.begin(), turned.end());
    }
    for (int triangle = 0; triangle < 30; ++triangle) {
        for (int corner = 0; corner < 3; ++corner) {
            points.push_back(At({120 * unit(random) - 10, 90 * unit(random) - 10},
                                {2 * unit(random) - 0.5f, 2 * unit(random) - 0.5f}, color()));
        }
    }

    struct Cut {
        const char* name;
        int width, height;
    };
    for (const bool additive : {false, true}) {
        for (const raster::Texels* image : {&sprite, static_cast<const raster::Texels*>(nullptr)}) {
            Picture whole(100, 70, 0xFF305070);
            raster::DrawTriangles(whole.canvas, points, image, additive, whole.canvas.Whole());
            for (const Cut& cut : {Cut{"columns", 16, 70}, Cut{"rows", 100, 16}, Cut{"cells", 16, 16},
                                   Cut{"odd cells", 7, 5}}) {
                SCOPED_TRACE(testing::Message()
                             << cut.name << (additive ? ", added" : "") << (image ? ", textured" : ""));
                Picture parts(100, 70, 0xFF305070);
                for (int y = 0; y < 70; y += cut.height) {
                    for (int x = 0; x < 100; x += cut.width)
                        raster::DrawTriangles(parts.canvas, points, image, additive,
                                              {x, y, x + cut.width, y + cut.height});
                }
                int differ = 0;
                for (size_t i = 0; i < whole.pixels.size(); ++i) differ += whole.pixels[i] != parts.pixels[i];
                EXPECT_EQ(differ, 0);
            }
        }
    }
}

// Damage leaves out a triangle with a corner that is not finite, so it is not drawn, upright or not.
TEST(RasterTest, CornersThatAreNotFiniteDrawNothing) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const ExtremeCase kCases[] = {
        {"an upright quad reaching to the left for ever",
         QuadOf({Vec2{-kInfinity, 4}, {30, 4}, {30, 30}, {-kInfinity, 30}})},
        {"a triangle with a corner below for ever", {At({4, 4}), At({30, 8}), At({20, kInfinity})}},
        {"a triangle with a corner that is not a number",
         {At({4, 4}), At({30, 8}), At({std::numeric_limits<float>::quiet_NaN(), 30})}},
    };
    const raster::Texels image = Uniform(3, 3, 0xFFFFFFFF);
    for (const ExtremeCase& test : kCases) {
        SCOPED_TRACE(test.name);
        for (const raster::Texels* texels : {&image, static_cast<const raster::Texels*>(nullptr)}) {
            Picture picture(40, 40);
            raster::DrawTriangles(picture.canvas, test.points, texels, false, picture.canvas.Whole());
            EXPECT_EQ(std::ranges::count(picture.pixels, 0xFF000000u), 40 * 40);
        }
    }
}

// A quad of a texture, in pixels, showing `uv` of it: upright, or turned by `angle` about its middle.
std::vector<Point> Upright(Rect pixels, Rect uv, std::array<uint8_t, 4> tint, float angle = 0) {
    const std::array<Vec2, 4> corners = angle == 0 ? std::array<Vec2, 4>{pixels.Min(),
                                                                         {pixels.Max().x, pixels.y},
                                                                         pixels.Max(),
                                                                         {pixels.x, pixels.Max().y}}
                                                   : Turned(pixels.Center(), pixels.Size(), angle);
    const Vec2 uvs[] = {uv.Min(), {uv.Max().x, uv.y}, uv.Max(), {uv.x, uv.Max().y}};
    std::vector<Point> points;
    for (const int corner : {0, 1, 2, 0, 2, 3}) points.push_back(At(corners[corner], uvs[corner], tint));
    return points;
}

struct LanesCase {
    const char* name;
    Vec2i texture;
    Rect pixels, uv;
    float angle = 0;
    PixelBox clip{0, 0, 64, 48};
};

// The textured quad, the most common thing drawn, upright or turned, is worked out several pixels at a time
// where the processor can: to the byte as it is one at a time.
TEST(RasterTest, QuadsAreTheSameWhetherPixelsAreWorkedOutTogetherOrOneByOne) {
    const LanesCase kCases[] = {
        {"at the texture's own size", {24, 16}, {8, 8, 24, 16}, {0, 0, 1, 1}},
        {"enlarged, between pixels", {24, 16}, {3.3f, 1.7f, 57.1f, 43.9f}, {0, 0, 1, 1}},
        {"shrunk", {61, 47}, {10.2f, 6.6f, 21.3f, 17.1f}, {0, 0, 1, 1}},
        {"an odd width, and clipped", {24, 16}, {1.5f, 2.5f, 41, 35}, {0, 0, 1, 1}, 0, {6, 3, 29, 40}},
        {"mirrored, and past the texture's edges", {9, 7}, {0, 0, 63, 47}, {1.4f, -0.3f, -0.6f, 1.2f}},
        {"a texture two texels wide", {2, 5}, {5, 5, 44, 30}, {-0.2f, 0, 1.3f, 1}},
        {"a texture one texel wide", {1, 4}, {5, 5, 44, 30}, {0, 0, 1, 1}},
        {"a column of one pixel", {24, 16}, {20.2f, 0, 21.1f, 48}, {0, 0, 1, 1}},
        {"turned a little", {24, 16}, {8, 8, 40, 26}, {0, 0, 1, 1}, 0.1f},
        {"turned, enlarged and clipped", {24, 16}, {-4, 2, 60, 40}, {0, 0, 1, 1}, 2.2f, {5, 3, 50, 41}},
        {"turned, shrunk and mirrored", {61, 47}, {20, 10, 22, 25}, {1, 0, 0, 1}, -0.7f},
        {"turned, past the texture's edges", {9, 7}, {6, 4, 50, 38}, {-0.4f, 1.3f, 1.5f, -0.2f}, 0.9f},
        {"turned, a texture one texel wide", {1, 4}, {5, 5, 44, 30}, {0, 0, 1, 1}, 0.5f},
        // As a sprite of a sheet is: every tap has texels after it, or those of a run's far end lack them.
        {"turned, from within the texture", {61, 47}, {8, 6, 50, 36}, {0.2f, 0.15f, 0.7f, 0.8f}, 0.3f},
        {"turned, from within and past an edge", {61, 47}, {6, 8, 52, 34}, {0.5f, 0.3f, 1.2f, 0.9f}, -1.1f},
        {"turned on end, a row of one pixel", {24, 16}, {10, 20.3f, 50, 21.2f}, {0, 0, 1, 1}, 3.14159265f},
    };
    const std::array<uint8_t, 4> kTints[] = {
        {255, 255, 255, 255}, {255, 140, 30, 255}, {90, 255, 200, 120}, {200, 255, 255, 3}};
    std::mt19937 random(5);
    Picture ground(64, 48);
    for (uint32_t& pixel : ground.pixels) pixel = random() | 0xFF000000;
    for (const LanesCase& test : kCases) {
        for (const bool opaque : {false, true}) {
            raster::Texels image = Sprite(test.texture.x, test.texture.y, 9);
            // Known to be opaque, as a picture without an alpha channel is.
            if (opaque) {
                for (uint32_t& texel : image.texels) texel |= 0xFF000000;
                image.opaque = true;
            }
            for (const std::array<uint8_t, 4>& tint : kTints) {
                for (const bool additive : {false, true}) {
                    SCOPED_TRACE(testing::Message() << test.name << (opaque ? ", opaque" : "") << ", tint "
                                                    << +tint[0] << " " << +tint[1] << " " << +tint[2] << " "
                                                    << +tint[3] << (additive ? ", added" : ""));
                    const std::vector<Point> quad = Upright(test.pixels, test.uv, tint, test.angle);
                    Picture alone = ground;
                    alone.canvas.pixels = alone.pixels.data();
                    raster::DrawTriangles(alone.canvas, quad, &image, additive, test.clip,
                                          raster::Lanes::One);
                    EXPECT_NE(alone.pixels, ground.pixels) << "draws nothing to compare";
                    for (const raster::Lanes lanes : {raster::Lanes::Widest, raster::Lanes::Two}) {
                        Picture together = ground;
                        together.canvas.pixels = together.pixels.data();
                        raster::DrawTriangles(together.canvas, quad, &image, additive, test.clip, lanes);
                        EXPECT_EQ(together.pixels, alone.pixels)
                            << (lanes == raster::Lanes::Two ? "two at a time" : "as many as fit");
                    }
                }
            }
        }
    }
}

TEST(RasterTest, TexelsHoldEachPixelOfTheirRowsAndKnowWhetherAllOfThemAreOpaque) {
    struct Case {
        const char* name;
        int width, height;
        // The rows converted.
        int from, to;
    };
    // Rows short of four pixels, of four, and past a whole number of fours; some rows left out.
    const Case kCases[] = {
        {"one pixel", 1, 1, 0, 1},      {"rows of three", 3, 3, 0, 3},
        {"rows of four", 4, 2, 0, 2},   {"rows past the fours", 11, 2, 0, 2},
        {"the first rows", 5, 4, 0, 3}, {"the last rows", 7, 3, 1, 3},
        {"no rows", 3, 3, 2, 2},
    };
    std::mt19937 random(3);
    for (const Case& test : kCases) {
        // Each pixel in turn is the one that is not opaque, and then none.
        for (int clear = -1; clear < test.width * test.height; ++clear) {
            SCOPED_TRACE(testing::Message() << test.name << ", clear at " << clear);
            Bitmap bitmap(test.width, test.height);
            for (size_t at = 0; at < bitmap.pixels.size(); ++at)
                bitmap.pixels[at] = static_cast<uint8_t>(at % Bitmap::kChannels == 3 ? 255 : random());
            if (clear >= 0) bitmap.pixels[static_cast<size_t>(clear) * Bitmap::kChannels + 3] = 254;
            raster::Texels texels(Vec2i(test.width, test.height));
            std::ranges::fill(texels.texels, 0x12345678u);
            const bool opaque = texels.ConvertRows(bitmap, test.from, test.to);
            EXPECT_EQ(opaque, clear < test.from * test.width || clear >= test.to * test.width);
            for (int y = 0; y < test.height; ++y) {
                for (int x = 0; x < test.width; ++x) {
                    const uint8_t* rgba = bitmap.At(x, y);
                    const uint32_t expected = y >= test.from && y < test.to
                                                  ? uint32_t{rgba[3]} << 24 | uint32_t{rgba[0]} << 16 |
                                                        uint32_t{rgba[1]} << 8 | rgba[2]
                                                  : 0x12345678u;
                    EXPECT_EQ(texels.texels[static_cast<size_t>(y) * test.width + x], expected)
                        << x << ", " << y;
                }
            }
        }
    }
}

}  // namespace
