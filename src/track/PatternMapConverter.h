#pragma once

#include "platform/math/Vector3.h"
#include "track/MappedObject.h"

namespace Vellicor {

class PatternMap;
struct PoolObject;
struct SegmentTemplateData;

// Turns a whole segment template's baked objects into one stretch plan. Owned
// by the level planner; positions are written relative to the plan's
// `entryPosition`, so the spawner puts each object back where the template
// holds it.
class PatternMapConverter {
  public:
    MappedObject mappedObject;  // working record

    void FullSegmentToPatternMapConverter(const SegmentTemplateData& segment,
                                          PatternMap& patternMap);

    // A fresh record of one baked object (moving-obstacle set-up left out):
    // its position in the template, its parent's included, relative to `entry`.
    static MappedObject MapRecord(const PoolObject& record, Platform::Vector3 entry);
};

}  // namespace Vellicor
