#include "track/ChunkSpawnManager_V3.h"

#include "platform/core/GameObject.h"
#include "runner/PlayerStatsManager.h"
#include "track/Chunk.h"
#include "track/Segment.h"
#include "track/SpawnManager_V2.h"
#include "track/TrackContentLoader.h"

namespace Vellicor {

namespace {

void MoveBack(Platform::Transform* transform, float limit) {
    if (transform != nullptr)
        transform->SetPosition(transform->position() - Platform::Vector3::forward * limit);
}

}  // namespace

void ChunkSpawnManager_V3::Awake() {
    instance = this;
    chunkSetsDictionary = ChunkSet::Dictionary();
    if (chunkSets.empty())
        chunkSets = TrackContentLoader().LoadChunkSets();
    ChunkSet::AddEach(chunkSets, chunkSetsDictionary);
}

void ChunkSpawnManager_V3::Start() {
    spawnManager = SpawnManager_V2::instance;
    if (PlayerStatsManager::instance != nullptr)
        spawnOffset = PlayerStatsManager::instance->repositionOrigin;
}

void ChunkSpawnManager_V3::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void ChunkSpawnManager_V3::ResetStartingArea() {
    // Without a starting area there is nothing to show again.
    if (initialBackground == nullptr)
        return;
    initialBackground->SetActive(false);
    initialBackground->SetActive(true);
}

void ChunkSpawnManager_V3::RepositionChunkSpawn() {
    const float limit = PlayerStatsManager::instance != nullptr
                            ? PlayerStatsManager::instance->repositionLimit
                            : 100;
    if (initialBackground != nullptr)
        initialBackground->SetActive(false);
    spawnOffset -= limit;
    for (Chunk* chunk : spawnedChunks)
        MoveBack(chunk->thisChunkTransform, limit);
    if (prevPlayerChunk != nullptr)
        MoveBack(prevPlayerChunk->thisChunkTransform, limit);
    for (Segment* segment : spawnedSegments)
        MoveBack(segment->transform(), limit);
    if (prevPlayerSegment != nullptr)
        MoveBack(prevPlayerSegment->transform(), limit);
}

}  // namespace Vellicor
