#include "engine/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;
using namespace engine::sdl;

namespace {

constexpr Vec2 kScreen{720, 1280};
constexpr WindowFrame kTallTitle{.top = 43, .left = 1, .bottom = 1, .right = 1};

struct PlacementCase {
    const char* desktop;
    PixelRect usable;
    WindowFrame frame;
    Vec2i size;
};

TEST(WindowPlacementTest, TheWindowAndItsFrameFitTheUsableDesktopInBothDirections) {
    const PlacementCase kCases[] = {
        // 90 % of the height, as wide as that makes it, centred.
        {"1920x1080", {{0, 0}, {1920, 1080}}, kTallTitle, {547, 972}},
        {"1280x1024", {{0, 0}, {1280, 1024}}, kTallTitle, {518, 921}},
        // Centred, the title bar would stick out at the top.
        {"1024x600", {{0, 0}, {1024, 600}}, kTallTitle, {304, 540}},
        {"1024x600 under a panel", {{0, 27}, {1024, 573}}, kTallTitle, {290, 515}},
        // The tenth left over is too little for the frame.
        {"800x400", {{0, 0}, {800, 400}}, kTallTitle, {200, 356}},
        // Narrow and tall: the width decides.
        {"600x2160", {{0, 0}, {600, 2160}}, kTallTitle, {598, 1063}},
        {"600x2160 without a frame", {{0, 0}, {600, 2160}}, {}, {600, 1067}},
        // Larger than the screen's own size it never gets.
        {"3840x2160", {{0, 0}, {3840, 2160}}, kTallTitle, {720, 1280}},
        {"second desktop", {{1920, 0}, {1280, 1024}}, kTallTitle, {518, 921}},
    };
    for (const PlacementCase& test : kCases) {
        const PixelRect window = PlaceWindow(kScreen, test.usable, test.frame);
        EXPECT_EQ(window.size, test.size) << test.desktop;
        EXPECT_TRUE(IsWhollyWithin(window, test.frame, test.usable)) << test.desktop;
        EXPECT_NEAR(window.size.x, window.size.y * kScreen.x / kScreen.y, 1) << test.desktop;
        // Centred across, as far as the frame allows.
        const int left = window.corner.x - test.usable.corner.x;
        const int right = test.usable.corner.x + test.usable.size.x - window.corner.x - window.size.x;
        EXPECT_LE(std::abs(left - right), 2 + test.frame.left + test.frame.right) << test.desktop;
    }
}

TEST(WindowPlacementTest, AFrameOutsideTheUsableDesktopIsSeen) {
    const PixelRect usable{{0, 27}, {1024, 573}};
    EXPECT_TRUE(IsWhollyWithin({{1, 70}, {298, 529}}, kTallTitle, usable));
    // Its title bar under the panel, its bottom row off the desktop, its left and right sides off it.
    EXPECT_FALSE(IsWhollyWithin({{1, 69}, {298, 529}}, kTallTitle, usable));
    EXPECT_FALSE(IsWhollyWithin({{1, 71}, {298, 529}}, kTallTitle, usable));
    EXPECT_FALSE(IsWhollyWithin({{0, 70}, {298, 529}}, kTallTitle, usable));
    EXPECT_FALSE(IsWhollyWithin({{726, 70}, {298, 529}}, kTallTitle, usable));
}

}  // namespace
