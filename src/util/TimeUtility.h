// The calendar clock, and durations as units, texts and the angles of clock hands.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/Math.h"

class TimeUtility {
public:
    // A reading of the device's wall clock, in its own time zone.
    using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

    // The last three are each the whole fraction of the second: 0.5 s is 5, 50 and 500.
    struct Units {
        int hours = 0, minutes = 0, seconds = 0;
        int deciSeconds = 0, centiSeconds = 0, milliSeconds = 0;

        bool operator==(const Units&) const = default;
    };

    // The fields of a time's text.
    struct Shown {
        bool showHours = false, showMinutes = false, showSeconds = false;
        bool showTenths = false, showHundredths = false, showMilliSeconds = false;
    };

    static constexpr int DAYS_OF_WEEK = 7;
    static constexpr int HOURS_PER_DAY = 24;
    static constexpr int SECONDS_PER_HOUR = 3600;
    static constexpr int MS_PER_SECOND = 1000;
    static constexpr int MS_PER_MINUTE = 60'000;
    static constexpr int MS_PER_HOUR = 3'600'000;
    static constexpr int MS_PER_DAY = 86'400'000;

    // Milliseconds since 1970, UTC.
    static int64_t Now() { return ClientNow(); }
    static int64_t ClientNow();
    static int64_t ClientNowSeconds() { return ClientNow() / MS_PER_SECOND; }
    // Seconds since 1970, UTC, as a local date, with the zone's offset in force at that instant.
    static DateTime GetDateTime(int64_t curSeconds);
    static DateTime LocalNow();

    // "01:02:03"; the hours do not wrap, and only the low 32 bits count.
    static std::string format_1(int64_t ms);
    // The same without the hours.
    static std::string format_2(int64_t ms);
    static std::string formatTimeNum(int t);

    static Units TimeToUnits(float timeInSeconds);
    // Takes the fraction from the finest unit that is set.
    static float UnitsToSeconds(const Units& units);
    static std::string TimeToString(float timeInSeconds, Shown shown, char delimiter = ':');
    // The angle of the hand of the largest unit included.
    static float TimeToDegrees(float seconds, bool includeHours, bool includeMinutes, bool includeSeconds,
                               bool includeMilliSeconds);

    static Units SystemTimeToUnits(DateTime time = LocalNow());
    // The time of day, to a tenth of a second.
    static float SystemTimeToSeconds(DateTime time = LocalNow());
    static std::string SystemTimeToString(DateTime time, Shown shown, char delimiter = ':');
    static std::string SystemTimeToString(Shown shown, char delimiter = ':');
    // The hour, minute and second hands; an afternoon's hour hand is past 360.
    static engine::Vec3 SystemTimeToDegrees(DateTime time, bool smooth);
    static engine::Vec3 SystemTimeToDegrees(bool smooth) { return SystemTimeToDegrees(LocalNow(), smooth); }
};
