/*
 * Holds two parallel groups of saved vault values, one for the level-complete vault and one for
 * the retention vault, with no logic of its own. Fields hands each member to a visitor by name.
 */
#pragma once

#include "progress/SaveEnumerations.h"

namespace Vellicor {

// Level vault and premium vault progress.
struct GiftStatus {
    int levelVaultReward_Int = 0;
    int retentionVaultReward_Int = 0;
    int nextLevelCompleteLevel = 0;
    int startingLevelCompleteLevel = 0;
    int nextRetentionVaultLevel = 0;
    int lastRetentionVaultLevel = 0;
    VaultGiftAvailableType levelCompleteVaultCollect = VaultGiftAvailableType::Unset;
    VaultGiftAvailableType retentionVaultCollect = VaultGiftAvailableType::Unset;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        // Each string is the key its value goes under, so renaming one parts it from values
        // already saved, and a member left out here never reaches the visitor.
        visit("levelVaultReward_Int", self.levelVaultReward_Int);
        visit("retentionVaultReward_Int", self.retentionVaultReward_Int);
        visit("nextLevelCompleteLevel", self.nextLevelCompleteLevel);
        visit("startingLevelCompleteLevel", self.startingLevelCompleteLevel);
        visit("nextRetentionVaultLevel", self.nextRetentionVaultLevel);
        visit("lastRetentionVaultLevel", self.lastRetentionVaultLevel);
        visit("levelCompleteVaultCollect", self.levelCompleteVaultCollect);
        visit("retentionVaultCollect", self.retentionVaultCollect);
    }
};

}  // namespace Vellicor
