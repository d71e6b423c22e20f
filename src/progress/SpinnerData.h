#pragma once

#include <vector>

#include "progress/SaveEnumerations.h"

namespace Vellicor {

// One slot of the prize wheel: what it pays and how much.
struct Spin {
    RewardType rewardType = RewardType::Unset;
    int rewardAmount_Int = 0;

    static void Fields(auto& self, auto& visit) {
        visit("rewardType", self.rewardType);
        visit("rewardAmount_Int", self.rewardAmount_Int);
    }
};

// The "Spinner Data" asset: sets of wheel slots; the wheel turns set 0.
struct SpinnerData {
    static constexpr const char* kPath = "Spinner Data";

    std::vector<std::vector<Spin>> spinSets;

    static void Fields(auto& self, auto& visit) { visit("spinSets", self.spinSets); }

    // The wheel's slots; none while the asset has no set.
    const std::vector<Spin>* Slots() const { return spinSets.empty() ? nullptr : &spinSets.front(); }
};

}  // namespace Vellicor
