/*
 * Gives the three plan records their progress states and lists each state with its name. The enums
 * hold equal numbers but are distinct types, so a state of one record cannot be assigned to
 * another without a cast. The EnumEntries overloads are told apart by the type of their unused
 * argument, and a new state has to be added both to its enum and to that enum's table.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// The states of the three plan records share their values; Creating, Created
// and Waiting are never set but keep their places.
enum class LevelMapState : int {
    // Below every other state; the values rise from here in the order listed, with steps of ten
    // between the later ones.
    Unset = -1,
    Creating = 10,
    Created = 20,
    Generating = 30,
    Generated = 40,
    Spawning = 50,
    Spawned = 60,
    Waiting = 70,
};

inline std::span<const Platform::EnumEntry<LevelMapState>> EnumEntries(LevelMapState) {
    // Static storage keeps the array alive after the return, which the span needs since it does
    // not own its elements.
    static constexpr std::array<Platform::EnumEntry<LevelMapState>, 8> kEntries{{
        {LevelMapState::Unset, "Unset"},
        {LevelMapState::Creating, "Creating"},
        {LevelMapState::Created, "Created"},
        {LevelMapState::Generating, "Generating"},
        {LevelMapState::Generated, "Generated"},
        {LevelMapState::Spawning, "Spawning"},
        {LevelMapState::Spawned, "Spawned"},
        {LevelMapState::Waiting, "Waiting"},
    }};
    return kEntries;
}

enum class SegmentMapState : int {
    Unset = -1,
    Creating = 10,
    Created = 20,
    Generating = 30,
    Generated = 40,
    Spawning = 50,
    Spawned = 60,
    Waiting = 70,
};

inline std::span<const Platform::EnumEntry<SegmentMapState>> EnumEntries(SegmentMapState) {
    // The count is fixed at 8, so a ninth row does not compile until it is raised.
    static constexpr std::array<Platform::EnumEntry<SegmentMapState>, 8> kEntries{{
        {SegmentMapState::Unset, "Unset"},
        {SegmentMapState::Creating, "Creating"},
        {SegmentMapState::Created, "Created"},
        {SegmentMapState::Generating, "Generating"},
        {SegmentMapState::Generated, "Generated"},
        {SegmentMapState::Spawning, "Spawning"},
        {SegmentMapState::Spawned, "Spawned"},
        {SegmentMapState::Waiting, "Waiting"},
    }};
    return kEntries;
}

enum class PatterMapState : int {
    Unset = -1,
    Creating = 10,
    Created = 20,
    Generating = 30,
    Generated = 40,
    Spawning = 50,
    Spawned = 60,
    Waiting = 70,
};

inline std::span<const Platform::EnumEntry<PatterMapState>> EnumEntries(PatterMapState) {
    static constexpr std::array<Platform::EnumEntry<PatterMapState>, 8> kEntries{{
        {PatterMapState::Unset, "Unset"},
        {PatterMapState::Creating, "Creating"},
        {PatterMapState::Created, "Created"},
        {PatterMapState::Generating, "Generating"},
        {PatterMapState::Generated, "Generated"},
        {PatterMapState::Spawning, "Spawning"},
        {PatterMapState::Spawned, "Spawned"},
        {PatterMapState::Waiting, "Waiting"},
    }};
    return kEntries;
}

}  // namespace Vellicor
