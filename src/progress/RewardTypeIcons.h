#pragma once

#include <string>
#include <vector>

#include "progress/SaveEnumerations.h"

namespace Vellicor {

// One reward type's picture: the sprite a gift of that type shows.
struct RewardTypeIcon {
    RewardType rewardType = RewardType::Unset;
    std::string sprite;

    static void Fields(auto& self, auto& visit) {
        visit("rewardType", self.rewardType);
        visit("sprite", self.sprite);
    }
};

// The "Reward Type Icons" asset: the picture of each reward type.
struct RewardTypeIcons {
    static constexpr const char* kPath = "Reward Type Icons";

    std::vector<RewardTypeIcon> rewardTypeIcons;

    static void Fields(auto& self, auto& visit) { visit("rewardTypeIcons", self.rewardTypeIcons); }

    // The sprite of `type`, or null when the asset has none for it.
    const std::string* SpriteOf(RewardType type) const {
        for (const RewardTypeIcon& icon : rewardTypeIcons) {
            if (icon.rewardType == type)
                return &icon.sprite;
        }
        return nullptr;
    }
};

}  // namespace Vellicor
