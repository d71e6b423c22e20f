#pragma once

#include "platform/core/DateTime.h"

namespace Vellicor {

// When the store's next free gift of each kind is due; unset means now.
struct ShopDailyTimer {
    Platform::DateTime nextDailyCoinTime;
    Platform::DateTime nextDailyGemTime;
    Platform::DateTime nextDailyHoverboardTime;
    Platform::DateTime nextDailyToiletpaperTime;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        visit("nextDailyCoinTime", self.nextDailyCoinTime);
        visit("nextDailyGemTime", self.nextDailyGemTime);
        visit("nextDailyHoverboardTime", self.nextDailyHoverboardTime);
        visit("nextDailyToiletpaperTime", self.nextDailyToiletpaperTime);
    }
};

}  // namespace Vellicor
