/*
 * Returns a level plan to its unset values, handing each segment plan to the callback, if there is
 * one, before the list lets go of it.
 */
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
        if (storeSegmentMap)
            storeSegmentMap(segmentMaps[index]);
    }
    segmentMaps.clear();
}

}  // namespace Vellicor
