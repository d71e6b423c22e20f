#pragma once

#include "progress/SaveEnumerations.h"

namespace Vellicor {

// One reward: what it grants and how much.
struct Reward {
    RewardType currentReward = RewardType::Unset;
    int rewardValue_Int = 0;

    static void Fields(auto& self, auto& visit) {
        visit("currentReward", self.currentReward);
        visit("rewardValue_Int", self.rewardValue_Int);
    }
};

}  // namespace Vellicor
