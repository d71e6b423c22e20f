#pragma once

#include <vector>

#include "progress/Reward.h"

namespace Vellicor {

// The "Daily Rewards" asset: the rewards of each calendar day (only a day's
// first reward is paid), for the daily calendar and the subscription calendar.
struct DailyRewards {
    static constexpr const char* kPath = "Daily Rewards";

    std::vector<std::vector<Reward>> dailyRewards;
    std::vector<std::vector<Reward>> dailySubscriptionRewards;

    static void Fields(auto& self, auto& visit) {
        visit("dailyRewards", self.dailyRewards);
        visit("dailySubscriptionRewards", self.dailySubscriptionRewards);
    }
};

}  // namespace Vellicor
