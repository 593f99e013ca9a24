/*
 * Picks one scale that suits both the window's height and its width, turns it into whole pixels,
 * then places each axis by itself. The frame's sides count as extra room around the window, so the
 * rectangle that comes out holds only the window's own pixels.
 */
#include "engine/sdl/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Of the desktop's height.
constexpr float kWindowShare = 0.9f;

// Centred in [start, start + room), then moved in so that the frame's sides fit, the leading one first.
int Place(int start, int room, int size, int before, int after) {
    const int centred = start + (room - size) / 2;
    // The outer max wins when the two limits clash, so the leading side stays in view. With start
    // 0, room 1000, size 900, before 80 and after 0, centred is 50 and the result is 80.
    return std::max(std::min(centred, start + room - after - size), start + before);
}

}  // namespace

float WindowScale(Vec2 screenSize, const PixelRect& usable, const WindowFrame& frame) {
    const float tallest = std::min(std::floor(kWindowShare * static_cast<float>(usable.size.y)),
                                   static_cast<float>(usable.size.y - frame.top - frame.bottom));
    const float widest = static_cast<float>(usable.size.x - frame.left - frame.right);
    // The lower limit outranks the fit, so on a tiny desktop the window can still stick out and
    // IsWhollyWithin answers false.
    return std::clamp(std::min(tallest / screenSize.y, widest / screenSize.x), kSmallestWindowScale, 1.0f);
}

PixelRect PlaceWindow(Vec2 screenSize, const PixelRect& usable, const WindowFrame& frame) {
    const Vec2i size = screenSize * WindowScale(screenSize, usable, frame) + 0.5f;
    return {{Place(usable.corner.x, usable.size.x, size.x, frame.left, frame.right),
             Place(usable.corner.y, usable.size.y, size.y, frame.top, frame.bottom)},
            size};
}

bool IsWhollyWithin(const PixelRect& window, const WindowFrame& frame, const PixelRect& usable) {
    const Vec2i start = window.corner - Vec2i(frame.left, frame.top);
    const Vec2i end = window.corner + window.size + Vec2i(frame.right, frame.bottom);
    const Vec2i usableEnd = usable.corner + usable.size;
    return start.x >= usable.corner.x && start.y >= usable.corner.y && end.x <= usableEnd.x &&
           end.y <= usableEnd.y;
}

}  // namespace engine::sdl
