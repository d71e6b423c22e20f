#pragma once

#include "flow/GameState.h"

namespace Vellicor {

// The main menu (or, before the tutorial, a home screen with only Play).
class GamePreparationState : public GameState {
  public:
    GamePreparationState() : GameState(GameStateName::GamePreparation) {}
    void OnStateEnter(GameState* from) override;
    void OnStateStay() override;
    void OnStateExit(GameState* to) override;
    const char* className() const override { return "GamePreparationState"; }

    void OnPressPlay();

    bool tutorialFlag = false;  // the saved tutorial trigger as last seen
};

}  // namespace Vellicor
