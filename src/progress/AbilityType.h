#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// The power-ups whose durations the upgrades set; also the keys of the
// "Upgrade Data" sets and of the HUD items' pictures.
enum class AbilityType : int {
    Unset = -1,
    Magnet = 0,
    JetpackLevel = 1,
    Multiplier_2X_Level = 2,
    SuperJumpLevel = 3,
    Hoverboard = 4,
};

inline std::span<const Platform::EnumEntry<AbilityType>> EnumEntries(AbilityType) {
    static constexpr std::array<Platform::EnumEntry<AbilityType>, 6> kEntries{{
        {AbilityType::Unset, "Unset"},
        {AbilityType::Magnet, "Magnet"},
        {AbilityType::JetpackLevel, "JetpackLevel"},
        {AbilityType::Multiplier_2X_Level, "Multiplier_2X_Level"},
        {AbilityType::SuperJumpLevel, "SuperJumpLevel"},
        {AbilityType::Hoverboard, "Hoverboard"},
    }};
    return kEntries;
}

}  // namespace Vellicor
