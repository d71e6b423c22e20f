/*
 * Passes the run flow's calls on to SpawnManager_V4 and ChunkSpawnManager_V3 and keeps the flags
 * and level figures that go with them. ActivateSpawn waits for the object pool if need be, then
 * StartIndexGeneration settles the tutorial flag and sets SpawnManager_V4 going. SetLevelData has
 * to have found the save record by then, or the tutorial check answers false. A separate path at
 * the end draws an environment by weight and starts ChunkSpawnManager_V3.
 */
#include "track/SpawnManager_V2.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "progress/GameDataManager.h"
#include "progress/LevelTier.h"
#include "track/ChunkSpawnManager_V3.h"
#include "track/PoolManager.h"
#include "track/SpawnManager_V4.h"

namespace Vellicor {

void SpawnManager_V2::Start() {
    Platform::Random::InitStateFromLocalClock();
    SetLevelData();
}

void SpawnManager_V2::SetLevelData() {
    if (GameDataManager::instance == nullptr)
        return;
    // CheckIfTutorial reads through this pointer and so sees a level change at once, unlike the
    // copies taken below.
    m_LevelData = &GameDataManager::instance->gameData.levelData;
    currentLevel = m_LevelData->currentLevel;
    numberOfChunks = m_LevelData->numberOfChunks;
    lastEnvironment = m_LevelData->lastEnvironment;
    nextEnvironment = m_LevelData->nextEnvironmen;
    perChunkLength = 300;
}

void SpawnManager_V2::ActivateSpawn() {
    PoolManager* pool = PoolManager::instance;
    if (pool == nullptr) {
        Platform::Log::Error("SpawnManager_V2: no PoolManager; the track cannot start");
        return;
    }
    if (pool->isPoolReady) {
        StartIndexGeneration();
    } else {
        // The callback holds a bare this, so the component must outlive the fill.
        pool->PreparePool([this] { AfterPoolPreparation(); });
    }
}

void SpawnManager_V2::AfterPoolPreparation() {
    StartIndexGeneration();
}

void SpawnManager_V2::StartIndexGeneration() {
    // Set before the activation below, so code that runs inside it already reads this run's value.
    isTutorial = CheckIfTutorial();
    if (SpawnManager_V4::instance != nullptr)
        SpawnManager_V4::instance->ActivateSpawn();
}

bool SpawnManager_V2::CheckIfTutorial() const {
    return m_LevelData != nullptr &&
           (m_LevelData->triggerTutorial || m_LevelData->currentLevel == 1);
}

void SpawnManager_V2::Reset() {
    if (SpawnManager_V4::instance != nullptr)
        SpawnManager_V4::instance->ResetSpawn();
    SetLevelData();
    isStartingAreaSet = false;
    isSpawning = false;
    levelEndReached = false;
}

void SpawnManager_V2::UpdateLevelData() {
    if (SpawnManager_V4::instance != nullptr)
        SpawnManager_V4::instance->UpdateLevelData();
    levelEndReached = false;
}

void SpawnManager_V2::ReositionSpawn() {
    if (ChunkSpawnManager_V3::instance != nullptr)
        ChunkSpawnManager_V3::instance->RepositionChunkSpawn();
    if (SpawnManager_V4::instance != nullptr)
        SpawnManager_V4::instance->ReositionSpawn();
}

// --- The older track chain ------------------------------------------------------------

Environment SpawnManager_V2::GetEnvironment(int currLvl) {
    // Levels 3 and 4 return before the list is cleared, so environmentPercentages still holds the
    // weights of an earlier draw.
    if (currLvl == 3)
        return Environment::Garage;
    if (currLvl == 4)
        return Environment::Warehouse;
    environmentPercentages.clear();
    if (lTEP != nullptr) {
        const auto tier = lTEP->ltepDictionary.find(LevelTier::GetLevelTier(currLvl));
        if (tier != lTEP->ltepDictionary.end())
            environmentPercentages = tier->second;
    }
    const float r = Platform::Random::value();
    float sum = 0;
    for (const EnvironmentPercentage& entry : environmentPercentages) {
        // Running total of the shares: with weights 50, 30 and 20, a draw of 0.6 passes 0.5 and
        // stops at 0.8, the second entry.
        sum += entry.percentage / 100;
        if (r <= sum)
            return entry.environment;
    }
    // Also reached when lTEP is null or has no entry for the tier, since the list is then empty.
    Platform::Log::Error("Environment value can't return unset");
    return Environment::Unset;
}

void SpawnManager_V2::StartSpawning() {
    if (ChunkSpawnManager_V3::instance != nullptr)
        ChunkSpawnManager_V3::instance->StartSpawning([this] { AfterSpawningStartingArea(); });
}

void SpawnManager_V2::AfterSpawningStartingArea() {
    isStartingAreaSet = true;
    isSpawning = true;
    if (ChunkSpawnManager_V3::instance != nullptr)
        ChunkSpawnManager_V3::instance->StartChunkSpawning();
}

}  // namespace Vellicor
