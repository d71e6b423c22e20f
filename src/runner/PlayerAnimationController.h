#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "runner/PlayerAnimationStates.h"

namespace Vellicor {

/*
 * The one way the game drives the runner's animator: the integer "state"
 * (a PlayerAnimationStates value), three bools for the hoverboard, super-jump
 * and flight-landing variants, seven triggers, and the playback speed, which
 * the run flow keeps equal to the world speed factor.
 *
 * A trigger operation writes the state first, then fires its trigger. Without
 * an animator (none found, or a model swap that handed none over) the calls
 * change nothing but `currentAnimationState`.
 */
class PlayerAnimationController : public Platform::Component {
  public:
    static inline PlayerAnimationController* instance = nullptr;

    Platform::Animator* animator = nullptr;
    PlayerAnimationStates currentAnimationState = PlayerAnimationStates::Unset;
    float initialAnimationSpeed = 0.0f;

    static inline const int isHoveringHash = Platform::Animator::StringToHash("isHovering");
    static inline const int isSuperJumpHash = Platform::Animator::StringToHash("isSuperJump");
    static inline const int deathTriggerHash = Platform::Animator::StringToHash("deathTrigger");
    static inline const int flyTriggerHash = Platform::Animator::StringToHash("flyTrigger");
    static inline const int dramaTriggerHash = Platform::Animator::StringToHash("dramaTrigger");
    static inline const int levelCompleteTriggerHash =
        Platform::Animator::StringToHash("levelCompleteTrigger");
    // The graph's name for it is "restTrigger".
    static inline const int resetTriggerHash = Platform::Animator::StringToHash("restTrigger");
    static inline const int startReactionTriggerHash =
        Platform::Animator::StringToHash("startReactionTrigger");
    static inline const int lookBack = Platform::Animator::StringToHash("lookBack");
    static inline const int isFlightLandingHash =
        Platform::Animator::StringToHash("isFlightLanding");

    void Awake() override;
    void OnDestroy() override;

    void SetAnimationState(PlayerAnimationStates state);
    void ActivateHoverAnimations(bool value);
    void ActivateSuperJumpAnimations(bool value);
    void WhetherFlightLanding(bool value);
    void LookBack();
    void TriggerPlayerDeath();
    void TriggerFly();
    void TriggerDrama();
    void TriggerCelebration();
    // Nothing calls these two.
    void TriggerReset();
    void TriggerStartReaction();

    void SetAnimationSpeed(float speed);
    void ResetAnimationSpeed();
    void UpdateAniamtor(Platform::Animator* animatorInstance);
    void StopAllPlaybackeAnimation();
    // An empty hook that the start, menu and replay states call.
    void StartPlaybackAnimation() {}
    // Nothing starts it.
    Platform::Routine TestRoutine();

  private:
    void SetBool(int id, bool value);
    void Trigger(PlayerAnimationStates state, int trigger);
};

}  // namespace Vellicor
