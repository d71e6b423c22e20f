#pragma once

#include <memory>
#include <vector>

#include "track/Environment.h"
#include "track/MapStates.h"
#include "track/ObjectName.h"
#include "track/ObjectType.h"
#include "track/PatternMap.h"
#include "track/SpawnMode.h"
#include "track/Zone.h"

namespace Vellicor {

class Segment;

// The plan of one segment, cut into stretch plans in track order.
class SegmentMap {
  public:
    SegmentMapState state = SegmentMapState::Unset;
    ObjectType objectType = ObjectType::Unset;  // pool pair of the segment template
    ObjectName objectName = ObjectName::Unset;
    Environment environment = Environment::Unset;  // of the chunk it came from
    Zone zone = Zone::Unset;
    SpawnMode spawnMode = SpawnMode::Unset;
    float length = -1;                  // the template's segmentLength
    Segment* spawnedSegment = nullptr;  // the pooled segment placed for it, once placed
    std::vector<std::shared_ptr<PatternMap>> patternMaps;

    // Clears the scalars and the placed segment; the stretch plans stay.
    void ResetSegmentMap();
};

}  // namespace Vellicor
