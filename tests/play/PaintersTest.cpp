// The game's own screens, drawn by the processor and through the renderer: nobody may see which.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/sdl/PixelPainter.h"
#include "engine/sdl/RendererPainter.h"
#include "play/Player.h"
#include "support/PictureDifference.h"

using namespace engine;

namespace {

TEST(PaintersTest, TheHallAndABoardLookTheSameDrawnEitherWay) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const sdl::Subsystem video{SDL_INIT_VIDEO, "draw off screen"};
    const auto hidden = [] {
        return sdl::Own(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN), "open a window");
    };
    const sdl::Owned<SDL_Window> windows[] = {hidden(), hidden()};
    sdl::RendererPainter renderer(windows[0].get());
    sdl::PixelPainter pixels(windows[1].get());

    Player player({.reached = 250});
    // The windows that the game opens on desktops 1080 and 1400 pixels tall.
    const std::vector<float> kOpened = {972.0f / 1280, 1260.0f / 1280};
    const auto compare = [&](const char* screen, const std::vector<float>& scales, int most) {
        for (const float scale : scales) {
            const DrawList frame = Screen::Get().Compose(scale);
            const Bitmap drawn = renderer.Capture(frame, scale), drawnHere = pixels.Capture(frame, scale);
            ASSERT_EQ(drawn.pixels.size(), drawnHere.pixels.size());
            const auto [mostApart, apart] = PictureDifference(drawn, drawnHere);
            EXPECT_LE(mostApart, most) << screen << " at a scale of " << scale;
            EXPECT_LE(apart, drawn.pixels.size() / 1000) << screen << " at a scale of " << scale;
        }
    };
    player.Wait(2.3);
    compare("the hall", kOpened, 6);
    player.OpenLevel(250);
    // Its idle hint is under way.
    player.Wait(14);
    compare("level 250", kOpened, 6);
    // Still, with edges that fall on the centres of pixels at some sizes: 608 x 1080 and 1215 x 2160 among
    // them, as a player may drag the window to.
    player.Tap("moreButton");
    player.Wait(2);
    compare("the pause pop-up",
            {1080.0f / 1280, 2160.0f / 1280, 0.5f, 700.0f / 1280, 1, 1300.0f / 1280, 1.5f}, 4);
}

}  // namespace
