/*
 * Names the player's inputs by fixed integers and lists each with its text through EnumEntries.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// One input of the player.
enum class SwipeDirection : int {
    Unset = -1,
    SwipeLeft = 0,
    SwipeRight = 1,
    SwipeUp = 2,
    SwipeDown = 3,
    Tap = 4,
    // TurnController treats Throw as the top of the valid range, so a value added above it would
    // be refused there until that check is moved.
    Throw = 5,
};

inline std::span<const Platform::EnumEntry<SwipeDirection>> EnumEntries(SwipeDirection) {
    static constexpr std::array<Platform::EnumEntry<SwipeDirection>, 7> kEntries{{
        {SwipeDirection::Unset, "Unset"},
        {SwipeDirection::SwipeLeft, "SwipeLeft"},
        {SwipeDirection::SwipeRight, "SwipeRight"},
        {SwipeDirection::SwipeUp, "SwipeUp"},
        {SwipeDirection::SwipeDown, "SwipeDown"},
        {SwipeDirection::Tap, "Tap"},
        {SwipeDirection::Throw, "Throw"},
    }};
    return kEntries;
}

}  // namespace Vellicor
