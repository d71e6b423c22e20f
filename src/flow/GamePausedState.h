#pragma once

#include "flow/GameState.h"

namespace Vellicor {

// The pause panel, or a buy popup opened from the run.
class GamePausedState : public GameState {
  public:
    GamePausedState() : GameState(GameStateName::GamePaused) {}
    void OnStateEnter(GameState* from) override;
    void OnStateStay() override;
    void OnStateExit(GameState* to) override;
    const char* className() const override { return "GamePausedState"; }

    void Resume();
    void MainMenu();
};

}  // namespace Vellicor
