/*
 * Keeps the clocks in atomics that Advance moves once per frame and Restart sets back. Each value
 * is atomic by itself, not the set of them.
 */
#include "engine/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

// Marks that no start was given, so the calendar follows the system clock.
constexpr int64_t kSystemCalendar = INT64_MIN;

std::atomic<double> gGame = 0, gReal = 0;
std::atomic<float> gDelta = 0, gRealDelta = 0, gScale = 1;
std::atomic<int64_t> gFrame = 0, gCalendarStart = kSystemCalendar;

}  // namespace

double Time::Game() { return gGame; }

float Time::Delta() { return gDelta; }

double Time::Real() { return gReal; }

float Time::RealDelta() { return gRealDelta; }

int64_t Time::Frame() { return gFrame; }

float Time::Scale() { return gScale; }

void Time::SetScale(float scale) { gScale = std::max(scale, 0.0f); }

int64_t Time::UnixMilliseconds() {
    using namespace std::chrono;
    if (const int64_t start = gCalendarStart; start != kSystemCalendar)
        return start + std::llround(gReal * 1000);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Time::Restart(std::optional<int64_t> calendarStart) {
    gGame = gReal = 0;
    gDelta = gRealDelta = 0;
    gScale = 1;
    gFrame = 0;
    gCalendarStart = calendarStart.value_or(kSystemCalendar);
}

// Real time takes the whole step, the rest at most kLongestFrame. A step of 2 s at scale 0.5 adds
// 2 to Real and 1/6 to Game, with a RealDelta of 1/3.
void Time::Advance(double seconds) {
    const double counted = std::min(seconds, kLongestFrame);
    gReal += seconds;
    gGame += counted * gScale;
    gRealDelta = static_cast<float>(counted);
    gDelta = static_cast<float>(counted * gScale);
    ++gFrame;
}

}  // namespace engine
