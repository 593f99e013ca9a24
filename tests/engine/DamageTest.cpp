#include "engine/render/Damage.h"
#include "engine/render/Raster.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

using namespace engine;

namespace {

// A screen of 128 x 96 units, one pixel a unit. World rectangles are y up, pixel rectangles y down.
constexpr Vec2i kOutput{128, 96};
const Affine kPixels = PixelMap(DrawList{.screenSize = Vec2(kOutput)}, 1, {0, 0});

DrawList::Batch Quad(Rect world, uint8_t red, std::optional<Rect> clip = {}) {
    DrawList::Batch batch{.paint = {.clip = clip}, .bounds = world};
    const Vec2 corners[] = {world.Min(), {world.Max().x, world.y}, world.Max(), {world.x, world.Max().y}};
    for (const int corner : {0, 1, 2, 0, 2, 3})
        batch.points.push_back({corners[corner], {red, 0, 0, 255}, {0, 0}});
    return batch;
}

// A ground, two quads that overlap, and one far from them.
DrawList Scene() {
    DrawList frame{.screenSize = Vec2(kOutput)};
    frame.batches = {Quad({0, 0, 128, 96}, 10), Quad({8, 56, 24, 24}, 20), Quad({20, 50, 24, 24}, 30),
                     Quad({96, 8, 16, 16}, 40)};
    return frame;
}

// The pixels of world rectangles.
Rect Pixels(Rect world) { return kPixels.Apply(world); }

bool Covers(const std::vector<Rect>& areas, Rect pixels) {
    for (float y = pixels.y + 0.5f; y < pixels.Max().y; ++y) {
        for (float x = pixels.x + 0.5f; x < pixels.Max().x; ++x) {
            if (std::ranges::none_of(areas, [&](const Rect& area) { return area.Contains({x, y}); }))
                return false;
        }
    }
    return true;
}

bool Spares(const std::vector<Rect>& areas, Rect pixels) {
    return std::ranges::all_of(areas, [&](const Rect& area) { return area.Intersect(pixels).IsEmpty(); });
}

struct ChangeCase {
    const char* name;
    std::function<void(DrawList&)> change;
    // World rectangles that must be drawn again, and one that must not.
    std::vector<Rect> changed;
};

const ChangeCase kChanges[] = {
    {"a quad moves",
     [](DrawList& f) {
         f.batches[1] = Quad({4, 40, 24, 24}, 20);
     },
     {{8, 56, 24, 24}, {4, 40, 24, 24}}},
    {"a quad changes colour", [](DrawList& f) { f.batches[1].points[4].color[1] = 1; }, {{8, 56, 24, 24}}},
    // Nothing moves, but the overlap shows the other quad.
    {"two quads swap places in the order",
     [](DrawList& f) { std::swap(f.batches[1], f.batches[2]); },
     {{20, 56, 12, 18}}},
    {"a clip narrows",
     [](DrawList& f) {
         f.batches[2].paint.clip = Rect{20, 50, 12, 24};
     },
     {{32, 50, 12, 24}}},
    {"a quad is added",
     [](DrawList& f) {
         f.batches.push_back(Quad({60, 30, 4, 4}, 50));
     },
     {{60, 30, 4, 4}}},
};

TEST(DamageTest, DrawsAgainWhatChangedAndSparesTheRest) {
    for (const ChangeCase& test : kChanges) {
        SCOPED_TRACE(test.name);
        Damage damage;
        DrawList frame = Scene();
        damage.Update(frame, kPixels, kOutput);
        test.change(frame);
        const std::vector<Rect> areas = damage.Update(frame, kPixels, kOutput);
        for (const Rect& changed : test.changed) EXPECT_TRUE(Covers(areas, Pixels(changed)));
        EXPECT_TRUE(Spares(areas, Pixels({96, 8, 16, 16})));
        EXPECT_TRUE(damage.Update(frame, kPixels, kOutput).empty()) << "the same frame again";
    }
}

TEST(DamageTest, ABufferThatHoldsAnOlderFrameGetsEveryChangeSince) {
    Damage damage;
    DrawList frame = Scene();
    const Rect whole{0, 0, static_cast<float>(kOutput.x), static_cast<float>(kOutput.y)};
    EXPECT_TRUE(Covers(damage.Update(frame, kPixels, kOutput), whole)) << "the first frame";

    frame.batches[1] = Quad({4, 40, 24, 24}, 20);
    damage.Update(frame, kPixels, kOutput);
    frame.batches[3] = Quad({100, 8, 16, 16}, 40);
    const std::vector<Rect> areas = damage.Update(frame, kPixels, kOutput, 2);
    EXPECT_TRUE(Covers(areas, Pixels({8, 56, 24, 24})));
    EXPECT_TRUE(Covers(areas, Pixels({96, 8, 20, 16})));

    frame.batches[3].points[0].color[2] = 1;
    EXPECT_TRUE(Covers(damage.Update(frame, kPixels, kOutput, 0), whole)) << "a buffer of unknown age";
    frame.batches[3].points[0].color[2] = 2;
    EXPECT_TRUE(Covers(damage.Update(frame, kPixels, kOutput, 9), whole)) << "older than any frame noted";
    frame.batches[3].points[0].color[2] = 3;
    EXPECT_TRUE(Covers(damage.Update(frame, kPixels, {kOutput.x, kOutput.y + 1}), whole)) << "another size";
    damage.Forget();
    EXPECT_TRUE(Covers(damage.Update(frame, kPixels, {kOutput.x, kOutput.y + 1}), whole)) << "forgotten";
}

// The rasteriser draws nothing for a triangle with a corner that is not finite, so nothing changes where it
// lies.
TEST(DamageTest, ATriangleWithACornerThatIsNotFiniteChangesNothing) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(),
                    kInfinity = std::numeric_limits<float>::infinity();
    const Vec2 kCorners[] = {
        {kNaN, 10}, {10, kNaN}, {kInfinity, 10}, {10, -kInfinity}, {-kInfinity, kInfinity}};
    for (const Vec2 corner : kCorners) {
        SCOPED_TRACE(testing::Message() << corner.x << ", " << corner.y);
        Damage damage;
        DrawList frame = Scene();
        damage.Update(frame, kPixels, kOutput);
        DrawList::Batch batch = Quad({40, 20, 30, 30}, 60);
        batch.points[1].position = corner;
        batch.points.resize(3);
        frame.batches.push_back(batch);
        EXPECT_TRUE(damage.Update(frame, kPixels, kOutput).empty());
    }
}

// However far out a corner is, the pixels that the rasteriser draws for the triangle are within its reach,
// so that a change to it is drawn again where it shows, and it is not passed over where it covers the output.
TEST(DamageTest, TheReachOfATriangleHoldsEveryPixelThatItCovers) {
    const float kFar[] = {-1e7f, -1e9f, -1e12f, -3e38f, 1e9f, 3e38f};
    for (const float far : kFar) {
        for (const bool across : {true, false}) {
            SCOPED_TRACE(testing::Message() << far << (across ? " across" : " down"));
            // From the far corner to two on the output, crossing it.
            const Vec2 corners[3] = {across ? Vec2{far, 40} : Vec2{40, far}, {100, 10}, {30, 90}};
            std::vector<uint32_t> pixels(static_cast<size_t>(kOutput.x * kOutput.y), 0xFF000000);
            const raster::PixelView canvas{pixels.data(), kOutput.x, kOutput.y, kOutput.x};
            std::vector<DrawList::Point> points;
            for (const Vec2 corner : corners) points.push_back({corner, {255, 255, 255, 255}, {0, 0}});
            raster::DrawTriangles(canvas, points, nullptr, false, canvas.Whole());

            const Rect reach = PixelReach(corners);
            int covered = 0, outside = 0;
            for (int y = 0; y < kOutput.y; ++y) {
                for (int x = 0; x < kOutput.x; ++x) {
                    if (canvas.Row(y)[x] == 0xFF000000) continue;
                    ++covered;
                    outside += !reach.Contains({x + 0.5f, y + 0.5f});
                }
            }
            EXPECT_GT(covered, 400);
            EXPECT_EQ(outside, 0);
        }
    }
}

// Texels filled in after a batch was drawn from near them: a sample reaches the texels on either side of
// it, so what draws from within a texel of them is drawn again, and what does not is spared.
TEST(DamageTest, WhatSamplesTexelsFilledInSinceIsDrawnAgain) {
    const auto page = std::make_shared<Texture>(Bitmap(64, 16));
    // Showing texels from `left` to `right` across the page.
    const auto from = [&](Rect world, float left, float right) {
        DrawList::Batch batch = Quad(world, 255);
        batch.paint.texture = page.get();
        for (DrawList::Point& point : batch.points) {
            const bool first = point.position.x == world.x;
            point.uv = {(first ? left : right) / 64, point.position.y == world.y ? 1.0f : 0.0f};
        }
        return batch;
    };
    struct Case {
        const char* name;
        float left, right;
        bool drawnAgain;
    };
    const Case kCases[] = {
        {"reaching 1.28 texels into the filled texels", 2, 33.28f, true},
        {"reaching to their edge", 2, 32, true},
        {"ending a texel before them", 2, 31, false},
        {"from the far side of them", 48.2f, 60, true},
        {"beyond them", 49.2f, 60, false},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        Damage damage;
        DrawList frame = Scene();
        frame.batches.push_back(from({40, 20, 30, 30}, test.left, test.right));
        damage.Update(frame, kPixels, kOutput);
        EXPECT_TRUE(damage.Update(frame, kPixels, kOutput).empty());
        page->FillIn({32, 0, 16, 16});
        const std::vector<Rect> areas = damage.Update(frame, kPixels, kOutput);
        EXPECT_EQ(Covers(areas, Pixels({40, 20, 30, 30})), test.drawnAgain);
        EXPECT_TRUE(Spares(areas, Pixels({96, 8, 16, 16})));
        EXPECT_TRUE(damage.Update(frame, kPixels, kOutput).empty()) << "the same frame again";
    }
}

}  // namespace
