// Between milliseconds since 1970, UTC, and local dates. Safe from any thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/TimeUtility.h"

namespace EpochClock {

int64_t GetTimeStamp();
int64_t GetTimeStamp(TimeUtility::DateTime date);

// The local date of milliseconds since 1970, UTC, with the zone's offset at that instant.
TimeUtility::DateTime MillisecondsToTime(int64_t ms);

// A text of exactly ten characters counts seconds, any other milliseconds. Throws std::invalid_argument
// when it is no number or lies beyond the calendar.
TimeUtility::DateTime UnixTimeToTime(std::string_view timeStamp);

// t1 - t2, in seconds.
double Timer(TimeUtility::DateTime t1, TimeUtility::DateTime t2);

}  // namespace EpochClock
