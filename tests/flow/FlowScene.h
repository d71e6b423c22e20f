#pragma once

#include <filesystem>
#include <string>

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "flow/InitializationManager.h"
#include "flow/ScoreManager.h"
#include "platform/app/Application.h"
#include "platform/app/SceneManager.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Purchasing.h"
#include "platform/services/WebRequest.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progress/GameDataManager.h"
#include "runner/CameraController.h"
#include "runner/InputManager.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"
#include "support/TemporaryFolder.h"
#include "track/PoolManager.h"
#include "track/SpawnManager_V2.h"
#include "track/SpawnManager_V4.h"
#include "ui/screens/LevelStatusUIController.h"
#include "ui/shell/SplashController.h"
#include "ui/shell/UIManager.h"

namespace Testing {

// The game in a fresh world with its own data folder, scripted input and an
// analytics recorder. By default the game scene is loaded without the splash
// and stepped through the start-up until every manager is switched on (the next
// frame runs their start steps), then, booted, on until the machine has entered
// ApplicationStart, with today's daily reward taken. From the splash, nothing
// is stepped yet. Both are a player who accepted the consent notice on an
// earlier launch (a restart of the game goes past it); a first launch starts
// at the splash, which shows the notice.
class FlowScene {
  public:
    enum class From { Splash, FirstLaunch, GameScene };

    explicit FlowScene(bool boot = true) : FlowScene(boot, nullptr) {}
    // The game started again over the data folder that an earlier one left
    // (which must outlive this one): a restart.
    explicit FlowScene(const std::filesystem::path& dataFolder) : FlowScene(true, &dataFolder) {}
    FlowScene(bool boot, const std::filesystem::path* dataFolder)
        : FlowScene(From::GameScene, dataFolder) {
        // The load, then one object a frame, then the activator's groups.
        world.Step(5);
        activator = world.FindObjectOfType<Vellicor::InitializationManager>();
        scene = Vellicor::Scenes::FindGameScene();
        gm = scene.gameManager;
        if (boot) {
            world.Step(11);
            // The interface's panels (the play button among them) exist from
            // the UI manager's start step on.
            scene = Vellicor::Scenes::FindGameScene();
            // The first launch unlocked the calendar's first day; the tests
            // of the menu take it as already taken (the daily tests set the
            // calendar themselves).
            DailyRewardTaken();
            // This player has pressed a mission's skip once, so the mission
            // tutorial no longer lies over the level status panel's buttons
            // (the missions' tests set it back).
            saved().uiTutorial.missionAfterFirstLevel = true;
        }
    }
    explicit FlowScene(From from, const std::filesystem::path* dataFolder = nullptr) {
        Platform::DataFolder::SetPath(dataFolder != nullptr ? *dataFolder : folder.path());
        Platform::AnalyticsSink::SetCurrent(&analytics);
        Platform::AdMediationService::Reset();
        Platform::PurchasingService::Reset();
        Platform::WebRequest::Reset();
        Platform::AndroidBridge::ForgetToasts();
        Platform::Application::ForgetOpenedLinks();
        Platform::Input::Attach(world, &input);
        Vellicor::InputManager::BackEvent.RemoveAll();
        Vellicor::Scenes::AddScenesToBuild(scenes());
        if (from != From::FirstLaunch)
            Platform::PlayerPrefs::SetInt(Vellicor::SplashController::kConsentKey, 1);
        scenes().Load(from == From::GameScene ? Vellicor::Scenes::kGameSceneName
                                              : Vellicor::Scenes::kSplashSceneName);
    }
    ~FlowScene() {
        Platform::PurchasingService::Reset();
        Platform::Input::Detach(world);
        Platform::AnalyticsSink::SetCurrent(nullptr);
        Vellicor::InputManager::BackEvent.RemoveAll();
    }

    // Started from the splash, the machine is the one the hand-over made.
    Vellicor::GameStateName current() const {
        const Vellicor::GameManager* m = gm != nullptr ? gm : Vellicor::GameManager::instance;
        return m != nullptr && m->currentState != nullptr ? m->currentState->stateName
                                                          : Vellicor::GameStateName::Unset;
    }
    // Puts the machine into a state from outside a frame, as a switch would.
    void Enter(Vellicor::GameStateName name) {
        gm->SetNextState(name);
        gm->UpdateToNextState();
    }
    // As if the camera's opening sweep had just ended with the runner on the
    // track: a sweep still under way stops where it stands, so that it no longer
    // steps the runner once the run has begun.
    void EndOpeningSweep() {
        camera().ResetCamera();
        camera().hasBeginningTransitionCompleted = true;
        stats().hasTransitionedToTrack = true;
    }
    Platform::SceneManager& scenes() { return Platform::SceneManager::Of(world); }
    Vellicor::GameSessionData& session() { return Vellicor::GameSession::instance->gsData; }
    Vellicor::PlayerStatsManager& stats() { return *Vellicor::PlayerStatsManager::instance; }
    Vellicor::SpawnManager_V2& spawn() { return *Vellicor::SpawnManager_V2::instance; }
    Vellicor::CameraController& camera() { return *Vellicor::CameraController::instance; }
    Vellicor::UIManager& ui() { return *Vellicor::UIManager::instance; }
    Vellicor::ScoreManager& score() { return *Vellicor::ScoreManager::instance; }
    Vellicor::GameData& saved() { return Vellicor::GameDataManager::instance->gameData; }
    // The track stands, as the spawner would leave it: the pool is filled and
    // the starting area placed. The next frame the activator hands the runner
    // the confetti and the glass door (and ApplicationStart moves on).
    void FinishStartUp() {
        Vellicor::PoolManager::instance->isPoolReady = true;
        spawn().isStartingAreaSet = true;
        world.Step();
    }
    // The level status panel offers its end buttons once it has popped in,
    // and they can be pressed once an interstitial over it has closed.
    void WaitForEndButtons() {
        const auto* panel = Vellicor::LevelStatusUIController::instance;
        for (int i = 0; i < 400 && (!panel->gameOverHomeButton->IsInteractable() ||
                                    Platform::AdMediationService::interstitialShowing());
             ++i) {
            world.Step();
        }
    }
    // Play can be pressed: the game's first intro hides it while the runner's
    // opening plays, about four seconds into the menu.
    bool PlayPressable() const {
        const Vellicor::UIManager* ui = Vellicor::UIManager::instance;
        return ui != nullptr && ui->playButton != nullptr && ui->playButton->IsInteractable();
    }
    // Steps until Play can be pressed, at most `limit` frames; false when it
    // never could be.
    bool WaitForPlay(int limit = 600) {
        for (int i = 0; i < limit && !PlayPressable(); ++i)
            world.Step();
        return PlayPressable();
    }
    // Presses Play in the next frame as a pointer would, once it can be pressed.
    void PressPlay() {
        WaitForPlay();
        Press(ui().playButton);
    }
    // Clicks Play in this frame, once it can be pressed; false when it could not be.
    bool ClickPlay() { return WaitForPlay() && ui().playButton->Click(); }
    // Moves the spawner's track out of the runner's way, for a test that lays
    // a floor or a track of its own where the runner runs.
    void MoveTrackAside() {
        Vellicor::SpawnManager_V4::instance->spawnOrigin->SetPosition(
            Platform::Vector3(60.0f, 0.0f, 0.0f));
    }
    // Presses the button in the next frame as a pointer would, at its centre.
    void Press(const Platform::Button* button) {
        input.Click(world.frameCount() + 1, button->rectTransform()->worldRect().center());
    }
    // Steps until the machine is in `to`, at most `limit` frames; the frames stepped.
    int StepUntil(Vellicor::GameStateName to, int limit = 600) {
        int frames = 0;
        while (current() != to && frames < limit) {
            world.Step();
            ++frames;
        }
        return frames;
    }
    // The main-menu state at `level`, past the tutorial, entered as the start-up
    // enters it once the track stands: the menu laid out by a return to it.
    void IntoTheMenu(int level = 3) {
        DailyRewardTaken();
        saved().levelData.currentLevel = level;
        saved().levelData.triggerTutorial = false;
        spawn().isTutorial = false;
        spawn().isStartingAreaSet = true;
        world.Step();
    }
    // Today's daily reward has been taken (a calendar not yet started starts
    // now), so that a return to the menu opens no daily panel by itself.
    void DailyRewardTaken() {
        Vellicor::GameData& data = saved();
        if (data.firstDailyGiftTime == Platform::DateTime::MinValue())
            data.firstDailyGiftTime = Platform::Clock::UtcNow();
        for (Vellicor::RewardDayType& day : data.rewardDayProgress) {
            if (day == Vellicor::RewardDayType::Unlocked ||
                day == Vellicor::RewardDayType::ContinueWithAd)
                day = Vellicor::RewardDayType::Collected;
        }
    }
    // The character panel that opens by itself on the first return to the menu
    // at level 2 has already been shown to this player.
    static void CharacterPanelSeen() {
        Platform::PlayerPrefs::SetInt(Vellicor::UIManager::kShowedCharacterPanel, 1);
    }
    // Presses Escape in the next frame.
    void PressBack() { input.Tap(world.frameCount() + 1, Platform::KeyCode::Escape); }

    TemporaryFolder folder;
    Platform::AnalyticsRecorder analytics;
    Platform::World world;
    Platform::ScriptedInputSource input;
    Vellicor::InitializationManager* activator = nullptr;
    Vellicor::Scenes::GameScene scene;
    Vellicor::GameManager* gm = nullptr;
};

}  // namespace Testing
