#pragma once

#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "track/Zones.h"

namespace Platform {
class TemplateRegistry;
}

namespace Vellicor {

class Chunk;

/*
 * An early track generator on the older zones, which nothing in the game
 * refers to; a test can start it. A level is planned as a chain of zones,
 * one planning pass at a time: a starting chunk, main chunks of one floor
 * counted against the saved chunk count, an ending chunk, and then, by the
 * parity of the saved level, one chunk of the same floor or of a stairway
 * toward another, which closes the pass.
 *
 * Chunks are whole: copies of the laid-out chunk templates of `zoneChunks`,
 * each Enter on the previous Exit, at most three at a time (the runner's,
 * the one behind it and the one ahead). When the plan runs out the spawner
 * waits for the next pass. The level ends within 20 units of the ending
 * chunk's end, which advances the saved level once until a reset.
 */
class ChunkSpawnManage_V2 : public Platform::Component {
  public:
    // One planned or created chunk with the zone it was planned for and the one before.
    struct Chunk_Zone {
        Chunk* chunk = nullptr;
        Zones cZone{};
        Zones pZone{};
    };

    static inline ChunkSpawnManage_V2* instance = nullptr;

    // Scene values: the templates (dormant, laid-out chunk objects) and what
    // resolves their segments' names.
    Chunk* emergencyChunk = nullptr;  // used when a zone's list is empty
    std::map<Zones, std::vector<Chunk*>> zoneChunks;
    const Platform::TemplateRegistry* templates = nullptr;

    std::vector<Chunk_Zone> tobeSpawnedChunks;  // templates, next first
    std::vector<Chunk_Zone> spawnedChunks;      // copies, oldest first
    std::vector<float> cumulativeDistance;      // end of each chunk, spawned and planned
    Chunk* currChunk = nullptr;
    Chunk* prevChunk = nullptr;
    Zones currZone{};
    Zones prevZone{};
    Zones reservedZone{};  // where a tutorial's ending leads
    bool isSpawning = false;
    bool populating = false;
    bool chunkChanged = false;
    bool continueLevel = false;
    bool triggerLevelEnd = false;
    int maxSpawnLimit = 3;
    int totatChunkCount = 0;  // main chunks planned in the level
    int lastSpawnedIndexFromDictionary = 0;
    int currentIndexBasedOnPlayer = 0;
    int currentToBeSpawnIndex = 0;  // not used
    float totalLevelDistance = 0;

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override;

    void SetBeginningChunk();
    // The starting template for `zone`, writing its list's zone into `currZone`.
    Chunk* SetLevelInitialChunk(Zones zone, Zones& currZone);
    void PopulateToBeSpawnedChunks();
    // The next template of the chain; nullptr when the chain has none.
    Chunk* SetCurrentChunk();
    Chunk* GetChunkFromZone(Zones zone);
    Platform::Routine ChunkSpawner();
    void ContinueLevelSpawn();
    void StopSpawn();
    void ClearChunks();
    void ResetChunkSpawner();

  private:
    // The template list of a zone; nullptr when the scene gives none.
    const std::vector<Chunk*>* ListOf(Zones zone) const;
    // Moves the chain to `next`; returns its template.
    Chunk* Next(Zones next);
    void FollowRunner();
};

}  // namespace Vellicor
