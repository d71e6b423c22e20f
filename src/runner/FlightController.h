#pragma once

#include "platform/core/Routine.h"
#include "runner/MoveCallback.h"

namespace Platform {
class Transform;
}

namespace Vellicor {

class PlayerMovementController;

/*
 * The jetpack's flight, standing in until the runner is lifted: while flight
 * mode lasts the runner keeps to the floor at its running speed, obstacles
 * pass through it (the contact rules ignore them in flight mode), and the
 * level's end zone ends the flight. When flight mode ends the runner runs on
 * (the completion callback); when something else changed its state meanwhile
 * (the level end's re-grounding) the flight's flags are reset without it.
 * The rise, the cruise at flight height and speed and the landing come with
 * the flight itself.
 */
class FlightController {
  public:
    explicit FlightController(PlayerMovementController* owner) : owner_(owner) {}

    float lerpTime = 0.0f;
    float currentSpeed = 0.0f;
    float currentHeight = 0.0f;
    float previousHeight = 0.0f;
    float result = 0.0f;
    float lastVelocity = 0.0f;
    float initialHeight = 0.0f;
    float maxHeight = 0.0f;

    // Runs on the owner; its first step runs inside the call that starts it.
    Platform::Routine Fly(MoveCallback callback);
    void SetInitialCondition();
    void ResetFlightConditions();
    void FlightForwardMovement(Platform::Transform& runner, float speed);

  private:
    // The runner's feet on the floor under it, as the ground check keeps them.
    void KeepToTheFloor();

    PlayerMovementController* owner_;
};

}  // namespace Vellicor
