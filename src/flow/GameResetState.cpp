/*
 * Passes straight through on a replay: entry does all the work and sets hasCompleted, so the first
 * OnStateStay already heads for GameBeginning without a press of Play.
 */
#include "flow/GameResetState.h"

#include "flow/RunContext.h"

namespace Vellicor {

void GameResetState::OnStateEnter(GameState* from) {
    EnterFrom(from);
    // The reset comes first, so it cannot undo the setup below.
    Manager().ResetGame();
    RunnerAnimation().StartPlaybackAnimation();
    Spawn().ActivateSpawn();
    Camera().SetBeginningCamera();
    UIManager::instance->ChangeUIOnRun();
    Score().StartScoring();
    if (MissionManager* missions = MissionManager::instance)
        missions->SetCurrentMissionValuesBefore();
    hasCompleted = true;
}

void GameResetState::OnStateStay() {
    if (hasCompleted)
        Manager().SetNextState(GameStateName::GameBeginning);
    SwitchWhenCompleted();
}

void GameResetState::OnStateExit(GameState*) {
    hasCompleted = false;
}

}  // namespace Vellicor
