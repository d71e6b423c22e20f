/*
 * Keeps one shared instance and a routine that walks coinList with a running index, deriving each
 * coin's y angle from the one before.
 */
#include "track/CoinRotateController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Vellicor {

namespace {

constexpr float kStepDegrees = 30.0f;

}  // namespace

void CoinRotateController::Awake() {
    if (instance == nullptr)
        instance = this;
}

void CoinRotateController::Start() {
    coinList.clear();
}

void CoinRotateController::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying a duplicate leaves it intact.
    if (instance == this)
        instance = nullptr;
}

Platform::Routine CoinRotateController::RotateCoins() {
    std::size_t next = 0;
    float previousY = 0.0f;
    while (start) {
        if (next >= coinList.size()) {
            // Yielding at the end of the list lets coins appended later be picked up; without it
            // the loop would spin without giving the frame back.
            co_await Platform::NextFrame();
            continue;
        }
        const std::size_t i = next++;
        Platform::Log::Info(i, " ", coinList.size());
        Platform::Transform* coin = coinList[i]->transform();
        const Platform::Vector3 own = coin->eulerAngles();
        // Only the first coin's own y counts: from 90 it goes to 60, the next to 30, then 0.
        const float y = (i == 0 ? own.y : previousY) - kStepDegrees;
        coin->SetEulerAngles(Platform::Vector3(own.x, y, own.z));
        previousY = y;
        co_await Platform::Seconds(0.1f);
        co_await Platform::NextFrame();
        co_await Platform::NextFrame();
    }
}

}  // namespace Vellicor
