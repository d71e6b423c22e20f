/*
 * Holds one goal as plain data, pairing the kind of counter to read with the value it has to
 * reach.
 */
#pragma once

#include <string>

#include "progress/AchievementType.h"

namespace Vellicor {

// One lifetime goal over a counter.
struct Achievement {
    std::string name;
    std::string subName;
    AchievementType achievementType = AchievementType::Unset;
    // Reached at this count or above: with 100, a counter of 99 falls short.
    int achievementTargetCount = 0;
    int completionCoinRewards = 0;

    static void Fields(auto& self, auto& visit) {
        visit("name", self.name);
        visit("subName", self.subName);
        visit("achievementType", self.achievementType);
        visit("achievementTargetCount", self.achievementTargetCount);
        visit("completionCoinRewards", self.completionCoinRewards);
    }
};

}  // namespace Vellicor
