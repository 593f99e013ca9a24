// Where the game's window opens on a desktop: as large as its share of the desktop's height allows, and
// whole, with the frame that the window system draws around it, within the part of the desktop that panels
// leave.
#pragma once

#include "engine/Math.h"

namespace engine::sdl {

struct PixelRect {
    Vec2i corner{0, 0};
    Vec2i size{0, 0};
};

// What the window system draws on each side of the window, in pixels.
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The least of the window's pixels to a screen unit.
constexpr float kSmallestWindowScale = 0.25f;

// The window's pixels to a screen unit, for a screen of `screenSize` units.
float WindowScale(Vec2 screenSize, const PixelRect& usable, const WindowFrame& frame);
// The window's own pixels, without its frame: centred, and moved only as far as its frame needs.
PixelRect PlaceWindow(Vec2 screenSize, const PixelRect& usable, const WindowFrame& frame);
// Whether the window and its frame lie within the usable part of the desktop.
bool IsWhollyWithin(const PixelRect& window, const WindowFrame& frame, const PixelRect& usable);

}  // namespace engine::sdl
