/*
 * Defines the reasons for a death as integers, with -1 for none, and a table pairing each value
 * with its name. A new reason needs a table entry and a larger array size too.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

enum class DeathReason : int {
    Unset = -1,
    DeathByCollision = 10,
    DeathBySideStumble = 20,
    DeathByBoss = 30,
};

inline std::span<const Platform::EnumEntry<DeathReason>> EnumEntries(DeathReason) {
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<Platform::EnumEntry<DeathReason>, 4> kEntries{{
        {DeathReason::Unset, "Unset"},
        {DeathReason::DeathByCollision, "DeathByCollision"},
        {DeathReason::DeathBySideStumble, "DeathBySideStumble"},
        {DeathReason::DeathByBoss, "DeathByBoss"},
    }};
    return kEntries;
}

}  // namespace Vellicor
