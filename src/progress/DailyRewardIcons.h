/*
 * Maps the calendar's picture kinds to sprite names held in an asset. The enum has a name table
 * through EnumEntries, and SpriteOf is the lookup that copes with kinds the asset leaves out.
 */
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// The pictures of the calendar's day buttons.
enum class RewardIcons : int {
    Unset = -1,
    Coins = 0,
    Gems = 1,
    VideosAd = 2,
    Complete = 3,
    Missed = 4,
    Next_Question = 5,
};

inline std::span<const Platform::EnumEntry<RewardIcons>> EnumEntries(RewardIcons) {
    static constexpr std::array<Platform::EnumEntry<RewardIcons>, 7> kEntries{{
        {RewardIcons::Unset, "Unset"},
        {RewardIcons::Coins, "Coins"},
        {RewardIcons::Gems, "Gems"},
        {RewardIcons::VideosAd, "VideosAd"},
        {RewardIcons::Complete, "Complete"},
        {RewardIcons::Missed, "Missed"},
        {RewardIcons::Next_Question, "Next_Question"},
    }};
    return kEntries;
}

// The "Daily Reward Icons" asset.
struct DailyRewardIcons {
    static constexpr const char* kPath = "Daily Reward Icons";

    std::map<RewardIcons, std::string> rewardIcons;

    static void Fields(auto& self, auto& visit) { visit("rewardIcons", self.rewardIcons); }

    // The sprite of `icon`; empty when the asset has none.
    std::string SpriteOf(RewardIcons icon) const {
        // Uses find because the method is const and operator[] would need to insert a missing key.
        const auto found = rewardIcons.find(icon);
        // Returns a copy, so the result doesn't depend on the asset staying loaded.
        return found != rewardIcons.end() ? found->second : std::string();
    }
};

}  // namespace Vellicor
