#pragma once

#include "platform/core/Routine.h"
#include "runner/MoveCallback.h"

namespace Platform {
class Transform;
}

namespace Vellicor {

class PlayerMovementController;

/*
 * The jetpack's flight. It rises for flightUpTime to flightHeight above the
 * floor of the chunk it starts over, while the speed grows from the running
 * speed to flightSpeed; it cruises there while flight mode lasts (the
 * jetpack's item ends it, or the level's end zone); then it lands for a
 * second, back to the height it started from, the speed falling toward 10,
 * and falls freely onto the floor. While it flies, the runner's own forward
 * step and ground check stand still and the flight moves the runner and the
 * camera itself; in the landing and the fall both move them.
 *
 * The pause holds it. When something else changes the runner's state during
 * the flight (the level end's re-grounding), the landing is skipped and the
 * flight's flags are reset without the completion callback.
 */
class FlightController {
  public:
    explicit FlightController(PlayerMovementController* owner) : owner_(owner) {}
    virtual ~FlightController() = default;
    FlightController(const FlightController&) = delete;
    FlightController& operator=(const FlightController&) = delete;

    float lerpTime = 0.0f;  // the phase's clock, in seconds times the world's speed factor
    float currentSpeed = 0.0f;
    float currentHeight = 0.0f;
    float previousHeight = 0.0f;
    float result = 0.0f;        // the landing's last change of height
    float lastVelocity = 0.0f;  // the landing's last vertical speed, then the fall's
    float initialHeight = 0.0f;
    float maxHeight = 0.0f;

    // Runs on the owner; its first rise step runs inside the call that starts it.
    Platform::Routine Fly(MoveCallback callback);
    void SetInitialCondition();
    void ResetFlightConditions();
    void FlightForwardMovement(Platform::Transform& runner, float speed);
    void SetElevatedHeight(Platform::Transform& runner, float height);

  protected:
    // Whether the runner has come into the level's end zone.
    virtual bool InEndZone() const;

    PlayerMovementController* owner_;

  private:
    // One step of the rise or the landing: forward at `speed`, at `height`,
    // the camera after it.
    void FlightStep(Platform::Transform& runner, float speed, float height);
};

namespace Old {

// The flight before the end zone was read from the runner's record: the same
// flight, ending where the chunk under the runner is an end zone. Nothing
// makes one.
class FlightController : public Vellicor::FlightController {
  public:
    using Vellicor::FlightController::FlightController;

  protected:
    bool InEndZone() const override;
};

}  // namespace Old

}  // namespace Vellicor
