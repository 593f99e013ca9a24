/*
 * Converts between instants and wall-clock dates by splitting off the whole seconds, which the
 * zone rules work on, and adding the fraction back afterwards. Texts pass through UnixTimeToTime,
 * which settles the unit and hands over to MillisecondsToTime.
 */
#include "util/EpochClock.h"

#include <ctime>

#include "util/StringUtils.h"

namespace EpochClock {
namespace {

using std::chrono::floor, std::chrono::milliseconds, std::chrono::seconds;

constexpr size_t kLengthOfSeconds = 10;
// The end of the year 9999.
constexpr int64_t kFarthestStamp = 253'402'300'799'999;

}  // namespace

int64_t GetTimeStamp() { return TimeUtility::ClientNow(); }

int64_t GetTimeStamp(TimeUtility::DateTime date) {
    // Floor, unlike truncation, keeps the fraction positive before 1970: -1 ms becomes second -1
    // plus 999 ms.
    const auto whole = floor<seconds>(date);
    const std::time_t wallClock = whole.time_since_epoch().count();
    std::tm fields{};
    // Splits the date into fields without shifting it by any zone; mktime then reads them as local
    // time, and -1 lets it work out summer time itself.
    gmtime_r(&wallClock, &fields);
    fields.tm_isdst = -1;
    return (seconds(std::mktime(&fields)) + (date - whole)).count();
}

TimeUtility::DateTime MillisecondsToTime(int64_t ms) {
    const milliseconds instant(ms);
    const auto whole = floor<seconds>(instant);
    return TimeUtility::GetDateTime(whole.count()) + (instant - whole);
}

TimeUtility::DateTime UnixTimeToTime(std::string_view timeStamp) {
    const auto number = Vorn::Utilities::StringUtils::ParseInteger(timeStamp);
    if (!number || *number > kFarthestStamp || *number < -kFarthestStamp) {
        throw std::invalid_argument("not a time stamp: " + std::string(timeStamp));
    }
    // "1700000000" has ten characters and becomes 1,700,000,000,000 ms, the same instant as
    // "1700000000000".
    const milliseconds instant =
        timeStamp.size() == kLengthOfSeconds ? seconds(*number) : milliseconds(*number);
    return MillisecondsToTime(instant.count());
}

double Timer(TimeUtility::DateTime t1, TimeUtility::DateTime t2) {
    return std::chrono::duration<double>(t1 - t2).count();
}

}  // namespace EpochClock
