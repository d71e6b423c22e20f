#pragma once

#include "platform/core/Component.h"

// Writes, as it wakes, the world box of its own collider, then the rotation
// of every whole degree about x from 0 to 360 as a quaternion.
class BoundsChecker : public Platform::Component {
  public:
    void Awake() override;
};
