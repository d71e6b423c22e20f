/*
 * Entering resets the game, starts the runner's playback animation and activates the spawner. Each
 * stay then checks isStartingAreaSet, and once it is set the state completes towards
 * GamePreparation.
 */
#include "flow/ApplicationStartState.h"

#include "flow/RunContext.h"

namespace Vellicor {

void ApplicationStartState::OnStateEnter(GameState* from) {
    EnterFrom(from);
    Manager().ResetGame();
    RunnerAnimation().StartPlaybackAnimation();
    Spawn().ActivateSpawn();
}

void ApplicationStartState::OnStateStay() {
    if (Spawn().isStartingAreaSet) {
        hasCompleted = true;
        Manager().SetNextState(GameStateName::GamePreparation);
    }
    SwitchWhenCompleted();
}

void ApplicationStartState::OnStateExit(GameState*) {
    // Cleared on leaving, so that a later entry starts uncompleted.
    hasCompleted = false;
}

}  // namespace Vellicor
