/*
 * Defines the vocabulary of the tile-set prototype: lane contents, phases, turn directions and
 * tile shapes. Phases and tile shapes also get a table pairing values with their text, and the
 * other two enums have none here. The tables have static storage, so the spans returned stay valid
 * after the call.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// What a lane of the tile-set prototype holds at one distance unit.
enum class Unit : int {
    Unset = -1,
    Free = 0,
    Blocked = 1,
    JumpPreferred = 2,
    SlidePreferred = 3,
    JumpSlidePreferred = 4,
    TurnPreferred = 5,
};

// The stretches a tile set's time is cut into.
enum class TileSetPhaseType : int {
    Unset = -1,
    InitialPhase = 0,
    FreePhase = 1,
    ResetPhase = 2,
    LaneSwitchPhase = 3,
    JumpPhase = 4,
    SlidePhase = 5,
    TurnPhase = 6,
    CriticalPhaseStart = 7,
    CriticalPhaseEnd = 8,
    // The numbering skips 9, so counting up from CriticalPhaseEnd does not lead here.
    EndPhase = 10,
};

enum class TurnType : int { Unset = -1, LeftTurn = 0, RightTurn = 1 };

// A square tile: straight on, or turning left, right or both ways.
enum class TileType : int {
    // These numbers differ from TurnType's: a left turn is 0 there but 2 here, so a cast between
    // the two gives the wrong direction.
    Unset = -1,
    TurnDirection_Bi = 0,
    TurnDirection_Left = 2,
    TurnDirection_Right = 3,
    Straight = 4,
};

// The argument's value is not read; its type alone picks the overload.
inline std::span<const Platform::EnumEntry<TileSetPhaseType>> EnumEntries(TileSetPhaseType) {
    static constexpr std::array<Platform::EnumEntry<TileSetPhaseType>, 11> kEntries{{
        {TileSetPhaseType::Unset, "Unset"},
        {TileSetPhaseType::InitialPhase, "InitialPhase"},
        {TileSetPhaseType::FreePhase, "FreePhase"},
        {TileSetPhaseType::ResetPhase, "ResetPhase"},
        {TileSetPhaseType::LaneSwitchPhase, "LaneSwitchPhase"},
        {TileSetPhaseType::JumpPhase, "JumpPhase"},
        {TileSetPhaseType::SlidePhase, "SlidePhase"},
        {TileSetPhaseType::TurnPhase, "TurnPhase"},
        {TileSetPhaseType::CriticalPhaseStart, "CriticalPhaseStart"},
        {TileSetPhaseType::CriticalPhaseEnd, "CriticalPhaseEnd"},
        {TileSetPhaseType::EndPhase, "EndPhase"},
    }};
    return kEntries;
}

inline std::span<const Platform::EnumEntry<TileType>> EnumEntries(TileType) {
    // A row's index is not its value: Unset (-1) sits at index 0 and TurnDirection_Bi (0) at index
    // 1.
    static constexpr std::array<Platform::EnumEntry<TileType>, 5> kEntries{{
        {TileType::Unset, "Unset"},
        {TileType::TurnDirection_Bi, "TurnDirection_Bi"},
        {TileType::TurnDirection_Left, "TurnDirection_Left"},
        {TileType::TurnDirection_Right, "TurnDirection_Right"},
        {TileType::Straight, "Straight"},
    }};
    return kEntries;
}

}  // namespace Vellicor
