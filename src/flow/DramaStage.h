#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Animator;
class GameObject;
}  // namespace Platform

namespace Vellicor {

// The opening stage, where the boss walks in through the glass door. A track
// reset shows it again with the door back at the start of its animation.
class DramaStage : public Platform::Component {
  public:
    static inline DramaStage* instance = nullptr;

    Platform::GameObject* stageArea = nullptr;        // the stage's own object
    Platform::Animator* glassDoorAnimator = nullptr;  // set in the scene

    void Awake() override;
    void OnDestroy() override;

    void ResetStage();
    void DeactivateStage();
};

}  // namespace Vellicor
