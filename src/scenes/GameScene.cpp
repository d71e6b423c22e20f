#include "scenes/GameScene.h"

#include <string>

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "progress/GameDataManager.h"
#include "runner/AnimationHelper.h"
#include "runner/CameraController.h"
#include "runner/InputManager.h"
#include "runner/PlayerMovementController.h"
#include "scenes/BossTemplate.h"
#include "scenes/ModelParts.h"
#include "scenes/GameInterface.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/TrackAssets.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/RaterController.h"
#include "track/PatternManager.h"
#include "track/PoolManager.h"
#include "track/SpawnManager_V2.h"
#include "ui/shell/UIManager.h"

namespace Vellicor::Scenes {

namespace {

using Platform::GameObject;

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

// The object pool and the pattern converters, set up from the track's content
// before they wake. The pool fills when the track first asks for it.
void BuildTrackManagers(Platform::World& world) {
    const TrackAssets& track = TrackAssets::Game();

    GameObject* pool = world.CreateGameObject("Pool Manager");
    pool->SetActive(false);
    auto* poolManager = pool->AddComponent<PoolManager>();
    poolManager->poolDictionary = track.content.poolDictionary;
    poolManager->templates = &track.templates;
    poolManager->_material = ModelParts::ObstacleMaterial();
    pool->SetActive(true);

    GameObject* patterns = world.CreateGameObject("Pattern Manager");
    patterns->SetActive(false);
    patterns->AddComponent<PatternManager>()->collection = track.content.patternCollection;
    patterns->SetActive(true);
}

}  // namespace

GameScene BuildGameScene() {
    Platform::World& world = Platform::World::Current();
    GameScene scene;

    world.CreateGameObject("Analytics Manager")->AddComponent<AnalyticsManager>();

    GameObject* manager = world.CreateGameObject("Game Manager");
    scene.gameManager = manager->AddComponent<GameManager>();
    manager->AddComponent<GameSession>();

    UIManager* ui = BuildInterface(world);
    scene.playButton = ui->playButton;

    world.CreateGameObject("Input Manager")->AddComponent<InputManager>();
    world.CreateGameObject("Spawn Manager")->AddComponent<SpawnManager_V2>();
    BuildTrackManagers(world);
    scene.player = world.Instantiate(PlayerTemplate());
    scene.boss = world.Instantiate(BossTemplate());
    Platform::Animator* door = BuildGlassDoor(world);
    GiveGlassDoor(scene.player, door);
    GiveGlassDoor(scene.boss, door);
    // The in-run throw button throws the runner's paper roll.
    ui->ThrowingButton->GetComponent<Platform::Button>()->onClick.Add(
        scene.player->GetComponent<PlayerMovementController>(), &PlayerMovementController::Throw);
    world.CreateGameObject("Main Camera")->AddComponent<CameraController>();
    world.CreateGameObject("Game Data Manager")->AddComponent<GameDataManager>();
    world.CreateGameObject("Rater")->AddComponent<RaterController>();
    BuildAudio(world);
    return scene;
}

}  // namespace Vellicor::Scenes
