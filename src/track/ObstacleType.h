/*
 * Names the obstacle variants and lists each value with its name through EnumEntries.
 * Obstacle::InitializeObstacle maps each value except Unset to one child, so a new variant needs
 * an enumerator, a table row and a case there.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// Which variant child of an obstacle the tile-set generator shows.
enum class ObstacleType : int {
    Unset = -1,
    JumpObstacle = 0,
    SlideObstacle = 1,
    JumpSlideObstacle = 2,
    LaneObstacle = 3,
};

inline std::span<const Platform::EnumEntry<ObstacleType>> EnumEntries(ObstacleType) {
    static constexpr std::array<Platform::EnumEntry<ObstacleType>, 5> kEntries{{
        {ObstacleType::Unset, "Unset"},
        {ObstacleType::JumpObstacle, "JumpObstacle"},
        {ObstacleType::SlideObstacle, "SlideObstacle"},
        {ObstacleType::JumpSlideObstacle, "JumpSlideObstacle"},
        {ObstacleType::LaneObstacle, "LaneObstacle"},
    }};
    return kEntries;
}

}  // namespace Vellicor
