/*
 * Gives missions and their skip ways fixed integer values and pairs each value with its text name.
 * The two `EnumEntries` overloads differ only in the enum they take, so code that has just the
 * enum type can reach the matching table through an ordinary call. A new enumerator therefore
 * needs its own row in the table below it, and the array's size has to grow with it.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// The kind of a mission: which counter it asks for. Done only keys the icon
// of a finished mission; UseRewardedAds has no counter.
enum class MissionsType : int {
    Unset = -1,
    CoinCollection = 10,
    MagnetCollection = 11,
    JetpackCollection = 12,
    MultiplierCollection = 13,
    SuperJumpCollection = 14,
    LaneSwitchInteraction = 20,
    JumpInteraction = 21,
    SlideInteraction = 22,
    UseCoin = 30,
    UseGem = 31,
    UseHoverboard = 32,
    UseToiletPaperRoll = 33,
    TargetScore = 40,
    BeatSelfScore = 41,
    UseRewardedAds = 50,
    Done = 60,
};

// The argument is unnamed because its type alone picks the overload; its value is ignored.
inline std::span<const Platform::EnumEntry<MissionsType>> EnumEntries(MissionsType) {
    // Being static, the array outlives the call, so the returned span stays valid. The size is
    // written out: an eighteenth row would not compile, while a missing row would leave a
    // value-initialised entry at the end.
    static constexpr std::array<Platform::EnumEntry<MissionsType>, 17> kEntries{{
        {MissionsType::Unset, "Unset"},
        {MissionsType::CoinCollection, "CoinCollection"},
        {MissionsType::MagnetCollection, "MagnetCollection"},
        {MissionsType::JetpackCollection, "JetpackCollection"},
        {MissionsType::MultiplierCollection, "MultiplierCollection"},
        {MissionsType::SuperJumpCollection, "SuperJumpCollection"},
        {MissionsType::LaneSwitchInteraction, "LaneSwitchInteraction"},
        {MissionsType::JumpInteraction, "JumpInteraction"},
        {MissionsType::SlideInteraction, "SlideInteraction"},
        {MissionsType::UseCoin, "UseCoin"},
        {MissionsType::UseGem, "UseGem"},
        {MissionsType::UseHoverboard, "UseHoverboard"},
        {MissionsType::UseToiletPaperRoll, "UseToiletPaperRoll"},
        {MissionsType::TargetScore, "TargetScore"},
        {MissionsType::BeatSelfScore, "BeatSelfScore"},
        {MissionsType::UseRewardedAds, "UseRewardedAds"},
        {MissionsType::Done, "Done"},
    }};
    return kEntries;
}

// How a mission may be skipped on the missions panel.
enum class MissionSkipWay : int {
    // Zero is a real way of skipping here, so the unset state has to sit below it.
    Unset = -1,
    SkipWithAd = 0,
    SkipWithCoin = 1,
    SkipWithGem = 2,
};

inline std::span<const Platform::EnumEntry<MissionSkipWay>> EnumEntries(MissionSkipWay) {
    static constexpr std::array<Platform::EnumEntry<MissionSkipWay>, 4> kEntries{{
        {MissionSkipWay::Unset, "Unset"},
        {MissionSkipWay::SkipWithAd, "SkipWithAd"},
        {MissionSkipWay::SkipWithCoin, "SkipWithCoin"},
        {MissionSkipWay::SkipWithGem, "SkipWithGem"},
    }};
    return kEntries;
}

}  // namespace Vellicor
