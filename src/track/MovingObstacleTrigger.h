#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace Platform {
class Transform;
}

namespace Vellicor {

// The trigger volume of a moving obstacle: the runner entering it starts the
// obstacle's motion, through the one callback the obstacle sets at its reset.
class MovingObstacleTrigger : public Platform::Component {
  public:
    using Trigger = std::function<void()>;

    Platform::Transform* thisTransform = nullptr;
    Trigger trigger;

    // Drops the callback; caches the transform when it is not yet.
    void ResetTrigger();
    void CacheTransform();

    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Vellicor
