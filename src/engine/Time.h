// The clocks. They move only when the engine steps, so a test owns them. Readable from any thread.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class Time {
public:
    // A stall longer than this counts as this much game time.
    static constexpr double kLongestFrame = 1.0 / 3;
    // Sums of frame lengths fall a hair short of round durations; waits allow for that much.
    static constexpr double kTolerance = 1e-5;

    // Scaled seconds since the start, and in the current frame.
    static double Game();
    static float Delta();
    // Unscaled seconds since the start, stalls included, and in the current frame, stalls cut short.
    static double Real();
    static float RealDelta();
    static int64_t Frame();

    static float Scale();
    static void SetScale(float scale);

    // The calendar: the system's, or the one given to Restart moved on by Real().
    static int64_t UnixMilliseconds();

    static void Restart(std::optional<int64_t> calendarStart);
    static void Advance(double seconds);
};

}  // namespace engine
