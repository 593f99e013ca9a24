// Callbacks that cannot disturb their caller, and dates counted from the local epoch.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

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
        } catch (const std::exception&) {
        }
    }

    // These use the zone's offset of 1970 for every date; util/EpochClock.h uses the date's own.
    static TimeUtility::DateTime MSToDateTime(int64_t ms) {
        return LocalEpoch() + std::chrono::milliseconds(ms);
    }
    static int64_t DateTimeToMS(TimeUtility::DateTime date) { return (date - LocalEpoch()).count(); }
    static bool IsToday(int64_t ms) {
        using std::chrono::days, std::chrono::floor;
        return floor<days>(MSToDateTime(ms)) == floor<days>(TimeUtility::LocalNow());
    }

private:
    static TimeUtility::DateTime LocalEpoch() { return TimeUtility::GetDateTime(0); }
};

}  // namespace Vorn::Utilities
