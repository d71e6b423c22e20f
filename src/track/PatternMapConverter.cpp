/*
 * Copies each baked object of a segment into a plan, in the order of the baked list; MapRecord
 * builds the record and ListOf picks where it goes.
 */
#include "track/PatternMapConverter.h"

#include "track/PatternMap.h"
#include "track/PoolObject.h"
#include "track/SegmentTemplateData.h"

namespace Vellicor {

MappedObject PatternMapConverter::MapRecord(const PoolObject& record, Platform::Vector3 entry) {
    MappedObject mapped{};
    mapped.objectType = record.objectType;
    mapped.objectName = record.objectName;
    // With the object at z 3, its parent at z 10 and the entry at z 5, the result is 3 + 10 - 5 =
    // 8.
    mapped.positionWRTentry = record.position + record.parentPosition - entry;
    mapped.rotation = record.rotation;
    mapped.scale = record.scale;
    return mapped;
}

void PatternMapConverter::FullSegmentToPatternMapConverter(const SegmentTemplateData& segment,
                                                           PatternMap& patternMap) {
    for (const PoolObject& record : segment.sortedPoolObjects) {
        mappedObject = MapRecord(record, patternMap.entryPosition);
        if (record.objectType == ObjectType::DynamicObstacle)
            mappedObject.dynamicData = record.dynamicData;
        patternMap.ListOf(mappedObject.objectType).push_back(mappedObject);
    }
}

}  // namespace Vellicor
