#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "track/ChunkSet.h"

namespace Platform {
class GameObject;
}

namespace Vellicor {

class Chunk;
class Segment;
class SpawnManager_V2;

/*
 * The older chunk generator. Its own planner and spawner never start; it
 * stays in the scene for the starting area (the opening stage, which the
 * first main menu shows afresh by switching it off and on) and takes part in
 * the floating-origin shift, which hides the starting area and moves the
 * generator's own offset and pieces back.
 */
class ChunkSpawnManager_V3 : public Platform::Component {
  public:
    static inline ChunkSpawnManager_V3* instance = nullptr;

    // Set on the scene component, or loaded from "Spawn/Chunk Sets" at creation.
    std::vector<std::shared_ptr<const ChunkSet>> chunkSets;

    SpawnManager_V2* spawnManager = nullptr;            // taken at start
    Platform::GameObject* initialBackground = nullptr;  // tagged "InitialStage"
    ChunkSet::Dictionary chunkSetsDictionary;
    Chunk* playerChunk = nullptr;
    Chunk* prevPlayerChunk = nullptr;
    Segment* playerSegment = nullptr;
    Segment* prevPlayerSegment = nullptr;
    float spawnOffset = 0;  // where planned distance 0 lies along the forward axis
    std::vector<Chunk*> spawnedChunks;
    std::vector<Segment*> spawnedSegments;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Switches the starting area off and on again.
    void ResetStartingArea();
    void RepositionChunkSpawn();
};

}  // namespace Vellicor
