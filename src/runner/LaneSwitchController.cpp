/*
 * Carries out one sideways move of the runner as a routine that spans many frames. ChangeLane
 * first has SetInitialCondition fix the lateral axis, start points, target and duration; within
 * it, SetTargetPos already advances the lane state in the shared stats record before anything has
 * moved. The loop then shifts the runner, the camera and a chasing boss step by step until the
 * time is up or isLaneSwitching is cleared. A move ends in the caller's callback or, at the
 * border, in a reversed move plus a stumble or death; a refused one ends before it starts. Moves
 * share this object's fields, so they must not overlap.
 */
#include "runner/LaneSwitchController.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "runner/AIMovementController.h"
#include "runner/CameraController.h"
#include "runner/CharacterAnimation.h"
#include "runner/PlayerCollisionManager.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "services/AnalyticTriggerer.h"
#include "services/Vibration.h"
#include "track/Zone.h"

namespace Vellicor {

using Platform::Vector3;

namespace {

// The border lies this many lane distances from the centre line.
constexpr float kBoundaryFactor = 1.2f;
// Flying, a lane change covers this many units per second whatever the speed.
constexpr float kFlightLaneSpeed = 15.0f;

}  // namespace

// Needs initialDir and directionSum from the current move. Multiplying by the sum cancels the
// axis's sign: with right (-1, 0, 0), position (2, 0, 50) scales to (-2, 0, 0), and times -1 gives
// (2, 0, 0), the true world coordinate. This holds for a right direction along a world axis.
Vector3 LaneSwitchController::Project(Vector3 position) const {
    return Vector3::Scale(position, initialDir) * directionSum;
}

void LaneSwitchController::SetCameraTarget(Vector3 target) const {
    if (CameraController* camera = CameraController::instance) {
        camera->targetPosLane = target * camera->laneOffsetFactor;
    }
}

void LaneSwitchController::SetBossTarget(Vector3 target) const {
    if (AIMovementController* boss = AIMovementController::instance)
        boss->tarAIPosLane = target;
}

// Applies only to moves from an outer lane towards the border; SetTargetPos asks before it touches
// the lane state, so a refusal leaves currentLane as it was.
bool LaneSwitchController::IsBoundaryMoveRefused() const {
    const PlayerStatsManager& stats = *owner_->plStMngr;
    return stats.isTransitioning || stats.currentPlayerState == PlayerStates::Flying ||
           stats.currZone == Zone::End;
}

void LaneSwitchController::SetInitialCondition(SwipeDirection swipe) {
    PlayerStatsManager& stats = *owner_->plStMngr;
    Platform::Transform& runner = *owner_->transform();

    // Cleared first because SetTargetPos, called below, may raise it again for this swipe.
    isInterruptingLaneSwitch = false;
    dirSign = swipe == SwipeDirection::SwipeLeft ? -1 : 1;

    // The axis and its sum must be set before the first Project call, and dirSign and chunkMidPos
    // before SetTargetPos, which reads both.
    initialDir = runner.right();
    directionSum = initialDir.x + initialDir.y + initialDir.z;

    initialPos = Project(runner.position());
    CameraController* camera = CameraController::instance;
    if (camera != nullptr)
        camera->initialPosLane = Project(camera->transform()->position());
    AIMovementController* boss = AIMovementController::instance;
    if (boss != nullptr)
        boss->initAIPosLane = Project(boss->transform()->position());
    // The centre line is the current segment's position; segments are not on the
    // track yet, so it is the world's centre line.
    // chunkMidPos = Project(stats.currSegment->transform()->position());
    chunkMidPos = Project(Vector3::zero);

    // currentLane is passed by value, so the crossing value SetTargetPos writes to the record does
    // not disturb its own switch. targetLane is kept aside until the runner arrives.
    targetPos = SetTargetPos(stats.currentLane, targetLane);

    distance = Vector3::Distance(initialPos, targetPos);
    lerpTime = 0.0f;

    // The time follows from the distance really left, so a move reversed halfway takes less than a
    // full one. Flying 3 units takes 3 / 15 = 0.2 s; running them at speed 12 takes 0.25 s. Speeds
    // of 1 or less count as 1, which also keeps a zero speed out of the division.
    if (stats.currentPlayerState == PlayerStates::Flying) {
        targetLerpTime = distance / kFlightLaneSpeed;
    } else {
        targetLerpTime = stats.runningSpeed > 1.0f ? distance / stats.runningSpeed : distance;
    }

    // The first step's shift is measured from the start point; a value left from the last move
    // would make the runner jump.
    prevPos = initialPos;
    if (camera != nullptr)
        camera->prevPosLane = camera->initialPosLane;
    if (boss != nullptr)
        boss->prevAIPosLane = boss->initAIPosLane;
}

// The boss takes the target only for moves that neither head for nor start
// from the border region; the camera takes three quarters of every target.
Vector3 LaneSwitchController::SetTargetPos(Lanes lane, Lanes& outTargetLane) {
    PlayerStatsManager& stats = *owner_->plStMngr;
    const Vector3 mid = chunkMidPos;
    const Vector3 lane1 = stats.laneDistance * initialDir;
    // With a lane distance of 3 the side lanes lie 3 from the centre line and the border 3.6, so a
    // bump travels only 0.6 past the lane.
    const Vector3 border = kBoundaryFactor * stats.laneDistance * initialDir;
    const bool left = dirSign < 0;

    Vector3 target = mid;
    // outTargetLane is the lane to adopt on arrival, while the record gets the crossing value at
    // once. previousLane is written only when a move leaves one of the three lanes, and the
    // collision rules compare it with an obstacle's lane to recognise a clipped corner.
    switch (lane) {
        case Lanes::MiddleLane:
            outTargetLane = left ? Lanes::LeftLane : Lanes::RightLane;
            target = left ? mid - lane1 : mid + lane1;
            stats.currentLane = left ? Lanes::LeftCross : Lanes::RightCross;
            stats.previousLane = Lanes::MiddleLane;
            SetCameraTarget(target);
            SetBossTarget(target);
            break;
        // Already between left and middle: a new swipe only picks which end to go to. currentLane
        // stays LeftCross, and previousLane still names the lane first left.
        case Lanes::LeftCross:
            outTargetLane = left ? Lanes::LeftLane : Lanes::MiddleLane;
            target = left ? mid - lane1 : mid;
            SetCameraTarget(target);
            SetBossTarget(target);
            break;
        case Lanes::RightCross:
            outTargetLane = left ? Lanes::MiddleLane : Lanes::RightLane;
            target = left ? mid : mid + lane1;
            SetCameraTarget(target);
            SetBossTarget(target);
            break;
        case Lanes::LeftLane:
            if (!left) {
                outTargetLane = Lanes::MiddleLane;
                target = mid;
                stats.currentLane = Lanes::LeftCross;
                stats.previousLane = Lanes::LeftLane;
                SetCameraTarget(target);
                SetBossTarget(target);
            } else {
                outTargetLane = Lanes::LeftBoundary;
                target = mid - border;
                if (IsBoundaryMoveRefused()) {
                    isInterruptingLaneSwitch = true;
                } else {
                    stats.currentLane = Lanes::LeftBoundaryCross;
                    stats.previousLane = Lanes::LeftLane;
                    SetCameraTarget(target);
                }
            }
            break;
        case Lanes::RightLane:
            if (left) {
                outTargetLane = Lanes::MiddleLane;
                target = mid;
                stats.currentLane = Lanes::RightCross;
                stats.previousLane = Lanes::RightLane;
                SetCameraTarget(target);
                SetBossTarget(target);
            } else {
                outTargetLane = Lanes::RightBoundary;
                target = mid + border;
                if (IsBoundaryMoveRefused()) {
                    isInterruptingLaneSwitch = true;
                } else {
                    stats.currentLane = Lanes::RightBoundaryCross;
                    stats.previousLane = Lanes::RightLane;
                    SetCameraTarget(target);
                }
            }
            break;
        // A move under way to or from the border can turn round like any crossing, but its inner
        // end is the side lane, not the middle.
        case Lanes::LeftBoundaryCross:
            outTargetLane = left ? Lanes::LeftBoundary : Lanes::LeftLane;
            target = left ? mid - border : mid - lane1;
            SetCameraTarget(target);
            break;
        case Lanes::RightBoundaryCross:
            outTargetLane = left ? Lanes::RightLane : Lanes::RightBoundary;
            target = left ? mid + lane1 : mid + border;
            SetCameraTarget(target);
            break;
        // The swipe's direction is not consulted here: from the border the only way is back to the
        // side lane.
        case Lanes::LeftBoundary:
            outTargetLane = Lanes::LeftLane;
            target = mid - lane1;
            stats.currentLane = Lanes::LeftBoundaryCross;
            SetCameraTarget(target);
            break;
        case Lanes::RightBoundary:
            outTargetLane = Lanes::RightLane;
            target = mid + lane1;
            stats.currentLane = Lanes::RightBoundaryCross;
            SetCameraTarget(target);
            break;
        // The target stays the centre line here and in the default case, and neither the camera
        // nor the boss gets a new one.
        case Lanes::Unset:
            Platform::Log::Error("Lane value should never be Unset.");
            outTargetLane = Lanes::Unset;
            break;
        default:
            outTargetLane = Lanes::Unset;
            break;
    }
    return target;
}

// Gives the time for one full lane, unlike targetLerpTime, which covers the actual distance of
// this move.
void LaneSwitchController::UpdatePlayerStats() {
    PlayerStatsManager& stats = *owner_->plStMngr;
    stats.laneSwitchTime =
        stats.runningSpeed > 1.0f ? stats.laneDistance / stats.runningSpeed : stats.laneDistance;
}

Platform::Routine LaneSwitchController::ChangeLane(SwipeDirection swipe, MoveCallback callback) {
    PlayerMovementController& mover = *owner_;
    PlayerStatsManager& stats = *mover.plStMngr;
    Platform::Transform& runner = *mover.transform();

    SetInitialCondition(swipe);
    if (isInterruptingLaneSwitch) {
        // A refused move into the border: the swipe leaves the queue and lane input
        // stays open; this routine is the one the break stops.
        co_await Platform::NextFrame();
        mover.LaneSwitchCoroutineBreakReset();
        co_return;
    }
    UpdatePlayerStats();
    // Raised only after the refusal check, so a refused swipe never looks like a move in progress
    // to the collision rules, which reverse a move on a side hit while this is set.
    stats.isLaneSwitching = true;
    co_await Platform::NextFrame();

    const bool left = dirSign < 0;
    // In any other state, such as a jump, the runner moves sideways without a lane-change
    // animation.
    if (stats.currentPlayerState == PlayerStates::Running) {
        SetRunnerAnimation(left ? PlayerAnimationStates::LaneSwitchLeft
                                : PlayerAnimationStates::LaneSwitchRight);
        SetBossAnimation(left ? AIAnimationStates::LaneSwitch_Left
                              : AIAnimationStates::LaneSwitch_Right);
    } else if (stats.currentPlayerState == PlayerStates::Flying) {
        SetRunnerAnimation(left ? PlayerAnimationStates::Flying_LaneSwitchLeft
                                : PlayerAnimationStates::Flying_LaneSwitchRight);
    }

    // The comparison includes equality so that a zero-length move still runs once: 0 <= 0 enters,
    // and the lane is settled below. Clearing isLaneSwitching elsewhere ends the loop early, with
    // currentLane left at its crossing value.
    while (lerpTime <= targetLerpTime && stats.isLaneSwitching) {
        while (PlayerMovementController::IsWorldPaused())
            co_await Platform::NextFrame();
        // Scaled by the world's speed, so at factor 0.5 the move takes twice as long, in step with
        // slowed running.
        lerpTime += Platform::Time::deltaTime() * PlayerMovementController::WorldSpeedFactor();
        // A zero-length move (or a zero time) counts as done rather than dividing by zero.
        currPos = Vector3::Lerp(initialPos, targetPos,
                                Platform::Mathf::InverseLerp(0.0f, targetLerpTime, lerpTime));
        // Only the change since the last step is applied, because other code may move the runner
        // between steps.
        result = currPos - prevPos;
        runner.Translate(result);
        if (CameraController* camera = CameraController::instance)
            camera->MoveCameraOnLaneChange(lerpTime, targetLerpTime);
        // Only a boss that chases after a stumble follows the runner's lane.
        if (AIMovementController* boss = AIMovementController::instance;
            stats.hasStumbled && boss != nullptr && boss->hasEntered) {
            boss->MoveAIOnLaneChange(lerpTime, targetLerpTime);
        }
        prevPos = currPos;
        if (lerpTime >= targetLerpTime)
            stats.currentLane = targetLane;
        co_await Platform::NextFixedStep();
    }
    // Lowered before the callback or the reversal, so that both find this move finished.
    stats.isLaneSwitching = false;

    if (stats.currentLane != Lanes::LeftBoundary && stats.currentLane != Lanes::RightBoundary) {
        (mover.*callback)();
        co_await Platform::NextFixedStep();
        co_return;
    }

    // The runner has reached the border: send it back (which stops this routine and
    // overwrites the move's values, so the side comes from this routine's swipe),
    // and count the bump as a stumble.
    const bool movedLeft = swipe == SwipeDirection::SwipeLeft;
    // Names the side of the thing struck, not the runner's: moving left hits the border's right
    // face. TriggerStumble pairs them alike, answering RightSide with a swipe to the right.
    const StumbleLocation struck =
        movedLeft ? StumbleLocation::RightSide : StumbleLocation::LeftSide;
    // Nothing after this call may wait: the routine is already stopped and would not be resumed,
    // so the rest has to run straight to its end.
    mover.CallReverseLaneSwitch(movedLeft ? SwipeDirection::SwipeRight : SwipeDirection::SwipeLeft);
    // A second stumble while the first still counts is fatal. The reason is set before
    // TriggerDeath, which reads it for the analytics event and the tip.
    if (stats.hasStumbled) {
        stats.stumbleLocation = struck;
        Vibration::BumpHard();
        AnalyticTriggerer::deathReason = DeathReason::DeathBySideStumble;
        if (PlayerCollisionManager::instance != nullptr)
            PlayerCollisionManager::instance->TriggerDeath();
    } else {
        stats.hasStumbled = true;
        if (PlayerAnimationController::instance != nullptr)
            PlayerAnimationController::instance->LookBack();
        Vibration::BumpMedium();
        stats.stumbleLocation = struck;
        if (AIMovementController::instance != nullptr)
            AIMovementController::instance->InitiateAIEntry();
    }
}

}  // namespace Vellicor
