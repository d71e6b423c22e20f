/*
 * On entry this reports the finished level, moves the saved level on, starts the save and shows
 * the level-complete panel, at once or after the word gift. The panel's buttons lead to Continue,
 * which goes straight into the next level, or Home, which closes the run and returns to
 * GamePreparation. Both set hasCompleted and leave the switch to OnStateStay. OnStateExit unbinds
 * the buttons and takes the celebration down.
 */
#include "flow/GameLevelCompleteState.h"

#include <string>

#include "flow/GameEndedState.h"
#include "flow/RunContext.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/LevelProgressionStatus.h"
#include "progress/WordManager.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "track/FinishLine.h"
#include "ui/screens/LevelStatusUIController.h"
#include "ui/shell/InGameHeaderUIController.h"

namespace Vellicor {

void GameLevelCompleteState::OnStateEnter(GameState* from) {
    EnterFrom(from);
    SendLevelEvent("Level_Completed_", Spawn().currentLevel);
    // From level 4 on, read before the saved level moves on.
    AdController* ads = AdController::Instance();
    // The comparison is strict: with a limit of 3, finishing level 3 shows no ad and finishing
    // level 4 does.
    if (ads != nullptr &&
        ads->minLvlCompleteLimitForInterestitial < Saved().levelData.currentLevel) {
        ads->ShowInterestitialAd();
    }
    if (Boss().hasEntered)
        Boss().BanishAI();
    // From here the saved level is the next one:
    Spawn().UpdateLevelData();
    AnalyticsManager::LogEvent("Environment___" +
                               std::string(Platform::NameOf(Spawn().lastEnvironment)));
    // Level and score are both in the record before the write starts. The score must also be read
    // before Home can reset it.
    Saved().missionResource.TargetScore = Score().currentScore;
    GameDataManager::instance->StartCoroutine(GameDataManager::instance->WriteSaveFile());
    if (AudioManager* audio = AudioManager::instance)
        audio->AudioSourceDecreaseCoroutineStarter(audio->bgGamePlayMusic);
    // A complete word of the day shows its gift first, then the panel.
    if (WordManager::instance != nullptr && WordManager::instance->WordCollectAvailable())
        WordManager::instance->AutoWordCollect([this] { LevelStatusUIActivation(); });
    else
        LevelStatusUIActivation();
    // Marks the panel as following the tutorial; OnStateExit clears the mark, so it holds for this
    // one showing.
    if (from != nullptr && from->stateName == GameStateName::GameTutorial &&
        LevelStatusUIController::instance != nullptr) {
        LevelStatusUIController::instance->forTutorial = true;
    }
}

// Reached directly from OnStateEnter or as the word gift's callback. In both cases UpdateLevelData
// has already run, which the level numbers below rely on.
void GameLevelCompleteState::LevelStatusUIActivation() {
    ShowLevelStatusPanel(true);
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->levelSuccessful);
    LevelStatusUIController* panel = LevelStatusUIController::instance;
    if (panel == nullptr)
        return;
    if (panel->levelComplete_Panel != nullptr)
        panel->levelComplete_Panel->SetActive(true);
    if (panel->levelFailed_Panel != nullptr)
        panel->levelFailed_Panel->SetActive(false);
    if (panel->status != nullptr)
        panel->status->text = "Level Complete";
    // The saved level is already the next one: after finishing level 4 it is 5, so the panel shows
    // 4 as current and 5 as next.
    const int saved = Saved().levelData.currentLevel;
    if (panel->currentLevel != nullptr)
        panel->currentLevel->text = std::to_string(saved - 1);
    if (panel->nextLevel != nullptr)
        panel->nextLevel->text = std::to_string(saved);
    if (panel->gameOverHomeButton != nullptr) {
        // The remove before each add keeps one binding per button, even if the panel is set up
        // twice in one stay.
        panel->gameOverHomeButton->onClick.Remove(this, &GameLevelCompleteState::Home);
        panel->gameOverHomeButton->onClick.Add(this, &GameLevelCompleteState::Home);
    }
    if (panel->gameOverReplyButton != nullptr) {
        panel->gameOverReplyButton->onClick.Remove(this, &GameLevelCompleteState::Continue);
        panel->gameOverReplyButton->onClick.Add(this, &GameLevelCompleteState::Continue);
    }
}

void GameLevelCompleteState::OnStateStay() {
    SwitchWhenCompleted();
}

// Carries the run on: coins are credited and restarted, but unlike Home this neither saves the
// high score nor resets the scoring, so the score runs on into the next level.
void GameLevelCompleteState::Continue() {
    ShowLevelStatusPanel(false);
    if (MissionManager* missions = MissionManager::instance)
        missions->SetCurrentMissionValuesBefore();
    if (InGameHeaderUIController* header = InGameHeaderUIController::instance)
        header->UpdateLevelTextOnComplete();
    if (Boss().hasEntered)
        Boss().BanishAI();
    if (LevelProgressionStatus::instance != nullptr)
        LevelProgressionStatus::instance->AssignLevelUIData(Saved().levelData.currentLevel);
    // GameBeginningState sends this event when a run opens, but Continue goes directly to
    // GameRunning and has to send it itself.
    SendLevelEvent("Level_Started_", Spawn().currentLevel);
    // The finished level's coins are credited before the count starts again,
    // as the header showed them collected.
    Score().SaveCurrentCoin();
    Score().ResetCoin();
    // Counterpart of the music decrease started in OnStateEnter.
    if (AudioManager* audio = AudioManager::instance)
        audio->AudioSourceIncreaseCoroutineStarter(audio->bgGamePlayMusic);
    hasCompleted = true;
    // A finish line or its gate may be absent; then there is nothing to hide.
    if (FinishLine* line = Stats().finishLine; line != nullptr && line->gate != nullptr)
        line->gate->SetActive(false);
    Manager().SetNextState(GameStateName::GameRunning);
}

// Ends the run, so high score and coins are both stored here. The saves must stay ahead of the two
// resets, which would otherwise clear the values first.
void GameLevelCompleteState::Home() {
    Spawn().Reset();
    Score().SaveHighScore();
    Score().SaveCurrentCoin();
    Score().ResetCoin();
    Score().ResetScoring();
    ShowLevelStatusPanel(false);
    if (InGameHeaderUIController* header = InGameHeaderUIController::instance)
        header->UpdateLevelTextOnComplete();
    hasCompleted = true;
    Manager().SetNextState(GameStateName::GamePreparation);
    Session().hasGameSessionStarted = false;
}

// Runs after Continue and Home alike, so what both need undone belongs here rather than in either
// handler.
void GameLevelCompleteState::OnStateExit(GameState*) {
    if (LevelStatusUIController* panel = LevelStatusUIController::instance) {
        if (panel->gameOverHomeButton != nullptr) {
            // GameEndedState uses the same buttons, so handlers left bound would also fire on its
            // panel.
            panel->gameOverHomeButton->onClick.Remove(this, &GameLevelCompleteState::Home);
        }
        if (panel->gameOverReplyButton != nullptr) {
            panel->gameOverReplyButton->onClick.Remove(this, &GameLevelCompleteState::Continue);
        }
    }
    PlayerStatsManager& stats = Stats();
    if (stats.celebrationParticle != nullptr) {
        stats.celebrationParticle->gameObject()->SetActive(false);
        stats.celebrationParticle->Stop();
    }
    if (stats.playerModelTransform != nullptr) {
        // Sets the model's rotation to none, whatever turn it had when the level ended, before the
        // run animation takes over.
        stats.playerModelTransform->SetRotation(Platform::Quaternion::identity);
    }
    RunnerAnimation().SetAnimationState(PlayerAnimationStates::Run);
    // The board comes back only for a runner who is still hovering; otherwise it is left as it is.
    if (stats.isHovering && stats.hoverBoardModel != nullptr)
        stats.hoverBoardModel->SetActive(true);
    hasCompleted = false;
    Manager().isPaused = false;
    // Both marks describe a single showing of the panel and must not carry over to the next one.
    if (LevelStatusUIController* panel = LevelStatusUIController::instance) {
        panel->forTutorial = false;
        panel->forLocked = false;
    }
}

}  // namespace Vellicor
