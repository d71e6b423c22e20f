#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Animator;
class GameObject;
}  // namespace Platform

namespace Vellicor {

// The opening stage, where the menu's drama plays: its own object and the
// glass door's animator. The first stage to wake keeps `instance`.
class DramaStage : public Platform::Component {
  public:
    static inline DramaStage* instance = nullptr;

    Platform::GameObject* stageArea = nullptr;
    Platform::Animator* glassDoorAnimator = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Shows the stage again with its door back at the start; the track calls
    // it whenever it resets.
    void ResetStage();
    void DeactivateStage();
};

}  // namespace Vellicor
