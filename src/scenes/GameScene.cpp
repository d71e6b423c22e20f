#include "scenes/GameScene.h"

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/GameDataManager.h"
#include "runner/CameraController.h"
#include "runner/InputManager.h"
#include "scenes/EnvironmentLook.h"
#include "scenes/PlayerTemplate.h"
#include "services/AnalyticsManager.h"
#include "services/RaterController.h"
#include "track/SpawnManager_V2.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/screens/LevelStatusUIController.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/UIManager.h"

namespace Vellicor::Scenes {

namespace {

using Platform::GameObject;

Platform::Button* MakeButton(GameObject& parent, const char* name) {
    return parent.CreateChild(name)->AddComponent<Platform::Button>();
}

Platform::Text* MakeText(GameObject& parent, const char* name) {
    return parent.CreateChild(name)->AddComponent<Platform::Text>();
}

GameObject* MakePanel(GameObject& parent, const char* name) {
    GameObject* panel = parent.CreateChild(name);
    panel->SetActive(false);
    return panel;
}

// The two canvases with the panels that the managers bind.
void BuildInterface(Platform::World& world, GameScene& scene) {
    GameObject* root = world.CreateGameObject("UI Manager");
    root->SetActive(false);  // the references are set before the managers wake
    auto* ui = root->AddComponent<UIManager>();

    GameObject* menu = root->CreateChild("Overlay Menu Canvas");
    GameObject* home = menu->CreateChild("Home Stuff");
    ui->HomeStuff = home;
    ui->playButton = MakeButton(*home, "Play Button");
    ui->ExitPanel = MakePanel(*menu, "Exit Panel");

    GameObject* inGame = root->CreateChild("Overlay In Game Canvas");
    ui->AbilityHolder = inGame->CreateChild("Ability Holder");
    ui->ThrowingButton = MakePanel(*inGame, "Throwing Button");
    ui->ThrowingButton->AddComponent<Platform::Button>();
    GameObject* continuePanel = MakePanel(*inGame, "Game End Panel Header");
    ui->gameOverUIWaitTimer = continuePanel->AddComponent<GameOverUIWaitTimer>();

    GameObject* header = inGame->CreateChild("In Game Menu Header");
    auto* headerController = header->AddComponent<InGameHeaderUIController>();
    headerController->pauseButton = MakeButton(*header, "Pause Button");
    headerController->pauseButton->gameObject()->SetActive(false);

    ui->PausePanel = MakePanel(*inGame, "Pause Panel");

    GameObject* status = MakePanel(*inGame, "Level Status Panel");
    ui->LevelStatusUIPanel = status;
    auto* statusController = status->AddComponent<LevelStatusUIController>();
    statusController->levelComplete_Panel = status->CreateChild("Level Complete Panel");
    statusController->levelFailed_Panel = status->CreateChild("Level Failed Panel");
    statusController->status = MakeText(*status, "Status");
    statusController->currentLevel = MakeText(*status, "Current Level");
    statusController->nextLevel = MakeText(*status, "Next Level");
    statusController->gameOverHomeButton = MakeButton(*status, "Home Button");
    statusController->gameOverReplyButton = MakeButton(*status, "Replay Button");

    root->SetActive(true);
    scene.playButton = ui->playButton;
}

}  // namespace

GameScene BuildGameScene() {
    Platform::World& world = Platform::World::Current();
    GameScene scene;

    world.CreateGameObject("Analytics Manager")->AddComponent<AnalyticsManager>();

    GameObject* manager = world.CreateGameObject("Game Manager");
    scene.gameManager = manager->AddComponent<GameManager>();
    manager->AddComponent<GameSession>();

    BuildInterface(world, scene);

    world.CreateGameObject("Input Manager")->AddComponent<InputManager>();
    world.CreateGameObject("Spawn Manager")->AddComponent<SpawnManager_V2>();
    scene.player = world.Instantiate(PlayerTemplate());
    // The camera starts in the menu's opening pose, in front of the runner
    // looking back at it.
    GameObject* camera = world.CreateGameObject("Main Camera");
    camera->transform()->SetPosition(Platform::Vector3(1.2f, 1.5f, 4.8f));
    camera->transform()->SetEulerAngles(Platform::Vector3(7.5f, -170.0f, 0.0f));
    camera->AddComponent<Platform::Camera>();
    camera->AddComponent<CameraController>();
    Platform::RenderScene::Of(world).settings = EnvironmentLook(Environment::General);
    world.CreateGameObject("Game Data Manager")->AddComponent<GameDataManager>();
    world.CreateGameObject("Rater")->AddComponent<RaterController>();
    return scene;
}

}  // namespace Vellicor::Scenes
