#include "scenes/GameScene.h"

#include <string>

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/GameDataManager.h"
#include "runner/CameraController.h"
#include "runner/InputManager.h"
#include "runner/PlayerMovementController.h"
#include "scenes/EnvironmentLook.h"
#include "scenes/PlayerTemplate.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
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
UIManager* BuildInterface(Platform::World& world, GameScene& scene) {
    GameObject* root = world.CreateGameObject("UI Manager");
    root->SetActive(false);  // the references are set before the managers wake
    auto* ui = root->AddComponent<UIManager>();

    GameObject* menu = root->CreateChild("Overlay Menu Canvas");
    GameObject* home = menu->CreateChild("Home Stuff");
    // Its HomeUIController, once the home panel is built, starts the world behind
    // the menu when switched on, and stops it when switched off (each 1 below a 0):
    // GameManager::instance->globalSpeedFactor = 1.0f;
    // PlayerAnimationController::instance->SetAnimationSpeed(1.0f);
    // AIAnimationController::instance->SetAnimationSpeed(1.0f);
    // A missing animator is caught and logged.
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
    // Its PauseUIController, once the pause panel is built, binds its resume
    // button to PauseUIController::ResumeGame(), which resumes and hides the panel:
    // GameManager::instance->isPaused = false;
    // UIManager::instance->PausePanel->SetActive(false);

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
    return ui;
}

// Effects seldom overlap more than a few at once (coins in a row, a click).
constexpr int kEffectSources = 6;

Platform::AudioSource* MakeSource(GameObject& parent, const char* name,
                                  Platform::AudioMixerGroup& group) {
    auto* source = parent.CreateChild(name)->AddComponent<Platform::AudioSource>();
    source->SetOutputAudioMixerGroup(&group);
    return source;
}

// The sound manager with its mixer (effects and music under the master), the
// effect pool, the two looping music tracks and the clips.
void BuildAudio(Platform::World& world) {
    GameObject* root = world.CreateGameObject("Audio Manager");
    auto* audio = root->AddComponent<AudioManager>();

    Platform::AudioMixer& mixer = Platform::AudioSystem::Of(world).CreateMixer("Master Mixer");
    Platform::AudioMixerGroup& sfx = mixer.AddGroup("SFX");
    Platform::AudioMixerGroup& music = mixer.AddGroup("Music");
    mixer.ExposeVolume("sfxVolume", sfx);
    mixer.ExposeVolume("musicVolume", music);
    audio->masterMixer = &mixer;

    for (int i = 0; i < kEffectSources; ++i) {
        const std::string name = "Effect Source " + std::to_string(i + 1);
        audio->audioSources.push_back(MakeSource(*root, name.c_str(), sfx));
    }
    audio->bgMainMenuMusic = MakeSource(*root, "Main Menu Music", music);
    audio->bgMainMenuMusic->SetClip(Platform::AudioClip::Load("Audio/bgMainMenuMusic"));
    audio->bgMainMenuMusic->SetLoop(true);
    audio->bgGamePlayMusic = MakeSource(*root, "Game Play Music", music);
    audio->bgGamePlayMusic->SetClip(Platform::AudioClip::Load("Audio/bgGamePlayMusic"));
    audio->bgGamePlayMusic->SetLoop(true);

    audio->buttonClick = Platform::AudioClip::Load("Audio/buttonClick");
    audio->coinCollect = Platform::AudioClip::Load("Audio/coinCollect");
    audio->levelFailed = Platform::AudioClip::Load("Audio/levelFailed");
    audio->levelSuccessful = Platform::AudioClip::Load("Audio/levelSuccessful");
    audio->rewardCollection = Platform::AudioClip::Load("Audio/rewardCollection");
}

}  // namespace

GameScene BuildGameScene() {
    Platform::World& world = Platform::World::Current();
    GameScene scene;

    world.CreateGameObject("Analytics Manager")->AddComponent<AnalyticsManager>();

    GameObject* manager = world.CreateGameObject("Game Manager");
    scene.gameManager = manager->AddComponent<GameManager>();
    manager->AddComponent<GameSession>();

    UIManager* ui = BuildInterface(world, scene);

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
    // The in-run throw button throws the runner's paper roll.
    ui->ThrowingButton->GetComponent<Platform::Button>()->onClick.Add(
        scene.player->GetComponent<PlayerMovementController>(), &PlayerMovementController::Throw);
    world.CreateGameObject("Game Data Manager")->AddComponent<GameDataManager>();
    world.CreateGameObject("Rater")->AddComponent<RaterController>();
    BuildAudio(world);
    return scene;
}

}  // namespace Vellicor::Scenes
