#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Transform;
}

namespace Vellicor {

// Tumbles its object in place about the world's forward axis, at a rate drawn
// afresh each time it comes on: up to 50 degrees a second either way, and
// never none (a draw of exactly 0 gives 10 degrees a second). Plain frame time.
class RandomRotation : public Platform::Component {
  public:
    static constexpr float kDegreesPerSecond = 100.0f;  // times the drawn factor

    float randomSeed = 0.0f;
    Platform::Transform* thisTransform = nullptr;

    void OnEnable() override;
    void Update() override;
};

}  // namespace Vellicor
