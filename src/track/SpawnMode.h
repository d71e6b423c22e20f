#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// Whether a segment may be split into per-pattern stretches.
enum class SpawnMode : int {
    Unset = -1,
    Static = 10,
    Dynamic = 20,
};

inline std::span<const Platform::EnumEntry<SpawnMode>> EnumEntries(SpawnMode) {
    static constexpr std::array<Platform::EnumEntry<SpawnMode>, 3> kEntries{{
        {SpawnMode::Unset, "Unset"},
        {SpawnMode::Static, "Static"},
        {SpawnMode::Dynamic, "Dynamic"},
    }};
    return kEntries;
}

}  // namespace Vellicor
