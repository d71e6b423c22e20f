/*
 * Runs a jump as one routine whose phase is held as flags in the player stats: isElevating,
 * isStaying, isFalling, then free fall once all three are off. SetInitialCondition must fix the
 * start height, peak and phase lengths first; each eased step then moves the runner by the
 * difference between two Curve heights. The loop ends when the runner is grounded or another move
 * changes the player state, and the callback runs only if the state is still Jumping.
 */
#include "runner/JumpController.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "runner/AIMovementController.h"
#include "runner/CameraController.h"
#include "runner/CharacterAnimation.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"

namespace Vellicor {

using Platform::Mathf;
using Platform::Vector3;

namespace {

// Share of a phase after which the top and the fall animations start.
constexpr float kAnimationShare = 0.75f;
// The eased fall hands over to the free fall this much phase time before its end.
constexpr float kEasedFallEnd = 0.05f;

}  // namespace

// From 0 to a peak of 2, halfway through the rise the inner Lerp gives 1 and the outer 1.5, so the
// runner leaves the ground fast and slows toward the peak. With the fall's clock running down, the
// same curve starts slowly and speeds up. Clamping keeps a late step from passing the peak.
float JumpController::Curve(float phaseTime, float phaseLength, float endShare) const {
    const float s = phaseLength == 0.0f ? endShare : Mathf::Clamp01(phaseTime / phaseLength);
    return Mathf::Lerp(Mathf::Lerp(initPosy, maxPosy, s), maxPosy, s);
}

void JumpController::SetInitialCondition(JumpType jumpType) {
    PlayerStatsManager& stats = *owner_->plStMngr;
    initPosy = prevPosy = owner_->transform()->position().y;
    lastVelocity = 0.0f;
    if (jumpType == JumpType::Jump) {
        maxPosy = initPosy + stats.jumpHeight;
        upTime = stats.jumpTime * stats.jumpUpTimePercent;
        stayTime = stats.jumpTime * stats.jumpStayTimePercent;
        downTime = stats.jumpTime * stats.jumpDownTimePercent;
    } else if (jumpType == JumpType::SuperJump) {
        maxPosy = initPosy + stats.superJumpHeight;
        upTime = stats.superJumpTime * stats.superJumpUpTimePercent;
        stayTime = stats.superJumpTime * stats.superJumpStayTimePercent;
        downTime = stats.superJumpTime * stats.superJumpDownTimePercent;
    }
    lerpTime = 0.0f;
    stats.canTakeJumpInput = false;
    isStayAnimation = isFallAnimation = false;
}

void JumpController::ResetValues() {
    PlayerStatsManager& stats = *owner_->plStMngr;
    stats.isElevating = false;
    stats.isStaying = false;
    stats.isFalling = false;
}

Platform::Routine JumpController::Jump(JumpType jumpType, MoveCallback callback) {
    PlayerMovementController& mover = *owner_;
    PlayerStatsManager& stats = *mover.plStMngr;
    Platform::Transform& runner = *mover.transform();

    SetInitialCondition(jumpType);
    stats.isElevating = true;
    // Cleared before the loop, whose condition would otherwise end the jump at once.
    stats.isGrounded = false;
    co_await Platform::NextFrame();
    SetRunnerAnimation(PlayerAnimationStates::JumpElevation);

    // The ground check lands the runner from the top phase on; a state taken
    // over by another move ends the jump as well.
    while (!stats.isGrounded && stats.currentPlayerState == PlayerStates::Jumping) {
        while (PlayerMovementController::IsWorldPaused())
            co_await Platform::NextFrame();
        // Phase clocks run in scaled time: at a speed factor of 2 the rise takes half as long but
        // reaches the same height.
        const float step =
            Platform::Time::deltaTime() * PlayerMovementController::WorldSpeedFactor();

        if (stats.isElevating) {
            lerpTime += step;
            currPosy = Curve(lerpTime, upTime, 1.0f);
            result = currPosy - prevPosy;
            runner.Translate(Vector3::up * result);
            CameraController::instance->CameraYAdjustment();
            if (!isStayAnimation && lerpTime >= kAnimationShare * upTime) {
                isStayAnimation = true;
                SetRunnerAnimation(PlayerAnimationStates::JumpStay);
            }
            if (lerpTime >= upTime) {
                // Loads the clock for the fall, which counts down from downTime. The rise's last
                // step was clamped to maxPosy, where the fall's curve also begins, so the height
                // has no break between them.
                lerpTime = downTime;
                stats.isElevating = false;
                stats.isStaying = true;
            }
            prevPosy = currPosy;
            co_await Platform::NextFixedStep();
        } else if (stats.isStaying) {
            // Plain seconds: neither the speed factor nor the pause holds the top.
            co_await Platform::Seconds(stayTime);
            stats.isStaying = false;
            stats.isFalling = true;
            // The next jump may be queued from the start of the fall.
            stats.canTakeJumpInput = true;
            co_await Platform::NextFixedStep();
        } else if (stats.isFalling) {
            lerpTime -= step;
            currPosy = Curve(lerpTime, downTime, 0.0f);
            result = currPosy - prevPosy;
            // A frame of no time (resumed from a pause) gives no speed to keep.
            if (Platform::Time::deltaTime() > 0.0f) {
                // Negative while falling; the free fall starts from this speed.
                lastVelocity = result / Platform::Time::deltaTime() *
                               PlayerMovementController::WorldSpeedFactor();
            }
            // The clock counts down, so this comes a quarter of the way into the fall: with a
            // downTime of 0.4, when 0.3 is left.
            if (!isFallAnimation && lerpTime <= kAnimationShare * downTime) {
                isFallAnimation = true;
                SetRunnerAnimation(PlayerAnimationStates::JumpFalling);
            }
            runner.Translate(Vector3::up * result);
            CameraController::instance->CameraYAdjustment();
            FollowDownWithBoss(runner);
            // With a downTime of 0.4 the share here is 0.125, so the runner is still about 23% of
            // the jump height above its start when free fall takes over. That lets it land on a
            // floor higher or lower than the one it left.
            if (lerpTime <= kEasedFallEnd)
                stats.isFalling = false;
            prevPosy = currPosy;
            co_await Platform::NextFixedStep();
        } else {
            if (stats.isGrounded || runner.position().y <= stats.lowestChunkYGround) {
                if (AIMovementController::instance != nullptr)
                    AIMovementController::instance->AIYAdjustment();
                break;
            }
            // Moves before gravity is added, so the first free step keeps the eased fall's last
            // speed.
            runner.Translate(Vector3::up * (lastVelocity * step));
            CameraController::instance->CameraYAdjustment();
            FollowDownWithBoss(runner);
            lastVelocity -= Platform::Physics::gravity.magnitude() * step;
            co_await Platform::NextFixedStep();
        }
    }

    // Another move owns the runner now, so the phase flags and jump input are reset and the
    // completion callback is skipped.
    if (stats.currentPlayerState != PlayerStates::Jumping) {
        ResetValues();
        mover.JumpInputReset();
        co_return;
    }
    (mover.*callback)();
    co_await Platform::NextFixedStep();
}

}  // namespace Vellicor
