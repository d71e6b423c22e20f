#pragma once

#include "platform/core/Component.h"

namespace Vellicor {

// The rate prompt. For now only whether its popup is showing, which the back
// key respects.
class RaterController : public Platform::Component {
  public:
    static inline RaterController* instance = nullptr;

    bool isRateShowing = false;

    void Awake() override;
    void OnDestroy() override;

    // False while there is no rate prompt in the scene.
    static bool RateShowing() { return instance != nullptr && instance->isRateShowing; }
};

}  // namespace Vellicor
