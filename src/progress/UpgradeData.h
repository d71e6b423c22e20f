#pragma once

#include <string>
#include <vector>

#include "progress/AbilityType.h"

namespace Vellicor {

// One step of a power-up's upgrades: the step at saved level k is `upgrade[k]`.
struct Upgrade {
    int upgradeLevel = 0;     // the step's label
    int amountToUpgrade = 0;  // coins for the next level while at this one
    int upgradedTime = 0;     // the power-up's duration in seconds at this level

    static void Fields(auto& self, auto& visit) {
        visit("upgradeLevel", self.upgradeLevel);
        visit("amountToUpgrade", self.amountToUpgrade);
        visit("upgradedTime", self.upgradedTime);
    }
};

// The steps of one power-up.
struct UpgradeSet {
    std::string abilityName;
    AbilityType upgradeType = AbilityType::Unset;
    std::vector<Upgrade> upgrade;

    static void Fields(auto& self, auto& visit) {
        visit("abilityName", self.abilityName);
        visit("upgradeType", self.upgradeType);
        visit("upgrade", self.upgrade);
    }
};

// The "Upgrade Data" asset: one set of steps per power-up.
struct UpgradeData {
    static constexpr const char* kPath = "Upgrade Data";

    std::vector<UpgradeSet> upgradeSets;

    static void Fields(auto& self, auto& visit) { visit("upgradeSets", self.upgradeSets); }
};

}  // namespace Vellicor
