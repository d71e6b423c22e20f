#pragma once

#include "platform/core/Routine.h"
#include "runner/MoveCallback.h"
#include "runner/RunnerEnums.h"

namespace Vellicor {

class PlayerMovementController;

/*
 * Makes the runner jump: an eased rise, a stay at the top, an eased fall and a
 * free fall until the ground check lands it. The runner is moved by the change
 * of height between steps, never placed, so forward motion and lane changes
 * carry on undisturbed.
 */
class JumpController {
  public:
    explicit JumpController(PlayerMovementController* owner) : owner_(owner) {}

    float initPosy = 0.0f;
    float maxPosy = 0.0f;
    float currPosy = 0.0f;
    float prevPosy = 0.0f;
    float result = 0.0f;
    float lerpTime = 0.0f;
    float stayTime = 0.0f;
    float lastVelocity = 0.0f;
    float upTime = 0.0f;
    float downTime = 0.0f;
    bool isStayAnimation = false;
    bool isFallAnimation = false;

    // Runs on the owner.
    Platform::Routine Jump(JumpType jumpType, MoveCallback callback);
    void SetInitialCondition(JumpType jumpType);
    void ResetValues();

  private:
    // Height on the jump's curve at `phaseTime` of a phase lasting `phaseLength`.
    // A phase of no length is over at once: `endShare` is the share of the curve
    // it ends at, 1 for the rise (its clock counts up) and 0 for the fall (its
    // clock counts down).
    float Curve(float phaseTime, float phaseLength, float endShare) const;

    PlayerMovementController* owner_;
};

}  // namespace Vellicor
