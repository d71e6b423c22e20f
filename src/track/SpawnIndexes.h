#pragma once

#include <memory>
#include <vector>

#include "track/LevelMap.h"
#include "track/MappedObject.h"
#include "track/ObjectSpawnData.h"
#include "track/PatternMap.h"
#include "track/SegmentMap.h"
#include "track/SpawnedLevelData.h"

namespace Vellicor {

class Segment;

// The spawner's cursor over the plans of every level it has taken. Everything
// is zero or empty until the spawner fills it, apart from the look-ahead.
class SpawnIndexes {
  public:
    int spwnLvlDataIndex = 0;  // into the spawner's list of spawned levels
    std::shared_ptr<SpawnedLevelData> spawnedLevelData;
    std::shared_ptr<LevelMap> levelMap;
    int segmentMapIndex = 0;  // into levelMap->segmentMaps
    std::shared_ptr<SegmentMap> segmentMap;
    Segment* segment = nullptr;  // the segment placed for segmentMap
    int patternMapIndex = 0;     // into segmentMap->patternMaps
    std::shared_ptr<PatternMap> patternMap;
    int objectIndex = 0;  // the next object in mappedObjects
    // One of patternMap's lists (obstacles, coins ...), not a copy of it;
    // patternMap keeps it alive.
    std::vector<MappedObject>* mappedObjects = nullptr;
    std::vector<int> tobeSpawnIndexes;              // segment cursor only
    std::vector<ObjectSpawnData> objectSpawnDatas;  // never filled
    float spawnDistance = 0;                        // the spawner sets 100 on creation
    float lastMeasuredDistance = 0;
    float estimatedDistance = 0;  // segment cursor only: queued, not yet placed
};

}  // namespace Vellicor
