#pragma once

#include "flow/IPauseable.h"
#include "platform/core/Component.h"

namespace Vellicor {

// A pause manager that was never given a behaviour: the start-up looks it up
// and leaves it switched off, and the run pauses through GameManager.
class GamePauseManager : public Platform::Component, public IPauseable {
  public:
    void Register() override {}
    void GamePause() override {}
    void GameResume() override {}
};

}  // namespace Vellicor
