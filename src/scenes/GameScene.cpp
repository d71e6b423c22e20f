#include "scenes/GameScene.h"

#include <memory>
#include <string>
#include <vector>

#include "flow/DramaStage.h"
#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "flow/ReferenceManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/ui/Button.h"
#include "progress/GameDataManager.h"
#include "runner/AnimationHelper.h"
#include "runner/CameraController.h"
#include "runner/InputManager.h"
#include "runner/PlayerMovementController.h"
#include "scenes/BossTemplate.h"
#include "scenes/EnvironmentLook.h"
#include "scenes/GameInterface.h"
#include "scenes/ModelParts.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/TrackAssets.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/RaterController.h"
#include "services/Vibration.h"
#include "track/ChunkSpawnManager_V3.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawnMapper.h"
#include "track/ChunkSpawnProgressTracker.h"
#include "track/EnvironmentSelector.h"
#include "track/PatternManager.h"
#include "track/PoolManager.h"
#include "track/SpawnManager_V2.h"
#include "track/SpawnManager_V4.h"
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

// The opening stage with its glass door, which the runner's drama opens for
// the boss's walk-in. The door's animator waits switched off until the drama
// starts it.
GameObject* BuildOpeningStage(Platform::World& world) {
    GameObject* stage = world.CreateGameObject("Initial Stage");
    stage->SetTag("InitialStage");
    GameObject* door = stage->CreateChild("Glass Door");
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
    stage->AddComponent<DramaStage>()->glassDoorAnimator = animator;
    return stage;
}

// Until the start-up sequence hands the glass door to the models' event
// receivers, the scene does.
void GiveGlassDoor(GameObject* character, Platform::Animator* door) {
    if (auto* helper = character->GetComponentInChildren<AnimationHelper>())
        helper->glassdoorAnimator = door;
}

// The chunk sets of the content, in file-name order.
std::vector<std::shared_ptr<const ChunkSet>> ChunkSets(const TrackAssets& track) {
    std::vector<std::shared_ptr<const ChunkSet>> sets;
    for (const TrackContent::LoadedChunkSet& loaded : track.content.chunkSets)
        sets.push_back(loaded.chunkSet);
    return sets;
}

// The track's facades, the coordinator and its siblings on one object, set up
// from the track's content before they wake.
void BuildSpawnManagers(Platform::World& world) {
    const TrackAssets& track = TrackAssets::Game();
    GameObject* spawn = world.CreateGameObject("Spawn Manager");
    spawn->SetActive(false);
    spawn->AddComponent<SpawnManager_V2>();
    spawn->AddComponent<SpawnManager_V4>();
    spawn->AddComponent<ChunkSpawnManager_V4>()->sequence = track.content.levelInterestSequence;
    spawn->AddComponent<ChunkSpawnMapper>()->chunkSets = ChunkSets(track);
    spawn->AddComponent<ChunkSpawnProgressTracker>();
    if (!EnvironmentSelector::lTEP)
        EnvironmentSelector::lTEP = track.content.ltep;
    spawn->SetActive(true);
}

// The object pool, the older chunk generator and the pattern converters, set
// up from the track's content before they wake. The pool fills when the track
// first asks for it.
ChunkSpawnManager_V3* BuildTrackManagers(Platform::World& world) {
    const TrackAssets& track = TrackAssets::Game();

    GameObject* pool = world.CreateGameObject("Pool Manager");
    pool->SetActive(false);
    auto* poolManager = pool->AddComponent<PoolManager>();
    poolManager->poolDictionary = track.content.poolDictionary;
    poolManager->templates = &track.templates;
    poolManager->_material = ModelParts::ObstacleMaterial();
    pool->SetActive(true);

    GameObject* older = world.CreateGameObject("Chunk Spawn Manager");
    older->SetActive(false);
    auto* chunkSpawnManager = older->AddComponent<ChunkSpawnManager_V3>();
    chunkSpawnManager->chunkSets = ChunkSets(track);
    older->SetActive(true);

    GameObject* patterns = world.CreateGameObject("Pattern Manager");
    patterns->SetActive(false);
    patterns->AddComponent<PatternManager>()->collection = track.content.patternCollection;
    patterns->SetActive(true);
    return chunkSpawnManager;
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
    GameObject* references = world.CreateGameObject("Reference Manager");
    references->SetActive(false);
    references->AddComponent<ReferenceManager>()->playButton = ui->playButton;
    references->SetActive(true);

    world.CreateGameObject("Input Manager")->AddComponent<InputManager>();
    BuildSpawnManagers(world);
    ChunkSpawnManager_V3* chunkSpawnManager = BuildTrackManagers(world);
    scene.player = world.Instantiate(PlayerTemplate());
    scene.boss = world.Instantiate(BossTemplate());
    GameObject* stage = BuildOpeningStage(world);
    // Until the start-up sequence hands the starting area over, the scene does.
    chunkSpawnManager->initialBackground = stage;
    Platform::Animator* door = DramaStage::instance->glassDoorAnimator;
    GiveGlassDoor(scene.player, door);
    GiveGlassDoor(scene.boss, door);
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
    world.CreateGameObject("Vibration")->AddComponent<Vibration>();
    return scene;
}

}  // namespace Vellicor::Scenes
