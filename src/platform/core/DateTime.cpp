/*
 * Implements the calendar arithmetic behind the tick-based time types. Civil dates become a day
 * count and then ticks, and the year, month and day are worked out again from the ticks whenever
 * they are asked for. Conversions to and from the packed 64-bit form and saturating addition
 * complete it.
 */
#include "platform/core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Platform {

namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(int year, int month, int day) {
    static constexpr int kCumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const std::int64_t y = year - 1;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Counts the days of the full years before this one, with their leap days. For 1970, y is
    // 1969: 718685 + 492 - 19 + 4 = 719162 days.
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
    // The month is clamped to keep the table index in range; the day is not checked, so day 32 of
    // January lands on 1 February.
    days += kCumulative[std::clamp(month, 1, 12) - 1] + (leap && month > 2 ? 1 : 0);
    return days + day - 1;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromTicks(std::int64_t ticks) {
    // Shift so that the era arithmetic runs from 0000-03-01 (Howard Hinnant's method).
    std::int64_t z = ticks / TimeSpan::TicksPerDay + 306;  // days since 0000-03-01
    // The Gregorian calendar repeats every 400 years, which is 146097 days.
    const std::int64_t era = z / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months are counted from March, so the leap day falls at the end of the year: 0 is March, 9
    // December, 10 January. January and February therefore belong to the next civil year, added
    // below.
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Rounds to the nearest tick instead of truncating.
    return TimeSpan{static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond))};
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    const std::int64_t t = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                           hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                           second * TimeSpan::TicksPerSecond;
    return DateTime{t, kind};
}

std::int64_t DateTime::ToBinary() const {
    const std::uint64_t kindBits = static_cast<std::uint64_t>(kind) << 62;
    return static_cast<std::int64_t>(kindBits | static_cast<std::uint64_t>(ticks));
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const auto kindValue = static_cast<std::uint8_t>(bits >> 62);
    std::int64_t ticks = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << 62) - 1));
    // 62 bits can hold more than the calendar's last tick, so a larger stored value is pulled back
    // to it.
    ticks = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
    const DateTimeKind kind =
        kindValue <= 2 ? static_cast<DateTimeKind>(kindValue) : DateTimeKind::Local;
    return DateTime{ticks, kind};
}

int DateTime::Year() const {
    return CivilFromTicks(ticks).year;
}
int DateTime::Month() const {
    return CivilFromTicks(ticks).month;
}
int DateTime::Day() const {
    return CivilFromTicks(ticks).day;
}

DateTime DateTime::Add(TimeSpan span) const {
    // Saturate at the ends of the calendar instead of wrapping.
    std::int64_t t = ticks;
    if (span.ticks > 0) {
        // Testing the room left before adding keeps the sum from overflowing.
        t = span.ticks > MaxTicks - t ? MaxTicks : t + span.ticks;
    } else {
        t = -span.ticks > t ? 0 : t + span.ticks;
    }
    return DateTime{t, kind};
}

std::string DateTime::ToIsoString() const {
    const Civil c = CivilFromTicks(ticks);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d%s", c.year, c.month, c.day,
                  Hour(), Minute(), Second(), kind == DateTimeKind::Utc ? "Z" : "");
    return buffer;
}

}  // namespace Platform
