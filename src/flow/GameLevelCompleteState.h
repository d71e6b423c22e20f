#pragma once

#include "flow/GameState.h"

namespace Vellicor {

// Level complete: the next level is written and saved, then Continue or Home.
class GameLevelCompleteState : public GameState {
  public:
    GameLevelCompleteState() : GameState(GameStateName::GameLevelCompleted) {}
    void OnStateEnter(GameState* from) override;
    void OnStateStay() override;
    void OnStateExit(GameState* to) override;
    const char* className() const override { return "GameLevelCompleteState"; }

    void LevelStatusUIActivation();
    void Continue();
    void Home();
};

}  // namespace Vellicor
