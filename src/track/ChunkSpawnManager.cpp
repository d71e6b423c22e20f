/*
 * Builds a level's track from whole chunks in two stages. Start draws the order of the middle
 * chunks and measures the level. SetBeginningChunk must follow it, since it lays the starting
 * chunk and starts the ChunkSpawner routine that adds the rest. Both share indexToBeSpawned as the
 * plan, with totalChunkCount as the next position to read. spawnedChunks and cumulativeDistance
 * grow and shrink together, so one index fits both, and FollowRunner uses it to find the runner's
 * chunk and free a slot.
 */
#include "track/ChunkSpawnManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "progress/GameDataManager.h"
#include "progress/LevelProgressionStatus.h"
#include "runner/PlayerStatsManager.h"
#include "track/Chunk.h"
#include "track/ChunkObject.h"

namespace Vellicor {

namespace {

Platform::Vector3 Extent(const Chunk& chunk) {
    return chunk.exit->position() - chunk.enter->position();
}

}  // namespace

void ChunkSpawnManager::Start() {
    // 1. to 4.
    instance = this;
    player = Platform::GameObject::Find("Player");
    Platform::Random::InitStateFromLocalClock();
    indexToBeSpawned = {};
    spawnedChunks = {};
    cumulativeDistance = {};
    if (GameDataManager::instance != nullptr)
        currentLevel = GameDataManager::instance->gameData.levelData.currentLevel;
    // 5. and 6.
    ChunkSelection();
    if (LevelProgressionStatus* bar = LevelProgressionStatus::instance)
        bar->endPosition = totalDistance;
}

void ChunkSpawnManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void ChunkSpawnManager::ChunkSelection() {
    // Compared as int because currentLevel starts at -1: as an unsigned value it would ask for a
    // huge plan, while here a level of 0 or less draws nothing.
    while (static_cast<int>(indexToBeSpawned.size()) < currentLevel) {
        // With a single template a repeat could not be avoided, and the loop would never reach a
        // level of 2 or more.
        if (chunks.size() < 2) {
            Platform::Log::Error("There is no chunk");
            break;
        }
        indexToBeSpawned.push_back(Platform::Random::Range(0, static_cast<int>(chunks.size())));
        // No template follows itself.
        const std::size_t count = indexToBeSpawned.size();
        // A repeat is taken back and the loop draws again: at level 3, draws of 1, 1, 0, 1 leave
        // 1, 0, 1.
        if (count >= 2 && indexToBeSpawned[count - 1] == indexToBeSpawned[count - 2])
            indexToBeSpawned.pop_back();
    }
    CalculateTotalDistance();
}

void ChunkSpawnManager::CalculateTotalDistance() {
    // Measured on the templates, so no copy has to exist yet. The offsets are added as vectors,
    // and the starting chunk counts from its object's position instead of its Enter.
    totalDistance = Platform::Vector3::zero;
    if (startingChunk != nullptr)
        totalDistance =
            startingChunk->exit->position() - startingChunk->thisChunkTransform->position();
    for (const int index : indexToBeSpawned)
        totalDistance += Extent(*chunks[static_cast<std::size_t>(index)]);
    if (endingChunk != nullptr)
        totalDistance += Extent(*endingChunk);
}

void ChunkSpawnManager::SetBeginningChunk() {
    if (startingChunk == nullptr || endingChunk == nullptr || templates == nullptr) {
        Platform::Log::Error("ChunkSpawnManager: no starting or ending chunk to build from");
        return;
    }
    // 1. to 3.
    currentChunk = &ChunkObject::Copy(*startingChunk, *templates)->chunk;
    // A distance from the world origin, the measure FollowRunner also takes of the runner.
    cumulativeDistance.push_back(currentChunk->exit->position().magnitude());
    spawnedChunks.push_back(currentChunk);
    previousChunk = currentChunk;
    if (PlayerStatsManager::instance != nullptr)
        PlayerStatsManager::instance->currentChunk = currentChunk;
    // 4.
    if (!chunks.empty()) {
        isSpawning = true;
        StartCoroutine(ChunkSpawner());
    }
}

Chunk* ChunkSpawnManager::CopyAfterPrevious(const Chunk& original) {
    Chunk* copy = &ChunkObject::Copy(original, *templates)->chunk;
    ChunkObject::PlaceEnterAt(*copy, previousChunk->exit->position(),
                              previousChunk->thisChunkTransform->rotation());
    return copy;
}

Platform::Routine ChunkSpawnManager::ChunkSpawner() {
    while (isSpawning) {
        // At the limit nothing is built until FollowRunner has removed the oldest chunk.
        if (static_cast<int>(spawnedChunks.size()) >= chunkMaxLimit) {
            FollowRunner();
            co_await Platform::NextFrame();
            continue;
        }
        // 1. One chunk a frame.
        const bool drawn = totalChunkCount < static_cast<int>(indexToBeSpawned.size());
        if (chunks.size() > 1 && drawn)
            currentChunkIndex = indexToBeSpawned[static_cast<std::size_t>(totalChunkCount)];
        float distance = 0;
        if (previousChunk == nullptr) {
            currentChunk = &ChunkObject::Copy(*startingChunk, *templates)->chunk;
            distance = currentChunk->exit->position().magnitude();
        } else if (totalChunkCount < currentLevel && drawn) {
            // Without a drawn index (fewer than two templates) the ending follows.
            ++totalChunkCount;
            currentChunk = CopyAfterPrevious(*chunks[static_cast<std::size_t>(currentChunkIndex)]);
            distance = cumulativeDistance.back() +
                       Platform::Vector3::Distance(previousChunk->exit->position(),
                                                   currentChunk->exit->position());
        } else {
            // The ending is the last chunk: this round still records it, then the loop ends.
            isSpawning = false;
            currentChunk = CopyAfterPrevious(*endingChunk);
            distance = currentChunk->exit->position().magnitude();
        }
        cumulativeDistance.push_back(distance);
        spawnedChunks.push_back(currentChunk);
        previousChunk = currentChunk;
        previousChunkIndex = currentChunkIndex;
        co_await Platform::NextFrame();
    }
    co_await Platform::NextFrame();
}

// Advances by at most one chunk per call. With a limit of 3, the index goes 0, 1, 2 as the runner
// passes two ends; at 2 the front copy goes, both lists shift by one and the index returns to 1.
void ChunkSpawnManager::FollowRunner() {
    if (player == nullptr)
        return;
    const float d = player->transform()->position().magnitude();
    const auto index = [this] { return static_cast<std::size_t>(currentIndexBasedOnPlayer); };
    // 1.
    if (index() + 1 < spawnedChunks.size() && d > cumulativeDistance[index()]) {
        ++currentIndexBasedOnPlayer;
        if (PlayerStatsManager::instance != nullptr)
            PlayerStatsManager::instance->currentChunk = spawnedChunks[index()];
    }
    // 2.
    if (currentIndexBasedOnPlayer + 1 == chunkMaxLimit) {
        Platform::Destroy(spawnedChunks.front()->thisChunkObject);
        spawnedChunks.erase(spawnedChunks.begin());
        cumulativeDistance.erase(cumulativeDistance.begin());
        --currentIndexBasedOnPlayer;
    }
}

void ChunkSpawnManager::ResetSpawn() {
    player = Platform::GameObject::Find("Player");
    // Back at 0, the next spawner run reads the plan from its first index.
    totalChunkCount = 0;
    currentIndexBasedOnPlayer = 0;
    isSpawning = false;
    currentChunk = previousChunk = nullptr;
    chunkMaxLimit = 3;
    currentChunkIndex = previousChunkIndex = -1;
}

}  // namespace Vellicor
