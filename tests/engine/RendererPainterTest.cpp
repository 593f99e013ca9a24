/*
 * Presents a series of slightly changed frames through a RendererPainter on a hidden window and
 * compares, after each, the pixels shown with a fresh capture of the same frame. Quad builds the
 * batches by hand, and Ground supplies a texture whose pixels vary, so that a part left stale is
 * likely to show as a difference. The frame and its texture carry over from one change to the
 * next.
 */
#include "engine/sdl/RendererPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr Vec2i kSize{96, 128};
constexpr std::array<uint8_t, 4> kWhite{255, 255, 255, 255};

DrawList::Batch Quad(Rect world, std::array<uint8_t, 4> color, Texture* texture = nullptr) {
    DrawList::Batch batch{.paint = {.texture = texture}, .bounds = world};
    const Vec2 corners[] = {world.Min(), {world.Max().x, world.y}, world.Max(), {world.x, world.Max().y}};
    const Vec2 uvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // Corners 0 and 2 are stored twice, once for each triangle, so editing points[0] alone
    // recolours one triangle and leaves the other as it was.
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
        // The casts wrap at 256: column 86 gives 258, stored as 2.
        const uint8_t texel[] = {static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y % 7 * 30),
                                 static_cast<uint8_t>(x % 2 * 200), 255};
        std::ranges::copy(texel, &bitmap.pixels[i]);
    }
    return std::make_shared<Texture>(std::move(bitmap));
}

class PainterTest : public testing::Test {
protected:
    PainterTest() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }

    // Members are built in this order and destroyed in reverse, so the painter goes before its
    // window, and the window before the video subsystem.
    sdl::Subsystem mVideo{SDL_INIT_VIDEO, "draw off screen"};
    sdl::Owned<SDL_Window> mWindow =
        sdl::Own(SDL_CreateWindow("", 0, 0, kSize.x, kSize.y, SDL_WINDOW_HIDDEN), "open a window");
    sdl::RendererPainter mPainter{mWindow.get()};
};

// Each frame is drawn only where it differs from the one before; what the window shows must still be the
// whole frame, as a capture draws it.
TEST_F(PainterTest, AWindowDrawnInPartsShowsEveryFrameWhole) {
    ASSERT_EQ(mPainter.OutputSize(), kSize);
    const std::shared_ptr<Texture> ground = Ground();
    DrawList frame{.screenSize = Vec2(kSize)};
    frame.batches = {Quad({0, 0, 96, 128}, kWhite, ground.get()), Quad({10, 70, 30, 30}, {250, 200, 0, 160}),
                     Quad({24, 60, 30, 30}, {0, 80, 250, 200}), Quad({70, 10, 12, 12}, {200, 0, 90, 255})};

    // The order matters, as each change works on what the earlier ones left: batches[3] is
    // recoloured before pop_back removes it, and after the swap batches[2] is the quad that was
    // moved first.
    const std::function<void()> changes[] = {
        [&] {
            // Moves from (10, 70) to (6, 52), so the place it left needs redrawing as well as the
            // one it now covers.
            frame.batches[1] = Quad({6, 52, 30, 30}, {250, 200, 0, 160});
        },
        [&] { std::swap(frame.batches[1], frame.batches[2]); },
        [&] { frame.batches[3].points[0].color[3] = 90; },
        [&] {
            // Cuts the quad from 30 by 30 to the 24 by 22 that lie within the clip, while its
            // points stay the same.
            frame.batches[2].paint.clip = Rect{0, 60, 30, 40};
        },
        [&] { frame.batches.pop_back(); },
        [&] { ground->Edit().pixels[4000] = 0; },
        [&] {
            // Uncovers the top ten rows, where the old ground must not linger.
            frame.batches[0] = Quad({0, 10, 96, 118}, kWhite, ground.get());
        },
        [&] { frame.batches[0].points[1].color[0] = 100; },
        [&] {
            // No batch changes here, so comparing batches alone would miss it.
            frame.viewport = {0.1f, 0, 0.8f, 0.8f};
        },
        [&] { frame.batches.resize(1); },
    };
    // Gives the first change an earlier frame to differ from.
    mPainter.Present(frame, 1, {0, 0});
    for (const auto& change : changes) {
        change();
        mPainter.Present(frame, 1, {0, 0});
        const Bitmap shown = mPainter.Shown();
        const Bitmap whole = mPainter.Capture(frame, 1);
        // The loop below indexes both pictures by the size of one, so unequal sizes must stop the
        // test here.
        ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
        size_t differ = 0;
        for (size_t i = 0; i < shown.pixels.size(); ++i) differ += shown.pixels[i] != whole.pixels[i];
        // The index counts from 0, so 4 means the pop_back.
        EXPECT_EQ(differ, 0) << "after change " << &change - changes;
    }
}

}  // namespace
