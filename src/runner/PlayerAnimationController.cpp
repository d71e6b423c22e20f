/*
 * Passes gameplay calls on to one animator, checking for null before each use. Awake claims the
 * shared instance and looks for the animator among the object's children; UpdateAniamtor can
 * replace it later. State numbers go through SetAnimationState and bools through SetBool, while
 * Trigger joins a state with its trigger.
 */
#include "runner/PlayerAnimationController.h"

#include "runner/CharacterAnimation.h"

namespace Vellicor {

void PlayerAnimationController::Awake() {
    // A later copy removes its object; the first stays.
    if (!ClaimGateway(instance, *this))
        return;
    animator = GetComponentInChildren<Platform::Animator>();
    if (animator != nullptr)
        initialAnimationSpeed = animator->speed;
}

void PlayerAnimationController::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the copy that stays.
    if (instance == this)
        instance = nullptr;
}

// The enum's number itself reaches the animator, Run as 10 for example, so renumbering the enum
// means changing the graph too.
void PlayerAnimationController::SetAnimationState(PlayerAnimationStates state) {
    currentAnimationState = state;
    if (animator != nullptr)
        animator->SetInteger("state", static_cast<int>(state));
}

void PlayerAnimationController::SetBool(int id, bool value) {
    if (animator != nullptr)
        animator->SetBool(id, value);
}

void PlayerAnimationController::ActivateHoverAnimations(bool value) {
    SetBool(isHoveringHash, value);
}

void PlayerAnimationController::ActivateSuperJumpAnimations(bool value) {
    SetBool(isSuperJumpHash, value);
}

void PlayerAnimationController::WhetherFlightLanding(bool value) {
    SetBool(isFlightLandingHash, value);
}

// Fires its trigger alone and leaves the state number as it is, so the current motion stays on
// record.
void PlayerAnimationController::LookBack() {
    if (animator != nullptr)
        animator->SetTrigger(lookBack);
}

void PlayerAnimationController::Trigger(PlayerAnimationStates state, int trigger) {
    SetAnimationState(state);
    if (animator != nullptr)
        animator->SetTrigger(trigger);
}

void PlayerAnimationController::TriggerPlayerDeath() {
    Trigger(PlayerAnimationStates::Death, deathTriggerHash);
}

void PlayerAnimationController::TriggerFly() {
    Trigger(PlayerAnimationStates::Flying, flyTriggerHash);
}

void PlayerAnimationController::TriggerDrama() {
    Trigger(PlayerAnimationStates::Drama, dramaTriggerHash);
}

void PlayerAnimationController::TriggerCelebration() {
    Trigger(PlayerAnimationStates::LevelCompleteCelebration, levelCompleteTriggerHash);
}

void PlayerAnimationController::TriggerReset() {
    Trigger(PlayerAnimationStates::Unset, resetTriggerHash);
}

void PlayerAnimationController::TriggerStartReaction() {
    Trigger(PlayerAnimationStates::StartingReaction, startReactionTriggerHash);
}

void PlayerAnimationController::SetAnimationSpeed(float speed) {
    if (animator != nullptr)
        animator->speed = speed;
}

// The creation-time speed of the first animator, whatever was swapped in since.
void PlayerAnimationController::ResetAnimationSpeed() {
    SetAnimationSpeed(initialAnimationSpeed);
}

// Swaps only the pointer: the state, bools and speed set on the old animator are not copied to the
// new one. Null is accepted and turns later animator calls into no-ops.
void PlayerAnimationController::UpdateAniamtor(Platform::Animator* animatorInstance) {
    animator = animatorInstance;
}

// currentAnimationState keeps its value across the rebind.
void PlayerAnimationController::StopAllPlaybackeAnimation() {
    if (animator != nullptr)
        animator->Rebind();
}

// Counted in waited seconds, the run state starts at 1, the speed drops to 0.5 at 6, 0.25 at 11
// and 0 at 16, and the initial speed returns at 19.
Platform::Routine PlayerAnimationController::TestRoutine() {
    co_await Platform::Seconds(1.0f);
    SetAnimationState(PlayerAnimationStates::Run);
    co_await Platform::Seconds(5.0f);
    SetAnimationSpeed(0.5f);
    co_await Platform::Seconds(5.0f);
    SetAnimationSpeed(0.25f);
    co_await Platform::Seconds(5.0f);
    SetAnimationSpeed(0.0f);
    co_await Platform::Seconds(3.0f);
    ResetAnimationSpeed();
    co_await Platform::NextFrame();
}

}  // namespace Vellicor
