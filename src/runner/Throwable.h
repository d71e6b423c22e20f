#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Platform {
class Transform;
}

namespace Vellicor {

/*
 * A thrown paper roll. It keeps pace with the runner and sweeps back to the
 * boss, faster and faster: while the run is in progress its flight takes half
 * a second and past the middle of it the boss is sent away (once, and not
 * while a banish is already under way); outside a running session it drifts
 * toward a point above the boss's head ten times slower and sends no one
 * away. It is gone when its flight is over, or 1.1 s after it started,
 * whichever comes first. Plain frame time drives it: neither the pause nor
 * the world's speed factor slow it. Gone, it switches itself off, and a
 * throw switches it on again for another flight.
 */
class Throwable : public Platform::Component {
  public:
    // The flight's share covered per second while the run is in progress.
    static constexpr float kRunningSpeed = 2.0f;
    static constexpr float kLifeTime = 1.1f;

    Platform::Transform* playerTransform = nullptr;
    Platform::Transform* aiTransform = nullptr;
    Platform::Transform* thisTransform = nullptr;
    Platform::Vector3 initialPosition;  // no behaviour reads these three
    Platform::Vector3 targetPosition;
    Platform::Vector3 distance;
    float speed = kRunningSpeed;
    float timeFraction = 0.0f;
    Platform::Vector3 offset{0.0f, 2.0f, 0.0f};  // no behaviour reads it

    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    double goneAt_ = -1.0;  // the frame time its life ends, from its first frame on
};

}  // namespace Vellicor
