#include "engine/sdl/FrameSchedule.h"

#include <gtest/gtest.h>

using namespace engine::sdl;
using namespace std::chrono_literals;

namespace {

TEST(FrameScheduleTest, TheNextFrameIsDueAPeriodAfterTheLastOnesTurnOrAfterItWasDrawnEarly) {
    constexpr FrameClock::duration kPeriod = 16ms;
    const FrameClock::time_point zero{};
    struct Case {
        const char* what;
        FrameClock::duration due, began, now, next;
    };
    const Case kCases[] = {
        {"on time", 100ms, 100ms, 105ms, 116ms},
        // Late: the schedule moves on, with no burst to make up for it.
        {"a little late", 100ms, 110ms, 114ms, 116ms},
        {"later than a period", 100ms, 130ms, 135ms, 135ms},
        // Drawn at once as the window changed, before its turn: the next comes a period after it, not after
        // the turn that it took early. Frame after frame drawn early would add up to a long wait once the
        // window stopped changing.
        {"drawn early", 100ms, 91ms, 95ms, 107ms},
        {"drawn early and long", 100ms, 91ms, 110ms, 110ms},
    };
    for (const Case& test : kCases) {
        EXPECT_EQ(NextFrameDue(zero + test.due, zero + test.began, kPeriod, zero + test.now),
                  zero + test.next)
            << test.what;
    }
}

}  // namespace
