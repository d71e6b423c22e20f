// The camera's operations that nothing in the game calls or starts: an older
// jump and lane change for any transform, a world curve that follows the
// level's progress, and a fade of a mesh. They are kept apart from the live
// camera's steps, which are in CameraController.cpp.
#include <cmath>
#include <memory>

#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "progress/LevelProgressionStatus.h"
#include "runner/CameraController.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "runner/WorldCurver.h"

namespace Vellicor {

using Platform::Mathf;
using Platform::Vector3;

namespace {

// A move to the right is one whose direction equals this sum of the mover's
// right direction.
float DirectionSum(Vector3 d) {
    return d.x + d.y + d.z;
}

float ScaledFrameTime() {
    return Platform::Time::deltaTime() * PlayerMovementController::WorldSpeedFactor();
}

// A jump's height at `t` of its rise: eased twice toward the goal.
void PlaceInJump(Platform::Transform& moved, float startY, float goalY, float t) {
    const Vector3 p = moved.position();
    const float eased = Mathf::Lerp(startY, goalY, t);
    moved.SetPosition(Vector3::Lerp(Vector3(p.x, eased, p.z), Vector3(p.x, goalY, p.z), t));
}

bool BreaksJump() {
    const PlayerStates state = PlayerStatsManager::instance->currentPlayerState;
    return state == PlayerStates::Sliding || state == PlayerStates::Dying;
}

bool CanChangeLane(PlayerStates state) {
    return state == PlayerStates::Running || state == PlayerStates::Sliding ||
           state == PlayerStates::Jumping || state == PlayerStates::Flying;
}

}  // namespace

// Unlike ResetCamera, the completion flag stays as it is.
void CameraController::StopCameraTransition() {
    if (beginningTransition)
        StopCoroutine(beginningTransition);
}

void CameraController::WorldCurveDispoitionBasedOnLevelProgression() {
    const LevelProgressionStatus* progress = LevelProgressionStatus::instance;
    WorldCurver* curver = WorldCurver::instance;
    if (progress == nullptr || progress->progressFiller == nullptr || curver == nullptr)
        return;
    const float filled = progress->progressFiller->fillAmount();
    const float middleness = 1.0f - 2.0f * std::fabs(filled - 0.5f);
    currentCurveStrengthX =
        Mathf::Lerp(initialCurveStrengthX, maxPossibleCurveStrengthX, middleness);
    currentCurveStrengthY =
        Mathf::Lerp(initialCurveStrengthY, maxPossibleCurveStrengthY, middleness);
    curver->curveStrengthX = currentCurveStrengthX;
    curver->curveStrengthY = currentCurveStrengthY;
    Platform::Log::Error("CurveStrengthX: ", Platform::ToText(currentCurveStrengthX));
    Platform::Log::Error("CurveStrengthY: ", Platform::ToText(currentCurveStrengthY));
}

// Meant to lower each renderer's alpha step by step; its step of 1 leaves one
// value, so every renderer gets its own copy of its material at alpha 1, one
// renderer a frame.
Platform::Routine CameraController::FadeOutMeshRoutine(
    std::vector<Platform::MeshRenderer*> renderers) {
    for (Platform::MeshRenderer* renderer : renderers) {
        for (float alpha = 1.0f; alpha > 0.0f; alpha -= 1.0f) {
            auto own = std::make_shared<Platform::Material>(*renderer->material());
            Platform::Color color = own->GetColor("_Color");
            color.a = alpha;
            own->SetColor("_Color", color);
            renderer->SetMaterial(std::move(own));
            co_await Platform::NextFrame();
        }
    }
}

// --- The older jump --------------------------------------------------------------

void CameraController::Jump(Platform::Transform* /*moved*/, SwipeDirection /*swipe*/) {
    Platform::Log::Info("...................1 jump");
}

// Rises toward playerTargetJumpPos, stays, and comes down again to where it
// began, on the runner's jump times (a super jump stays and falls twice as
// long; in flight the times of the last jump hold). A slide or a death of the
// runner breaks it off where it stands.
Platform::Routine CameraController::Jumping(Platform::Transform* moved, PlayerStates state) {
    Platform::Log::Info("...................2nd jump");
    const PlayerStatsManager& stats = *PlayerStatsManager::instance;
    if (stats.isSuperJump) {
        jumpUpTime = stats.jumpUpTime;
        jumpStayTime = 2.0f * stats.jumpStayTime;
        jumpDownTime = 2.0f * stats.jumpDownTime;
    } else if (state != PlayerStates::Flying) {
        jumpUpTime = stats.jumpUpTime;
        jumpStayTime = stats.jumpStayTime;
        jumpDownTime = stats.jumpDownTime;
    }
    const float startY = moved->position().y;
    const float goalY = playerTargetJumpPos.y;
    for (float elapsed = 0.0f; elapsed < jumpUpTime;) {
        if (BreaksJump())
            co_return;
        elapsed += ScaledFrameTime();
        PlaceInJump(*moved, startY, goalY, elapsed / jumpUpTime);
        co_await Platform::NextFrame();
    }
    co_await Platform::Seconds(jumpStayTime);
    for (float elapsed = 0.0f; elapsed < jumpDownTime;) {
        if (BreaksJump())
            co_return;
        elapsed += ScaledFrameTime();
        PlaceInJump(*moved, startY, goalY, 1.0f - elapsed / jumpDownTime);
        co_await Platform::NextFrame();
    }
}

// --- The older lane change ---------------------------------------------------------

void CameraController::CameraLaneSwitchController() {
    const PlayerStatsManager& stats = *PlayerStatsManager::instance;
    laneSwitchTime = stats.laneSwitchTime;
    laneSwitchDistance = stats.laneDistance - laneOffsetFactor;
}

float CameraController::GetDirectionMultiplier(SwipeDirection swipeDirection,
                                               Vector3 directionVector) {
    const float sum = DirectionSum(directionVector);
    switch (swipeDirection) {
        case SwipeDirection::SwipeRight:
            return sum;
        case SwipeDirection::SwipeLeft:
            return -sum;
        default:
            Platform::Log::Error("This type of input should not update dirMultiplier");
            return 0.0f;
    }
}

Lanes CameraController::GetTargetLane(Lanes lane, float direction, Vector3 directionVector) {
    const bool right = direction == DirectionSum(directionVector);
    switch (lane) {
        case Lanes::Unset:
        case Lanes::MiddleLane:
            return right ? Lanes::RightLane : Lanes::LeftLane;
        case Lanes::LeftLane:
            return right ? Lanes::MiddleLane : Lanes::Unset;
        case Lanes::RightLane:
            return right ? Lanes::Unset : Lanes::MiddleLane;
        default:
            Platform::Log::Error("Something went wrong during lane calculation. Unknown Lane: ",
                                 Platform::NameOf(lane));
            return Lanes::Unset;
    }
}

void CameraController::SetInitialConditions(Platform::Transform* moved, PlayerStates /*state*/,
                                            SwipeDirection swipeDirection, Lanes lane) {
    distanceFrom = 0.0f;
    distanceTo = laneSwitchDistance;
    targetLerpTime = laneSwitchTime;
    lerpTime = 0.0f;
    distance = 0.0f;
    currentPosition = Vector3::zero;
    previousPosition = Vector3::zero;
    initialPosition = moved->position();
    initialDirectionVector = moved->right();
    dirMultiplier = GetDirectionMultiplier(swipeDirection, initialDirectionVector);
    currentLane = lane;
    targetLane = GetTargetLane(lane, dirMultiplier, initialDirectionVector);
    changedDirMultiplier = dirMultiplier;
    previousChangedDirection = dirMultiplier;
}

void CameraController::RepeatOnLeftLaneSwitchInput() {
    RepeatLaneSwitchInput(-1.0f);
}

void CameraController::RepeatOnRightLaneSwitchInput() {
    RepeatLaneSwitchInput(1.0f);
}

// A second swipe during a change; one more the same way toward a lane that
// is not there changes nothing.
void CameraController::RepeatLaneSwitchInput(float sign) {
    if (targetLane == Lanes::Unset && changedDirMultiplier == sign)
        return;
    isValidInputAvailable = true;
    previousChangedDirection = changedDirMultiplier;
    changedDirMultiplier = sign * DirectionSum(initialDirectionVector);
    changedTargetLane = GetTargetLane(targetLane, changedDirMultiplier, initialDirectionVector);
}

// The same way, the change goes one lane further in one more lane's time;
// the other way, it heads back to the last whole lane it passed. The share
// of the time already used follows the distance covered.
void CameraController::SetMultiLaneChangeConditions() {
    initialPosition += initialDirectionVector * laneSwitchDistance * changedDirMultiplier;
    if (changedDirMultiplier == dirMultiplier) {
        targetLerpTime += laneSwitchTime;
        distanceTo += laneSwitchDistance;
    } else {
        targetLerpTime = laneSwitchTime;
        distanceFrom = distanceTo;
        distanceTo = laneSwitchDistance * std::floor(distance / laneSwitchDistance);
    }
    targetLane = changedTargetLane;
    // A change with nothing left to cover counts as done.
    lerpTime = targetLerpTime * Mathf::InverseLerp(distanceFrom, distanceTo, distance);
}

Vector3 CameraController::LaneOffset(Vector3 directionVector, float dist) const {
    return Vector3::Scale(directionVector * dirMultiplier * dist, directionVector);
}

void CameraController::UpdatePlayerTransformWithTranslate(Platform::Transform* moved,
                                                          Vector3 directionVector, float dist) {
    currentPosition = LaneOffset(directionVector, dist);
    if (currentPosition != previousPosition) {
        moved->Translate(currentPosition - previousPosition, Platform::Space::World);
        previousPosition = currentPosition;
    }
}

bool CameraController::V3Equal(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 0.0001f;
}

void CameraController::EndLaneChange() {
    isSideBlocked = false;
    isValidInputAvailable = false;
    inComplete = false;
}

/*
 * One change at a time: a later one waits for the running one to end. The
 * mover crosses a lane's distance in a lane's time, scaled by the world's
 * speed; a second swipe meanwhile extends or turns the change. A change
 * toward a lane that is not there is blocked once it is halfway (the boss is
 * blocked at once) and runs back to where it began.
 */
Platform::Routine CameraController::CameraChangeLane(Platform::Transform* moved, PlayerStates state,
                                                     SwipeDirection swipeDirection, Lanes lane) {
    while (inComplete)
        co_await Platform::NextFrame();
    inComplete = true;
    SetInitialConditions(moved, PlayerStates::Idle, swipeDirection, lane);
    const Vector3 d = initialDirectionVector;
    if (moved->gameObject()->CompareTag("AI") && targetLane == Lanes::Unset)
        isSideBlocked = true;
    if (!CanChangeLane(state)) {
        EndLaneChange();
        co_return;
    }

    while (lerpTime <= targetLerpTime && !isSideBlocked) {
        lerpTime += ScaledFrameTime();
        distance = Mathf::Lerp(distanceFrom, distanceTo,
                               Mathf::InverseLerp(0.0f, targetLerpTime, lerpTime));
        UpdatePlayerTransformWithTranslate(moved, d, distance);
        const bool halfwayIntoNothing =
            laneSwitchDistance + (distance - std::fabs(distanceTo - distanceFrom)) >=
            0.5f * laneSwitchDistance;
        if (halfwayIntoNothing && targetLane == Lanes::Unset) {
            isSideBlocked = true;
        } else if (isValidInputAvailable) {
            SetMultiLaneChangeConditions();
            isValidInputAvailable = false;  // taken
        }
        co_await Platform::NextFrame();
    }

    if (!isSideBlocked) {
        if (!Mathf::Approximately(distance, distanceTo)) {
            distance = distanceTo;
            UpdatePlayerTransformWithTranslate(moved, d, distance);
        }
        currentLane = targetLane;
        EndLaneChange();
        co_return;
    }

    // Blocked: back over the part of the lane already covered.
    targetLerpTime = laneSwitchTime;
    distanceFrom = distanceTo - laneSwitchDistance;
    lerpTime = targetLerpTime * Mathf::InverseLerp(distanceFrom, distanceTo, distance);
    while (lerpTime >= 0.0f) {
        lerpTime -= ScaledFrameTime();
        distance = Mathf::Lerp(distanceFrom, distanceTo,
                               Mathf::InverseLerp(0.0f, targetLerpTime, lerpTime));
        UpdatePlayerTransformWithTranslate(moved, d, distance);
        co_await Platform::NextFrame();
    }
    if (!V3Equal(previousPosition, LaneOffset(d, distanceFrom)))
        UpdatePlayerTransformWithTranslate(moved, d, distanceFrom);
    if (targetLane == Lanes::Unset)
        targetLane = GetTargetLane(currentLane, dirMultiplier, d);
    EndLaneChange();
}

}  // namespace Vellicor
