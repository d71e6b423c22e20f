/*
 * Prepares the world and shows the menu over it, then waits for Play. Pressing Play starts scoring
 * and records GameBeginning as the target, and the next OnStateStay makes the switch.
 */
#include "flow/GamePreparationState.h"

#include "flow/RunContext.h"
#include "platform/ui/Button.h"
#include "services/AnalyticsManager.h"
#include "track/ChunkSpawnManager_V3.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

void GamePreparationState::OnStateEnter(GameState* from) {
    EnterFrom(from);
    // Remembered on entry, so that OnStateStay reacts only to changes made after this point.
    tutorialFlag = Saved().levelData.triggerTutorial;
    if (from != nullptr && from->stateName == GameStateName::ApplicationStart) {
        // The start-up has already reset everything and placed the starting area.
        if (ChunkSpawnManager_V3::instance != nullptr)
            ChunkSpawnManager_V3::instance->ResetStartingArea();
    } else {
        Manager().ResetGame();
        RunnerAnimation().StartPlaybackAnimation();
        Spawn().ActivateSpawn();
    }
    Camera().SetBeginningCamera();
    Movement().InitialPlayerSet();
    RunnerAnimation().TriggerDrama();
    Boss().InitialAISet();
    UIManager& ui = *UIManager::instance;
    if (Spawn().isTutorial) {
        ui.HideUIForTutorial();
    } else {
        ui.BackToMainMenu();
    }
    if (ui.playButton != nullptr) {
        Platform::Button* play = ui.playButton;
        // This object is entered again on each return to the menu. Without the removal the
        // handlers would pile up and one press would run OnPressPlay several times.
        play->onClick.RemoveAll();
        play->onClick.Add(this, &GamePreparationState::OnPressPlay);
    }
}

void GamePreparationState::OnStateStay() {
    // A change of the tutorial trigger rebuilds the track without leaving the menu.
    if (Saved().levelData.triggerTutorial != tutorialFlag) {
        // Updated along with the rebuild, so one change rebuilds the track once and not on each
        // following frame.
        tutorialFlag = Saved().levelData.triggerTutorial;
        Spawn().Reset();
        Spawn().ActivateSpawn();
    }
    SwitchWhenCompleted();
}

void GamePreparationState::OnPressPlay() {
    AnalyticsManager::LogEvent("Button_Pressed____Play");
    Manager().SetNextState(GameStateName::GameBeginning);
    UIManager::instance->ChangeUIOnRun();
    Score().StartScoring();
    if (MissionManager* missions = MissionManager::instance)
        missions->SetCurrentMissionValuesBefore();
    hasCompleted = true;
}

void GamePreparationState::OnStateExit(GameState*) {
    // The object is reused, so a flag left set would complete the next visit at its first
    // OnStateStay.
    hasCompleted = false;
}

}  // namespace Vellicor
