/*
 * Moves the saved level forward and arranges a single press of the play button. Both
 * IncrementToNextLevel overloads change the record inside GameDataManager through AdvanceLevel,
 * then add their own fields and save only if it succeeded. OnSceneLoad registers AutoPlay, which
 * takes itself off the event again when it runs.
 */
#include "progress/Levels.h"

#include "flow/ReferenceManager.h"
#include "platform/app/SceneManager.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "progress/GameDataManager.h"
#include "track/SpawnManager_V2.h"

namespace Vellicor {

namespace {

// One key for the handler, so that it is registered once however often it is added.
const Platform::EventKey kAutoPlay = Platform::EventKey::Of<Levels>(nullptr, &Levels::AutoPlay);

}  // namespace

void Levels::Awake() {
    if (instance == nullptr) {
        instance = this;
    } else if (instance != this) {
        gameObject()->world()->Destroy(gameObject());
    }
}

void Levels::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

bool Levels::AdvanceLevel(LevelData& level) const {
    if (!sequence || sequence->levelInterestFactor.empty()) {
        Platform::Log::Error("Levels: no level interest factors; the level stays at ",
                             level.currentLevel);
        return false;
    }
    // 1. and 2.
    ++level.currentLevel;
    // Counted after the increment, so the number belongs to the new level and not to the one just
    // finished.
    level.numberOfChunks = ChunksOfLevel(sequence->levelInterestFactor, level.currentLevel);
    return true;
}

void Levels::IncrementToNextLevel(Zones zone) {
    GameDataManager* data = GameDataManager::instance;
    if (data == nullptr)
        return;
    LevelData& level = data->gameData.levelData;
    if (!AdvanceLevel(level))
        return;
    // 3. and 4.
    level.lastZone = zone;
    data->SaveGameData();
}

LevelData Levels::IncrementToNextLevel() {
    GameDataManager* data = GameDataManager::instance;
    // Without a data manager the caller gets a default record, level 0 with 6 chunks, and nothing
    // is saved.
    if (data == nullptr)
        return {};
    LevelData& level = data->gameData.levelData;
    if (!AdvanceLevel(level))
        return level;
    // Has to run before nextEnvironmen is overwritten below. Without a spawn manager that field
    // stays, and both then hold the same environment.
    level.lastEnvironment = level.nextEnvironmen;
    if (SpawnManager_V2::instance != nullptr)
        level.nextEnvironmen = SpawnManager_V2::instance->GetEnvironment(level.currentLevel);
    level.triggerTutorial = false;
    data->SaveGameData();
    return level;
}

void Levels::OnSceneLoad() {
    Platform::Event<const Platform::Scene&, Platform::LoadSceneMode>& loaded =
        Platform::SceneManager::Of(*gameObject()->world()).sceneLoaded;
    loaded.Remove(kAutoPlay);
    loaded.Add(kAutoPlay, &Levels::AutoPlay);
}

void Levels::AutoPlay(const Platform::Scene&, Platform::LoadSceneMode) {
    // Removed before the press, so a scene load started by the click does not run this handler
    // again.
    Platform::SceneManager::Of(Platform::World::Current()).sceneLoaded.Remove(kAutoPlay);
    if (ReferenceManager::instance != nullptr && ReferenceManager::instance->playButton != nullptr)
        ReferenceManager::instance->playButton->onClick.Invoke();
}

}  // namespace Vellicor
