#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Platform {
class GameObject;
}

namespace Vellicor {

// An older coin spinner that nothing starts: while `start` is set its routine
// turns each listed coin 30 degrees further about y than the one before. Its
// per-frame step does nothing, so it has none.
class CoinRotateController : public Platform::Component {
  public:
    static inline CoinRotateController* instance = nullptr;

    float coinRotateSpeed = 0.0f;
    std::vector<Platform::GameObject*> coinList;
    bool start = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartRotating() {}
    void ClearList() { coinList.clear(); }
    Platform::Routine RotateCoins();
};

}  // namespace Vellicor
