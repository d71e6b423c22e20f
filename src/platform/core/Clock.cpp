/*
 * Answers what time it is, either from the operating system or from an instant that was set by
 * hand. The choice is one static flag shared by the whole program, so fixing the time affects
 * every caller until the system clock is chosen again. Local time is derived from the UTC reading
 * plus an offset.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace Platform {

namespace {

DateTime SystemUtcNow() {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const auto ticks = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return DateTime{DateTime::UnixEpochTicks + ticks.count(), DateTimeKind::Utc};
}

TimeSpan SystemLocalOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace

DateTime Clock::UtcNow() {
    return fixed_ ? fixedUtc_ : SystemUtcNow();
}

DateTime Clock::Now() {
    const DateTime utc = UtcNow();
    const TimeSpan offset = fixed_ ? fixedOffset_ : SystemLocalOffset();
    DateTime local = utc.Add(offset);
    // Add carries over the UTC kind, so the shifted value has to be relabelled.
    local.kind = DateTimeKind::Local;
    return local;
}

void Clock::SetFixed(DateTime utc, TimeSpan localOffset) {
    fixed_ = true;
    fixedUtc_ = DateTime{utc.ticks, DateTimeKind::Utc};
    fixedOffset_ = localOffset;
}

void Clock::Advance(TimeSpan span) {
    if (fixed_)
        fixedUtc_ = fixedUtc_.Add(span);
}

void Clock::UseSystemClock() {
    fixed_ = false;
}

}  // namespace Platform
