#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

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

struct Video {
    Video() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }

    sdl::Subsystem video{SDL_INIT_VIDEO, "draw off screen"};
};

sdl::Owned<SDL_Window> HiddenWindow() {
    return sdl::Own(SDL_CreateWindow("", 0, 0, kSize.x, kSize.y, SDL_WINDOW_HIDDEN), "open a window");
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

}  // namespace
