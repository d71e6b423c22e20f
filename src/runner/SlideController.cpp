/*
 * Runs a slide as a routine over several frames: it shrinks the capsule, sets the animation
 * phases, pulls an airborne runner down and then restores the capsule. The state must already be
 * Sliding when the first wait ends; another state there or later ends the slide early. A full
 * slide reopens slide input and calls the callback, while a cut one calls SlideInputReset instead.
 */
#include "runner/SlideController.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "runner/AIMovementController.h"
#include "runner/CameraController.h"
#include "runner/CharacterAnimation.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "services/Vibration.h"

namespace Vellicor {

using Platform::Vector3;

namespace {

// Shrinking the radius too keeps the capsule's shape: 0.4 / 1.5 is about 0.27, so its width of
// 0.53 still fits the slid height of 1.8 / 3.2 = 0.56.
constexpr float kRadiusDivisor = 1.5f;
// Shares of the slide after which the runner stays down, then gets up.
constexpr float kSlidingShare = 0.2f;
constexpr float kSlideUpShare = 0.8f;

}  // namespace

void SlideController::SetInitialCondition() {
    PlayerStatsManager& stats = *owner_->plStMngr;
    isForcedDown = !stats.isGrounded;
    slideTimer = 0.0f;
    stats.canTakeSlideInput = false;
    SizePlayerColliderBeforeSlide();
}

void SlideController::SizePlayerColliderBeforeSlide() {
    PlayerStatsManager& stats = *owner_->plStMngr;
    Platform::CapsuleCollider* capsule = stats.playerCapsuleCollider;
    if (capsule == nullptr)
        return;
    capsule->SetHeight(stats.heightColliderOriginal / kHeightDivisor);
    capsule->SetRadius(stats.radiusColliderOriginal / kRadiusDivisor);
    // The centre drops by the same factor as the height, so a capsule centred at half its height
    // keeps its bottom where it was: 0.9 becomes 0.28, half of 0.56.
    capsule->SetCenter(Vector3(0.0f, stats.centerYColliderOriginal / kHeightDivisor, 0.0f));
}

void SlideController::ResizePlayerColliderAfterSlide() {
    PlayerStatsManager& stats = *owner_->plStMngr;
    if (Platform::CapsuleCollider* capsule = stats.playerCapsuleCollider) {
        capsule->SetHeight(stats.heightColliderOriginal);
        capsule->SetRadius(stats.radiusColliderOriginal);
        capsule->SetCenter(Vector3(0.0f, stats.centerYColliderOriginal, 0.0f));
    }
    Vibration::StopVibrationTest();
}

Platform::Routine SlideController::Slide(MoveCallback callback) {
    PlayerMovementController& mover = *owner_;
    PlayerStatsManager& stats = *mover.plStMngr;
    Platform::Transform& runner = *mover.transform();

    SetInitialCondition();
    co_await Platform::NextFrame();
    SetRunnerAnimation(PlayerAnimationStates::SlideDown);
    SetBossAnimation(AIAnimationStates::Dodge);
    Vibration::VibrationTest(stats.slideDuration, 10);

    while (slideTimer <= stats.slideDuration && stats.currentPlayerState == PlayerStates::Sliding) {
        // While paused the timer stands still, so the slide resumes with the time it had left.
        while (PlayerMovementController::IsWorldPaused())
            co_await Platform::NextFrame();
        const float step =
            Platform::Time::deltaTime() * PlayerMovementController::WorldSpeedFactor();
        // With a 0.5 s slide, Sliding starts above 0.1 s and SlideUp above 0.4 s. The later window
        // is tested first because its times also pass the earlier test.
        slideTimer += step;
        // Set again in every step of its window.
        if (slideTimer > kSlideUpShare * stats.slideDuration)
            SetRunnerAnimation(PlayerAnimationStates::SlideUp);
        else if (slideTimer > kSlidingShare * stats.slideDuration)
            SetRunnerAnimation(PlayerAnimationStates::Sliding);
        if (!stats.isGrounded && runner.position().y > stats.lowestChunkYGround) {
            // Pulled down, not placed: the ground check lands the runner.
            runner.Translate(Vector3::up * (downVelocity * step));
            // The camera and the boss come after the move so that they work from the new height; a
            // 0.02 s step at -20 lowers the runner by 0.4.
            CameraController::instance->CameraYAdjustment();
            FollowDownWithBoss(runner);
        }
        co_await Platform::NextFixedStep();
    }
    // Comes before the state test, so both endings leave the capsule at full size.
    ResizePlayerColliderAfterSlide();

    if (stats.currentPlayerState != PlayerStates::Sliding) {
        mover.SlideInputReset();
        co_return;
    }
    stats.canTakeSlideInput = true;
    (mover.*callback)();
    co_await Platform::NextFixedStep();
}

}  // namespace Vellicor
