#pragma once

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"

namespace Vellicor {

/*
 * Receives the clip events of a character or boss model: the throw's release,
 * the opening scene's glass door and the boss's entry, the paper towel prop,
 * the start button of the first intro, the boss's beating bump and the
 * hoverboard duplicate swap. Each model carries its own, so a new model starts
 * with `isFirstTime` set.
 */
class AnimationHelper : public Platform::AnimationEventReceiver {
  public:
    AnimationHelper();

    Platform::Animator* glassdoorAnimator = nullptr;
    bool isFirstTime = true;

    void Update() override;
    void OnDestroy() override;

    void ThrowBall();
    void OtherInitialAnimation();
    void EnablePaperTowel();
    void DisablePaperTowel();
    void DisableStartButton();
    void EnableStartButton();
    void EnableAssBeatingByBoss();
    void EnableHoverboardDuplicate();
    void DisableHoverboardDuplicate();

  private:
    // Set between this model's hiding of the start button and its showing it
    // again: a model swapped out in between gives the button back.
    bool hidStartButton_ = false;
};

}  // namespace Vellicor
