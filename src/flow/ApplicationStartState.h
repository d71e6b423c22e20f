#pragma once

#include "flow/GameState.h"

namespace Vellicor {

// Waits for the first starting area of the track.
class ApplicationStartState : public GameState {
  public:
    ApplicationStartState() : GameState(GameStateName::ApplicationStart) {}
    void OnStateEnter(GameState* from) override;
    void OnStateStay() override;
    void OnStateExit(GameState* to) override;
    const char* className() const override { return "ApplicationStartState"; }
};

}  // namespace Vellicor
