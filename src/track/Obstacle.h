#pragma once

#include "platform/core/Component.h"
#include "track/ObstacleType.h"
#include "track/PoolResponder.h"

namespace Platform {
class GameObject;
}

namespace Vellicor {

// The marker on every collider tagged "Obstacle": it names the obstacle's
// visible whole, which the camera fades when it stands between camera and
// runner and which clearing the runner's surroundings switches off. It is also
// the obstacle's pool responder.
class Obstacle : public Platform::Component, public PoolResponder {
  public:
    Platform::GameObject* parentObject = nullptr;  // the whole obstacle
    Platform::GameObject* childObject = nullptr;
    bool isActive = false;
    // Variant children, one per ObstacleType, for the tile-set generator.
    Platform::GameObject* JumpObstacle = nullptr;
    Platform::GameObject* SlideObstacle = nullptr;
    Platform::GameObject* JumpSlideObstacle = nullptr;
    Platform::GameObject* LaneObstacle = nullptr;
    ObstacleType thisObstacleType = ObstacleType::Unset;

    // Switches on the variant child of `thisObstacleType`.
    void InitializeObstacle();
    void Initialize(ObstacleType /*obstacleType*/) {}
    void ResetObject() override { isActive = !isActive; }
};

}  // namespace Vellicor
