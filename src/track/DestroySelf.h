#pragma once

#include "platform/core/Component.h"

namespace Vellicor {

// Destroys its object `lifeTime` seconds of game time after it starts.
class DestroySelf : public Platform::Component {
  public:
    float lifeTime = 5.0f;

    void Start() override;
};

}  // namespace Vellicor
