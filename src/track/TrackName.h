#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// The keys of the pool dictionary's track table, which nothing reads.
enum class TrackName : int {
    Unset = -1,
};

inline std::span<const Platform::EnumEntry<TrackName>> EnumEntries(TrackName) {
    static constexpr std::array<Platform::EnumEntry<TrackName>, 1> kEntries{{
        {TrackName::Unset, "Unset"},
    }};
    return kEntries;
}

}  // namespace Vellicor
