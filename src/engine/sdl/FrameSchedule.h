// When the window's frames are due.
#pragma once

#include <algorithm>
#include <chrono>

namespace engine::sdl {

using FrameClock = std::chrono::steady_clock;

// When the frame after one that began at `began` is due, that frame having been due at `due`, for frames
// `period` apart, at `now`. A late frame moves the schedule on: it is not made up for with a burst. One drawn
// before its turn, as the window changed, starts the schedule again from itself: else each such frame would
// push the next turns further ahead, and once the window stopped changing, the next frame would wait for
// that much longer.
inline FrameClock::time_point NextFrameDue(FrameClock::time_point due, FrameClock::time_point began,
                                           FrameClock::duration period, FrameClock::time_point now) {
    return std::max(std::min(due, began) + period, now);
}

}  // namespace engine::sdl
