#pragma once

#include <string>
#include <vector>

#include "progress/SaveEnumerations.h"

namespace Platform {
class ContentCheck;
}

namespace Vellicor {

// One gift of a vault's opening: what it grants and how much. Its text is the
// author's note; the vaults write their own.
struct Gift {
    RewardType currentRewardType = RewardType::Unset;
    std::string giftText;
    int giftAmount_Int = 0;

    static void Fields(auto& self, auto& visit) {
        visit("currentRewardType", self.currentRewardType);
        visit("giftText", self.giftText);
        visit("giftAmount_Int", self.giftAmount_Int);
    }
};

// Everything one opening of a vault pays, a gift popup each.
struct GiftDataSet {
    std::vector<Gift> gifts;

    static void Fields(auto& self, auto& visit) { visit("gifts", self.gifts); }
};

// The "Gift Data" asset: the sets the level vault and the premium vault pay,
// opening by opening; once a vault has used up its sets, it pays its last one
// again.
struct GiftData {
    static constexpr const char* kPath = "Gift Data";

    std::vector<GiftDataSet> levelCompleteVaultDataSets;
    std::vector<GiftDataSet> retentionVaultDataSets;

    static void Fields(auto& self, auto& visit) {
        visit("levelCompleteVaultDataSets", self.levelCompleteVaultDataSets);
        visit("retentionVaultDataSets", self.retentionVaultDataSets);
    }
    // Each vault has at least one set (its last is paid again and again), each
    // set at least one gift, and every gift a reward type and more than
    // nothing of it.
    static void Check(const GiftData& self, Platform::ContentCheck& check);

    // The set the k-th opening pays (counted from 0): the last one for every
    // opening past the end, the first for a count below 0; null without sets.
    static const GiftDataSet* SetFor(const std::vector<GiftDataSet>& sets, int opening);
};

}  // namespace Vellicor
