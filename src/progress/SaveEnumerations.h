/*
 * Defines four enumerations with explicit integer values and, for each, a table that pairs its
 * enumerators with their names as text. The EnumEntries overloads are chosen by the type of their
 * unnamed argument, whose value is ignored, so generic code can reach the right table from any
 * value of the enumeration. The tables are static constexpr, so the returned spans stay valid for
 * the whole run.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// The save's small enumerations; they count 0, 1, 2 after Unset.

// What a reward grants.
enum class RewardType : int {
    // Lies outside the numbers counted from 0, so an unset value can't be mistaken for a coin
    // pack.
    Unset = -1,
    CoinPack = 0,
    GemPack = 1,
    HoverBoardPack = 2,
    ToiletPaperRollPack = 3,
    CardPack = 4,
};

// The state of one day of the reward calendar.
enum class RewardDayType : int {
    Unset = -1,
    Locked = 0,
    Unlocked = 1,
    Missed = 2,
    Collected = 3,
    ContinueWithAd = 4,
};

enum class VaultGiftAvailableType : int {
    Unset = -1,
    Locked = 0,
    Unlocked = 1,
};

// Unset is negative, so a value has to be checked before it serves as an array index.
enum class TileSetType : int {
    Unset = -1,
    Small = 0,
    Medium = 1,
    Large = 2,
};

inline std::span<const Platform::EnumEntry<RewardType>> EnumEntries(RewardType) {
    // The size is written out by hand: a new enumerator needs a row and a larger size. Too many
    // rows fail to compile.
    static constexpr std::array<Platform::EnumEntry<RewardType>, 6> kEntries{{
        {RewardType::Unset, "Unset"},
        {RewardType::CoinPack, "CoinPack"},
        {RewardType::GemPack, "GemPack"},
        {RewardType::HoverBoardPack, "HoverBoardPack"},
        {RewardType::ToiletPaperRollPack, "ToiletPaperRollPack"},
        {RewardType::CardPack, "CardPack"},
    }};
    return kEntries;
}

inline std::span<const Platform::EnumEntry<RewardDayType>> EnumEntries(RewardDayType) {
    static constexpr std::array<Platform::EnumEntry<RewardDayType>, 6> kEntries{{
        {RewardDayType::Unset, "Unset"},
        {RewardDayType::Locked, "Locked"},
        {RewardDayType::Unlocked, "Unlocked"},
        {RewardDayType::Missed, "Missed"},
        {RewardDayType::Collected, "Collected"},
        {RewardDayType::ContinueWithAd, "ContinueWithAd"},
    }};
    return kEntries;
}

inline std::span<const Platform::EnumEntry<VaultGiftAvailableType>> EnumEntries(
    VaultGiftAvailableType) {
    static constexpr std::array<Platform::EnumEntry<VaultGiftAvailableType>, 3> kEntries{{
        {VaultGiftAvailableType::Unset, "Unset"},
        {VaultGiftAvailableType::Locked, "Locked"},
        {VaultGiftAvailableType::Unlocked, "Unlocked"},
    }};
    return kEntries;
}

inline std::span<const Platform::EnumEntry<TileSetType>> EnumEntries(TileSetType) {
    static constexpr std::array<Platform::EnumEntry<TileSetType>, 4> kEntries{{
        {TileSetType::Unset, "Unset"},
        {TileSetType::Small, "Small"},
        {TileSetType::Medium, "Medium"},
        {TileSetType::Large, "Large"},
    }};
    return kEntries;
}

}  // namespace Vellicor
