#pragma once

#include <cmath>

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "flow/InitializationManager.h"
#include "flow/MainSceneObjectsLoader.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/storage/DataFolder.h"
#include "progress/GameDataManager.h"
#include "runner/AIMovementController.h"
#include "runner/CameraController.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/BossTemplate.h"
#include "scenes/PlayerTemplate.h"
#include "services/AnalyticTriggerer.h"
#include "support/TemporaryFolder.h"
#include "track/SpawnManager_V2.h"
#include "ui/shell/UIManager.h"

namespace Testing {

// The runner on a floor of box tiles on layer "Ground" (top at y = 0, from
// z = -10 to 190, 12 wide), with the singletons its steps read: the scene's
// loader with nothing left to create, the start-up's activator done, a game
// manager whose state machine stays off, the session, the camera, the boss,
// the track flags, the save and the interface's pause kind. Stepped frame by
// frame.
class MovementRig {
  public:
    static constexpr int kFloorTiles = 20;
    static constexpr float kTileLength = 10.0f;

    MovementRig() {
        Platform::DataFolder::SetPath(folder.path());
        Vellicor::AnalyticTriggerer::deathReason = Vellicor::DeathReason::Unset;
        loader = world.CreateGameObject("Main Scene Objects Loader")
                     ->AddComponent<Vellicor::MainSceneObjectsLoader>();
        loader->SetEnabled(false);  // it creates nothing: the rig makes its objects
        loader->isInitialized = true;
        // The start-up has run: its activator stands done, its own routine
        // stopped, as the rig has no manager objects for it to switch on.
        activator = world.CreateGameObject("Initialization Manager")
                        ->AddComponent<Vellicor::InitializationManager>();
        activator->StopAllCoroutines();
        activator->isDone = true;
        Platform::GameObject* managers = world.CreateGameObject("Game Manager");
        gm = managers->AddComponent<Vellicor::GameManager>();
        gm->SetEnabled(false);  // its flags only: no state machine
        session = managers->AddComponent<Vellicor::GameSession>();
        spawn = world.CreateGameObject("Spawn Manager")->AddComponent<Vellicor::SpawnManager_V2>();
        camera = world.CreateGameObject("Main Camera")->AddComponent<Vellicor::CameraController>();
        // Found already, so that the camera takes the runner over in the first frame.
        camera->initializationManager = activator;
        boss = world.Instantiate(Vellicor::Scenes::BossTemplate())
                   ->GetComponent<Vellicor::AIMovementController>();
        // Parked out of the runner's way until something brings it in: its
        // touch ends a run.
        boss->transform()->SetPosition(Platform::Vector3(0.0f, 0.0f, -100.0f));
        data =
            world.CreateGameObject("Game Data Manager")->AddComponent<Vellicor::GameDataManager>();
        ui = world.CreateGameObject("UI Manager")->AddComponent<Vellicor::UIManager>();
        const int ground = Platform::LayerMask::NameToLayer("Ground");
        for (int i = 0; i < kFloorTiles; ++i) {
            Platform::GameObject* tile = world.CreateGameObject("Floor");
            tile->SetLayer(ground);
            tile->transform()->SetPosition(Platform::Vector3(
                0.0f, -0.5f, -10.0f + kTileLength * (static_cast<float>(i) + 0.5f)));
            tile->AddComponent<Platform::BoxCollider>()->SetSize(
                Platform::Vector3(12.0f, 1.0f, kTileLength));
        }
        player = world.Instantiate(Vellicor::Scenes::PlayerTemplate());
        stats = player->GetComponent<Vellicor::PlayerStatsManager>();
        mover = player->GetComponent<Vellicor::PlayerMovementController>();
        capsule = player->GetComponent<Platform::CapsuleCollider>();
        world.Step();  // start steps
        mover->ResetPlayer();
    }
    ~MovementRig() { Platform::DataFolder::ResetPath(); }

    // Opens the gates and lets both steps act, as the start of a run does.
    void BeginRun() {
        session->gsData.hasGameSessionStarted = true;
        camera->hasBeginningTransitionCompleted = true;
        mover->SetInitialRunConditions();
    }
    // Frames until `count` more fixed steps have run.
    void StepFixed(int count) {
        const std::int64_t target = world.fixedStepCount() + count;
        while (world.fixedStepCount() < target)
            world.Step();
    }
    // Frames until the test holds, at most `limit`; false when it never did.
    template <class Test>
    bool StepUntil(Test test, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (test())
                return true;
            world.Step();
        }
        return test();
    }
    void Place(Platform::Vector3 p) {
        player->transform()->SetPosition(p);
        stats->playerCurrentPosition = p;
    }
    Platform::Vector3 position() const { return player->transform()->position(); }
    Vellicor::GameData& saved() { return data->gameData; }

    TemporaryFolder folder;
    Platform::World world;
    Vellicor::MainSceneObjectsLoader* loader = nullptr;
    Vellicor::InitializationManager* activator = nullptr;
    Vellicor::GameManager* gm = nullptr;
    Vellicor::GameSession* session = nullptr;
    Vellicor::SpawnManager_V2* spawn = nullptr;
    Vellicor::CameraController* camera = nullptr;
    Vellicor::AIMovementController* boss = nullptr;
    Vellicor::GameDataManager* data = nullptr;
    Vellicor::UIManager* ui = nullptr;
    Platform::GameObject* player = nullptr;
    Vellicor::PlayerStatsManager* stats = nullptr;
    Vellicor::PlayerMovementController* mover = nullptr;
    Platform::CapsuleCollider* capsule = nullptr;
};

}  // namespace Testing
