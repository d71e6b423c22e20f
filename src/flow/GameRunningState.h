#pragma once

#include "flow/GameState.h"

namespace Vellicor {

// An ordinary run on the track.
class GameRunningState : public GameState {
  public:
    GameRunningState() : GameState(GameStateName::GameRunning) {}
    void OnStateEnter(GameState* from) override;
    void OnStateStay() override;
    void OnStateExit(GameState* to) override;
    const char* className() const override { return "GameRunningState"; }

    void PauseGame();

    int count = 0;  // frames seen since the last resume, stops at 1
};

// The level end and the death, as the running and tutorial states see them.
void BeginLevelEnd();
void LeaveRunForDeath(GameState& state);
// The banner is requested on entering a run and dropped on leaving it, from level 4 on.
void ApplyBannerRule(bool show);

}  // namespace Vellicor
