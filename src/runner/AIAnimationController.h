#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "runner/AIAnimationStates.h"

namespace Vellicor {

// The one way the game drives the boss's animator: the integer "state" (an
// AIAnimationStates value), the trigger "attack" for the beating that ends a
// run, and the playback speed. Without an animator the calls change nothing
// but `currentAnimationState`.
class AIAnimationController : public Platform::Component {
  public:
    Platform::Animator* animator = nullptr;
    static inline AIAnimationController* instance = nullptr;
    AIAnimationStates currentAnimationState = AIAnimationStates::Unset;
    static inline const int attackHash = Platform::Animator::StringToHash("attack");
    float initialAnimationSpeed = 0.0f;

    void Awake() override;
    void OnDestroy() override;

    void SetAnimationState(AIAnimationStates animationState);
    void TriggerAttack();
    void SetAnimationSpeed(float speed);
    void ResetAnimationSpeed();
    void RebindAnimator();
    void UpdateAnimator(Platform::Animator* animatorInstance);
    // Nothing starts it.
    Platform::Routine TestRoutine();
};

}  // namespace Vellicor
