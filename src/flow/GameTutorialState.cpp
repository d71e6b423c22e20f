/*
 * Drives the tutorial run: entry starts a new session or takes up the existing one, and each frame
 * then polls flags for the level end, the death and the final stop. The level end does not leave
 * the state by itself; it opens the way for the stop test, which chooses the completed state.
 */
#include "flow/GameTutorialState.h"

#include "flow/GameRunningState.h"
#include "flow/RunContext.h"
#include "ui/shell/InGameHeaderUIController.h"

namespace Vellicor {

void GameTutorialState::OnStateEnter(GameState* from) {
    EnterFrom(from);
    GameManager& gm = Manager();
    if (from != nullptr && from->stateName == GameStateName::GameBeginning) {
        gm.ResetGlobalSpeed();
        gm.isPausable = true;
        GameSession::instance->InitiateGameSession();
        Stats().stumbleLocation = StumbleLocation::Unset;
        Movement().SetInitialTutorialConditions();
        Movement().SubscribeToInputEvent();
        Camera().isPlayMode = true;
        Boss().InitiateAIEntry();  // in the tutorial the boss runs in at once
    } else {
        gm.isPausable = true;
        // InitiateGameSession would also set Running, but it would zero the play time and use
        // counts, which have to survive a return to the same run.
        Session().gameSessionState = GameSessionState::Running;
        Stats().stumbleLocation = StumbleLocation::Unset;
        Movement().SubscribeToInputEvent();
        gm.isPaused = false;
    }
    Stats().hasLevelCompleted = false;
    // The tutorial keeps its pause button hidden.
    InGameHeaderUIController::BindPauseButton(this, &GameTutorialState::PauseGame, false);
}

void GameTutorialState::OnStateStay() {
    GameManager& gm = Manager();
    gm.exitPaused = false;  // every pause request is ignored
    // The level end wins when both flags are up in one frame. Its flag is cleared so that
    // BeginLevelEnd runs once per arrival.
    if (Spawn().levelEndReached) {
        Spawn().levelEndReached = false;
        Spawn().isTutorial = false;
        BeginLevelEnd();
    } else if (Stats().isRunOver) {
        LeaveRunForDeath(*this);
    }
    // A stop counts as completion only once the level end has cleared isTutorial; an earlier stop
    // does not finish the level.
    if (gm.hasStopped && !Spawn().isTutorial) {
        RunnerAnimation().TriggerCelebration();
        RunnerAnimation().ResetAnimationSpeed();
        hasCompleted = true;
        gm.SetNextState(GameStateName::GameLevelCompleted);
    }
    // Comes last so that a decision made above takes effect in the same frame.
    SwitchWhenCompleted();
}

void GameTutorialState::PauseGame() {
    Manager().isPaused = true;
    ChoosePause();
}

void GameTutorialState::OnStateExit(GameState*) {
    // This object is reused, so a flag left true would make the next entry leave again on its
    // first step.
    hasCompleted = false;
    Movement().SetInitialRunConditionsFromTutorial();
    Movement().UnsubscribeFromInputEvent();
    InGameHeaderUIController::ClearPauseButton(false);
}

}  // namespace Vellicor
