#include "track/LevelMap.h"

namespace Vellicor {

void LevelMap::ResetLevelMap(const SegmentMapStore& storeSegmentMap) {
    state = LevelMapState::Unset;
    levelNo = -1;
    environment = Environment::Unset;
    spawnMode = SpawnMode::Unset;
    numberOfChunks = -1;
    cumulativeDistance.clear();
    for (index = 0; index < static_cast<int>(segmentMaps.size()); ++index) {
        // Until the coordinator exists the caller names the reserve:
        // ChunkSpawnManager_V4::instance->StoreSegmentMap(segmentMaps[index]);
        if (storeSegmentMap)
            storeSegmentMap(segmentMaps[index]);
    }
    segmentMaps.clear();
}

}  // namespace Vellicor
