#include "scenes/GameScene.h"

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "platform/core/World.h"
#include "progress/GameDataManager.h"
#include "runner/CameraController.h"
#include "runner/InputManager.h"
#include "scenes/GameInterface.h"
#include "scenes/PlayerTemplate.h"
#include "services/AnalyticsManager.h"
#include "services/RaterController.h"
#include "track/SpawnManager_V2.h"
#include "ui/shell/UIManager.h"

namespace Vellicor::Scenes {

GameScene BuildGameScene() {
    Platform::World& world = Platform::World::Current();
    GameScene scene;

    world.CreateGameObject("Analytics Manager")->AddComponent<AnalyticsManager>();

    Platform::GameObject* manager = world.CreateGameObject("Game Manager");
    scene.gameManager = manager->AddComponent<GameManager>();
    manager->AddComponent<GameSession>();

    scene.playButton = BuildInterface(world)->playButton;

    world.CreateGameObject("Input Manager")->AddComponent<InputManager>();
    world.CreateGameObject("Spawn Manager")->AddComponent<SpawnManager_V2>();
    scene.player = world.Instantiate(PlayerTemplate());
    world.CreateGameObject("Main Camera")->AddComponent<CameraController>();
    world.CreateGameObject("Game Data Manager")->AddComponent<GameDataManager>();
    world.CreateGameObject("Rater")->AddComponent<RaterController>();
    return scene;
}

}  // namespace Vellicor::Scenes
