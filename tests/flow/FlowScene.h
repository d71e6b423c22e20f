#pragma once

#include <string>

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "flow/ScoreManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/storage/DataFolder.h"
#include "progress/GameDataManager.h"
#include "runner/CameraController.h"
#include "runner/InputManager.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/GameScene.h"
#include "support/TemporaryFolder.h"
#include "track/SpawnManager_V2.h"
#include "ui/shell/UIManager.h"

namespace Testing {

// The game scene in a fresh world with its own data folder, scripted input and
// an analytics recorder, stepped until the machine has entered ApplicationStart.
class FlowScene {
  public:
    explicit FlowScene(bool boot = true) {
        Platform::DataFolder::SetPath(folder.path());
        Platform::AnalyticsSink::SetCurrent(&analytics);
        Platform::Input::Attach(world, &input);
        Vellicor::InputManager::BackEvent.RemoveAll();
        scene = Vellicor::Scenes::BuildGameScene();
        gm = scene.gameManager;
        if (boot)
            world.Step(11);
    }
    ~FlowScene() {
        Platform::Input::Detach(world);
        Platform::AnalyticsSink::SetCurrent(nullptr);
        Vellicor::InputManager::BackEvent.RemoveAll();
    }

    Vellicor::GameStateName current() const {
        return gm->currentState != nullptr ? gm->currentState->stateName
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
    Vellicor::GameSessionData& session() { return Vellicor::GameSession::instance->gsData; }
    Vellicor::PlayerStatsManager& stats() { return *Vellicor::PlayerStatsManager::instance; }
    Vellicor::SpawnManager_V2& spawn() { return *Vellicor::SpawnManager_V2::instance; }
    Vellicor::CameraController& camera() { return *Vellicor::CameraController::instance; }
    Vellicor::UIManager& ui() { return *Vellicor::UIManager::instance; }
    Vellicor::ScoreManager& score() { return *Vellicor::ScoreManager::instance; }
    Vellicor::GameData& saved() { return Vellicor::GameDataManager::instance->gameData; }
    // Presses Escape in the next frame.
    void PressBack() { input.Tap(world.frameCount() + 1, Platform::KeyCode::Escape); }

    TemporaryFolder folder;
    Platform::AnalyticsRecorder analytics;
    Platform::World world;
    Platform::ScriptedInputSource input;
    Vellicor::Scenes::GameScene scene;
    Vellicor::GameManager* gm = nullptr;
};

}  // namespace Testing
