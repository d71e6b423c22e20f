#pragma once

#include "platform/assets/ContentFields.h"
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

    static void Fields(auto& self, auto& visit) {
        visit("startingPosition", self.startingPosition, Platform::Optional);
        visit("startingRotation", self.startingRotation, Platform::Optional);
        visit("triggerPosition", self.triggerPosition, Platform::Optional);
        visit("moveDirection", self.moveDirection);
        // As fast as the runner unless authored.
        visit("moveSpeedPercentage", self.moveSpeedPercentage, Platform::Default(1.0f));
        visit("hasFixedDistance", self.hasFixedDistance, Platform::Optional);
        visit("distance", self.distance, Platform::Optional);
        visit("isMoveWhenTriggered", self.isMoveWhenTriggered, Platform::Optional);
    }
    // A speed above -1: the meeting point with the runner divides by it plus 1.
    static void Check(const DynamicObstacleData& self, Platform::ContentCheck& check);
};

}  // namespace Vellicor
