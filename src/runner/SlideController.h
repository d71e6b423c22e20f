#pragma once

#include "platform/core/Routine.h"
#include "runner/MoveCallback.h"

namespace Vellicor {

class PlayerMovementController;

/*
 * Makes the runner slide: for the slide's time the capsule is low and thin, and
 * a runner still in the air is pulled down at a fixed speed (the ground check
 * lands it).
 */
class SlideController {
  public:
    // The slid capsule is this much lower (and its centre with it).
    static constexpr float kHeightDivisor = 3.2f;

    explicit SlideController(PlayerMovementController* owner) : owner_(owner) {}

    bool isForcedDown = false;
    float slideTimer = 0.0f;
    float downVelocity = -20.0f;
    float rotateValue = -80.0f;

    // Runs on the owner.
    Platform::Routine Slide(MoveCallback callback);
    void SetInitialCondition();
    void SizePlayerColliderBeforeSlide();
    void ResizePlayerColliderAfterSlide();

  private:
    PlayerMovementController* owner_;
};

}  // namespace Vellicor
