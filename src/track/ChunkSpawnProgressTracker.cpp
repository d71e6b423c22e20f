#include "track/ChunkSpawnProgressTracker.h"

#include "platform/core/Log.h"
#include "progress/GameDataManager.h"
#include "track/EnvironmentSelector.h"
#include "track/LevelMap.h"
#include "track/SpawnManager_V4.h"

namespace Vellicor {

void ChunkSpawnProgressTracker::ResetSpawnProgressTracker() {
    isTrackingProgress = false;
    segmentChanged = false;
    lastMappedLevel = -1;
    generatedMapCount = 0;
    currentPlayerZ = -1;
    StopAllCoroutines();
}

void ChunkSpawnProgressTracker::SetupInitialLevelMapValues(
    LevelMap& levelMap, const std::vector<int>& levelInterestFactor) {
    if (lastMappedLevel == -1) {
        if (GameDataManager::instance == nullptr) {
            Platform::Log::Error("ChunkSpawnProgressTracker: no save record to continue from");
        } else {
            const LevelData& saved = GameDataManager::instance->gameData.levelData;
            levelMap.levelNo = saved.currentLevel;
            levelMap.environment = saved.lastEnvironment;
            levelMap.numberOfChunks = saved.numberOfChunks;
        }
    } else {
        levelMap.levelNo = lastMappedLevel + 1;
        levelMap.environment = EnvironmentSelector::SelectEnvironment(levelMap.levelNo);
        const int n = static_cast<int>(levelInterestFactor.size());
        if (n == 0) {
            // The validator refuses an empty list; without it no count can be read.
            Platform::Log::Error("ChunkSpawnProgressTracker: no level interest factors; level ",
                                 levelMap.levelNo, " gets no main chunks");
            levelMap.numberOfChunks = 0;
        } else {
            int position = levelMap.levelNo % n;
            if (position < 0)
                position += n;  // a damaged save's level below zero still reads the list
            levelMap.numberOfChunks =
                levelInterestFactor[static_cast<std::size_t>(position)] + levelMap.levelNo / n;
        }
    }
    if (SpawnManager_V4::instance != nullptr)
        levelMap.spawnMode = SpawnManager_V4::instance->spawnMode;
}

}  // namespace Vellicor
