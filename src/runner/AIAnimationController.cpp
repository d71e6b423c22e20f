/*
 * Keeps one shared gateway to the boss's animator and remembers the last state asked for. Awake
 * finds the animator among the children and notes its speed, which ResetAnimationSpeed later
 * restores. UpdateAnimator can swap in another animator, and later calls then go to that one.
 */
#include "runner/AIAnimationController.h"

#include "runner/CharacterAnimation.h"

namespace Vellicor {

void AIAnimationController::Awake() {
    // A later copy removes its whole object; the first stays.
    if (!ClaimGateway(instance, *this))
        return;
    animator = GetComponentInChildren<Platform::Animator>();
    if (animator != nullptr)
        initialAnimationSpeed = animator->speed;
}

// The check keeps a rejected copy from clearing the pointer to the first one.
void AIAnimationController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void AIAnimationController::SetAnimationState(AIAnimationStates animationState) {
    currentAnimationState = animationState;
    if (animator != nullptr)
        animator->SetInteger("state", static_cast<int>(animationState));
}

void AIAnimationController::TriggerAttack() {
    // The state is set before the trigger, so the graph already holds Beating when "attack"
    // arrives.
    SetAnimationState(AIAnimationStates::Beating);
    if (animator != nullptr)
        animator->SetTrigger(attackHash);
}

void AIAnimationController::SetAnimationSpeed(float speed) {
    if (animator != nullptr)
        animator->speed = speed;
}

// The first animator's creation-time speed, not the one before a pause.
void AIAnimationController::ResetAnimationSpeed() {
    SetAnimationSpeed(initialAnimationSpeed);
}

void AIAnimationController::RebindAnimator() {
    if (animator != nullptr)
        animator->Rebind();
}

void AIAnimationController::UpdateAnimator(Platform::Animator* animatorInstance) {
    animator = animatorInstance;
}

Platform::Routine AIAnimationController::TestRoutine() {
    SetAnimationState(AIAnimationStates::Preparation);
    co_await Platform::Seconds(2.0f);
    SetAnimationState(AIAnimationStates::Run);
    co_await Platform::Seconds(2.0f);
    SetAnimationState(AIAnimationStates::Dodge);
    co_await Platform::Seconds(2.0f);
    // Starts a fresh run of itself as this one ends, giving an endless cycle of 6 seconds.
    StartCoroutine(TestRoutine());
}

}  // namespace Vellicor
