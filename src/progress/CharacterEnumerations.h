/*
 * Defines the two character enums with their name tables. The EnumEntries overloads are told apart
 * by argument type alone, so generic code can ask for a table by passing any value of the enum.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

enum class Gender : int {
    Unset = -1,
    Male = 10,
    Female = 20,
};

// What a character is bought with.
enum class PriceType : int {
    Unset = -1,
    Money = 10,
    Gem = 20,
    Coin = 30,
};

inline std::span<const Platform::EnumEntry<Gender>> EnumEntries(Gender) {
    // Static, because the returned span only points at the table and doesn't own it.
    static constexpr std::array<Platform::EnumEntry<Gender>, 3> kEntries{{
        {Gender::Unset, "Unset"},
        {Gender::Male, "Male"},
        {Gender::Female, "Female"},
    }};
    return kEntries;
}

inline std::span<const Platform::EnumEntry<PriceType>> EnumEntries(PriceType) {
    static constexpr std::array<Platform::EnumEntry<PriceType>, 4> kEntries{{
        {PriceType::Unset, "Unset"},
        {PriceType::Money, "Money"},
        {PriceType::Gem, "Gem"},
        {PriceType::Coin, "Coin"},
    }};
    return kEntries;
}

}  // namespace Vellicor
