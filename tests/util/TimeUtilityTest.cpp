/*
 * Checks durations written as text and the angles of clock hands, the last of them in a fixed time
 * zone.
 */
#include <gtest/gtest.h>

#include "util/TimeUtility.h"

namespace {

TEST(TimeUtilityTest, DurationsAsText) {
    // Parts of a second are cut off, hours run past 24, and the value is narrowed to 32 bits, so
    // 2^32 milliseconds count as none.
    const std::pair<int64_t, const char*> kCases[] = {
        {999, "00:00:00"},       {59'999, "00:00:59"},     {60'000, "00:01:00"},
        {3'723'000, "01:02:03"}, {90'061'000, "25:01:01"}, {(int64_t{1} << 32) + 10'000, "00:00:10"},
    };
    for (const auto& [ms, text] : kCases) EXPECT_EQ(TimeUtility::format_1(ms), text);

    EXPECT_EQ(TimeUtility::TimeToString(61.5f, {true, true, true, true, true, true}, '.'),
              "00.01.01.5.50.500");
    EXPECT_EQ(TimeUtility::TimeToString(61.0625f, {.showSeconds = true, .showMilliSeconds = true}), "01:062");
}

TEST(TimeUtilityTest, ClockHands) {
    constexpr float kTime = 2 * 3600 + 30 * 60 + 12.5f;
    // The hour hand: 2 hours give 60 degrees, 30 minutes 15, and 12 whole seconds 0.1.
    EXPECT_NEAR(TimeUtility::TimeToDegrees(kTime, true, true, true, true), 75.1, 0.001);
    // The minute hand keeps the half second: 180 degrees, and 12.5 seconds add 1.25.
    EXPECT_NEAR(TimeUtility::TimeToDegrees(kTime, false, true, true, true), 181.25, 0.001);
    EXPECT_NEAR(TimeUtility::TimeToDegrees(kTime, true, false, true, true), 75, 0.001);
    EXPECT_NEAR(TimeUtility::TimeToDegrees(kTime, true, false, true, false), 60, 0.001);

    // Two hours east, 13:30 UTC is half past three in the afternoon.
    setenv("TZ", "EAST-2", 1);
    tzset();
    const auto afternoon = TimeUtility::GetDateTime((5 * 24 + 13) * 3600 + 30 * 60);
    // Hours are not reduced to twelve: 15 times 30 is 450. The form below adds 15 for the half
    // hour.
    EXPECT_EQ(TimeUtility::SystemTimeToDegrees(afternoon, false), engine::Vec3(450, 180, 0));
    EXPECT_EQ(TimeUtility::SystemTimeToDegrees(afternoon, true), engine::Vec3(465, 180, 0));
}

}  // namespace
