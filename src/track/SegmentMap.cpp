/*
 * Puts a segment plan back to its declared defaults; the placed segment is only forgotten here,
 * not handed back.
 */
#include "track/SegmentMap.h"

namespace Vellicor {

void SegmentMap::ResetSegmentMap() {
    state = SegmentMapState::Unset;
    objectType = ObjectType::Unset;
    objectName = ObjectName::Unset;
    environment = Environment::Unset;
    zone = Zone::Unset;
    spawnMode = SpawnMode::Unset;
    length = -1;
    spawnedSegment = nullptr;
}

}  // namespace Vellicor
