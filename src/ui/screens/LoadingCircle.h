#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Platform {
class RectTransform;
}

namespace Vellicor {

/*
 * The prize wheel itself. A spin draws 2 or 3 full turns and a slot, turns the
 * wheel along one of the spin manager's curves for half of 5 seconds a turn
 * (the timer runs at twice the frame time), comes to rest at minus the slot's
 * angle and asks the spin manager for that slot's gift. The wheel goes back to
 * 0 when the popup closes, and a spin cut short by the close is forgotten, so
 * the next opening can spin again.
 */
class LoadingCircle : public Platform::Component {
  public:
    static inline LoadingCircle* instance = nullptr;

    // One entry per slot of the wheel; only the count is read.
    std::vector<int> prize;
    bool spinning = false;
    // 360 over the slots, in whole degrees; 0 for a wheel without slots.
    float anglePerItem = 0.0f;
    int randomTime = 0;
    int itemNumber = 0;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Whether a spin can be drawn: the wheel has slots and is still.
    bool CanSpin() const { return !spinning && !prize.empty() && anglePerItem > 0.0f; }
    void StartSpining();
    Platform::Routine SpinTheWheel(float time, float maxAngle);
    void ResetRotation();

  private:
    Platform::RectTransform* wheel() const;
};

}  // namespace Vellicor
