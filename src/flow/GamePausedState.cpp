/*
 * Holds the run still until the player picks a way out. Entering saves the game, stops scoring and
 * animation, and hands Resume and MainMenu to the UI as callbacks. Each callback records a target
 * and sets hasCompleted, and OnStateStay then lets the switch happen.
 */
#include "flow/GamePausedState.h"

#include "flow/RunContext.h"
#include "runner/AbilityController.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "ui/shell/HomeHeaderUIController.h"

namespace Vellicor {

void GamePausedState::OnStateEnter(GameState* from) {
    EnterFrom(from);
    GameManager& gm = Manager();
    // Only a pause the player chose is reported, not one caused by the platform.
    if (gm.focusStatusGlobal && !gm.pauseStatusGlobal)
        AnalyticsManager::LogEvent("Game_Pause");
    gm.isPaused = true;
    GameDataManager::instance->SaveGameData();
    gm.SetCharacterAnimationSpeeds(0.0f);
    Session().gameSessionState = GameSessionState::Paused;
    Score().PauseScoring();
    // The pause panel or the buy popup that pauseType names.
    UIManager::instance->SetPauseUI(Platform::Action::Of(this, &GamePausedState::Resume),
                                    Platform::Action::Of(this, &GamePausedState::MainMenu));
}

void GamePausedState::OnStateStay() {
    SwitchWhenCompleted();
}

void GamePausedState::Resume() {
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
    Manager().isPaused = false;
    UIManager::instance->ResetPauseUI();
    Score().StartScoring();
    hasCompleted = true;
    // A pause during the intro finds the camera transition unfinished and returns to
    // GameBeginning. After it, the kind of track decides between the tutorial and the normal run.
    if (!Camera().hasBeginningTransitionCompleted) {
        Manager().SetNextState(GameStateName::GameBeginning);
    } else {
        Manager().SetNextState(Spawn().isTutorial ? GameStateName::GameTutorial
                                                  : GameStateName::GameRunning);
    }
}

// Gives up the run: score and coins are reset and the session is marked as not started. The world
// itself is reset by GamePreparationState, which calls ResetGame because it is not entered from
// the start-up.
void GamePausedState::MainMenu() {
    Manager().isPaused = false;
    UIManager* ui = UIManager::instance;
    if (ui != nullptr && ui->PausePanel != nullptr)
        ui->PausePanel->SetActive(false);
    Score().ResetScoring();
    Score().ResetCoin();
    if (ui != nullptr && ui->ThrowingButton != nullptr)
        ui->ThrowingButton->SetActive(false);
    if (AbilityController::instance != nullptr)
        AbilityController::instance->DeactiveAllLiveItem();
    HomeHeaderUIController::Refresh();
    Session().hasGameSessionStarted = false;
    hasCompleted = true;
    Manager().SetNextState(GameStateName::GamePreparation);
}

void GamePausedState::OnStateExit(GameState*) {
    hasCompleted = false;
    Manager().isPaused = false;
    if (UIManager::instance != nullptr)
        UIManager::instance->pauseType = PauseType::Unset;
    // Undoes the zero speed set on entry, whichever way the pause ends.
    Manager().ResetCharacterAnimationSpeeds();
}

}  // namespace Vellicor
