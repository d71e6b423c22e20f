/*
 * On entry this reports the failure, stores score and coins, starts the save and then brings up
 * the level-failed panel, at once or after the word gift. LevelStatusUIActivation resets the run's
 * counters and binds the panel's two buttons. Replay or MainMenu then picks the next state,
 * OnStateStay makes the switch, and OnStateExit unbinds the buttons.
 */
#include "flow/GameEndedState.h"

#include "flow/RunContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/WordManager.h"
#include "runner/AbilityController.h"
#include "services/AdController.h"
#include "services/AudioManager.h"
#include "ui/screens/LevelStatusUIController.h"
#include "ui/shell/HomeHeaderUIController.h"

namespace Vellicor {

// Does nothing where the UI manager or its panel is missing, so callers need no check of their
// own.
void ShowLevelStatusPanel(bool shown) {
    if (UIManager::instance != nullptr && UIManager::instance->LevelStatusUIPanel != nullptr) {
        UIManager::instance->LevelStatusUIPanel->SetActive(shown);
    }
}

void GameEndedState::OnStateEnter(GameState* from) {
    EnterFrom(from);
    Session().hasGameEnded = true;
    SendLevelEvent("Level_Failed_", Spawn().currentLevel);
    // Failures count up to the limit; from then on each one asks for an
    // interstitial until one is dismissed.
    if (AdController* ads = AdController::Instance()) {
        // From a count of 0 with a limit of 3, the first three failures only raise the count, and
        // the fourth is the first to ask for an ad.
        if (ads->currentLvlFailedCount < ads->maxLvlFailedCountForInterestitial) {
            ++ads->currentLvlFailedCount;
        } else {
            ads->ShowInterestitialAd();
        }
    }
    if (AudioManager* audio = AudioManager::instance)
        audio->AudioSourceDecreaseCoroutineStarter(audio->bgGamePlayMusic);
    // Score and coins have to be stored before LevelStatusUIActivation runs, because it resets
    // both.
    Score().SaveHighScore();
    Score().SaveCurrentCoin();
    // Set before the write below starts, so that the record being saved already carries this run's
    // score.
    Saved().missionResource.TargetScore = Score().currentScore;
    GameDataManager::instance->StartCoroutine(GameDataManager::instance->WriteSaveFile());
    // A complete word of the day shows its gift first, then the panel.
    if (WordManager::instance != nullptr && WordManager::instance->WordCollectAvailable())
        WordManager::instance->AutoWordCollect([this] { LevelStatusUIActivation(); });
    else
        LevelStatusUIActivation();
}

// Runs directly from OnStateEnter or as the callback of AutoWordCollect. That callback holds a
// bare `this`, so the state object must outlive the gift.
void GameEndedState::LevelStatusUIActivation() {
    ShowLevelStatusPanel(true);
    if (LevelStatusUIController* panel = LevelStatusUIController::instance) {
        if (panel->levelComplete_Panel != nullptr)
            panel->levelComplete_Panel->SetActive(false);
        if (panel->levelFailed_Panel != nullptr)
            panel->levelFailed_Panel->SetActive(true);
        if (panel->status != nullptr)
            panel->status->text = "Level Failed";
    }
    Score().ResetScoring();
    Score().ResetCoin();
    if (UIManager::instance != nullptr && UIManager::instance->ThrowingButton != nullptr) {
        UIManager::instance->ThrowingButton->SetActive(false);
    }
    if (AbilityController::instance != nullptr)
        AbilityController::instance->DeactiveAllLiveItem();
    HomeHeaderUIController::Refresh();
    if (LevelStatusUIController* panel = LevelStatusUIController::instance) {
        if (panel->gameOverHomeButton != nullptr) {
            // Removing first keeps a single binding if this method runs again before the state is
            // left; otherwise one press would run the handler twice.
            panel->gameOverHomeButton->onClick.Remove(this, &GameEndedState::MainMenu);
            panel->gameOverHomeButton->onClick.Add(this, &GameEndedState::MainMenu);
        }
        if (panel->gameOverReplyButton != nullptr) {
            panel->gameOverReplyButton->onClick.Remove(this, &GameEndedState::Replay);
            panel->gameOverReplyButton->onClick.Add(this, &GameEndedState::Replay);
        }
    }
}

void GameEndedState::OnStateStay() {
    SwitchWhenCompleted();
}

// Goes through GameReset, whereas MainMenu goes to GamePreparation. Both hide the panel
// themselves, as OnStateExit only unbinds the buttons.
void GameEndedState::Replay() {
    ShowLevelStatusPanel(false);
    hasCompleted = true;
    Manager().SetNextState(GameStateName::GameReset);
}

void GameEndedState::MainMenu() {
    Saved().levelData.triggerTutorial = false;  // written by the next save
    ShowLevelStatusPanel(false);
    hasCompleted = true;
    Manager().SetNextState(GameStateName::GamePreparation);
}

// GameLevelCompleteState binds its own handlers to these same two buttons. A handler left here
// would run beside them on a later press and choose a second next state.
void GameEndedState::OnStateExit(GameState*) {
    if (LevelStatusUIController* panel = LevelStatusUIController::instance) {
        if (panel->gameOverHomeButton != nullptr) {
            panel->gameOverHomeButton->onClick.Remove(this, &GameEndedState::MainMenu);
        }
        if (panel->gameOverReplyButton != nullptr) {
            panel->gameOverReplyButton->onClick.Remove(this, &GameEndedState::Replay);
        }
    }
    hasCompleted = false;
}

}  // namespace Vellicor
