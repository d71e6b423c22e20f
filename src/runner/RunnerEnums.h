/*
 * Gives the runner's states, lanes, jump kinds and struck places fixed integer values, and pairs
 * the states and the lanes with their names. Code that needs the names calls EnumEntries with a
 * value of the enum; the argument's type picks the table and its value is ignored. An added state
 * or lane also needs a line in its table and a larger array size.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// What the runner is doing.
enum class PlayerStates : int {
    Unset = -1,
    Idle = 0,
    Running = 1,
    RunningLaneSwitch = 2,
    RunningTurn = 3,
    Sliding = 4,
    Jumping = 5,
    SideHitStumble = 6,
    FrontHitStumble = 7,
    Flying = 8,
    FlyingLaneSwitch = 9,
    Shield = 10,
    Throwing = 11,
    TurnPreparing = 12,
    Dying = 13,
};

// The runner's place across the track; odd values are the crossings between
// two lanes, the boundaries lie beyond the outer lanes.
enum class Lanes : int {
    // Far from the -4 to 4 range, so stepping one place past a boundary gives -5 or 5 and not
    // Unset.
    Unset = -10,
    LeftBoundary = -4,
    LeftBoundaryCross = -3,
    // Lanes are two apart, which puts the crossing at the midpoint: LeftLane -2 and MiddleLane 0
    // give LeftCross -1.
    LeftLane = -2,
    LeftCross = -1,
    MiddleLane = 0,
    RightCross = 1,
    RightLane = 2,
    RightBoundaryCross = 3,
    RightBoundary = 4,
};

enum class JumpType : int { Unset = -1, Jump = 0, SuperJump = 1 };

// Where on an obstacle the runner struck it.
enum class StumbleLocation : int {
    Unset = -1,
    LeftSide = 0,
    RightSide = 1,
    FrontLower = 2,
    FrontMiddle = 3,
    FrontUpper = 4,
    FrontLeftCorner = 5,
    FrontRightCorner = 6,
    BackLeftCorner = 7,
    BackRightCorner = 8,
    LeftTrackBorder = 9,
    RightTrackBorder = 10,
};

inline std::span<const Platform::EnumEntry<PlayerStates>> EnumEntries(PlayerStates) {
    // Fifteen entries: Unset and the 14 states from Idle to Dying. With too small a size the code
    // does not compile; with too large a one the array ends in blank entries.
    static constexpr std::array<Platform::EnumEntry<PlayerStates>, 15> kEntries{{
        {PlayerStates::Unset, "Unset"},
        {PlayerStates::Idle, "Idle"},
        {PlayerStates::Running, "Running"},
        {PlayerStates::RunningLaneSwitch, "RunningLaneSwitch"},
        {PlayerStates::RunningTurn, "RunningTurn"},
        {PlayerStates::Sliding, "Sliding"},
        {PlayerStates::Jumping, "Jumping"},
        {PlayerStates::SideHitStumble, "SideHitStumble"},
        {PlayerStates::FrontHitStumble, "FrontHitStumble"},
        {PlayerStates::Flying, "Flying"},
        {PlayerStates::FlyingLaneSwitch, "FlyingLaneSwitch"},
        {PlayerStates::Shield, "Shield"},
        {PlayerStates::Throwing, "Throwing"},
        {PlayerStates::TurnPreparing, "TurnPreparing"},
        {PlayerStates::Dying, "Dying"},
    }};
    // The span refers to static storage, so it stays valid after the call.
    return kEntries;
}

inline std::span<const Platform::EnumEntry<Lanes>> EnumEntries(Lanes) {
    static constexpr std::array<Platform::EnumEntry<Lanes>, 10> kEntries{{
        {Lanes::Unset, "Unset"},
        {Lanes::LeftBoundary, "LeftBoundary"},
        {Lanes::LeftBoundaryCross, "LeftBoundaryCross"},
        {Lanes::LeftLane, "LeftLane"},
        {Lanes::LeftCross, "LeftCross"},
        {Lanes::MiddleLane, "MiddleLane"},
        {Lanes::RightCross, "RightCross"},
        {Lanes::RightLane, "RightLane"},
        {Lanes::RightBoundaryCross, "RightBoundaryCross"},
        {Lanes::RightBoundary, "RightBoundary"},
    }};
    return kEntries;
}

}  // namespace Vellicor
