#include "runner/PlayerCollisionManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "platform/animation/Animator.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "runner/AIMovementController.h"
#include "runner/CameraController.h"
#include "runner/CharacterAnimation.h"
#include "runner/ExpectedInput.h"
#include "runner/New/PlayerCollisionManager.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "services/AnalyticTriggerer.h"
#include "services/AnalyticsManager.h"
#include "services/Vibration.h"
#include "track/Obstacle.h"
#include "track/Segment.h"
#include "track/SpawnManager_V2.h"
#include "ui/shell/New/SelectedUIControlller.h"
#include "ui/shell/TipsForAvoidingDeath.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

using Platform::Bounds;
using Platform::Vector3;

namespace {

constexpr float kWaitTime = 0.25f;
constexpr float kClearHeight = 3.0f;  // half the cleared box's height
// A jetpack's landing gives the runner this long on the floor before it meets
// an obstacle in its lane.
constexpr float kLandingReaction = 0.25f;

void Show(Platform::GameObject* object) {
    if (object != nullptr)
        object->SetActive(true);
}

void ShowThrowButton(bool shown) {
    UIManager* ui = UIManager::instance;
    if (ui == nullptr || ui->ThrowingButton == nullptr)
        return;
    ui->ThrowingButton->SetActive(shown);
    if (shown) {
        if (auto* pulse = ui->ThrowingButton->GetComponent<Platform::Animator>())
            pulse->SetEnabled(true);
    }
}

PlayerMovementController* Mover() {
    return PlayerMovementController::instance;
}

}  // namespace

// --- Engine steps ------------------------------------------------------------------

template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::Awake() {
    instance = static_cast<Self*>(this);
    TurnZoneEnterEvent.RemoveAll();
    TurnZoneExitEvent.RemoveAll();
    TurnZoneStayEvent.RemoveAll();
    // Clearing the area meets a handful of colliders at a time.
    overlaps_.reserve(32);
}

template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::Start() {
    plStMngr = PlayerStatsManager::instance;
    playerCapsuleCollider = GetComponent<Platform::CapsuleCollider>();
    laneSwitchController = std::make_unique<LaneSwitchController>(Mover());
}

template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::FixedUpdate() {
    stepStart_ = transform()->position();
    stepStartShifts_ = plStMngr != nullptr ? plStMngr->repositionCount : 0;
    hasStepStart_ = true;
}

// One tag per object, so at most one rule applies.
template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::OnTriggerEnter(Platform::Collider& other) {
    if (plStMngr == nullptr)
        return;
    Platform::GameObject& object = *other.gameObject();
    if (object.CompareTag("Obstacle")) {
        OnObstacle(other);
    } else if (object.CompareTag("InputPoint")) {
        OnInputPoint(object);
    } else if (object.CompareTag("AI")) {
        OnBoss();
    } else if (object.CompareTag("Magnet")) {
        OnPickUp(object, &PlayerMovementController::EnableMagnet);
    } else if (object.CompareTag("2X")) {
        OnPickUp(object, &PlayerMovementController::EnableScoreMultiplier);
    } else if (object.CompareTag("Boots")) {
        OnPickUp(object, &PlayerMovementController::EnableSuperJump);
    } else if (object.CompareTag("Jetpack")) {
        OnPickUp(object, &PlayerMovementController::EnableFlying);
    } else if (object.CompareTag("Ceiling")) {
        OnCeiling();
    }
}

template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::OnTriggerExit(Platform::Collider& other) {
    if (!other.gameObject()->CompareTag("TurnZone"))
        return;
    if (!TurnZoneExitEvent.empty())
        TurnZoneExitEvent.Invoke();
    currentTurnZone = nullptr;
}

// --- The contact rules --------------------------------------------------------------

template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::OnObstacle(Platform::Collider& obstacle) {
    PlayerStatsManager& stats = *plStMngr;
    if (stats.isFlightMode)
        return;
    if (stats.isHovering) {
        // The board takes the crash instead of the runner.
        ClearAreaAroundPlayer();
        if (PlayerMovementController* mover = Mover())
            mover->DestroyHoverBoard();
        if (PlayerAnimationController* animation = PlayerAnimationController::instance)
            animation->ActivateHoverAnimations(stats.isHovering);
        return;
    }
    CheckHitResult(AnalizeHit(obstacle));
}

template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::OnInputPoint(Platform::GameObject& object) {
    const ExpectedInput* point = object.GetComponent<ExpectedInput>();
    if (point == nullptr)
        return;
    PlayerStatsManager& stats = *plStMngr;
    stats.expectedInput = point->expectedInput;
    stats.temporarySign = point->sign;
    const bool tv = TvFocus::AmazonTvChecker();
    if (tv)
        stats.temporaryAmazonSign = point->amazonRemoteSign;
    // A TV's remote has no tap of its own, so a tap point shows only the remote's hint.
    if (point->sign != nullptr && (!tv || point->expectedInput != SwipeDirection::Tap))
        Show(stats.temporarySign);
    Show(stats.temporaryAmazonSign);
    if (SpawnManager_V2::instance != nullptr && SpawnManager_V2::instance->isTutorial &&
        stats.expectedInput == SwipeDirection::Throw) {
        ShowThrowButton(true);
    }
    // The input handlers restore the speed when the expected input comes.
    if (GameManager::instance != nullptr)
        GameManager::instance->TriggerSlowStop();
}

// The boss's touch counts once the opening sweep is over; after a death it
// still writes its reason and catches, and the death itself does nothing more.
template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::OnBoss() {
    if (CameraController::instance == nullptr ||
        !CameraController::instance->hasBeginningTransitionCompleted) {
        return;
    }
    AnalyticTriggerer::deathReason = DeathReason::DeathByBoss;
    TriggerDeath();
    if (PlayerMovementController* mover = Mover())
        mover->CaughtByBoss();
}

template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::OnPickUp(
    Platform::GameObject& pickUp, void (PlayerMovementController::*enable)()) {
    if (PlayerMovementController* mover = Mover())
        (mover->*enable)();
    PlayCollectionParticle();
    Vibration::BumpMedium();
    pickUp.SetActive(false);
}

template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::OnCeiling() {
    PlayerStatsManager& stats = *plStMngr;
    if (stats.currentPlayerState != PlayerStates::Jumping || !stats.isElevating)
        return;
    // The jump carries on with its free fall from a standstill.
    stats.isElevating = false;
    stats.isStaying = false;
    stats.isFalling = false;
    Vibration::BumpMedium();
    SetRunnerAnimation(PlayerAnimationStates::JumpFalling);
}

// --- Hit analysis --------------------------------------------------------------------

template <class Self, class TvFocus>
Vector3 BasicPlayerCollisionManager<Self, TvFocus>::RewindToTouch(const Bounds& runner,
                                                                  const Bounds& obstacle) const {
    if (!hasStepStart_)
        return Vector3::zero;
    Vector3 start = stepStart_;
    // A floating-origin shift inside the step moved the runner and the track alike.
    start.z -= plStMngr->repositionLimit *
               static_cast<float>(plStMngr->repositionCount - stepStartShifts_);
    const Vector3 motion = transform()->position() - start;
    // The box moves from start to end as t goes from 0 to 1; along each axis
    // it starts overlapping at some t, and the touch is the latest of those.
    float touch = -std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float d = motion[axis];
        if (d > 0.0f) {
            touch = std::max(touch, 1.0f - (runner.max()[axis] - obstacle.min()[axis]) / d);
        } else if (d < 0.0f) {
            touch = std::max(touch, 1.0f - (runner.min()[axis] - obstacle.max()[axis]) / d);
        }
    }
    return motion * (std::clamp(touch, 0.0f, 1.0f) - 1.0f);
}

template <class Self, class TvFocus>
auto BasicPlayerCollisionManager<Self, TvFocus>::AnalizeHit(Platform::Collider& other)
    -> HitRegions {
    Bounds runner = plStMngr->playerCapsuleCollider->bounds();
    const Bounds obstacle = other.bounds();
    const Vector3 back = RewindToTouch(runner, obstacle);
    runner.center += back;
    return AnalizeHit(runner, obstacle, transform()->position().z + back.z);
}

template <class Self, class TvFocus>
auto BasicPlayerCollisionManager<Self, TvFocus>::AnalizeHit(const Bounds& runner,
                                                            const Bounds& obstacle, float runnerZ)
    -> HitRegions {
    obstacleLane = CalculateObstacleLane(obstacle);
    const Vector3 rMin = runner.min(), rMax = runner.max();
    const Vector3 oMin = obstacle.min(), oMax = obstacle.max();
    const Vector3 oSize = obstacle.size();
    HitRegions regions{};

    // Across: the overlap's centre, from the obstacle's left edge.
    const float u = (std::max(rMin.x, oMin.x) + std::min(rMax.x, oMax.x)) * hitXOffset - oMin.x;
    if (u > oSize.x * (1.0f - hitMinOffset)) {
        regions[0] = kRight;
    } else if (u >= oSize.x * hitMinOffset) {
        regions[0] = kMiddle;
    } else {
        regions[0] = kLeft;
    }

    // Height: the overlap's centre as a share of the runner's height.
    const float c = (std::max(rMin.y, oMin.y) + std::min(rMax.y, oMax.y)) * hitXOffset;
    const float v = (c - rMin.y) / runner.size().y;
    if (v < hitMinOffset) {
        regions[1] = kLow;
    } else if (v >= hitMaxOffset) {
        regions[1] = kHigh;
    } else {
        regions[1] = kMiddleHeight;
    }

    // Depth: the runner's own position against the obstacle's first eighth and last quarter.
    if (runnerZ < oMin.z + oSize.z * hitXOffset * hitMinOffset) {
        regions[2] = kFront;
    } else if (runnerZ > oMax.z - oSize.z * hitMinOffset) {
        regions[2] = kBack;
    } else {
        regions[2] = kBeside;
    }
    return regions;
}

template <class Self, class TvFocus>
Lanes BasicPlayerCollisionManager<Self, TvFocus>::CalculateObstacleLane(
    const Bounds& obstacle) const {
    const Segment* segment = plStMngr->currSegment;
    const float centreLine = segment != nullptr ? segment->transform()->position().x : 0.0f;
    const float d = obstacle.center.x - centreLine;
    const float half = 0.5f * plStMngr->laneDistance;
    if (d < -half)
        return Lanes::LeftLane;
    if (d > half)
        return Lanes::RightLane;
    return Lanes::MiddleLane;
}

// A low hit on the runner strikes the obstacle's upper part, a high one its
// lower part. A corner is a clip of the obstacle in the lane being left.
template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::CheckHitResult(const HitRegions& regions) {
    const auto [across, height, depth] = regions;
    const bool corner = obstacleLane == plStMngr->previousLane;
    const StumbleLocation leftSide =
        corner ? StumbleLocation::FrontLeftCorner : StumbleLocation::LeftSide;
    const StumbleLocation rightSide =
        corner ? StumbleLocation::FrontRightCorner : StumbleLocation::RightSide;
    StumbleLocation location = StumbleLocation::Unset;
    if (depth == kFront) {
        if (across == kLeft) {
            location = leftSide;
        } else if (across == kRight) {
            location = rightSide;
        } else if (height == kLow) {
            location = StumbleLocation::FrontUpper;
        } else if (height == kMiddleHeight) {
            location = StumbleLocation::FrontMiddle;
        } else {
            location = StumbleLocation::FrontLower;
        }
    } else if (depth == kBeside) {
        if (across == kLeft) {
            location = height == kLow ? leftSide : StumbleLocation::LeftSide;
        } else if (across == kRight) {
            location = height == kLow ? rightSide : StumbleLocation::RightSide;
        } else if (height == kMiddleHeight) {
            location = StumbleLocation::FrontMiddle;
        } else if (height == kHigh) {
            location = StumbleLocation::FrontLower;
        }
    } else if (across == kLeft) {
        location = StumbleLocation::BackLeftCorner;
    } else if (across == kRight) {
        location = StumbleLocation::BackRightCorner;
    }
    if (location != StumbleLocation::Unset)
        TriggerStumble(location);
}

// --- Stumbles and death ----------------------------------------------------------------

template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::TriggerStumble(StumbleLocation location) {
    PlayerStatsManager& stats = *plStMngr;
    if (stats.currentPlayerState == PlayerStates::Flying)
        return;
    if (stats.hasStumbled) {
        Vibration::BumpHard();
        const bool headOn =
            location == StumbleLocation::FrontMiddle || location == StumbleLocation::FrontUpper;
        AnalyticTriggerer::deathReason =
            headOn ? DeathReason::DeathByCollision : DeathReason::DeathBySideStumble;
        TriggerDeath();
        return;
    }
    Vibration::BumpHard();
    if (PlayerAnimationController* animation = PlayerAnimationController::instance)
        animation->LookBack();
    stats.hasStumbled = true;
    stats.stumbleLocation = location;
    PlayerMovementController* mover = Mover();
    switch (location) {
        case StumbleLocation::LeftSide:
            if (stats.isLaneSwitching && mover != nullptr)
                mover->CallReverseLaneSwitch(SwipeDirection::SwipeLeft);
            break;
        case StumbleLocation::RightSide:
            if (stats.isLaneSwitching && mover != nullptr)
                mover->CallReverseLaneSwitch(SwipeDirection::SwipeRight);
            break;
        case StumbleLocation::FrontUpper:
            // Coming down onto a low obstacle kills; running or rising into it does not.
            if (stats.isFalling && stats.currentPlayerState == PlayerStates::Jumping) {
                AnalyticTriggerer::deathReason = DeathReason::DeathByCollision;
                TriggerDeath();
            }
            break;
        case StumbleLocation::FrontMiddle:
            AnalyticTriggerer::deathReason = DeathReason::DeathByCollision;
            TriggerDeath();
            break;
        default:
            break;
    }
    if (!stats.hasDied && AIMovementController::instance != nullptr)
        AIMovementController::instance->InitiateAIEntry();
}

// One death per life; the running and tutorial states move on `isRunOver`.
template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::TriggerDeath() {
    PlayerStatsManager& stats = *plStMngr;
    if (stats.hasDied)
        return;
    const DeathReason reason = AnalyticTriggerer::deathReason;
    if (reason != DeathReason::Unset) {
        AnalyticsManager::LogEvent("Level_Failed_Reason_____" +
                                   std::string(Platform::NameOf(reason)));
        TipsForAvoidingDeath::SetTips(reason);
    }
    PlayerMovementController* mover = Mover();
    if (reason == DeathReason::DeathByCollision && mover != nullptr)
        mover->ForcePlayerBackOnFrontStumble();
    if (GameManager::instance != nullptr)
        GameManager::instance->isPaused = true;
    stats.hasDied = true;
    stats.currentPlayerState = PlayerStates::Dying;
    stats.isRunOver = true;
    if (PlayerAnimationController* animation = PlayerAnimationController::instance)
        animation->TriggerPlayerDeath();
    if (mover != nullptr)
        mover->ReAdjustPlayerToTheGround();
    if (AIMovementController::instance != nullptr)
        AIMovementController::instance->InitiateAIEntry();
    if (GameSession::instance != nullptr)
        ++GameSession::instance->gsData.numberOfDeath;
    ShowThrowButton(false);
}

// --- Clearing the area ------------------------------------------------------------------

// A revive or a hoverboard crash: every obstacle within a lane to either side,
// 3 up and down and two seconds of running ahead and behind goes, and the
// runner is clean and running again.
template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::ClearAreaAroundPlayer() {
    PlayerStatsManager& stats = *plStMngr;
    const Vector3 half(stats.laneDistance, kClearHeight, 2.0f * stats.runningSpeed);
    Platform::Physics::OverlapBox(stats.thisTransform->position(), half, overlaps_);
    for (Platform::Collider* collider : overlaps_) {
        if (!collider->gameObject()->CompareTag("Obstacle"))
            continue;
        const Obstacle* obstacle = collider->GetComponent<Obstacle>();
        if (obstacle != nullptr && obstacle->parentObject != nullptr)
            obstacle->parentObject->SetActive(false);
    }
    stats.hasStumbled = false;
    AIMovementController* boss = AIMovementController::instance;
    if (boss != nullptr && boss->hasEntered)
        boss->BanishAI();
    stats.hasDied = false;
    stats.gotCaught = false;
    stats.currentPlayerState = PlayerStates::Running;
    SetRunnerAnimation(PlayerAnimationStates::Run);
    StartCoroutine(MakePlayerWait());
}

// A jetpack's landing takes no jump, slide or board until the runner is on
// the floor again, and where it touches down follows from the flight's
// length alone: a row blocked in every lane just ahead would kill a runner
// that had no move left to give. So the touchdown switches off the obstacles
// in the runner's lane that it would meet within a quarter second, as a
// revive clears its way (without the revive's standstill or the boss's
// banish); what lies further on is the player's to pass.
template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::ClearTheLanding() {
    PlayerStatsManager& stats = *plStMngr;
    const Vector3 at = stats.thisTransform->position();
    const float reach = stats.runningSpeed * kLandingReaction + PlayerStatsManager::kCapsuleRadius;
    const Vector3 half(0.5f * stats.laneDistance, kClearHeight, 0.5f * reach);
    Platform::Physics::OverlapBox(Vector3(at.x, at.y, at.z + 0.5f * reach), half, overlaps_);
    for (Platform::Collider* collider : overlaps_) {
        if (!collider->gameObject()->CompareTag("Obstacle"))
            continue;
        const Obstacle* obstacle = collider->GetComponent<Obstacle>();
        if (obstacle != nullptr && obstacle->parentObject != nullptr)
            obstacle->parentObject->SetActive(false);
    }
}

// The world stands still for a quarter second. A ramp or the celebration that
// starts meanwhile keeps the value it set; otherwise the speed is back at 1.
template <class Self, class TvFocus>
Platform::Routine BasicPlayerCollisionManager<Self, TvFocus>::MakePlayerWait() {
    if (GameManager::instance == nullptr)
        co_return;
    GameManager::instance->globalSpeedFactor = 0.0f;
    const Platform::RoutineHandle ramp = GameManager::instance->speedRoutine;
    co_await Platform::Seconds(kWaitTime);
    GameManager* gm = GameManager::instance;
    if (gm != nullptr && gm->globalSpeedFactor == 0.0f && gm->speedRoutine == ramp)
        gm->globalSpeedFactor = 1.0f;
}

// --- Small operations ----------------------------------------------------------------------

// Switching the glow off and on restarts its effect.
template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::PlayCollectionParticle() {
    Platform::GameObject* effect = plStMngr->collectionEffect;
    if (effect == nullptr)
        return;
    effect->SetActive(false);
    effect->SetActive(true);
}

template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::Reset() {
    obstacleLane = Lanes::Unset;
}

template <class Self, class TvFocus>
void BasicPlayerCollisionManager<Self, TvFocus>::RecordInputForAI() {
    if (AIMovementController::instance == nullptr)
        return;
    AIInput input;
    input.recordedPosition = transform()->position();
    input.recordedInputType = AIInputType::stumble;
    input.recordedSwipeDirection = SwipeDirection::SwipeLeft;
    AIMovementController::instance->RegisterAIInput(input);
}

template class BasicPlayerCollisionManager<PlayerCollisionManager, SelectedUIControlller>;
template class BasicPlayerCollisionManager<New::PlayerCollisionManager, New::SelectedUIControlller>;

}  // namespace Vellicor
