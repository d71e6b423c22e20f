#include "flow/InitializationManager.h"

#include "track/ChunkSpawnManager_V3.h"

#include "flow/GamePauseManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "runner/AnimationHelper.h"
#include "runner/PlayerStatsManager.h"
#include "services/AnalyticsManager.h"
#include "services/PurchaseManager.h"
#include "track/PoolManager.h"
#include "track/SpawnManager_V2.h"
#include "ui/shell/ForAutoFontCaching.h"
#include "ui/shell/SplashController.h"

namespace Vellicor {

namespace {

using Platform::GameObject;

bool PoolIsReady() {
    return PoolManager::instance != nullptr && PoolManager::instance->isPoolReady;
}

bool StartingAreaIsSet() {
    return SpawnManager_V2::instance != nullptr && SpawnManager_V2::instance->isStartingAreaSet;
}

}  // namespace

void InitializationManager::Awake() {
    AnalyticsManager::LogEvent("___Analytics_Initialized___");
    StartCoroutine(StartupRoutine());
}

Platform::Routine InitializationManager::StartupRoutine() {
    // The bar belongs to the splash scene; without it the fill steps do nothing.
    if (GameObject* bar = GameObject::Find("Loading Bar"))
        loadingBar_ = bar->GetComponent<Platform::Image>();
    FillLoadingBar(0.1f);
    co_await Platform::NextFrame();

    SwitchOnManagers();
    co_await Platform::NextFrame();

    TriggerAutoFontCaching();
    co_await WaitForTrack(&PoolIsReady, "the object pool to be filled");
    FillLoadingBar(0.05f);

    co_await WaitForTrack(&StartingAreaIsSet, "the track's starting area");
    FillLoadingBar(0.05f);
    BindOpeningStageEffects();
    FillLoadingBar(0.05f);
    co_await Platform::Seconds(0.5f);

    if (auto* splash = Platform::FindObjectOfType<SplashController>()) {
        Platform::Destroy(splash->gameObject());
    } else {
        Platform::Log::Error("Splash Controller Not Found");
    }
    co_await Platform::NextFrame();
}

// A track that never stands would otherwise leave the splash up without a
// word: a wait that lasts leaves one warning, and goes on.
Platform::Routine InitializationManager::WaitForTrack(bool (*ready)(), const char* what) {
    const double since = Platform::Time::timeAsDouble();
    bool warned = false;
    while (!ready()) {
        if (!warned && Platform::Time::timeAsDouble() - since >= kSlowWaitSeconds) {
            warned = true;
            Platform::Log::Warning("Start-up still waiting for ", what, " after ", kSlowWaitSeconds,
                                   " s");
        }
        co_await Platform::NextFrame();
    }
}

// The activation table. Each switch runs the object's creation and enable
// steps at once, so the groups' order is the order of the creation steps.
void InitializationManager::SwitchOnManagers() {
    // 1: connectivity, ads and analytics.
    SwitchOn(networkManager, "networkManager");
    SwitchOn(adController, "adController");
    SwitchOn(adSdkManager, "adSdkManager");
    SwitchOn(analyticsManager, "analyticsManager");
    FillLoadingBar(0.05f);

    // 2: the run controller, the reference holder and the interface.
    SwitchOn(gameManager, "gameManager");
    SwitchOn(referenceManager, "referenceManager");
    SwitchOn(uiManager, "uiManager");
    FillLoadingBar(0.05f);

    // 3: levels, input, the track facade, the runner, the boss and the save.
    SwitchOn(levels, "levels");
    SwitchOn(inputManager, "inputManager");
    SwitchOn(spawnManager, "spawnManager");
    SwitchOn(player, "player");
    SwitchOn(ai, "ai");
    SwitchOn(gameDataManager, "gameDataManager");
    FillLoadingBar(0.05f);

    // 4: purchases, sound, settings, score and the daily rewards.
    SwitchOn(purchaseManager, "purchaseManager");
    if (PurchaseManager::instance != nullptr)
        (void)PurchaseManager::instance->IsInitialized();  // the answer changes nothing
    SwitchOn(audioManager, "audioManager");
    // Settings: its controller (SettingsUIController) wakes with the panel that
    // the UI manager makes, and the saved haptic switch is applied as the save
    // is read, so there is nothing of it to switch on here.
    SwitchOn(scoreManager, "scoreManager");
    SwitchOn(rewardManager, "rewardManager");
    FillLoadingBar(0.025f);

    // 5: the progression managers.
    SwitchOn(levelGiftController, "levelGiftController");
    SwitchOn(wordManager, "wordManager");
    SwitchOn(dailySpinManager, "dailySpinManager");
    SwitchOn(achievementManager, "achievementManager");
    SwitchOn(missionManager, "missionManager");
    SwitchOn(upgradeManager, "upgradeManager");
    SwitchOn(shopManager, "shopManager");
    FillLoadingBar(0.025f);

    // 6: the rate prompt. The pause manager has no behaviour: it is looked up,
    // which finds nothing while it stays switched off, and never switched on.
    Platform::FindObjectOfType<GamePauseManager>();
    SwitchOn(rater, "rater");
    FillLoadingBar(0.025f);

    // 7: the pool, the older chunk spawner that keeps the starting area, the showcase.
    SwitchOn(poolManager, "poolManager");
    SwitchOn(chunkSpawnmanager, "chunkSpawnmanager");
    if (ChunkSpawnManager_V3::instance != nullptr)
        ChunkSpawnManager_V3::instance->initialBackground =
            Platform::GameObject::FindWithTag("InitialStage");
    SwitchOn(ShowcaseManager, "ShowcaseManager");
    isDone = true;
    FillLoadingBar(0.025f);
}

void InitializationManager::SwitchOn(GameObject* object, const char* reference) {
    if (object == nullptr) {
        Platform::Log::Error("Start-up: the scene sets no object for ", reference);
        return;
    }
    object->SetActive(true);
}

void InitializationManager::TriggerAutoFontCaching() {
    if (auto* caching = Platform::FindObjectOfType<ForAutoFontCaching>())
        caching->AutoFontCache();
}

// The celebration's confetti and the opening stage's glass door, which the
// runner's drama opens.
void InitializationManager::BindOpeningStageEffects() {
    GameObject* confetti = GameObject::Find("Confetti 1");
    if (confetti != nullptr && PlayerStatsManager::instance != nullptr) {
        PlayerStatsManager::instance->celebrationParticle =
            confetti->GetComponent<Platform::ParticleSystem>();
    } else {
        Platform::Log::Error("Start-up: no \"Confetti 1\" or no runner for the celebration");
    }
    auto* receiver =
        player != nullptr ? player->GetComponentInChildren<AnimationHelper>() : nullptr;
    GameObject* door = GameObject::FindWithTag("GlassDoor");
    if (receiver != nullptr && door != nullptr) {
        receiver->glassdoorAnimator = door->GetComponentInChildren<Platform::Animator>();
    } else {
        Platform::Log::Error("Start-up: no runner model or no \"GlassDoor\" for the opening stage");
    }
}

void InitializationManager::FillLoadingBar(float amount) {
    if (loadingBar_ != nullptr)
        loadingBar_->SetFillAmount(loadingBar_->fillAmount() + amount);
}

}  // namespace Vellicor
