#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <initializer_list>
#include <optional>
#include <span>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/sdl/PixelPainter.h"
#include "engine/sdl/RendererPainter.h"
#include "support/PictureDifference.h"

using namespace engine;

namespace {

constexpr Vec2i kSize{96, 128};
constexpr std::array<uint8_t, 4> kWhite{255, 255, 255, 255};

DrawList::Batch Quad(Rect world, std::array<uint8_t, 4> color, Texture* texture = nullptr) {
    DrawList::Batch batch{.paint = {.texture = texture}, .bounds = world};
    const Vec2 corners[] = {world.Min(), {world.Max().x, world.y}, world.Max(), {world.x, world.Max().y}};
    const Vec2 uvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        batch.points.push_back({corners[corner], {color[0], color[1], color[2], color[3]}, uvs[corner]});
    }
    return batch;
}

// Twice as many pixels as the screen, in stripes and steps that shrinking blends: a ground that the
// painter keeps drawn.
std::shared_ptr<Texture> Ground() {
    Bitmap bitmap(2 * kSize.x, 2 * kSize.y);
    for (size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
        const size_t x = i / Bitmap::kChannels % static_cast<size_t>(bitmap.width);
        const size_t y = i / Bitmap::kChannels / static_cast<size_t>(bitmap.width);
        const uint8_t texel[] = {static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y % 7 * 30),
                                 static_cast<uint8_t>(x % 2 * 200), 255};
        std::ranges::copy(texel, &bitmap.pixels[i]);
    }
    return std::make_shared<Texture>(std::move(bitmap));
}

// Soft edges, and colours that change from texel to texel, as sampling shows them.
std::shared_ptr<Texture> Sprite() {
    Bitmap bitmap(24, 16);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float reach = std::hypot((x - 11.5f) / 12, (y - 7.5f) / 8);
            const uint8_t texel[] = {static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 15),
                                     static_cast<uint8_t>(x * y % 7 * 36),
                                     static_cast<uint8_t>(std::clamp(1.2f - reach, 0.0f, 1.0f) * 255)};
            std::ranges::copy(texel, bitmap.At(x, y));
        }
    }
    return std::make_shared<Texture>(std::move(bitmap));
}

// `Quad` turned by `angle` about its middle.
DrawList::Batch Turned(Rect world, float angle, std::array<uint8_t, 4> color, Texture* texture) {
    DrawList::Batch batch = Quad(world, color, texture);
    const Vec2 middle = world.Center();
    for (DrawList::Point& point : batch.points) {
        const Vec2 from = point.position - middle;
        point.position = middle + Vec2(from.x * std::cos(angle) - from.y * std::sin(angle),
                                       from.x * std::sin(angle) + from.y * std::cos(angle));
    }
    batch.bounds = Rect::Between(middle - Vec2(40, 40), middle + Vec2(40, 40));
    return batch;
}

// A texture from files, as a sheet's pages are: its fine page is not its coarse one doubled, so that a
// picture of the wrong kind shows.
std::shared_ptr<Texture> FromFiles() {
    const Bitmap coarse = Sprite()->Pixels();
    Bitmap fine = coarse.Resized(coarse.width * 2, coarse.height * 2);
    for (size_t i = 0; i < fine.pixels.size(); i += Bitmap::kChannels) fine.pixels[i] ^= 0x5A;
    return std::make_shared<Texture>(Vec2i(coarse.width, coarse.height), Blob::Own(coarse.EncodePng()),
                                     Blob::Own(fine.EncodePng()));
}

size_t Differ(const Bitmap& a, const Bitmap& b) {
    if (a.pixels.size() != b.pixels.size()) return SIZE_MAX;
    size_t differ = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) differ += a.pixels[i] != b.pixels[i];
    return differ;
}

struct Video {
    Video() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }

    sdl::Subsystem video{SDL_INIT_VIDEO, "draw off screen"};
};

sdl::Owned<SDL_Window> HiddenWindow(Vec2i size = kSize) {
    return sdl::Own(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN), "open a window");
}

// A glyph page of 32x32 texels whose left half is drawn on and whose right half is filled in later, as a
// page is when glyphs are added to it.
struct GlyphPage {
    std::shared_ptr<Texture> page = [] {
        Bitmap half(32, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 16; ++x)
                std::ranges::copy(std::array<uint8_t, 4>{250, 40, 20, 255}, half.At(x, y));
        }
        return std::make_shared<Texture>(std::move(half));
    }();

    // Texels from `left` to `right`, which sampling reaches up to half a texel beyond.
    DrawList::Batch From(Rect world, int left, int right) const {
        DrawList::Batch batch = Quad(world, kWhite, page.get());
        for (DrawList::Point& point : batch.points) point.uv.x = (left + point.uv.x * (right - left)) / 32;
        return batch;
    }
    void FillInTheRightHalf() const {
        Bitmap& filled = page->FillIn({16, 0, 16, 32});
        for (int y = 0; y < 32; ++y) {
            for (int x = 16; x < 32; ++x) {
                std::ranges::copy(std::array<uint8_t, 4>{20, 60, 250, static_cast<uint8_t>(8 * y)},
                                  filled.At(x, y));
            }
        }
    }
};

// The frame as a painter of that kind draws it that has drawn nothing before, nor decoded anything ahead.
template <class Kind>
Bitmap CapturedAfresh(const DrawList& frame) {
    const sdl::Owned<SDL_Window> window = HiddenWindow();
    return Kind(window.get()).Capture(frame, 1);
}

template <class Kind>
class PainterTest : public testing::Test {
protected:
    Video mVideo;
    sdl::Owned<SDL_Window> mWindow = HiddenWindow();
    Kind mPainter{mWindow.get()};
};

using Painters = testing::Types<sdl::RendererPainter, sdl::PixelPainter>;
TYPED_TEST_SUITE(PainterTest, Painters);

// Each frame is drawn only where it differs from the one before; what the window shows must still be the
// whole frame, as a capture draws it.
TYPED_TEST(PainterTest, AWindowDrawnInPartsShowsEveryFrameWhole) {
    auto& mPainter = this->mPainter;
    ASSERT_EQ(mPainter.OutputSize(), kSize);
    const std::shared_ptr<Texture> ground = Ground();
    DrawList frame{.screenSize = Vec2(kSize)};
    const std::shared_ptr<Texture> sprite = Sprite();
    // Its corners, and so its diagonal, on the centres of pixels, each of which one triangle only covers.
    DrawList::Batch shaded = Quad({10.5f, 17.5f, 20, 20}, {250, 250, 250, 100});
    shaded.points[0].color[1] = shaded.points[3].color[1] = 0;
    frame.batches = {Quad({0, 0, 96, 128}, kWhite, ground.get()),
                     Quad({10, 70, 30, 30}, {250, 200, 0, 160}),
                     Quad({24, 60, 30, 30}, {0, 80, 250, 200}),
                     Turned({40, 80, 36, 24}, 0.4f, {255, 220, 160, 230}, sprite.get()),
                     shaded,
                     Quad({70, 10, 12, 12}, {200, 0, 90, 255})};

    const std::function<void()> changes[] = {
        [&] {
            frame.batches[1] = Quad({6, 52, 30, 30}, {250, 200, 0, 160});
        },
        [&] { std::swap(frame.batches[1], frame.batches[2]); },
        [&] { frame.batches[5].points[0].color[3] = 90; },
        // Across the cells' edges, and over the quads below it.
        [&] {
            frame.batches[3] = Turned({33.3f, 71.6f, 36, 24}, 2.1f, {255, 220, 160, 230}, sprite.get());
        },
        [&] { frame.batches[4].points[2].color[2] = 20; },
        // Only the cells about it are drawn again, which cut the turned quad.
        [&] {
            frame.batches[5] = Quad({50, 82, 5, 5}, {200, 0, 90, 255});
        },
        [&] { frame.batches[3].paint.additive = true; },
        [&] {
            frame.batches[2].paint.clip = Rect{0, 60, 30, 40};
        },
        [&] { frame.batches.pop_back(); },
        [&] { ground->Edit().pixels[4000] = 0; },
        [&] {
            frame.batches[0] = Quad({0, 10, 96, 118}, kWhite, ground.get());
        },
        [&] { frame.batches[0].points[1].color[0] = 100; },
        [&] {
            frame.viewport = {0.1f, 0, 0.8f, 0.8f};
        },
        [&] { frame.batches.resize(1); },
    };
    mPainter.Present(frame, 1, {0, 0});
    for (const auto& change : changes) {
        change();
        mPainter.Present(frame, 1, {0, 0});
        const Bitmap shown = mPainter.Shown();
        const Bitmap whole = mPainter.Capture(frame, 1);
        ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
        size_t differ = 0;
        for (size_t i = 0; i < shown.pixels.size(); ++i) differ += shown.pixels[i] != whole.pixels[i];
        EXPECT_EQ(differ, 0) << "after change " << &change - changes;
    }
}

// The painter keeps the batches that stay as they were drawn, under those that change: what it keeps must
// give way as soon as one of them changes.
TYPED_TEST(PainterTest, WhatIsKeptUnderAMovingLayerGivesWayWhenItChanges) {
    auto& mPainter = this->mPainter;
    const std::shared_ptr<Texture> ground = Ground(), sprite = Sprite();
    DrawList frame{.screenSize = Vec2(kSize)};
    frame.batches = {Quad({0, 0, 96, 128}, kWhite, ground.get()), Quad({8, 20, 60, 50}, kWhite, sprite.get()),
                     Quad({30, 60, 40, 50}, {0, 80, 250, 120}), Quad({0, 0, 10, 10}, {250, 0, 0, 200})};
    const auto present = [&](const char* after) {
        mPainter.Present(frame, 1, {0, 0});
        EXPECT_EQ(Differ(mPainter.Shown(), mPainter.Capture(frame, 1)), 0) << after;
    };
    const auto move = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            frame.batches.back() =
                Quad({static_cast<float>(i % 80), static_cast<float>(i), 10, 10}, {250, 0, 0, 200});
            present("a frame of the moving layer");
        }
    };
    move(45);
    frame.batches[2].points[4].color[0] = 200;
    present("a change under the moving layer");
    move(45);
    frame.batches[1].paint.clip = Rect{10, 30, 40, 60};
    present("a clip under the moving layer");
    move(45);
    ground->Edit().pixels[8000] ^= 0xFF;
    present("a change to the pixels of the bottom layer");
    move(45);
}

// The pictures of the first screen are decoded on another thread while the window opens, and handed over.
TYPED_TEST(PainterTest, PicturesDecodedOnAnotherThreadAreTheOnesDrawn) {
    auto& mPainter = this->mPainter;
    const std::shared_ptr<Texture> files = FromFiles(), held = Sprite();
    DrawList frame{.screenSize = Vec2(kSize)};
    frame.batches = {Quad({0, 0, 96, 128}, kWhite, held.get()), Quad({4, 6, 50, 40}, kWhite, files.get()),
                     Turned({40, 60, 48, 32}, 0.4f, {255, 200, 120, 220}, files.get())};

    for (const float scale : {1.0f, 0.5f}) {
        const std::vector<sdl::Painter::Picture> pictures =
            std::async(std::launch::async, [&] { return sdl::Painter::Decode(frame, scale); }).get();
        // The picture held is no work, and one used twice is decoded once.
        ASSERT_EQ(pictures.size(), 1);
        EXPECT_EQ(pictures[0].source, files.get());
        EXPECT_EQ(pictures[0].fine, scale >= 1) << "at a scale of " << scale;
    }
    std::vector<sdl::Painter::Picture> pictures =
        std::async(std::launch::async, [&] { return sdl::Painter::Decode(frame, 1); }).get();
    mPainter.Take(std::move(pictures));
    mPainter.Present(frame, 1, {0, 0});
    EXPECT_EQ(Differ(mPainter.Shown(), CapturedAfresh<TypeParam>(frame)), 0);
}

// A glyph added to the glyph page fills in a part of it that nothing was drawn from yet: the window shows
// it as soon as it is drawn from, whether the page was drawn from before or only readied.
TYPED_TEST(PainterTest, APartFilledInShowsWhereItIsDrawn) {
    for (const bool drawnBefore : {true, false}) {
        SCOPED_TRACE(drawnBefore ? "drawn before" : "readied");
        const sdl::Owned<SDL_Window> window = HiddenWindow();
        TypeParam painter(window.get());
        const GlyphPage glyphs;
        DrawList frame{.screenSize = Vec2(kSize)};
        frame.batches = {Quad({0, 0, 96, 128}, {40, 120, 90, 255})};
        if (drawnBefore)
            frame.batches.push_back(glyphs.From({6, 6, 30, 30}, 0, 15));
        else
            painter.Prepare(*glyphs.page, 1);
        painter.Present(frame, 1, {0, 0});

        glyphs.FillInTheRightHalf();
        if (!drawnBefore) frame.batches.push_back(glyphs.From({6, 6, 30, 30}, 0, 15));
        frame.batches.push_back(glyphs.From({50, 20, 30, 30}, 16, 32));
        painter.Present(frame, 1, {0, 0});

        EXPECT_EQ(Differ(painter.Shown(), CapturedAfresh<TypeParam>(frame)), 0);
    }
}

// A window resized across the size at which the fine pages take over keeps showing the pictures of the
// kind drawn before until those of the other kind are ready, and asks to be drawn again meanwhile; then
// it shows them, and a capture is always of the kind that its scale asks for.
TYPED_TEST(PainterTest, ResizedAcrossTheFinePagesItShowsTheRightKindOnceReady) {
    auto& mPainter = this->mPainter;
    const std::shared_ptr<Texture> files = FromFiles();
    DrawList frame{.screenSize = Vec2(kSize)};
    frame.batches = {Quad({0, 0, 96, 128}, {40, 120, 90, 255}), Quad({4, 6, 80, 100}, kWhite, files.get()),
                     Quad({30, 60, 60, 60}, kWhite, files.get())};
    frame.batches.back().paint.grey = true;
    // As shown by a painter that draws the frame for the first time.
    const auto shownAfresh = [&](float scale) {
        const sdl::Owned<SDL_Window> window = HiddenWindow();
        TypeParam fresh(window.get());
        fresh.Present(frame, scale, {0, 0});
        return fresh.Shown();
    };
    Screen screen(Vec2(kSize), nullptr);

    for (const float scale : {0.9f, 1.0f, 0.9f, 1.0f}) {
        const Bitmap wanted = shownAfresh(scale);
        screen.DrawIfInvalid();
        mPainter.Present(frame, scale, {0, 0});
        for (int frames = 0; frames < 1000 && Differ(mPainter.Shown(), wanted) != 0; ++frames) {
            ASSERT_TRUE(Screen::IsInvalid()) << "a picture stands in, and nothing will draw the screen again";
            screen.DrawIfInvalid();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            mPainter.Present(frame, scale, {0, 0});
        }
        EXPECT_EQ(Differ(mPainter.Shown(), wanted), 0) << "at a scale of " << scale;
    }
    const sdl::Owned<SDL_Window> window = HiddenWindow();
    EXPECT_EQ(Differ(mPainter.Capture(frame, 0.9f), TypeParam(window.get()).Capture(frame, 0.9f)), 0);
}

// With many pictures in sight as the window crosses that size, they give way to their own kind one a frame,
// as each is made ready: making every picture in sight at once would hold up the frames drawn meanwhile.
TYPED_TEST(PainterTest, PicturesGiveWayToTheirOwnKindOneAFrame) {
    auto& mPainter = this->mPainter;
    std::vector<std::shared_ptr<Texture>> files;
    DrawList frame{.screenSize = Vec2(kSize)};
    frame.batches = {Quad({0, 0, 96, 128}, {40, 120, 90, 255})};
    std::vector<Rect> places;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 2; ++column) {
            places.push_back({static_cast<float>(6 + 46 * column), static_cast<float>(6 + 30 * row), 38, 24});
            files.push_back(FromFiles());
            frame.batches.push_back(Quad(places.back(), kWhite, files.back().get()));
        }
    }
    const sdl::Owned<SDL_Window> window = HiddenWindow();
    TypeParam fresh(window.get());
    fresh.Present(frame, 1, {0, 0});
    const Bitmap wanted = fresh.Shown();
    const auto part = [](const Bitmap& picture, const Rect& place) {
        return picture.Cropped(Whole(place.x), Whole(place.y), Whole(place.width), Whole(place.height));
    };
    // How many of the pictures show their own kind.
    const auto givenWay = [&] {
        const Bitmap shown = mPainter.Shown();
        return std::ranges::count_if(
            places, [&](const Rect& place) { return Differ(part(shown, place), part(wanted, place)) == 0; });
    };

    mPainter.Present(frame, 0.9f, {0, 0});
    mPainter.Trim();
    ptrdiff_t before = 0;
    for (int frames = 0; frames < 1000 && before < std::ssize(places); ++frames) {
        mPainter.Present(frame, 1, {0, 0});
        mPainter.Trim();
        const ptrdiff_t now = givenWay();
        ASSERT_LE(now - before, 1) << "frame " << frames;
        before = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(before, std::ssize(places));
}

// Where there is no graphics card the window is drawn by the pixel painter, and by the renderer where there
// is one: nobody may see which.
TEST(PixelPainterTest, DrawsWhatTheRendererDraws) {
    const Video video;
    const sdl::Owned<SDL_Window> windows[] = {HiddenWindow(), HiddenWindow()};
    sdl::RendererPainter renderer(windows[0].get());
    sdl::PixelPainter pixels(windows[1].get());
    const std::shared_ptr<Texture> ground = Ground(), sprite = Sprite();

    DrawList frame{.screenSize = Vec2(kSize)};
    DrawList::Batch gradient{.bounds = {0, 0, 96, 128}};
    const Vec2 corners[] = {{4, 100}, {90, 124}, {50, 60}};
    const std::array<uint8_t, 4> colors[] = {{255, 0, 0, 255}, {0, 255, 60, 120}, {20, 40, 255, 200}};
    for (int i = 0; i < 3; ++i)
        gradient.points.push_back({corners[i], {colors[i][0], colors[i][1], colors[i][2], colors[i][3]}, {}});
    DrawList::Batch added = Quad({40, 10, 50, 30}, {255, 200, 150, 180}, sprite.get());
    added.paint.additive = true;
    DrawList::Batch mirrored = Quad({8, 40, 30, 20}, kWhite, sprite.get());
    for (DrawList::Point& point : mirrored.points) point.uv.x = 1 - point.uv.x;
    DrawList::Batch clipped = Turned({50, 60, 40, 40}, -0.3f, {90, 255, 255, 255}, sprite.get());
    clipped.paint.clip = Rect{55, 55, 25, 50};
    // Its corners, and so its diagonal, on the centres of pixels, each of which one triangle only covers.
    DrawList::Batch shaded = Quad({10.5f, 17.5f, 20, 20}, {250, 250, 250, 100});
    shaded.points[0].color[1] = shaded.points[3].color[1] = 0;
    frame.batches = {Quad({0, 0, 96, 128}, kWhite, ground.get()),
                     Quad({5, 8, 60, 40}, kWhite, sprite.get()),
                     Turned({30, 50, 40, 28}, 0.5f, {255, 180, 120, 200}, sprite.get()),
                     gradient,
                     added,
                     mirrored,
                     clipped,
                     Quad({70.3f, 90.6f, 13.4f, 9.7f}, {30, 30, 30, 140}),
                     shaded};

    for (const float scale : {1.0f, 0.83f}) {
        const Bitmap drawn = renderer.Capture(frame, scale), drawnHere = pixels.Capture(frame, scale);
        ASSERT_EQ(drawn.width, drawnHere.width);
        ASSERT_EQ(drawn.height, drawnHere.height);
        const auto [most, apart] = PictureDifference(drawn, drawnHere);
        EXPECT_LE(most, 4) << "at a scale of " << scale;
        EXPECT_LE(apart, drawn.pixels.size() / 100) << "at a scale of " << scale;
    }
}

// Where opaque layers lie over others, what they hide is not drawn. The picture must be the one drawn where
// nothing is known to be opaque: here, from textures with one texel, never sampled, a little short of it.
TEST(PixelPainterTest, WhatOpaqueLayersHideLeavesThePictureAsItWas) {
    constexpr Vec2i kLarge{200, 260};
    const Video video;
    const sdl::Owned<SDL_Window> window = HiddenWindow(kLarge);
    sdl::PixelPainter painter(window.get());
    const auto door = [](uint8_t alpha) {
        Bitmap bitmap(32, 64);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const uint8_t texel[] = {static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 4),
                                         static_cast<uint8_t>((x ^ y) * 5), 255};
                std::ranges::copy(texel, bitmap.At(x, y));
            }
        }
        bitmap.At(31, 63)[3] = alpha;
        return std::make_shared<Texture>(std::move(bitmap));
    };
    const std::shared_ptr<Texture> ground = Ground(), sprite = Sprite(), opaque = door(255),
                                   nearly = door(254);
    // Two doors in one batch, from the left half of the texture, apart by `gap` and cut at the top.
    const auto doors = [](Texture* texture, float gap) {
        DrawList::Batch both = Quad({-30 - gap, 0, 130.5f, 260}, {255, 220, 255, 255}, texture);
        const DrawList::Batch right = Quad({99.75f + gap, 0, 130, 260}, {255, 220, 255, 255}, texture);
        both.points.insert(both.points.end(), right.points.begin(), right.points.end());
        for (DrawList::Point& point : both.points) point.uv.x /= 2;
        both.bounds = {-200, 0, 600, 260};
        both.paint.clip = Rect{0, 20.5f, 200, 260};
        return both;
    };
    const auto frame = [&](Texture* doorTexture, float gap) {
        DrawList drawn{.screenSize = Vec2(kLarge),
                       .batches = {Quad({0, 0, 200, 260}, kWhite, ground.get()),
                                   Quad({10, 10, 60, 40}, kWhite, sprite.get()),
                                   Quad({30.5f, 50.25f, 70, 40}, {20, 200, 90, 255}), doors(doorTexture, gap),
                                   Quad({40, 100, 50, 30}, {255, 255, 255, 180}, sprite.get()),
                                   Turned({120, 140, 40, 30}, 0.4f, kWhite, doorTexture),
                                   Quad({150.2f, 200.7f, 30, 20}, {250, 250, 250, 255}, doorTexture)}};
        for (DrawList::Batch& batch : std::span(drawn.batches).subspan(5)) {
            for (DrawList::Point& point : batch.points) point.uv.x /= 2;
        }
        return drawn;
    };
    for (const float scale : {1.0f, 0.83f, 1.37f}) {
        EXPECT_EQ(Differ(painter.Capture(frame(opaque.get(), 0), scale),
                         painter.Capture(frame(nearly.get(), 0), scale)),
                  0)
            << "at a scale of " << scale;
    }
    // Drawn in parts as the doors part.
    for (const float gap : {0.0f, 3.3f, 17.5f, 41.0f}) {
        painter.Present(frame(opaque.get(), gap), 1, {0, 0});
        EXPECT_EQ(Differ(painter.Shown(), painter.Capture(frame(nearly.get(), gap), 1)), 0)
            << "apart by " << gap;
    }
}

// A picture that opaque layers hide is neither decoded nor waited for until it shows: here, one that cannot
// be decoded at all, so that decoding it throws.
TEST(PixelPainterTest, APictureThatOpaqueLayersHideIsNotDecodedUntilItShows) {
    const Video video;
    const sdl::Owned<SDL_Window> window = HiddenWindow();
    sdl::PixelPainter painter(window.get());
    const auto broken = std::make_shared<Texture>(Vec2i(24, 16), Blob::Own(std::string("not a picture")),
                                                  Blob::Own(std::string("not a picture")));
    const std::shared_ptr<Texture> ground = Ground();
    DrawList frame{.screenSize = Vec2(kSize),
                   .batches = {Quad({10, 10, 40, 40}, kWhite, broken.get()),
                               Quad({0, 0, 48.3f, 128}, kWhite, ground.get()),
                               Quad({48.3f, 0, 47.7f, 128}, {200, 255, 255, 255}, ground.get())}};
    ASSERT_NO_THROW(painter.Present(frame, 1, {0, 0}));
    DrawList over = frame;
    over.batches.erase(over.batches.begin());
    EXPECT_EQ(Differ(painter.Shown(), painter.Capture(over, 1)), 0);
    // Uncovered by a row.
    frame.batches[1] = Quad({0, 11, 48.3f, 117}, kWhite, ground.get());
    EXPECT_ANY_THROW(painter.Present(frame, 1, {0, 0}));
}

}  // namespace

namespace {

// A window large enough to be drawn in bands, each of which must draw every changed pixel of its rows.
TEST(PixelPainterTest, AFrameDrawnInBandsShowsEveryChangedRow) {
    constexpr Vec2i kLarge{480, 640};
    const Video video;
    const sdl::Owned<SDL_Window> window = HiddenWindow(kLarge);
    sdl::PixelPainter painter(window.get());
    const std::shared_ptr<Texture> sprite = Sprite();
    DrawList frame{.screenSize = Vec2(kLarge)};
    frame.batches = {Quad({0, 0, 480, 640}, {40, 120, 90, 255}), Quad({0, 0, 480, 300}, kWhite, sprite.get()),
                     Quad({20, 500, 30, 30}, {250, 0, 0, 200}), Quad({400, 610, 60, 30}, {0, 0, 250, 200})};
    painter.Present(frame, 1, {0, 0});
    // A wide change at the top, and small ones far below it, apart from one another.
    for (const float step : {1.0f, 7.0f, 3.0f}) {
        frame.batches[1] = Quad({step, step, 480, 300}, kWhite, sprite.get());
        frame.batches[2] = Quad({20 + 9 * step, 500, 30, 30}, {250, 0, 0, 200});
        frame.batches[3] = Quad({400 - 5 * step, 610, 60, 30}, {0, 0, 250, 200});
        painter.Present(frame, 1, {0, 0});
        EXPECT_EQ(Differ(painter.Shown(), painter.Capture(frame, 1)), 0) << "at step " << step;
    }
}

// A picture held in memory and as large as a screenful is converted in bands side by side: drawn texel for
// pixel, every row of it shows, each where it belongs.
TEST(PixelPainterTest, ALargePictureConvertedInBandsShowsEveryRow) {
    constexpr Vec2i kLarge{480, 643};
    const Video video;
    const sdl::Owned<SDL_Window> window = HiddenWindow(kLarge);
    sdl::PixelPainter painter(window.get());
    Bitmap rows(kLarge.x, kLarge.y);
    for (int y = 0; y < kLarge.y; ++y) {
        for (int x = 0; x < kLarge.x; ++x) {
            const uint8_t texel[] = {static_cast<uint8_t>(y), static_cast<uint8_t>(y >> 8),
                                     static_cast<uint8_t>(x * 7), 255};
            std::ranges::copy(texel, rows.At(x, y));
        }
    }
    const auto picture = std::make_shared<Texture>(rows);
    const DrawList frame{.screenSize = Vec2(kLarge),
                         .batches = {Quad({0, 0, 480, 643}, kWhite, picture.get())}};
    EXPECT_EQ(Differ(painter.Capture(frame, 1), rows), 0);
}

// What a picture is made of: the width of the pixels that it was made from.
constexpr auto kWidth = [](const Bitmap& bitmap) { return bitmap.width; };
constexpr auto kNoMend = [](int&, const Bitmap&, const Texture::Area&) {};

// A picture made ahead of the frames that draw it is handed over only if it is of the kind that they ask
// for.
TEST(UploadsTest, APictureMadeAheadOfTheOtherKindIsNotHandedOver) {
    const std::shared_ptr<Texture> files = FromFiles();
    const Paint paint{.texture = files.get()};
    for (const bool fine : {false, true}) {
        sdl::Uploads<int> uploads;
        uploads.MakeAhead(*files, !fine, kWidth);
        EXPECT_EQ(*uploads.For(paint, fine, kWidth, kNoMend), fine ? 48 : 24) << "fine: " << fine;
    }
}

// A frame that crosses the size at which the fine pages take over does not wait for them: the picture drawn
// before stands in while the other kind is made on another thread, whether it was readied ahead or not.
TEST(UploadsTest, APictureOfTheOtherKindStandsInWhileItsOwnIsMade) {
    const std::shared_ptr<Texture> files = FromFiles();
    const Paint paint{.texture = files.get()};
    // A frame, and what follows its showing.
    const auto drawn = [&](sdl::Uploads<int>& uploads) {
        uploads.Hide();
        const int made = *uploads.For(paint, true, kWidth, kNoMend, true);
        uploads.MakeSwapped(kWidth);
        return made;
    };
    const auto becomes = [&](sdl::Uploads<int>& uploads, int width) {
        for (int frames = 0; frames < 1000 && drawn(uploads) != width; ++frames)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return drawn(uploads) == width;
    };

    sdl::Uploads<int> readied;
    ASSERT_EQ(*readied.For(paint, false, kWidth, kNoMend, true), 24);
    std::promise<void> gate;
    readied.MakeAhead(*files, true, [opened = gate.get_future().share()](const Bitmap& bitmap) {
        opened.wait();
        return bitmap.width;
    });
    auto first = std::async(std::launch::async, [&] { return drawn(readied); });
    const bool waited = first.wait_for(std::chrono::seconds(5)) == std::future_status::timeout;
    gate.set_value();
    ASSERT_FALSE(waited) << "the frame waited for the picture readied ahead";
    EXPECT_EQ(first.get(), 24);
    EXPECT_TRUE(becomes(readied, 48));

    sdl::Uploads<int> unready;
    ASSERT_EQ(*unready.For(paint, false, kWidth, kNoMend, true), 24);
    EXPECT_EQ(drawn(unready), 24);
    EXPECT_TRUE(becomes(unready, 48));
    // Back again, and a capture, which waits.
    EXPECT_EQ(*unready.For(paint, false, kWidth, kNoMend, true), 48);
    EXPECT_EQ(*unready.For(paint, false, kWidth, kNoMend), 24);
}

// With many pictures on the screen as it crosses that size, only a few of the other kind are made at once,
// so that the frames drawn meanwhile keep their cores, and in the end each is drawn of its own kind.
TEST(UploadsTest, PicturesOfTheOtherKindAreMadeAFewAtATime) {
    constexpr int kPictures = 8;
    std::vector<std::shared_ptr<Texture>> files;
    for (int i = 0; i < kPictures; ++i) files.push_back(FromFiles());
    sdl::Uploads<int> uploads;
    // A frame: how many are drawn fine, and how many of the other kind were on their way.
    const auto frame = [&](bool fine) {
        uploads.Hide();
        int drawnFine = 0;
        for (const auto& texture : files) {
            drawnFine += *uploads.For({.texture = texture.get()}, fine, kWidth, kNoMend, true) == 48;
        }
        const size_t made = uploads.SwapsMade();
        uploads.MakeSwapped(kWidth);
        uploads.Trim();
        return std::pair{drawnFine, made};
    };
    ASSERT_EQ(frame(false).first, 0);
    int drawnFine = 0;
    for (int frames = 0; frames < 2000 && drawnFine < kPictures; ++frames) {
        size_t made = 0;
        std::tie(drawnFine, made) = frame(true);
        ASSERT_LE(made, 2u) << "frame " << frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(drawnFine, kPictures);
}

// Pictures of the other kind that were made as the size crossed and are no longer wanted, since it crossed
// back before they were drawn, take no turn from a picture that still needs its own kind.
TEST(UploadsTest, PicturesMadeForASizeCrossedBackFromLetOthersTakeTheirTurn) {
    const std::shared_ptr<Texture> a = FromFiles(), b = FromFiles(), c = FromFiles();
    sdl::Uploads<int> uploads;
    const auto frame = [&](std::initializer_list<Texture*> textures, bool fine) {
        uploads.Hide();
        std::vector<int> drawn;
        for (Texture* texture : textures)
            drawn.push_back(*uploads.For({.texture = texture}, fine, kWidth, kNoMend, true));
        uploads.MakeSwapped(kWidth);
        uploads.Trim();
        return drawn;
    };
    ASSERT_EQ(frame({a.get(), b.get()}, false), (std::vector{24, 24}));
    ASSERT_EQ(frame({c.get()}, true), (std::vector{48}));
    // Crossed to the fine pages and back before the two made for them are drawn.
    ASSERT_EQ(frame({a.get(), b.get()}, true), (std::vector{24, 24}));
    for (int waits = 0; waits < 1000 && uploads.SwapsMade() > 0; ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::vector<int> drawn;
    for (int frames = 0; frames < 1000 && drawn != std::vector{24, 24, 24}; ++frames) {
        drawn = frame({a.get(), b.get(), c.get()}, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(drawn, (std::vector{24, 24, 24})) << "the picture that needed its own kind never had its turn";
}

// Pictures decoded ahead of the frames that draw them are of the kind that those frames ask for.
TEST(TextureTest, PixelsDecodedAheadAreOfTheKindAskedFor) {
    const std::shared_ptr<Texture> texture = FromFiles();
    const Bitmap coarse = FromFiles()->Pixels(false), fine = FromFiles()->Pixels(true);
    ASSERT_NE(Differ(coarse, fine), 0);
    texture->DecodeAhead(0.5f);
    EXPECT_EQ(Differ(texture->Pixels(true), fine), 0);
    EXPECT_EQ(Differ(texture->Pixels(false), coarse), 0);
    texture->DecodeAhead(2);
    EXPECT_EQ(Differ(texture->Pixels(false), coarse), 0);
    EXPECT_EQ(Differ(texture->Pixels(true), fine), 0);
    EXPECT_EQ(Differ(texture->Pixels(true), fine), 0);
}

}  // namespace

namespace {

// A picture that stood in while the window crossed the size of the fine pages gives way to its own kind
// without the rest of the window being drawn again.
TEST(PixelPainterTest, APictureThatGivesWayIsDrawnWithoutDrawingTheRestAgain) {
    const Video video;
    const sdl::Owned<SDL_Window> window = HiddenWindow();
    DrawList frame{.screenSize = Vec2(kSize)};
    const sdl::Owned<SDL_Window> other = HiddenWindow();
    // A picture this small may be decoded before the frame asks whether it is ready, when the frame's thread
    // is held up: then nothing stands in, and the painter is started again.
    constexpr int kTries = 50;
    std::optional<sdl::PixelPainter> standingIn;
    std::shared_ptr<Texture> files;
    Bitmap whole;
    for (int tries = 0; tries < kTries && !standingIn; ++tries) {
        files = FromFiles();
        frame.batches = {Quad({0, 0, 96, 128}, {40, 120, 90, 255}),
                         Quad({4, 6, 40, 50}, kWhite, files.get())};
        whole = sdl::PixelPainter(other.get()).Capture(frame, 1);
        standingIn.emplace(window.get());
        standingIn->Present(frame, 0.9f, {0, 0});
        standingIn->Present(frame, 1, {0, 0});
        if (Differ(standingIn->Shown(), whole) == 0) standingIn.reset();
    }
    ASSERT_TRUE(standingIn) << "the picture drawn before never stood in";
    sdl::PixelPainter& painter = *standingIn;

    constexpr Vec2i kUntouched{90, 120};
    constexpr uint32_t kMark = 0x123456;
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    static_cast<uint32_t*>(surface->pixels)[kUntouched.y * surface->pitch / 4 + kUntouched.x] = kMark;
    Bitmap shown = painter.Shown();
    for (int frames = 0; frames < 1000; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        painter.Present(frame, 1, {0, 0});
        shown = painter.Shown();
        std::copy_n(whole.At(kUntouched.x, kUntouched.y), Bitmap::kChannels,
                    shown.At(kUntouched.x, kUntouched.y));
        if (Differ(shown, whole) == 0) break;
    }
    EXPECT_EQ(Differ(shown, whole), 0);
    const Bitmap last = painter.Shown();
    const uint8_t* mark = last.At(kUntouched.x, kUntouched.y);
    EXPECT_EQ(mark[0] << 16 | mark[1] << 8 | mark[2], kMark) << "the whole window was drawn again";
}

// A glyph added to the glyph page fills in a part of it that nothing was drawn from: only what draws from
// that part is drawn again, and a pixel of the window that nothing changed keeps what it had.
TEST(PixelPainterTest, APartFilledInIsDrawnWithoutDrawingTheRestAgain) {
    const Video video;
    const sdl::Owned<SDL_Window> window = HiddenWindow();
    sdl::PixelPainter painter(window.get());
    const GlyphPage glyphs;
    DrawList frame{.screenSize = Vec2(kSize)};
    frame.batches = {Quad({0, 0, 96, 128}, {40, 120, 90, 255}), glyphs.From({6, 6, 30, 30}, 0, 15)};
    painter.Present(frame, 1, {0, 0});

    constexpr Vec2i kUntouched{90, 120};
    constexpr uint32_t kMark = 0x123456;
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    static_cast<uint32_t*>(surface->pixels)[kUntouched.y * surface->pitch / 4 + kUntouched.x] = kMark;
    glyphs.FillInTheRightHalf();
    frame.batches.push_back(glyphs.From({50, 20, 30, 30}, 16, 32));
    painter.Present(frame, 1, {0, 0});

    Bitmap shown = painter.Shown();
    uint8_t* mark = shown.At(kUntouched.x, kUntouched.y);
    EXPECT_EQ(mark[0] << 16 | mark[1] << 8 | mark[2], kMark) << "the whole window was drawn again";
    const sdl::Owned<SDL_Window> other = HiddenWindow();
    const Bitmap whole = sdl::PixelPainter(other.get()).Capture(frame, 1);
    std::copy_n(whole.At(kUntouched.x, kUntouched.y), Bitmap::kChannels, mark);
    EXPECT_EQ(Differ(shown, whole), 0);
}

// A window whose size changes frame after frame, as one dragged by its corner, draws and copies the whole of
// itself at each: the picture that stands in gives way only once the size holds, and then it does.
TEST(RendererPainterTest, APictureThatStandsInGivesWayOnceTheSizeHolds) {
    const Video video;
    const std::shared_ptr<Texture> files = FromFiles();
    DrawList frame{.screenSize = Vec2(kSize)};
    frame.batches = {Quad({0, 0, 96, 128}, {40, 120, 90, 255}), Quad({4, 6, 80, 100}, kWhite, files.get())};
    const sdl::Owned<SDL_Window> other = HiddenWindow();
    sdl::RendererPainter fresh(other.get());
    fresh.Present(frame, 1, {0, 0});
    const Bitmap wanted = fresh.Shown();

    const sdl::Owned<SDL_Window> window = HiddenWindow();
    sdl::RendererPainter painter(window.get());
    // The frame's part of the window, which grows to the right and down.
    const auto shown = [&] { return painter.Shown().Cropped(0, 0, kSize.x, kSize.y); };
    const auto resizedBy = [&](int step) {
        SDL_SetWindowSize(window.get(), kSize.x + step, kSize.y + step);
        ASSERT_EQ(painter.OutputSize(), kSize + Vec2i(step, step));
    };
    painter.Present(frame, 0.9f, {0, 0});
    resizedBy(1);
    painter.Present(frame, 1, {0, 0});
    const Bitmap standingIn = shown();
    ASSERT_NE(Differ(standingIn, wanted), 0) << "the coarse picture did not stand in";
    // Long enough for the fine one to be decoded.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (int step = 2; step <= 6; ++step) {
        resizedBy(step);
        painter.Present(frame, 1, {0, 0});
        ASSERT_EQ(Differ(shown(), standingIn), 0) << "the picture gave way at step " << step;
    }
    for (int frames = 0; frames < 1000 && Differ(shown(), wanted) != 0; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        painter.Present(frame, 1, {0, 0});
    }
    EXPECT_EQ(Differ(shown(), wanted), 0);
}

}  // namespace
