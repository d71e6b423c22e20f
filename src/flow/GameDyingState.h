#pragma once

#include "flow/GameState.h"

namespace Vellicor {

// After a death: the continue offer within the session's limits.
class GameDyingState : public GameState {
  public:
    GameDyingState() : GameState(GameStateName::GameDying) {}
    void OnStateEnter(GameState* from) override;
    void OnStateStay() override;
    void OnStateExit(GameState* to) override;
    const char* className() const override { return "GameDyingState"; }

    // The continue action that the continue panel runs after a paid continue.
    void Continue();
};

}  // namespace Vellicor
