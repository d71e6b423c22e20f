#pragma once

#include <string>

#include "progress/SaveEnumerations.h"

namespace Vellicor {

// A gift popup queued and not yet collected, kept in the save so that closing
// the game with gifts waiting loses none of them: the next start shows them
// again. `id` tells the queued gifts apart.
struct PendingGift {
    int id = 0;
    RewardType rewardType = RewardType::Unset;
    std::string giftText;
    int giftAmount = 0;
    bool doubleOption = false;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        visit("id", self.id);
        visit("rewardType", self.rewardType);
        visit("giftText", self.giftText);
        visit("giftAmount", self.giftAmount);
        visit("doubleOption", self.doubleOption);
    }
};

}  // namespace Vellicor
