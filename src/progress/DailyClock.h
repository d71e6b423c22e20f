#pragma once

#include "platform/core/DateTime.h"

namespace Vellicor {

// The clock arithmetic of the daily calendars (the rewards' and the words'):
// a saved time that was never set, and the whole days of 24 hours from a
// calendar's first day to now (negative when the clock has gone back).
inline bool NeverSet(const Platform::DateTime& time) {
    return time == Platform::DateTime::MinValue();
}

inline int WholeDaysSince(const Platform::DateTime& first, const Platform::DateTime& now) {
    return static_cast<int>((now - first).TotalHours() / 24.0);
}

}  // namespace Vellicor
