#include "flow/GameBeginningState.h"

#include "flow/RunContext.h"
#include "platform/core/Log.h"
#include "ui/shell/InGameHeaderUIController.h"

namespace Vellicor {

namespace {

// A missing animator must not stop the run's opening: the runner's failing
// leaves the boss's unset, as the first failure ends the step.
void SetCharacterSpeedsToFull() {
    PlayerAnimationController* runner = PlayerAnimationController::instance;
    AIAnimationController* boss = AIAnimationController::instance;
    if (runner == nullptr || runner->animator == nullptr) {
        Platform::Log::Info("Animator is missing but don't worry it's safe.");
        return;
    }
    runner->SetAnimationSpeed(1.0f);
    if (boss == nullptr || boss->animator == nullptr) {
        Platform::Log::Info("Animator is missing but don't worry it's safe.");
        return;
    }
    boss->SetAnimationSpeed(1.0f);
}

}  // namespace

void GameBeginningState::OnStateEnter(GameState* from) {
    EnterFrom(from);
    Session().gameSessionState = GameSessionState::Beginning;
    // A resumed intro neither reports the level again nor restarts the sweep.
    if (from == nullptr || from->stateName != GameStateName::GamePaused) {
        SendLevelEvent("Level_Started_", Spawn().currentLevel);
        Boss().CancelInitialCoroutineImmediate();
        Camera().BeginningCameraTransition();
        Manager().globalSpeedFactor = 1.0f;
        SetCharacterSpeedsToFull();
    }
    Manager().isPausable = true;
    InGameHeaderUIController::BindPauseButton(this, &GameBeginningState::PauseGame,
                                              !Spawn().isTutorial);
}

void GameBeginningState::OnStateStay() {
    GameManager& gm = Manager();
    if (gm.exitPaused) {
        if (!gm.isPausable || Spawn().isTutorial) {
            gm.exitPaused = false;
        } else {
            PauseGame();
        }
    }
    // Overrides a pause chosen in the same frame.
    if (Camera().hasBeginningTransitionCompleted && Stats().hasTransitionedToTrack) {
        hasCompleted = true;
        gm.SetNextState(Spawn().isTutorial ? GameStateName::GameTutorial
                                           : GameStateName::GameRunning);
    }
    SwitchWhenCompleted();
}

void GameBeginningState::PauseGame() {
    Platform::Log::Info("pause called");
    ChoosePause();
}

void GameBeginningState::OnStateExit(GameState*) {
    hasCompleted = false;
    Movement().AdjustPlayerInitialSpeed();
    InGameHeaderUIController::ClearPauseButton(false);
}

}  // namespace Vellicor
