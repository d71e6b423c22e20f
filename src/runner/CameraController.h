#pragma once

#include "platform/core/Component.h"

namespace Vellicor {

// The run camera. For now the flags that the run flow polls and sets.
class CameraController : public Platform::Component {
public:
    static inline CameraController* instance = nullptr;

    bool isPlayMode = false;
    bool hasBeginningTransitionCompleted = false;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace Vellicor
