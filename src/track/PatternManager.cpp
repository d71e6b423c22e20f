/*
 * Fills stretch plans from two sources, a segment's baked objects or an authored pattern, and
 * moves lane groups sideways in a generated layout. SlotOrder prepares the sorted index list,
 * ConvertSegmentToPatternMap walks it slot by slot, and both converters append to the list that
 * PatternMap::ListOf picks for the object type. The caller keeps lastIndex between slots and must
 * pass the slots of one segment front to back. mappedObject and position are scratch members that
 * the next object overwrites.
 */
#include "track/PatternManager.h"

#include <algorithm>

#include "runner/PlayerStatsManager.h"
#include "track/Pattern.h"
#include "track/PatternMap.h"
#include "track/PatternMapConverter.h"
#include "track/SegmentTemplateData.h"
#include "track/TrackContentLoader.h"

namespace Vellicor {

void PatternManager::Awake() {
    // The first component to wake keeps the shared pointer, and OnDestroy clears it only for its
    // holder.
    if (instance == nullptr)
        instance = this;
    if (!collection)
        collection = TrackContentLoader().LoadPatternCollection();
    if (!collection)
        return;
    generalPatterns = collection->generalPatterns;
    if (!generalPatterns.empty()) {
        for (const auto& [key, patterns] : generalPatterns)
            generalPatternKeys.push_back(key);
    }
    brimwoldPatterns = collection->brimwoldPatterns;
    if (!brimwoldPatterns.empty()) {
        for (const auto& [key, patterns] : brimwoldPatterns)
            brimwoldPatternKeys.push_back(key);
    }
}

void PatternManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

std::vector<int> PatternManager::SlotOrder(const std::vector<PoolObject>& sortedPoolObjects) {
    std::vector<int> order(sortedPoolObjects.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    const auto offset = [&](int i) {
        const PoolObject& record = sortedPoolObjects[static_cast<std::size_t>(i)];
        return record.position.z + record.parentPosition.z;
    };
    // The z of "Enter" is not subtracted here, because it shifts every offset equally and cannot
    // change the order. Offsets 7, 3, 7 give the order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return offset(a) < offset(b); });
    return order;
}

void PatternManager::ConvertSegmentToPatternMap(const SegmentTemplateData& segment,
                                                PatternMap& patternMap, float from, float to,
                                                int& lastIndex) {
    const std::vector<int>& order = segment.slotOrder;
    // With offsets 4, 10 and 12, the slot (0, 10] maps the first two and stops with lastIndex at
    // 2, so the slot (10, 20] begins at 12. When the list runs out, lastIndex stays on the last
    // record; the next call looks at it again but does not map it twice, provided its from is not
    // below the previous to.
    for (int index = lastIndex; index >= 0 && index < static_cast<int>(order.size()); ++index) {
        lastIndex = index;
        const PoolObject& record = segment.sortedPoolObjects[static_cast<std::size_t>(
            order[static_cast<std::size_t>(index)])];
        position = record.position.z + record.parentPosition.z - segment.enter.z;
        if (from < position && position <= to && record.objectType != ObjectType::DynamicObstacle) {
            mappedObject = PatternMapConverter::MapRecord(record, patternMap.entryPosition);
            patternMap.ListOf(mappedObject.objectType).push_back(mappedObject);
        }
        if (position > to)
            break;  // the next slot starts at this record
    }
}

void PatternManager::ConvertPatternToPatternMap(Pattern& pattern, PatternMap& patternMap) {
    pattern.Regenerate();
    for (const PatternObject& record : pattern.generatedPattern) {
        if (record.isDeactive)
            continue;
        // Starting from a blank record keeps the dynamicData of an earlier moving obstacle out of
        // the next object.
        mappedObject = MappedObject{};
        mappedObject.objectType = record.objectType;
        mappedObject.objectName = record.objectName;
        mappedObject.positionWRTentry = record.positionWRTEntry;
        mappedObject.rotation = record.quaternion;
        mappedObject.scale = record.scale;
        if (record.objectType == ObjectType::DynamicObstacle)
            mappedObject.dynamicData = record.dynamicData;
        patternMap.ListOf(mappedObject.objectType).push_back(mappedObject);
    }
}

void PatternManager::SwapLanes(const std::vector<int>& left, const std::vector<int>& middle,
                               const std::vector<int>& right, const std::vector<int>& swapInfo,
                               const std::vector<PatternChild>& poolables,
                               std::vector<PatternObject>& generatedPattern) {
    if (PlayerStatsManager::instance != nullptr)
        laneDistance = PlayerStatsManager::instance->laneDistance;
    const std::vector<int>* groups[] = {&left, &middle, &right};
    // Each entry of swapInfo names the group that goes to that slot: 0 left, 1 middle, 2 right.
    // With a lane distance of 2.5, {2, 0, 1} puts the right group at x -2.5, the left at 0 and the
    // middle at 2.5.
    for (std::size_t slot = 0; slot < 3 && slot < swapInfo.size(); ++slot) {
        const int named = swapInfo[slot];
        if (named < 0 || named > 2)
            continue;
        // Every object goes to its new lane's centre, even when it keeps its lane.
        const float x = laneDistance * (static_cast<float>(slot) - 1.0f);
        for (const int index : *groups[named]) {
            if (index < 0 || static_cast<std::size_t>(index) >= poolables.size() ||
                static_cast<std::size_t>(index) >= generatedPattern.size()) {
                continue;
            }
            generatedPattern[static_cast<std::size_t>(index)].positionWRTEntry.x = x;
        }
    }
}

}  // namespace Vellicor
