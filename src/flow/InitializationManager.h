#pragma once

#include "platform/core/Component.h"

namespace Platform {
class GameObject;
class Image;
}  // namespace Platform

namespace Vellicor {

/*
 * The start-up activator, created by the scene's loader. The manager objects
 * of the game scene wait switched off; its routine switches them on in seven
 * groups in a fixed order, so that their creation steps run in that order and
 * every one of them before any of their start steps. Meanwhile it fills the
 * second half of the splash's loading bar, waits for the object pool and the
 * track's starting area, gives the runner the confetti and the glass door,
 * and half a second later removes the splash, so the menu never shows over an
 * empty track. `isDone` (every object switched on) is never cleared.
 *
 * The references are scene data; `player` and `ai` are the runner and the
 * boss that the loader created.
 */
class InitializationManager : public Platform::Component {
  public:
    Platform::GameObject* networkManager = nullptr;
    Platform::GameObject* adSdkManager = nullptr;
    Platform::GameObject* adController = nullptr;
    Platform::GameObject* analyticsManager = nullptr;
    Platform::GameObject* purchaseManager = nullptr;
    Platform::GameObject* gameManager = nullptr;
    Platform::GameObject* audioManager = nullptr;
    Platform::GameObject* referenceManager = nullptr;
    Platform::GameObject* uiManager = nullptr;
    Platform::GameObject* levels = nullptr;
    Platform::GameObject* inputManager = nullptr;
    Platform::GameObject* spawnManager = nullptr;
    Platform::GameObject* player = nullptr;
    Platform::GameObject* ai = nullptr;
    Platform::GameObject* gameDataManager = nullptr;
    Platform::GameObject* settingsManager = nullptr;
    Platform::GameObject* scoreManager = nullptr;
    Platform::GameObject* rewardManager = nullptr;
    Platform::GameObject* levelGiftController = nullptr;
    Platform::GameObject* wordManager = nullptr;
    Platform::GameObject* achievementManager = nullptr;
    Platform::GameObject* missionManager = nullptr;
    Platform::GameObject* dailySpinManager = nullptr;
    Platform::GameObject* upgradeManager = nullptr;
    Platform::GameObject* shopManager = nullptr;
    Platform::GameObject* gamePauseManager = nullptr;
    Platform::GameObject* rater = nullptr;
    Platform::GameObject* poolManager = nullptr;
    Platform::GameObject* chunkSpawnmanager = nullptr;
    Platform::GameObject* ShowcaseManager = nullptr;
    // Held by the scene but never switched on.
    Platform::GameObject* adsManager = nullptr;
    Platform::GameObject* secondAnalyticsManager = nullptr;
    bool isDone = false;

    // A wait for the track that lasts this long leaves one warning in the log.
    static constexpr float kSlowWaitSeconds = 10.0f;

    void Awake() override;

    void TriggerAutoFontCaching();

  private:
    Platform::Routine StartupRoutine();
    // Frame by frame until `ready` holds.
    Platform::Routine WaitForTrack(bool (*ready)(), const char* what);
    void SwitchOnManagers();
    void SwitchOn(Platform::GameObject* object, const char* reference);
    void BindOpeningStageEffects();
    void FillLoadingBar(float amount);

    Platform::Image* loadingBar_ = nullptr;
};

}  // namespace Vellicor
