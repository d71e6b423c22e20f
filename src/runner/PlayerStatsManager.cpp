/*
 * Registers a stats record as the shared instance when its component wakes, and puts it back to
 * its pre-run state on request. Awake caches the transform and the standing capsule's size; the
 * resets read both later, so Awake has to come first. Reset runs one small reset per group of
 * fields, which overwrite values and show or hide model parts. Nothing here advances a run: other
 * code, such as the slide and the turn, writes the fields while it goes on.
 */
#include "runner/PlayerStatsManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"

namespace Vellicor {

namespace {

// Scene parts may be left unassigned: a null part is skipped, so one missing model does not stop
// the rest of a reset.
void Show(Platform::GameObject* part, bool shown) {
    if (part != nullptr)
        part->SetActive(shown);
}

}  // namespace

void PlayerStatsManager::Awake() {
    // The latest component to wake takes the registration, even when another already holds it.
    instance = this;
    thisTransform = transform();
    // The capsule's creation size is the reference the slide shrinks from and restores.
    playerCapsuleCollider = GetComponent<Platform::CapsuleCollider>();
    // Without a capsule the three originals keep their zeros, and both the reset and the slide
    // skip resizing.
    if (playerCapsuleCollider != nullptr) {
        heightColliderOriginal = playerCapsuleCollider->height();
        radiusColliderOriginal = playerCapsuleCollider->radius();
        centerYColliderOriginal = playerCapsuleCollider->center().y;
    }
    playerCurrentPosition = thisTransform->position();
    groundLayerMask = Platform::LayerMask::GetMask("Ground");
}

void PlayerStatsManager::OnDestroy() {
    // A component that has already been replaced must not clear its successor's registration.
    if (instance == this)
        instance = nullptr;
}

// currentChunk, currSegment, the two zone fields and stumbleLocation are not touched by these
// steps and keep their values.
void PlayerStatsManager::Reset() {
    ResetGeneralData();
    ResetPlayerAttributeData();
    ResetChunkData();
    ResetColliderData();
    ResetCollisionData();
    ResetGroundDetectionData();
    ResetPlayerPossibleMoves();
    ResetLaneData();
    ResetJumpData();
    ResetSlideData();
    ResetSuperJumpData();
    ResetFlightData();
    ResetHoverBoard();
    ResetPowerUPData();
    ResetRepositionData();
}

void PlayerStatsManager::ResetGeneralData() {
    hasLevelCompleted = false;
    isRunOver = false;
    hasMoved = false;
    hasTransitionedToTrack = false;
    isTutorialMode = false;
    isInvincible = false;
    isTransitioning = false;
    playerPreviousPosition = Platform::Vector3::zero;
    playerCurrentPosition = thisTransform->position();
    movedAmount = 0.0f;
    if (playerModelTransform != nullptr)
        playerModelTransform->SetRotation(Platform::Quaternion::identity);
    Show(collectionEffect, false);
    Show(magnetModel, false);
    // Only the reference is dropped; the object it pointed to is neither hidden nor destroyed
    // here.
    finishLine = nullptr;
    Show(paperTowel, false);
    // No tutorial prompt may carry over into the next run.
    expectedInput = SwipeDirection::Unset;
    temporarySign = nullptr;
    temporaryAmazonSign = nullptr;
}

void PlayerStatsManager::ResetPlayerAttributeData() {
    currentPlayerState = PlayerStates::Idle;
    // Replaces the construction default of 10, so the speed after a reset is 12.
    runningSpeed = kRunStartSpeed;
    playerForward = thisTransform->forward();
}

void PlayerStatsManager::ResetChunkData() {
    lowestChunkYGround = 0.0f;
}

void PlayerStatsManager::ResetColliderData() {
    if (playerCapsuleCollider == nullptr)
        return;
    playerCapsuleCollider->SetHeight(heightColliderOriginal);
    playerCapsuleCollider->SetRadius(radiusColliderOriginal);
    // Only the centre's height was recorded, so x and z go back to zero.
    playerCapsuleCollider->SetCenter(Platform::Vector3(0.0f, centerYColliderOriginal, 0.0f));
}

void PlayerStatsManager::ResetCollisionData() {
    gotCaught = false;
    hasDied = false;
    hasStumbled = false;
}

void PlayerStatsManager::ResetGroundDetectionData() {
    isGrounded = false;
    groundNormalAngle = 90.0f;
}

void PlayerStatsManager::ResetPlayerPossibleMoves() {
    // Input stays closed after a reset until other code opens these flags again.
    canTakeJumpInput = false;
    canTakeSlideInput = false;
    canTakeLaneSwitchInput = false;
    canActivateHoverBoard = false;
}

void PlayerStatsManager::ResetLaneData() {
    currentLane = Lanes::MiddleLane;
    previousLane = Lanes::Unset;
    isLaneSwitching = false;
}

void PlayerStatsManager::ResetJumpData() {
    isFalling = false;
    isElevating = false;
    isStaying = false;
    Show(employeeShoe, true);
    Show(powerShoeLeft, false);
    Show(powerShoeRight, false);
}

void PlayerStatsManager::ResetSlideData() {
    isForcedDown = false;
}

void PlayerStatsManager::ResetSuperJumpData() {
    isSuperJump = false;
}

void PlayerStatsManager::ResetFlightData() {
    isFlightLanding = false;
    isFlightMode = false;
    isFlightElevating = false;
    Show(JetpackModel, false);
}

void PlayerStatsManager::ResetHoverBoard() {
    isHovering = false;
    Show(hoverBoardModel, false);
    Show(hoverBoardDuplicate, false);
    Show(hoverParticle, false);
}

void PlayerStatsManager::ResetPowerUPData() {
    score2xTriggered = false;
    magnetTriggered = false;
    isMagneting = false;
    Show(magnet, false);
    scoreMultiplier = 1;
}

void PlayerStatsManager::ResetRepositionData() {
    repositionOffset = 0.0f;
    repositionCount = 0;
}

}  // namespace Vellicor
