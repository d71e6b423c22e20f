/*
 * Defines a length of time and a calendar instant, both plain values around a signed 64-bit tick
 * count. Coarser units and clock fields are computed from that count on demand, so nothing can
 * fall out of step. Arithmetic on instants goes through one saturating addition, while spans add
 * and subtract without a range check. The kind is a label that travels with an instant; no
 * conversion between UTC and local time happens here.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Platform {

// A length of time in 100-nanosecond ticks.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t ticks = 0;

    static constexpr TimeSpan FromTicks(std::int64_t t) { return TimeSpan{t}; }
    static TimeSpan FromSeconds(double seconds);
    // The longer units all pass through seconds, so they share its rounding: 1.5 minutes is 90
    // seconds, or 900,000,000 ticks.
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    // Whole components, as a clock face shows them (days, then 0-23 hours, 0-59 minutes...).
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // For 90061 seconds the parts are 1 day, 1 hour, 1 minute and 1 second. Division truncates
    // toward zero, so a negative span has negative parts: -90 minutes gives -1 hour and -30
    // minutes.
    int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }

    constexpr TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
    constexpr TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
    constexpr TimeSpan operator-() const { return {-ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

// These numbers go into the top two bits of the binary form, so changing them would change the
// meaning of values already stored.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// An instant as 100-nanosecond ticks since 0001-01-01 00:00:00, with its kind.
// The minimum value (0 ticks) stands for "unset" in saved records.
struct DateTime {
    // Fits in 62 bits, which leaves the top two free for the kind in the binary form.
    static constexpr std::int64_t MaxTicks =
        3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr DateTime MinValue() { return DateTime{}; }
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    // The 64-bit form: ticks in bits 0-61, the kind in bits 62-63.
    std::int64_t ToBinary() const;
    // Out-of-range ticks are clamped rather than refused, and a kind value of 3 is read as Local.
    static DateTime FromBinary(std::int64_t binary);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks / TimeSpan::TicksPerSecond) % 60); }
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime{ticks - ticks % TimeSpan::TicksPerDay, kind}; }
    // The part that Date() cuts off, so Date() plus this gives the same instant back.
    TimeSpan TimeOfDay() const { return TimeSpan{ticks % TimeSpan::TicksPerDay}; }

    DateTime Add(TimeSpan span) const;
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

    // "yyyy-MM-ddTHH:mm:ss" (and a trailing "Z" for UTC times).
    std::string ToIsoString() const;

    // Negative when the other instant is later. Kinds are ignored, so both sides should be of the
    // same kind for the result to be real elapsed time.
    TimeSpan operator-(const DateTime& o) const { return TimeSpan{ticks - o.ticks}; }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    // Subtracts by adding the negated span, so going back past the start of the calendar stops at
    // tick 0, the value that also means unset.
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    // Instants compare by ticks alone, whatever their kind.
    bool operator==(const DateTime& o) const { return ticks == o.ticks; }
    std::strong_ordering operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }
};

}  // namespace Platform
