/*
 * Lists the ways a chunk can pick its segments and pairs each value with its text in a static
 * table. EnumEntries hands out a view of that table, so a new value needs both a row and a larger
 * array size.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// How a chunk picks its segments.
enum class SpawnType : int {
    Unset = -1,
    Sequence = 0,
    Length = 10,
    LenghtSequence = 20,
};

inline std::span<const Platform::EnumEntry<SpawnType>> EnumEntries(SpawnType) {
    static constexpr std::array<Platform::EnumEntry<SpawnType>, 4> kEntries{{
        {SpawnType::Unset, "Unset"},
        {SpawnType::Sequence, "Sequence"},
        {SpawnType::Length, "Length"},
        {SpawnType::LenghtSequence, "LenghtSequence"},
    }};
    return kEntries;
}

}  // namespace Vellicor
