/*
 * Moves an obstacle's part along an axis after its trigger fires. SetDynamicData stores the
 * settings, then ResetObject puts the part at its start and hooks MoveObject to the trigger
 * volume, whose callback starts the StartMoving routine. `isMoving` ties these together: it blocks
 * a second start, and clearing it makes the routine end after its current wait.
 */
#include "track/MovingObstacleV2.h"

#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "runner/PlayerStatsManager.h"
#include "track/MovingObstacleTrigger.h"

namespace Vellicor {

using Platform::Vector3;

Vector3 MovingObstacleV2::GetDirection(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Top:
            return Vector3(0.0f, 1.0f, 0.0f);
        case MoveDirection::Down:
            return Vector3(0.0f, -1.0f, 0.0f);
        case MoveDirection::Left:
            return Vector3(-1.0f, 0.0f, 0.0f);
        case MoveDirection::Right:
            return Vector3(1.0f, 0.0f, 0.0f);
        case MoveDirection::Forward:
            return Vector3(0.0f, 0.0f, 1.0f);
        case MoveDirection::Backward:
            return Vector3(0.0f, 0.0f, -1.0f);
        // Unset and unknown values give no direction, so the routine runs but the part does not
        // move.
        default:
            return Vector3::zero;
    }
}

// Sets the fields but leaves the moving part where it is; the next ResetObject, which OnEnable
// calls, applies the pose. The trigger volume is moved at once, because that reset reads its
// position for the meeting marker.
void MovingObstacleV2::SetDynamicData(const DynamicObstacleData& data) {
    startingPosition = data.startingPosition;
    startingRotation = data.startingRotation;
    moveDirection = data.moveDirection;
    moveSpeedPercentage = data.moveSpeedPercentage;
    hasFixedDistance = data.hasFixedDistance;
    distance = data.distance;
    isMoveWhenTriggered = data.isMoveWhenTriggered;
    if (triggerPoint != nullptr)
        triggerPoint->transform()->SetLocalPosition(data.triggerPosition);
}

void MovingObstacleV2::ResetObject() {
    if (triggerPoint != nullptr) {
        triggerPoint->ResetTrigger();
        // The only subscriber: a reset replaces it, never adds a second.
        triggerPoint->trigger = [this] { MoveObject(); };
    }
    isMoving = false;
    if (movingObject != nullptr) {
        movingObject->SetLocalPosition(startingPosition);
        movingObject->SetLocalRotation(Platform::Quaternion::Euler(startingRotation));
    }
    // Last, because it reads the z the moving part has just been given.
    CollisionPoint();
}

void MovingObstacleV2::CollisionPoint() {
    // The formula below holds for a part that comes at the runner; for other directions the marker
    // is left where it is.
    if (moveDirection != MoveDirection::Backward || collisionPoint == nullptr ||
        movingObject == nullptr || triggerPoint == nullptr) {
        return;
    }
    // Where a runner entering the trigger at t meets a mover starting at m that
    // runs towards it at p times its speed.
    const float m = movingObject->localPosition().z;
    const float t = triggerPoint->transform()->localPosition().z;
    const float p = moveSpeedPercentage;
    Vector3 marker = collisionPoint->localPosition();
    // The two close the gap together, and the mover covers p / (p + 1) of it: with m = 40, t = 10
    // and p = 0.5 it runs 10 of the 30 units and the runner 20, so they meet at 30.
    marker.z = m - p * (m - t) / (p + 1.0f);
    collisionPoint->SetLocalPosition(marker);
}

void MovingObstacleV2::MoveObject() {
    if (!isMoveWhenTriggered || isMoving)
        return;
    // A trace of the trigger: nothing has gone wrong.
    Platform::Log::Info("Name: ", gameObject()->name());
    StartCoroutine(StartMoving());
}

Platform::Routine MovingObstacleV2::StartMoving() {
    isMoving = true;
    while (true) {
        while (GameManager::instance != nullptr && GameManager::instance->isPaused)
            co_await Platform::NextFrame();
        const Vector3 direction = directionVector();
        Platform::Log::Info("Name: ", gameObject()->name(), " direction Vector: ", direction);
        // Without the runner's record there is no speed to follow.
        const float runningSpeed = PlayerStatsManager::instance != nullptr
                                       ? PlayerStatsManager::instance->runningSpeed
                                       : 0.0f;
        const float speedFactor =
            GameManager::instance != nullptr ? GameManager::instance->globalSpeedFactor : 1.0f;
        if (movingObject != nullptr) {
            movingObject->SetLocalPosition(movingObject->localPosition() +
                                           direction * runningSpeed * moveSpeedPercentage *
                                               Platform::Time::deltaTime() * speedFactor);
            // This is the straight-line distance from the start, not the sum of the steps. Without
            // a fixed distance nothing in this loop ends the motion; a reset or switching the
            // obstacle off does.
            if (hasFixedDistance &&
                Vector3::Distance(movingObject->localPosition(), startingPosition) > distance) {
                isMoving = false;
            }
        }
        co_await Platform::NextFixedStep();
        if (!isMoving)
            co_return;
    }
}

}  // namespace Vellicor
