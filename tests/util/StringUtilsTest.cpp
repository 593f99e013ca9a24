/*
 * Checks conversions of text, bytes, numbers and dates, and the guard around callbacks. The clock
 * test sets the time zone of the process and restarts the engine clock at a known stamp, on which
 * the calls that ask for the present time depend.
 */
#include "util/StringUtils.h"

#include <gmock/gmock.h>

#include "engine/Time.h"
#include "util/Common.h"
#include "util/EpochClock.h"

using namespace std::chrono;
using namespace std::string_literals;
using namespace Vorn::Utilities;

namespace {

TEST(StringUtilsTest, TextsFromBytesAndBack) {
    EXPECT_EQ(StringUtils::HexString2Bytes("01Afz"), "\x01\xAF");
    // A character that is no hex digit still fills its place in a pair: 1x gives 10, and the next
    // pair is 2F.
    EXPECT_EQ(StringUtils::HexString2Bytes("1x2F1麻"), "\x10\x2F\x1F");
    EXPECT_EQ(StringUtils::GetStringUtf8("\xEF\xBB\xBF"), "");
    EXPECT_EQ(StringUtils::GetStringUtf8("\xEF\xBB\xBFx\xFFy\xE9\xBA"), "x\uFFFDy\uFFFD");
    EXPECT_THROW(StringUtils::GetStringUtf8NoBom("abc", 1, 3), std::out_of_range);
    EXPECT_EQ(StringUtils::EraseZeroTail("\0a\0\0"s), "\0a"s);
    // `openssl md5` of an "a" and three question marks.
    EXPECT_EQ(StringUtils::StrToMD5("a麻😀"), "0fce80370bc796358134aaf4c28369e5");
}

TEST(StringUtilsTest, NumbersAndWidths) {
    EXPECT_EQ(StringUtils::formatI(7, "03d") + StringUtils::formatF(0.5, ".2f"), "0070.50");
    EXPECT_EQ(StringUtils::getVersionNum("1.10.0"), 1100);
    for (const char* text : {"", "1.0b", "99999999999999999999"})
        EXPECT_EQ(StringUtils::getVersionNum(text), 0);

    // Indexed by width. 麻 counts 2 and enters at 5; 😀 counts 4 and stays out until 9, since a
    // character is not split.
    const char* const kCuts[] = {"", "a", "a", "a?", "a?", "a?麻", "a?麻", "a?麻", "a?麻", "a?麻😀"};
    for (int width = 0; width < 10; ++width)
        EXPECT_EQ(StringUtils::cutStrByByteLen("a?麻😀", width), kCuts[width]);
}

TEST(CommonTest, AGuardedCallbackRunsOnceAndNothingItThrowsGetsOut) {
    int sum = 0;
    Common::SafetyInvokeCallBack(std::function<void(int, int)>([&](int a, int b) { sum += a + b; }), 2, 3);
    Common::SafetyInvokeCallBack(std::function<void()>());
    EXPECT_EQ(sum, 5);

    // An int and a bare text do not derive from std::exception, so a handler for that type alone
    // would let them out.
    const std::function<void()> kFailures[] = {
        [] { throw std::runtime_error("a standard failure"); },
        [] { throw 7; },
        [] { throw "a bare text"; },
    };
    for (const auto& failure : kFailures) EXPECT_NO_THROW(Common::SafetyInvokeCallBack(failure));
}

TEST(EpochClockTest, StampsAndLocalDatesInAZoneWithSummerTime) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // This is 10:00:00.250 UTC on 1 July 2023, and 12:00 in a zone two hours ahead in summer.
    constexpr int64_t kStamp = 1'688'205'600'250;
    const TimeUtility::DateTime noon = local_days(2023y / July / 1) + 12h + 250ms;
    engine::Time::Restart(kStamp);

    EXPECT_EQ(EpochClock::UnixTimeToTime(std::to_string(EpochClock::GetTimeStamp())), noon);
    // The thirteen digits above are read as milliseconds and these ten as seconds, hence the
    // quarter second between the two.
    EXPECT_EQ(EpochClock::Timer(noon, EpochClock::UnixTimeToTime("1688205600")), 0.25);
    EXPECT_EQ(EpochClock::GetTimeStamp(noon), kStamp);
    for (const char* text : {"", "12:00", "9223372036854775807"})
        EXPECT_THROW(EpochClock::UnixTimeToTime(text), std::invalid_argument);

    // The offset of summer, not that of 1970.
    EXPECT_EQ(Common::MSToDateTime(kStamp), noon);
    EXPECT_EQ(Common::DateTimeToMS(noon), kStamp);
    // January 1970 is one hour ahead of UTC, so stamp 0 is 01:00 there.
    EXPECT_EQ(Common::MSToDateTime(-1), local_days(1970y / January / 1) + 1h - 1ms);
    EXPECT_TRUE(Common::IsToday(kStamp));
    EXPECT_FALSE(Common::IsToday(EpochClock::GetTimeStamp(noon - 12h - 1min)));
}

}  // namespace
