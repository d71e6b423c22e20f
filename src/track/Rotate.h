#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

// Spins its object about the world's up axis at 100 degrees a second of
// plain frame time, from the angles it started with.
class Rotate : public Platform::Component {
  public:
    static constexpr float kDegreesPerSecond = 100.0f;

    Platform::Vector3 angle;  // Euler angles in degrees

    void Start() override;
    void Update() override;
};
