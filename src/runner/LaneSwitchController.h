#pragma once

#include <cstdint>

#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "runner/MoveCallback.h"
#include "runner/RunnerEnums.h"
#include "runner/SwipeDirection.h"

namespace Vellicor {

class PlayerMovementController;

/*
 * Moves the runner sideways between the three lanes and keeps the lane state
 * of the runner's record: a lane value while the runner stands in a lane, a
 * crossing value while it moves, a boundary value for the moment it touches
 * the border. A move into the border bounces back and counts as a stumble.
 *
 * Positions are taken along the runner's right direction at the start of the
 * move (the lateral axis), so forward motion carries on untouched.
 */
class LaneSwitchController {
  public:
    // The controller whose record it moves and whose routines run it.
    explicit LaneSwitchController(PlayerMovementController* owner) : owner_(owner) {}

    int dirSign = 0;
    float lerpTime = 0.0f;
    float targetLerpTime = 0.0f;
    float directionSum = 0.0f;
    float distance = 0.0f;
    Lanes targetLane = Lanes::MiddleLane;
    Platform::Vector3 targetPos;
    Platform::Vector3 initialPos;
    Platform::Vector3 initialDir;
    Platform::Vector3 chunkMidPos;
    Platform::Vector3 currPos;
    Platform::Vector3 prevPos;
    Platform::Vector3 result;
    Platform::Vector3 camTargetPos;
    Platform::Vector3 camInitialPos;
    Platform::Vector3 camCurrPos;
    Platform::Vector3 camPrevPos;
    Platform::Vector3 camResult;
    bool isInterruptingLaneSwitch = false;

    // Runs on the owner; `swipe` SwipeLeft moves left, anything else right.
    Platform::Routine ChangeLane(SwipeDirection swipe, MoveCallback callback);
    void SetInitialCondition(SwipeDirection swipe);
    // The lane state machine: the lateral target for a move from `lane`.
    Platform::Vector3 SetTargetPos(Lanes lane, Lanes& outTargetLane);
    void UpdatePlayerStats();

  private:
    // A position on the lateral axis of this move.
    Platform::Vector3 Project(Platform::Vector3 position) const;
    void SetCameraTarget(Platform::Vector3 target) const;
    void SetBossTarget(Platform::Vector3 target) const;
    bool IsBoundaryMoveRefused() const;

    PlayerMovementController* owner_;
};

}  // namespace Vellicor
