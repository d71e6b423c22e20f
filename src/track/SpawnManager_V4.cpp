/*
 * Owns the spawn origin, the parent under which a reset looks for placed pieces, and forwards
 * activation, level updates and repositioning to ChunkSpawnManager_V4. Awake must have created the
 * origin before ResetSpawn can return pieces to the pool. A call made while ChunkSpawnManager_V4
 * has no instance is dropped, not repeated later.
 */
#include "track/SpawnManager_V4.h"

#include "flow/DramaStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/PoolManager.h"
#include "track/Poolable.h"

namespace Vellicor {

void SpawnManager_V4::Awake() {
    // The first component to wake stays registered; a later one still creates its own origin.
    if (instance == nullptr)
        instance = this;
    Platform::GameObject* origin = gameObject()->world()->CreateGameObject("Spawn Origin");
    origin->transform()->SetPosition(spawnOriginPoint);
    spawnOrigin = origin->transform();
    Platform::Random::InitStateFromLocalClock();
}

void SpawnManager_V4::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void SpawnManager_V4::ActivateSpawn() {
    if (ChunkSpawnManager_V4::instance != nullptr)
        ChunkSpawnManager_V4::instance->InitiateChunkSpawn();
}

void SpawnManager_V4::AfterPoolPreparation() {
    if (ChunkSpawnManager_V4::instance != nullptr)
        ChunkSpawnManager_V4::instance->InitiateChunkSpawn();
}

void SpawnManager_V4::ResetSpawn() {
    if (DramaStage::instance != nullptr)
        DramaStage::instance->ResetStage();
    if (spawnOrigin != nullptr && PoolManager::instance != nullptr) {
        spawnOrigin->gameObject()->GetComponentsInChildren(placed_);
        for (Poolable* piece : placed_) {
            // Reset comes before the hand-over, because the pool may give the piece out again
            // afterwards.
            piece->ResetObject();
            PoolManager::instance->SendToPool(piece);
        }
        // Empties the reused buffer so that it keeps no pointers to pieces the pool now holds.
        placed_.clear();
    }
    if (ChunkSpawnManager_V4::instance != nullptr)
        ChunkSpawnManager_V4::instance->ResetChunkSpawn();
}

void SpawnManager_V4::UpdateLevelData() {
    if (ChunkSpawnManager_V4::instance != nullptr)
        ChunkSpawnManager_V4::instance->UpdateLevelData();
}

void SpawnManager_V4::ReositionSpawn() {
    if (ChunkSpawnManager_V4::instance != nullptr)
        ChunkSpawnManager_V4::instance->RepositionChunkSpawn();
}

}  // namespace Vellicor
