#pragma once

#include "flow/GameState.h"

namespace Vellicor {

// The run's opening: the camera sweeps from the stage onto the track while the
// runner steps onto it.
class GameBeginningState : public GameState {
  public:
    GameBeginningState() : GameState(GameStateName::GameBeginning) {}
    void OnStateEnter(GameState* from) override;
    void OnStateStay() override;
    void OnStateExit(GameState* to) override;
    const char* className() const override { return "GameBeginningState"; }

    void PauseGame();
};

}  // namespace Vellicor
