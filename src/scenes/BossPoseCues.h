#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Animator;
}

namespace Vellicor::Scenes {

/*
 * Shows what the boss's animator is not told: while a banish throws the boss
 * back (from BanishAI until the boss is parked), the graph's "Banish" layer
 * plays the knock-back, on the bool "isKnockedBack". It sits on the boss's
 * model beside the animator and reads the chase's flags once a frame; the
 * game's logic never reads what it sets.
 */
class BossPoseCues : public Platform::Component {
  public:
    void Awake() override;
    void Update() override;

  private:
    Platform::Animator* animator_ = nullptr;
};

}  // namespace Vellicor::Scenes
