#include "scenes/GameScene.h"

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/GameDataManager.h"
#include "runner/AnimationHelper.h"
#include "runner/CameraController.h"
#include "runner/InputManager.h"
#include "scenes/BossTemplate.h"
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

// The opening scene's glass door, which the runner's drama opens for the
// boss's walk-in. Its animator waits switched off until the drama starts it.
Platform::Animator* BuildGlassDoor(Platform::World& world) {
    GameObject* door = world.CreateGameObject("Glass Door");
    door->SetTag("GlassDoor");
    door->transform()->SetPosition(Platform::Vector3(0.5f, 0.0f, -7.0f));
    auto* glass = door->AddComponent<Platform::MeshRenderer>();
    glass->center = Platform::Vector3(0.0f, 1.25f, 0.0f);
    glass->size = Platform::Vector3(2.0f, 2.5f, 0.05f);
    glass->SetSharedMaterial(
        Platform::Material::Shared("Glass", Platform::Color(0.75f, 0.88f, 0.95f, 0.35f), true));
    auto* animator = door->AddComponent<Platform::Animator>();
    animator->SetController("Glass Door");
    animator->SetEnabled(false);
    return animator;
}

// Until the start-up sequence hands the glass door to the models' event
// receivers, the scene does.
void GiveGlassDoor(GameObject* character, Platform::Animator* door) {
    if (auto* helper = character->GetComponentInChildren<AnimationHelper>())
        helper->glassdoorAnimator = door;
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
    scene.boss = world.Instantiate(BossTemplate());
    Platform::Animator* door = BuildGlassDoor(world);
    GiveGlassDoor(scene.player, door);
    GiveGlassDoor(scene.boss, door);
    world.CreateGameObject("Main Camera")->AddComponent<CameraController>();
    world.CreateGameObject("Game Data Manager")->AddComponent<GameDataManager>();
    world.CreateGameObject("Rater")->AddComponent<RaterController>();
    return scene;
}

}  // namespace Vellicor::Scenes
