#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "track/MappedObject.h"
#include "track/PatternCollection.h"

namespace Vellicor {

class PatternMap;
class Pattern;
struct PatternChild;
struct PatternObject;
struct PoolObject;
struct SegmentTemplateData;

/*
 * The pattern converters of the level planner, and the lane exchange of
 * swappable layouts. A segment's slot is converted either from the segment's
 * own baked objects between two offsets from its "Enter", or from an authored
 * pattern after its lanes were exchanged; both write positions relative to the
 * stretch plan's `entryPosition`.
 *
 * The segment converter walks the baked list once across all slots of one
 * segment: `lastIndex`, shared by the calls, only moves forward, so objects
 * before the first slot or in a gap between slots are in no plan.
 */
class PatternManager : public Platform::Component {
  public:
    static inline PatternManager* instance = nullptr;

    std::shared_ptr<const PatternCollection> collection;  // set on the scene component
    std::map<GeneralPatternCategory, PatternCollection::Patterns> generalPatterns;
    std::vector<GeneralPatternCategory> generalPatternKeys;  // empty for an empty table
    std::map<BrimwoldPatternCategory, PatternCollection::Patterns> brimwoldPatterns;
    std::vector<BrimwoldPatternCategory> brimwoldPatternKeys;
    float laneDistance = 2.5f;  // the runner's, at each exchange, when it exists
    Pattern* selectedPattern = nullptr;
    const PatternObject* currentPatternObject = nullptr;
    MappedObject mappedObject{};  // working record
    float position = 0;           // offset of the object examined last

    void Awake() override;
    void OnDestroy() override;

    // The order in which ConvertSegmentToPatternMap walks a baked list: its
    // indices by forward offset (the parent's position included), equal
    // offsets in the list's order. Made once, when the segment is baked.
    static std::vector<int> SlotOrder(const std::vector<PoolObject>& sortedPoolObjects);
    // The baked objects whose offset from "Enter" lies in (from, to]; moving
    // obstacles are never mapped here.
    void ConvertSegmentToPatternMap(const SegmentTemplateData& segment, PatternMap& patternMap,
                                    float from, float to, int& lastIndex);
    // The pattern's generated layout after Regenerate, without the records
    // marked isDeactive.
    void ConvertPatternToPatternMap(Pattern& pattern, PatternMap& patternMap);
    Pattern* GetPattern() const { return selectedPattern; }
    void Deactive() {}
    void Shuffle() {}
    void Replace() {}
    void Resize() {}
    // Puts each lane group on the lane centre of its slot in `swapInfo`.
    void SwapLanes(const std::vector<int>& left, const std::vector<int>& middle,
                   const std::vector<int>& right, const std::vector<int>& swapInfo,
                   const std::vector<PatternChild>& poolables,
                   std::vector<PatternObject>& generatedPattern);
};

}  // namespace Vellicor
