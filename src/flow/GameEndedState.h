#pragma once

#include "flow/GameState.h"

namespace Vellicor {

// Level failed: the run's rewards are credited and saved, then Replay or Home.
class GameEndedState : public GameState {
  public:
    GameEndedState() : GameState(GameStateName::GameEnded) {}
    void OnStateEnter(GameState* from) override;
    void OnStateStay() override;
    void OnStateExit(GameState* to) override;
    const char* className() const override { return "GameEndedState"; }

    void LevelStatusUIActivation();
    void Replay();
    void MainMenu();
};

// Shows or hides the level status panel.
void ShowLevelStatusPanel(bool shown);

}  // namespace Vellicor
