#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Vellicor {

// The run camera. For now the flags that the run flow polls and sets, and the
// lane-change values that the runner's lane change writes.
class CameraController : public Platform::Component {
  public:
    static inline CameraController* instance = nullptr;

    bool isPlayMode = false;
    bool hasBeginningTransitionCompleted = false;
    // The camera follows this share of the runner's sideways move.
    float laneOffsetFactor = 0.75f;
    Platform::Vector3 targetPosLane;
    Platform::Vector3 initialPosLane;
    Platform::Vector3 prevPosLane;

    // The opening sweep, once built, steps the runner and the boss onto the
    // track in each of its frames:
    // PlayerMovementController::instance->TransitionToTrack();
    // AIMovementController::instance->TransitionToTrack();

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this)
            instance = nullptr;
    }
};

}  // namespace Vellicor
