#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "track/ReservesOnPooling.h"

namespace Platform {
class Animator;
}

namespace Vellicor {

// On a coin group's root: every time the group comes on, its coins start
// spinning one after another (their animators' bool "go"), the first 0.05 s
// after, each next one 0.025 s later than the gap before it. Plain time.
class CoinRotationController : public Platform::Component, public ReservesOnPooling {
  public:
    std::vector<Platform::Animator*> animators;

    void ReserveOnPooling() override;
    void Awake() override;
    void OnEnable() override;

    Platform::Routine SetCoinRotation();
};

}  // namespace Vellicor
