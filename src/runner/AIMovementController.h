#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Vellicor {

// The chasing boss. For now whether it has entered and the lane-change values
// that the runner's lane change writes.
class AIMovementController : public Platform::Component {
  public:
    static inline AIMovementController* instance = nullptr;

    bool hasEntered = false;
    Platform::Vector3 initAIPosLane;
    Platform::Vector3 tarAIPosLane;
    Platform::Vector3 prevAIPosLane;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this)
            instance = nullptr;
    }
};

}  // namespace Vellicor
