#pragma once

#include <memory>

#include "track/PatternMap.h"
#include "track/SegmentMap.h"

namespace Vellicor {

// A cursor position into one stretch plan; lists of it stay empty.
struct ObjectSpawnData {
    int objectIndex = 0;
    std::shared_ptr<PatternMap> patternMap;
    std::shared_ptr<SegmentMap> segmentMap;
};

}  // namespace Vellicor
