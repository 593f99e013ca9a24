/*
 * Reads the wall clock and turns times into units, texts and clock-hand angles. Both durations in
 * float seconds and calendar times are first broken into `Units` by `UnitsOf`, and the texts and
 * angles are then made from those. `format_1` and `format_2` work on integer milliseconds instead
 * and skip `Units`. The overloads without a time argument read `LocalNow` at each call.
 */
#include "util/TimeUtility.h"

#include <ctime>

#include "engine/Time.h"
#include "util/LogMgr.h"

namespace {

using Units = TimeUtility::Units;

// `milliSeconds` is the part below one second, from 0 to 999. 3725 s and 500 ms give 1 h, 2 min, 5
// s and the fractions 5, 50 and 500.
Units UnitsOf(int seconds, int milliSeconds) {
    return {seconds / TimeUtility::SECONDS_PER_HOUR,
            seconds % TimeUtility::SECONDS_PER_HOUR / 60,
            seconds % 60,
            milliSeconds / 100,
            milliSeconds / 10,
            milliSeconds};
}

std::string UnitsToString(const Units& units, TimeUtility::Shown shown, char delimiter) {
    std::string text;
    const auto add = [&](bool wanted, int value, int digits) {
        if (!wanted) return;
        // The delimiter goes before each field but the first shown, so skipped fields leave no
        // gap: hours and seconds alone read "01:05".
        if (!text.empty()) text += delimiter;
        text += fmt::format("{:0{}}", value, digits);
    };
    add(shown.showHours, units.hours, 2);
    add(shown.showMinutes, units.minutes, 2);
    add(shown.showSeconds, units.seconds, 2);
    add(shown.showTenths, units.deciSeconds, 1);
    add(shown.showHundredths, units.centiSeconds, 2);
    add(shown.showMilliSeconds, units.milliSeconds, 3);
    return text;
}

float HoursToDegreesInternal(int hours, int minutes = 0, int seconds = 0) {
    // A turn is 12 hours: 30 degrees an hour, 1/2 a minute and 1/120 a second, so 3:30 is 105.
    return 30.0f * hours + 0.5f * minutes + 0.008333333f * seconds;
}

float MinutesToDegreesInternal(int minutes, int seconds = 0, int milliSeconds = 0) {
    return 6.0f * minutes + 0.1f * seconds + 0.0001f * milliSeconds;
}

float SecondsToDegreesInternal(int seconds, int milliSeconds = 0) {
    return 6.0f * seconds + 0.006f * milliSeconds;
}

float MilliSecondsToDegreesInternal(int milliSeconds) { return 0.36f * milliSeconds; }

}  // namespace

int64_t TimeUtility::ClientNow() { return engine::Time::UnixMilliseconds(); }

TimeUtility::DateTime TimeUtility::GetDateTime(int64_t curSeconds) {
    const std::time_t instant = curSeconds;
    std::tm local{};
    localtime_r(&instant, &local);
    // `tm_gmtoff` is the zone's offset east of UTC in seconds. With an offset of 3600, instant 0
    // becomes 01:00 on the first day of 1970.
    return DateTime(std::chrono::seconds(curSeconds + local.tm_gmtoff));
}

TimeUtility::DateTime TimeUtility::LocalNow() {
    // Read once, so that the seconds and the milliseconds belong to the same instant.
    const int64_t now = ClientNow();
    return GetDateTime(now / MS_PER_SECOND) + std::chrono::milliseconds(now % MS_PER_SECOND);
}

std::string TimeUtility::format_1(int64_t ms) {
    return formatTimeNum(static_cast<int32_t>(ms) / MS_PER_HOUR) + ":" + format_2(ms);
}

std::string TimeUtility::format_2(int64_t ms) {
    const int rest = static_cast<int32_t>(ms) % MS_PER_HOUR;
    // Parts of a second are cut off, not rounded: 3,723,900 ms leaves 123,900 after the hour and
    // reads "02:03".
    return formatTimeNum(rest / MS_PER_MINUTE) + ":" + formatTimeNum(rest % MS_PER_MINUTE / MS_PER_SECOND);
}

std::string TimeUtility::formatTimeNum(int t) { return (t > 9 ? "" : "0") + std::to_string(t); }

Units TimeUtility::TimeToUnits(float timeInSeconds) {
    const int whole = static_cast<int>(timeInSeconds);
    // The fraction is only as fine as a float allows: from 65,536 s on, neighbouring values lie
    // 1/128 s apart.
    return UnitsOf(whole, static_cast<int>((timeInSeconds - whole) * MS_PER_SECOND));
}

float TimeUtility::UnitsToSeconds(const Units& units) {
    // The three fields describe the same fraction, so adding them would count it three times.
    const int milliSeconds = units.milliSeconds   ? units.milliSeconds
                             : units.centiSeconds ? units.centiSeconds * 10
                                                  : units.deciSeconds * 100;
    return units.hours * SECONDS_PER_HOUR + units.minutes * 60 + units.seconds + milliSeconds * 0.001f;
}

std::string TimeUtility::TimeToString(float timeInSeconds, Shown shown, char delimiter) {
    return UnitsToString(TimeToUnits(timeInSeconds), shown, delimiter);
}

float TimeUtility::TimeToDegrees(float seconds, bool includeHours, bool includeMinutes, bool includeSeconds,
                                 bool includeMilliSeconds) {
    const Units u = TimeToUnits(seconds);
    const int milliSeconds = includeMilliSeconds ? u.milliSeconds : 0;
    // Pairs are tested before single units so that the smaller unit can move the hand between
    // marks: 5400 s with hours and minutes gives 30 + 15 = 45 degrees.
    if (includeHours && includeMinutes) {
        return HoursToDegreesInternal(u.hours, u.minutes, includeSeconds ? u.seconds : 0);
    }
    if (includeMinutes && includeSeconds) return MinutesToDegreesInternal(u.minutes, u.seconds, milliSeconds);
    if (includeSeconds && includeMilliSeconds) return SecondsToDegreesInternal(u.seconds, milliSeconds);
    if (includeHours) return HoursToDegreesInternal(u.hours);
    if (includeMinutes) return MinutesToDegreesInternal(u.minutes);
    if (includeSeconds) return SecondsToDegreesInternal(u.seconds);
    if (includeMilliSeconds) return MilliSecondsToDegreesInternal(milliSeconds);
    LogMgr::Ins().LogError("TimeUtility: this combination of time units is not supported");
    return 0;
}

Units TimeUtility::SystemTimeToUnits(DateTime time) {
    // Milliseconds since local midnight. `floor` rounds down for dates before 1970 too, so the
    // value stays from 0 to 86,399,999 and fits an int.
    const int ofDay = static_cast<int>((time - std::chrono::floor<std::chrono::days>(time)).count());
    return UnitsOf(ofDay / MS_PER_SECOND, ofDay % MS_PER_SECOND);
}

float TimeUtility::SystemTimeToSeconds(DateTime time) {
    const Units u = SystemTimeToUnits(time);
    // Leaving out the two finer fields makes `UnitsToSeconds` fall back to the tenths: 1.987 s
    // reads 1.9.
    return UnitsToSeconds({u.hours, u.minutes, u.seconds, u.deciSeconds});
}

std::string TimeUtility::SystemTimeToString(DateTime time, Shown shown, char delimiter) {
    // Not by way of float seconds, which late in the day fall short of their tenth.
    Units units = SystemTimeToUnits(time);
    // The finer fields are rebuilt from the tenth, so .987 shows as 9, 90 or 900, whichever field
    // is asked for.
    units.centiSeconds = units.deciSeconds * 10;
    units.milliSeconds = units.deciSeconds * 100;
    return UnitsToString(units, shown, delimiter);
}

std::string TimeUtility::SystemTimeToString(Shown shown, char delimiter) {
    return SystemTimeToString(LocalNow(), shown, delimiter);
}

engine::Vec3 TimeUtility::SystemTimeToDegrees(DateTime time, bool smooth) {
    const Units u = SystemTimeToUnits(time);
    // Without `smooth` the smaller units count as 0 and each hand jumps from mark to mark. At
    // 15:30 the hour hand is at 465 when smooth and at 450 otherwise.
    const Units fine = smooth ? u : Units();
    return {HoursToDegreesInternal(u.hours, fine.minutes, fine.seconds),
            MinutesToDegreesInternal(u.minutes, fine.seconds, fine.milliSeconds),
            SecondsToDegreesInternal(u.seconds, fine.milliSeconds)};
}
