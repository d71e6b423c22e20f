/*
 * Defines the phases of a run session and pairs each with its text in a table found by overload on
 * the enum type.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

enum class GameSessionState : int { Unset = -1, Running = 0, Paused = 1, Dying = 2, Beginning = 3 };

// The argument only selects the overload and its value is ignored. A new enumerator needs a row
// here and a larger array size.
inline std::span<const Platform::EnumEntry<GameSessionState>> EnumEntries(GameSessionState) {
    static constexpr std::array<Platform::EnumEntry<GameSessionState>, 5> kEntries{{
        {GameSessionState::Unset, "Unset"},
        {GameSessionState::Running, "Running"},
        {GameSessionState::Paused, "Paused"},
        {GameSessionState::Dying, "Dying"},
        {GameSessionState::Beginning, "Beginning"},
    }};
    return kEntries;
}

}  // namespace Vellicor
