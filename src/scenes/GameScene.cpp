#include "scenes/GameScene.h"

#include <string>

#include <memory>
#include <vector>

#include "flow/DramaStage.h"
#include "flow/GameManager.h"
#include "flow/GamePauseManager.h"
#include "flow/GameSession.h"
#include "flow/InitializationManager.h"
#include "flow/MainSceneObjectsLoader.h"
#include "flow/ReferenceManager.h"
#include "flow/ScoreManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/AdMediationManager.h"
#include "platform/ui/Button.h"
#include "progress/GameDataManager.h"
#include "progress/LevelProgressionStatus.h"
#include "progress/Levels.h"
#include "progress/AchievementManager.h"
#include "progress/MissionManager.h"
#include "progress/UpgradeManager.h"
#include "runner/AIMovementController.h"
#include "runner/CameraController.h"
#include "runner/InputManager.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "runner/WorldCurver.h"
#include "scenes/BossTemplate.h"
#include "scenes/EnvironmentLookFollower.h"
#include "scenes/FontCaching.h"
#include "scenes/GameInterface.h"
#include "scenes/ModelParts.h"
#include "scenes/PanelTemplates.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/ShowcaseStage.h"
#include "scenes/TrackAssets.h"
#include "progress/DailySpinManager.h"
#include "progress/LevelGiftController.h"
#include "progress/RewardManager.h"
#include "progress/ShopManager.h"
#include "progress/WordManager.h"
#include "scenes/ServiceOverlays.h"
#include "services/AdController.h"
#include "services/AdsManager.h"
#include "services/AmazonPlugins.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/NetworkManager.h"
#include "services/PurchaseManager.h"
#include "services/RaterController.h"
#include "services/Vibration.h"
#include "track/ChunkSpawnManager_V3.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawnMapper.h"
#include "track/ChunkSpawnProgressTracker.h"
#include "track/ChunkSpawner.h"
#include "track/EnvironmentSelector.h"
#include "track/PatternManager.h"
#include "track/PoolManager.h"
#include "track/SpawnManager_V2.h"
#include "track/SpawnManager_V4.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/UIManager.h"

namespace Vellicor::Scenes {

namespace {

using Platform::GameObject;

// A manager's object waits switched off until the start-up's activator
// switches it on in its group.
GameObject* MakeDormant(Platform::World& world, const char* name) {
    GameObject* object = world.CreateGameObject(name);
    object->SetActive(false);
    return object;
}

// The reference holder; the interface's templates give it their buttons and
// panels as the UI manager creates them.
GameObject* BuildReferenceManager(Platform::World& world) {
    GameObject* object = MakeDormant(world, "Reference Manager");
    object->AddComponent<ReferenceManager>()->throwable = &ThrowableTemplate();
    return object;
}

// The ad policy and the ad-mediation service's own object, whose ready
// notification starts the policy. The units are placeholders, which only the
// local stand-in takes: a build that ships sets its own.
void BuildAds(Platform::World& world, GameObject*& controller, GameObject*& service) {
    controller = MakeDormant(world, "Ad Controller");
    auto* ads = controller->AddComponent<AdController>();
    ads->AndroidBannerID = "placeholder-banner-unit";
    ads->AndroidInterstitialID = "placeholder-interstitial-unit";
    ads->AndroidVideoID = "placeholder-rewarded-unit";
    ads->AndroidBannerID_Test = "placeholder-test-banner-unit";
    ads->AndroidInterstitialID_Test = "placeholder-test-interstitial-unit";
    ads->AndroidVideoID_Test = "placeholder-test-rewarded-unit";
    service = MakeDormant(world, "Ad Mediation Manager");
    // The policy in charge when the service answers: a later copy of the
    // controller takes its own object away, and must not be called then.
    service->AddComponent<Platform::AdMediationManager>()->onInitialized.Add([] {
        if (AdController* policy = AdController::Instance())
            policy->StartInitializeAd();
    });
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
GameObject* BuildAudio(Platform::World& world) {
    GameObject* root = MakeDormant(world, "Audio Manager");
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
    audio->bgMainMenuMusic->SetClip(Platform::AudioClip::Load(SoundClips::kMenuMusic));
    audio->bgMainMenuMusic->SetLoop(true);
    audio->bgGamePlayMusic = MakeSource(*root, "Game Play Music", music);
    audio->bgGamePlayMusic->SetClip(Platform::AudioClip::Load(SoundClips::kGamePlayMusic));
    audio->bgGamePlayMusic->SetLoop(true);

    audio->buttonClick = Platform::AudioClip::Load(SoundClips::kButtonClick);
    audio->coinCollect = Platform::AudioClip::Load(SoundClips::kCoinCollect);
    audio->levelFailed = Platform::AudioClip::Load(SoundClips::kLevelFailed);
    audio->levelSuccessful = Platform::AudioClip::Load(SoundClips::kLevelSuccessful);
    audio->rewardCollection = Platform::AudioClip::Load(SoundClips::kRewardCollection);
    return root;
}

// The one camera the renderer draws from, with the run camera's scene values,
// and the world curve that its shaders read.
void BuildCamera(Platform::World& world) {
    GameObject* object = world.CreateGameObject("Main Camera");
    auto* lens = object->AddComponent<Platform::Camera>();
    lens->fieldOfView = 60.0f;
    lens->nearClipPlane = 0.3f;
    lens->farClipPlane = 1000.0f;
    // The showcase's stage is the showcase camera's alone.
    lens->cullingMask = ~(1 << ShowcaseLayer());
    auto* camera = object->AddComponent<CameraController>();
    // Behind and above the runner; at the running pitch the view's centre meets
    // the floor a few units ahead of it.
    camera->offset = Platform::Vector3(0.0f, 3.5f, -8.0f);
    camera->_material = ModelParts::ObstacleMaterial();
    camera->_materialTransparent = Platform::Material::Shared(
        "_Material Transparent", Platform::Color(1.0f, 1.0f, 1.0f, 0.35f), true);
    // The menu's opening pose, until the menu sets it itself.
    object->transform()->SetPositionAndRotation(
        camera->beginningPosition, Platform::Quaternion::Euler(camera->beginningRotation));

    world.CreateGameObject("World Curver")->AddComponent<WorldCurver>();
}

// The opening stage, where the menu's drama plays, with its glass door that
// the runner's drama opens for the boss's walk-in. The door's animator waits
// switched off until the drama starts it.
void BuildInitialStage(GameObject& stage) {
    stage.SetTag("InitialStage");
    GameObject* door = stage.CreateChild("Glass Door");
    door->SetTag("GlassDoor");
    door->transform()->SetLocalPosition(Platform::Vector3(0.5f, 0.0f, -7.0f));
    auto* glass = door->AddComponent<Platform::MeshRenderer>();
    glass->center = Platform::Vector3(0.0f, 1.25f, 0.0f);
    glass->size = Platform::Vector3(2.0f, 2.5f, 0.05f);
    glass->SetSharedMaterial(
        Platform::Material::Shared("Glass", Platform::Color(0.75f, 0.88f, 0.95f, 0.35f), true));
    auto* animator = door->AddComponent<Platform::Animator>();
    animator->SetController("Glass Door");
    animator->SetEnabled(false);
    stage.AddComponent<DramaStage>()->glassDoorAnimator = animator;
}

// The level end's confetti, which the start-up hands the runner; it plays only
// when the celebration starts it.
void BuildConfetti(Platform::World& world) {
    auto* confetti = world.CreateGameObject("Confetti 1")->AddComponent<Platform::ParticleSystem>();
    confetti->playOnAwake = false;
    confetti->loop = true;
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
GameObject* BuildSpawnManagers(Platform::World& world) {
    const TrackAssets& track = TrackAssets::Game();
    GameObject* spawn = MakeDormant(world, "Spawn Manager");
    spawn->AddComponent<SpawnManager_V2>();
    spawn->AddComponent<SpawnManager_V4>();
    spawn->AddComponent<ChunkSpawnManager_V4>()->sequence = track.content.levelInterestSequence;
    spawn->AddComponent<ChunkSpawnMapper>()->chunkSets = ChunkSets(track);
    spawn->AddComponent<ChunkSpawner>();
    spawn->AddComponent<ChunkSpawnProgressTracker>();
    if (!EnvironmentSelector::lTEP)
        EnvironmentSelector::lTEP = track.content.ltep;
    return spawn;
}

// The older chunk generator, which keeps the run's starting area.
GameObject* BuildOlderChunkSpawner(Platform::World& world) {
    GameObject* older = MakeDormant(world, "Chunk Spawn Manager");
    older->AddComponent<ChunkSpawnManager_V3>()->chunkSets = ChunkSets(TrackAssets::Game());
    return older;
}

// The object pool with the pattern converters beside it, set up from the
// track's content. The pool fills when the track first asks for it.
GameObject* BuildTrackManagers(Platform::World& world) {
    const TrackAssets& track = TrackAssets::Game();
    GameObject* pool = MakeDormant(world, "Pool Manager");
    auto* poolManager = pool->AddComponent<PoolManager>();
    poolManager->poolDictionary = track.content.poolDictionary;
    poolManager->templates = &track.templates;
    poolManager->_material = ModelParts::ObstacleMaterial();
    pool->AddComponent<PatternManager>()->collection = track.content.patternCollection;
    return pool;
}

// The level list and the in-run level progress, which drives the bar under
// the run's header (the bar's template hands its parts over).
// The wheel's two easings: both start fast and settle on the slot, one
// sooner than the other.
GameObject* BuildDailySpinManager(Platform::World& world) {
    GameObject* object = MakeDormant(world, "Daily Spin Manager");
    auto* spins = object->AddComponent<DailySpinManager>();
    spins->animationCurves = {
        {{{0.0f, 0.0f}, {0.3f, 0.55f}, {0.6f, 0.86f}, {0.8f, 0.97f}, {1.0f, 1.0f}}},
        {{{0.0f, 0.0f}, {0.2f, 0.3f}, {0.5f, 0.75f}, {0.75f, 0.94f}, {1.0f, 1.0f}}},
    };
    return object;
}

GameObject* BuildLevels(Platform::World& world) {
    GameObject* levels = MakeDormant(world, "Levels");
    levels->AddComponent<Levels>()->sequence = TrackAssets::Game().content.levelInterestSequence;
    levels->AddComponent<LevelProgressionStatus>();
    return levels;
}

// The scene objects that the activator switches on, as the scene data gives them.
struct ManagerObjects {
    GameObject* networkManager = nullptr;
    GameObject* adController = nullptr;
    GameObject* adSdkManager = nullptr;
    GameObject* analyticsManager = nullptr;
    GameObject* gameManager = nullptr;
    GameObject* referenceManager = nullptr;
    GameObject* uiManager = nullptr;
    GameObject* levels = nullptr;
    GameObject* inputManager = nullptr;
    GameObject* spawnManager = nullptr;
    GameObject* gameDataManager = nullptr;
    GameObject* purchaseManager = nullptr;
    GameObject* audioManager = nullptr;
    GameObject* scoreManager = nullptr;
    GameObject* achievementManager = nullptr;
    GameObject* missionManager = nullptr;
    GameObject* upgradeManager = nullptr;
    GameObject* shopManager = nullptr;
    GameObject* levelGiftController = nullptr;
    GameObject* rewardManager = nullptr;
    GameObject* wordManager = nullptr;
    GameObject* dailySpinManager = nullptr;
    GameObject* adsManager = nullptr;
    GameObject* gamePauseManager = nullptr;
    GameObject* rater = nullptr;
    GameObject* poolManager = nullptr;
    GameObject* chunkSpawnManager = nullptr;
    GameObject* showcaseManager = nullptr;
};

Platform::Template ActivatorTemplate(const ManagerObjects& objects) {
    return {"Initialization Manager", true, [objects](GameObject& root) {
                auto* activator = root.AddComponent<InitializationManager>();
                activator->networkManager = objects.networkManager;
                activator->adController = objects.adController;
                activator->adSdkManager = objects.adSdkManager;
                activator->analyticsManager = objects.analyticsManager;
                activator->gameManager = objects.gameManager;
                activator->referenceManager = objects.referenceManager;
                activator->uiManager = objects.uiManager;
                activator->levels = objects.levels;
                activator->inputManager = objects.inputManager;
                activator->spawnManager = objects.spawnManager;
                activator->gameDataManager = objects.gameDataManager;
                activator->purchaseManager = objects.purchaseManager;
                activator->audioManager = objects.audioManager;
                activator->scoreManager = objects.scoreManager;
                activator->achievementManager = objects.achievementManager;
                activator->missionManager = objects.missionManager;
                activator->upgradeManager = objects.upgradeManager;
                activator->shopManager = objects.shopManager;
                activator->levelGiftController = objects.levelGiftController;
                activator->rewardManager = objects.rewardManager;
                activator->wordManager = objects.wordManager;
                activator->dailySpinManager = objects.dailySpinManager;
                activator->adsManager = objects.adsManager;
                activator->gamePauseManager = objects.gamePauseManager;
                activator->rater = objects.rater;
                activator->poolManager = objects.poolManager;
                activator->chunkSpawnmanager = objects.chunkSpawnManager;
                activator->ShowcaseManager = objects.showcaseManager;
            }};
}

// The runner, stored switched off.
Platform::Template RunnerTemplate() {
    Platform::Template runner = PlayerTemplate();
    runner.active = false;
    return runner;
}

Platform::Template BossTemplateSwitchedOff() {
    Platform::Template boss = BossTemplate();
    boss.active = false;
    return boss;
}

}  // namespace

void BuildGameScene(Platform::World& world) {
    // The first object; it wakes last, once every reference below is set.
    GameObject* loaderObject = MakeDormant(world, "Main Scene Objects Loader");
    auto* loader = loaderObject->AddComponent<MainSceneObjectsLoader>();

    ManagerObjects objects;
    // The page a shipped build probes; the program's setting names another
    // (tests: a server on 127.0.0.1), and without one a stand-in answers.
    objects.networkManager = MakeDormant(world, "Network Manager");
    objects.networkManager->AddComponent<NetworkManager>()->probeAddress = "https://www.example.com/";
    BuildAds(world, objects.adController, objects.adSdkManager);
    // Earlier ad hooks that the scene keeps and nothing switches on.
    objects.adsManager = MakeDormant(world, "Ads Manager");
    objects.adsManager->AddComponent<AdsManager>();
    MakeDormant(world, "Amazon Plugins")->AddComponent<AmazonPlugins>();
    objects.analyticsManager = MakeDormant(world, "Analytics Manager");
    objects.analyticsManager->AddComponent<AnalyticsManager>();

    objects.gameManager = MakeDormant(world, "Game Manager");
    objects.gameManager->AddComponent<GameManager>();
    objects.gameManager->AddComponent<GameSession>();

    objects.referenceManager = BuildReferenceManager(world);
    objects.levels = BuildLevels(world);
    objects.uiManager = BuildInterface(world)->gameObject();

    objects.inputManager = MakeDormant(world, "Input Manager");
    objects.inputManager->AddComponent<InputManager>();
    objects.spawnManager = BuildSpawnManagers(world);
    objects.gameDataManager = MakeDormant(world, "Game Data Manager");
    objects.gameDataManager->AddComponent<GameDataManager>();
    objects.audioManager = BuildAudio(world);
    objects.scoreManager = MakeDormant(world, "Score Manager");
    objects.scoreManager->AddComponent<ScoreManager>();
    objects.purchaseManager = MakeDormant(world, "Purchase Manager");
    objects.purchaseManager->AddComponent<PurchaseManager>();
    objects.achievementManager = MakeDormant(world, "Achievement Manager");
    objects.achievementManager->AddComponent<AchievementManager>();
    objects.missionManager = MakeDormant(world, "Mission Manager");
    objects.missionManager->AddComponent<MissionManager>();
    objects.upgradeManager = MakeDormant(world, "Upgrade Manager");
    objects.upgradeManager->AddComponent<UpgradeManager>();
    objects.shopManager = MakeDormant(world, "Shop Manager");
    objects.shopManager->AddComponent<ShopManager>();
    objects.levelGiftController = MakeDormant(world, "Level Gift Controller");
    objects.levelGiftController->AddComponent<LevelGiftController>();
    objects.rewardManager = MakeDormant(world, "Reward Manager");
    objects.rewardManager->AddComponent<RewardManager>();
    objects.wordManager = MakeDormant(world, "Word Manager");
    objects.wordManager->AddComponent<WordManager>();
    objects.dailySpinManager = BuildDailySpinManager(world);
    objects.gamePauseManager = MakeDormant(world, "Game Pause Manager");
    objects.gamePauseManager->AddComponent<GamePauseManager>();
    objects.rater = MakeDormant(world, "Rater");
    objects.rater->AddComponent<RaterController>();
    objects.poolManager = BuildTrackManagers(world);
    objects.chunkSpawnManager = BuildOlderChunkSpawner(world);
    objects.showcaseManager = BuildShowcase(world);

    BuildServiceOverlays(world);
    BuildCamera(world);
    // The glyphs are made on the menu's canvas, far outside its view.
    BuildFontCaching(world, *world.Find("Overlay Menu Canvas"));
    world.CreateGameObject("Environment Look")->AddComponent<EnvironmentLookFollower>();
    BuildConfetti(world);
    // The haptics are a plain scene component, on from the start.
    world.CreateGameObject("Vibration")->AddComponent<Vibration>();

    loader->initializationManager = ActivatorTemplate(objects);
    loader->player = RunnerTemplate();
    loader->ai = BossTemplateSwitchedOff();
    loader->initialStage = InitialStageTemplate();
    loaderObject->SetActive(true);
}

Platform::Template InitialStageTemplate() {
    return {"Initial Stage", true, &BuildInitialStage};
}

GameScene FindGameScene() {
    GameScene scene;
    scene.gameManager = GameManager::instance;
    if (PlayerStatsManager::instance != nullptr)
        scene.player = PlayerStatsManager::instance->gameObject();
    if (AIMovementController::instance != nullptr)
        scene.boss = AIMovementController::instance->gameObject();
    if (UIManager::instance != nullptr)
        scene.playButton = UIManager::instance->playButton;
    return scene;
}

}  // namespace Vellicor::Scenes
