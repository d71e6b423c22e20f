/*
 * Names the kinds of achievement and pairs each value with its text through EnumEntries.
 * AchievementManager::CounterOf turns a kind into a counter, so a new kind needs an enum value, a
 * table row and a case there.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// Each value but Unset reads the lifetime counter of the same name.
enum class AchievementType : int {
    // Has no counter, so its count reads as 0.
    Unset = -1,
    CoinCollection = 10,
    MagnetCollection = 11,
    JetpackCollection = 12,
    MultiplierCollection = 13,
    SuperJumpCollection = 14,
    LaneSwitchInteraction = 20,
    JumpInteraction = 21,
    SlideInteraction = 22,
    UseHoverboard = 30,
    UseToiletPaperRoll = 31,
    TotalScore = 40,
};

// The unnamed argument serves only to pick the overload for this enum; its value is ignored.
inline std::span<const Platform::EnumEntry<AchievementType>> EnumEntries(AchievementType) {
    // Static storage keeps the returned span valid after the call. The size has to grow with the
    // rows, since more rows than 12 don't compile.
    static constexpr std::array<Platform::EnumEntry<AchievementType>, 12> kEntries{{
        {AchievementType::Unset, "Unset"},
        {AchievementType::CoinCollection, "CoinCollection"},
        {AchievementType::MagnetCollection, "MagnetCollection"},
        {AchievementType::JetpackCollection, "JetpackCollection"},
        {AchievementType::MultiplierCollection, "MultiplierCollection"},
        {AchievementType::SuperJumpCollection, "SuperJumpCollection"},
        {AchievementType::LaneSwitchInteraction, "LaneSwitchInteraction"},
        {AchievementType::JumpInteraction, "JumpInteraction"},
        {AchievementType::SlideInteraction, "SlideInteraction"},
        {AchievementType::UseHoverboard, "UseHoverboard"},
        {AchievementType::UseToiletPaperRoll, "UseToiletPaperRoll"},
        {AchievementType::TotalScore, "TotalScore"},
    }};
    return kEntries;
}

}  // namespace Vellicor
