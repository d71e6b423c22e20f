#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Animator;
}

namespace Vellicor::Scenes {

/*
 * Shows what the runner's animator is not told: a first stumble (the runner
 * keeps running, marked as stumbled) plays the stagger of the graph's
 * "Stumble" layer, on the trigger "stumbleTrigger". It sits on the model
 * beside the animator and reads the runner's state record once a frame; the
 * game's logic never reads what it sets.
 */
class RunnerPoseCues : public Platform::Component {
  public:
    void Awake() override;
    void Update() override;

  private:
    Platform::Animator* animator_ = nullptr;
    bool stumbled_ = false;
};

}  // namespace Vellicor::Scenes
