#pragma once

#include "platform/math/Vector3.h"
#include "track/MoveDirection.h"

namespace Vellicor {

// The set-up of one moving obstacle, baked from its template and carried
// through the level plans to the spawner. All zero for other objects.
struct DynamicObstacleData {
    Platform::Vector3 startingPosition;
    Platform::Vector3 startingRotation;  // Euler angles in degrees
    Platform::Vector3 triggerPosition;
    MoveDirection moveDirection{};
    float moveSpeedPercentage = 0;  // multiple of the runner's running speed
    bool hasFixedDistance = false;
    float distance = 0;
    bool isMoveWhenTriggered = false;
};

}  // namespace Vellicor
