/*
 * Names the six directions of a moving obstacle, plus Unset, and lists each with its name through
 * EnumEntries. MovingObstacleV2::GetDirection turns a value into a unit vector; Unset gives the
 * zero vector there, so such an obstacle stays in place.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// Axis and sense of a moving obstacle's motion.
enum class MoveDirection : int {
    Unset = -1,
    Top = 10,
    Down = 20,
    Left = 30,
    Right = 40,
    Forward = 50,
    Backward = 60,
};

inline std::span<const Platform::EnumEntry<MoveDirection>> EnumEntries(MoveDirection) {
    static constexpr std::array<Platform::EnumEntry<MoveDirection>, 7> kEntries{{
        {MoveDirection::Unset, "Unset"},
        {MoveDirection::Top, "Top"},
        {MoveDirection::Down, "Down"},
        {MoveDirection::Left, "Left"},
        {MoveDirection::Right, "Right"},
        {MoveDirection::Forward, "Forward"},
        {MoveDirection::Backward, "Backward"},
    }};
    return kEntries;
}

}  // namespace Vellicor
