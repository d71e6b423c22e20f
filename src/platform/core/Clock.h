#pragma once

#include <functional>

#include "platform/core/DateTime.h"

namespace Platform {

// The wall clock the game reads for dates. Tests inject fixed instants so that
// every time-based rule can be driven exactly.
class Clock {
  public:
    static DateTime UtcNow();
    static DateTime Now();  // local time

    // Fixes both clocks; local time is UTC plus the given offset.
    static void SetFixed(DateTime utc, TimeSpan localOffset = {});
    static void Advance(TimeSpan span);
    // Back to the system clock.
    static void UseSystemClock();
    static bool isFixed() { return fixed_; }

  private:
    static inline bool fixed_ = false;
    static inline DateTime fixedUtc_{};
    static inline TimeSpan fixedOffset_{};
};

}  // namespace Platform
