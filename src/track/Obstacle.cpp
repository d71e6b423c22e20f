/*
 * Switches on the variant child that matches `thisObstacleType`. The other variants are left as
 * they are, so one shown earlier stays on; Unset, or a variant pointer that is null, changes
 * nothing.
 */
#include "track/Obstacle.h"

#include "platform/core/GameObject.h"

namespace Vellicor {

void Obstacle::InitializeObstacle() {
    Platform::GameObject* variant = nullptr;
    switch (thisObstacleType) {
        case ObstacleType::JumpObstacle:
            variant = JumpObstacle;
            break;
        case ObstacleType::SlideObstacle:
            variant = SlideObstacle;
            break;
        case ObstacleType::JumpSlideObstacle:
            variant = JumpSlideObstacle;
            break;
        case ObstacleType::LaneObstacle:
            variant = LaneObstacle;
            break;
        default:
            return;
    }
    if (variant != nullptr)
        variant->SetActive(true);
}

}  // namespace Vellicor
