#pragma once

#include "flow/GameState.h"

namespace Vellicor {

// A replay after a failed level: resets the world, then goes into the intro.
class GameResetState : public GameState {
  public:
    GameResetState() : GameState(GameStateName::GameReset) {}
    void OnStateEnter(GameState* from) override;
    void OnStateStay() override;
    void OnStateExit(GameState* to) override;
    const char* className() const override { return "GameResetState"; }
};

}  // namespace Vellicor
