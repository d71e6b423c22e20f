#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "track/LevelInterestSequence.h"
#include "track/LevelMap.h"
#include "track/PatternMap.h"
#include "track/SegmentMap.h"
#include "track/SpawnedLevelData.h"

namespace Vellicor {

class ChunkSpawnMapper;
class ChunkSpawner;
class ChunkSpawnProgressTracker;

/*
 * The track's coordinator, on one scene object with its three siblings: the
 * mapper that plans levels, the spawner that places them and the tracker
 * that follows the runner. It starts, resets and connects them, holds the
 * level-factor list, and supplies the plan records.
 *
 * The supply takes a record from its reserve when there is one (reset before
 * it is handed out again) and makes a new one otherwise. Only a reused level
 * plan hands its segment plans to the reserve, so in a run every record
 * handed out is new.
 */
class ChunkSpawnManager_V4 : public Platform::Component {
  public:
    static inline ChunkSpawnManager_V4* instance = nullptr;

    // Loaded from "Level Interest Sequence" in the start step unless the scene
    // set it.
    std::shared_ptr<const LevelInterestSequence> sequence;
    int maxLevelLimit = 2;        // finished plans the mapper keeps waiting
    int generatedLevelCount = 0;  // not used
    float perChunkLength = 300;   // target length of Length and LenghtSequence chunks
    ChunkSpawnMapper* spawnMapper = nullptr;
    ChunkSpawner* chunkSpawner = nullptr;
    ChunkSpawnProgressTracker* progressTracker = nullptr;
    std::vector<std::shared_ptr<LevelMap>> reservedLevelMap;
    std::shared_ptr<LevelMap> currentLevelMap;
    std::vector<std::shared_ptr<SegmentMap>> reservedSegmentMap;
    std::shared_ptr<SegmentMap> currentSegmentMap;
    std::vector<std::shared_ptr<PatternMap>> reservedPatternMap;
    std::shared_ptr<PatternMap> currentPatternMap;
    std::vector<std::shared_ptr<SpawnedLevelData>> reservedSpawnedLevelData;
    std::shared_ptr<SpawnedLevelData> currentSpawnedLevelData;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts the mapper, the spawner and the tracker, in that order.
    void InitiateChunkSpawn();
    void ResetChunkSpawn();

    // A plan with its level values set.
    std::shared_ptr<LevelMap> GetLevelMap();
    std::shared_ptr<SegmentMap> GetSegmentMap();
    std::shared_ptr<PatternMap> GetPatternMap();
    std::shared_ptr<SpawnedLevelData> GetSpawnedLevelData();
    void StoreLevelMap(const std::shared_ptr<LevelMap>& levelMap);
    void StoreSegmentMap(const std::shared_ptr<SegmentMap>& segmentMap);
    void StorePatternMap(const std::shared_ptr<PatternMap>& patternMap);

    void SetupInitialLevelMapValues(LevelMap& levelMap);
    void UpdateLastMappedLevel(int levelNo);
    // The mapper's oldest plan once it is finished; nullptr before.
    std::shared_ptr<LevelMap> GetGeneratedLevelMap();
    void RepositionChunkSpawn();
    void UpdateLevelData();
    // Counts one more generated map in the tracker; nothing calls it.
    void UpdateGeneratedMapCount();

  private:
    // The siblings are found by the start step, or by the first call that
    // needs one before it.
    void FindSiblings();
    ChunkSpawnMapper* Mapper();
    ChunkSpawner* Spawner();
    ChunkSpawnProgressTracker* Tracker();
};

}  // namespace Vellicor
