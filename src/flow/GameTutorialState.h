#pragma once

#include "flow/GameState.h"

namespace Vellicor {

// The first run, which teaches the moves and cannot be paused.
class GameTutorialState : public GameState {
  public:
    GameTutorialState() : GameState(GameStateName::GameTutorial) {}
    void OnStateEnter(GameState* from) override;
    void OnStateStay() override;
    void OnStateExit(GameState* to) override;
    const char* className() const override { return "GameTutorialState"; }

    void PauseGame();
};

}  // namespace Vellicor
