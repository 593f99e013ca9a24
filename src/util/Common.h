// Callbacks that cannot disturb their caller, and the local dates of time stamps.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "util/EpochClock.h"
#include "util/TimeUtility.h"

namespace Vorn::Utilities {

class Common {
public:
    // Skips an empty callback and drops whatever it throws. One made by engine::Bind or engine::Guard
    // is skipped once its owner is gone.
    template <class Signature, class... Arguments>
    static void SafetyInvokeCallBack(const std::function<Signature>& callback, Arguments&&... arguments) {
        try {
            if (callback) callback(std::forward<Arguments>(arguments)...);
        } catch (...) {
        }
    }

    // Every date takes the zone's offset in force at its own instant, summer time included, as
    // TimeUtility::GetDateTime does; not the offset of 1970.
    static TimeUtility::DateTime MSToDateTime(int64_t ms) { return EpochClock::MillisecondsToTime(ms); }
    static int64_t DateTimeToMS(TimeUtility::DateTime date) { return EpochClock::GetTimeStamp(date); }
    static bool IsToday(int64_t ms) {
        using std::chrono::days, std::chrono::floor;
        return floor<days>(MSToDateTime(ms)) == floor<days>(TimeUtility::LocalNow());
    }
};

}  // namespace Vorn::Utilities
