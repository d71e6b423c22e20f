#include "flow/GameBeginningState.h"

#include "flow/RunContext.h"
#include "platform/core/Log.h"
#include "ui/shell/InGameHeaderUIController.h"

namespace Vellicor {

void GameBeginningState::OnStateEnter(GameState* from) {
    EnterFrom(from);
    Session().gameSessionState = GameSessionState::Beginning;
    // A resumed intro neither reports the level again nor restarts the sweep.
    if (from == nullptr || from->stateName != GameStateName::GamePaused) {
        SendLevelEvent("Level_Started_", Spawn().currentLevel);
        // AIMovementController::instance->CancelInitialCoroutineImmediate();
        // CameraController::instance->BeginningCameraTransition();
        Manager().globalSpeedFactor = 1.0f;
        // A missing animator logs "Animator is missing but don't worry it's safe."
        // and the entry goes on:
        // PlayerAnimationController::instance->SetAnimationSpeed(1.0f);
        // AIAnimationController::instance->SetAnimationSpeed(1.0f);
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
