#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "track/DynamicObstacleData.h"
#include "track/MoveDirection.h"
#include "track/PoolResponder.h"

namespace Platform {
class Transform;
}

namespace Vellicor {

class MovingObstacleTrigger;

/*
 * An obstacle that waits until the runner enters its trigger volume and then
 * moves its moving part along one axis at a multiple of the runner's speed,
 * one step per physics step, optionally for a fixed distance.
 *
 * Every switch-on resets it (pose, trigger, meeting marker); switching it off
 * stops the motion where it is; the pool's queued reset restores the pose of
 * an idle instance. The motion follows the runner's `runningSpeed` and the
 * world's speed factor at every step and stands still while the game is
 * paused; a fixed-distance mover stops in the first step that takes it past
 * its distance, so it overshoots by at most one step.
 */
class MovingObstacleV2 : public Platform::Component, public PoolResponder {
  public:
    Platform::Transform* movingObject = nullptr;    // moved in its parent's space
    Platform::Transform* collisionPoint = nullptr;  // where a Backward mover meets the runner
    MovingObstacleTrigger* triggerPoint = nullptr;
    Platform::Vector3 startingPosition;
    Platform::Vector3 startingRotation;  // Euler angles in degrees
    MoveDirection moveDirection = MoveDirection::Unset;
    float moveSpeedPercentage = 1.0f;
    bool hasFixedDistance = false;
    float distance = 60.0f;
    bool isMoving = false;
    bool isMoveWhenTriggered = true;

    Platform::Vector3 directionVector() const { return GetDirection(moveDirection); }
    static Platform::Vector3 GetDirection(MoveDirection direction);

    // Applied by the spawner to an instance still switched off.
    void SetDynamicData(const DynamicObstacleData& data);
    void ResetObject() override;
    // The trigger volume's callback: starts the motion once.
    void MoveObject();
    void CollisionPoint();
    void SetTrigger() {}

    void OnEnable() override { ResetObject(); }
    void OnDisable() override { StopAllCoroutines(); }

  private:
    Platform::Routine StartMoving();
};

}  // namespace Vellicor
