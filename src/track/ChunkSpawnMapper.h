#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "track/ChunkSet.h"
#include "track/Environment.h"
#include "track/LevelMap.h"
#include "track/PatternMap.h"
#include "track/PatternMapConverter.h"
#include "track/SegmentMap.h"
#include "track/SpawnType.h"
#include "track/Zone.h"

namespace Vellicor {

class Chunk;
class Pattern;
struct SegmentTemplateData;

/*
 * Plans the track level by level, ahead of the spawner, one chunk per frame.
 * A level plan is: the run's opening chunk (General, Start) when it is the
 * first plan of a run; a stairway chunk from General when the level lies on
 * another floor than the chunk planned before it; its `numberOfChunks`
 * Primary chunks; its End chunk. Each chunk becomes segment plans by its
 * SpawnType, and each segment plan is cut into stretch plans by a routine of
 * its own (a Static one whole in its first step, a Dynamic one slot by slot,
 * one per frame).
 *
 * A finished plan starts the next one while fewer than the coordinator's
 * `maxLevelLimit` wait; a routine started while another plan is being built
 * waits for it and then plans one more level without counting again, so the
 * count can pass the limit by one for each routine that waited.
 *
 * Chunks drawn from one list never repeat the one drawn just before; a change
 * of list forgets it. A missing or empty chunk or segment list is logged and
 * its chunk or segment is left out of the plan.
 */
class ChunkSpawnMapper : public Platform::Component {
  public:
    using Callback = void (ChunkSpawnMapper::*)();
    using ChunkList = std::vector<std::shared_ptr<const Chunk>>;
    using SegmentList = std::vector<std::shared_ptr<const SegmentTemplateData>>;
    using SegmentsDictionary = std::map<int, SegmentList>;

    // Set on the scene component, or loaded from "Spawn/Chunk Sets" at creation.
    std::vector<std::shared_ptr<const ChunkSet>> chunkSets;

    ChunkSet::Dictionary chunkSetsDictionary;
    bool isFirstGeneration = true;
    // The chunk being planned; after a finished plan, its End chunk's.
    Environment currentEnvironment = Environment::Unset;
    Environment lastEnvironment = Environment::Unset;  // of the list drawn from last
    Zone currentZone = Zone::Unset;  // the transition test writes the stairway zone here
    Zone lastZone = Zone::Unset;
    std::vector<std::shared_ptr<LevelMap>> levelMaps;  // begun, not yet handed out
    std::shared_ptr<LevelMap> currentLevelMap;
    std::shared_ptr<LevelMap> generatedLevelMap;
    const Chunk* currentChunk = nullptr;
    std::vector<float> cumulativeDistances;
    float currentCumulativeDistance = 0;
    // The segment plans of the chunk planned last (GetSegmentMaps' working list).
    std::vector<std::shared_ptr<SegmentMap>> tempSegmentMaps;
    std::shared_ptr<SegmentMap> currentSegmentMap;
    const SegmentList* currentSegmentList = nullptr;
    int currentSegmentIndex = 0;
    // The template chosen last; it carries its pool pair.
    std::shared_ptr<const SegmentTemplateData> currentSegment;
    std::vector<std::shared_ptr<PatternMap>> patternMaps;  // only emptied by the reset
    std::shared_ptr<PatternMap> currentPatternMap;
    Pattern* currentPattern = nullptr;  // not used
    PatternMapConverter patternMapConverter;
    int genericIndex = 0;
    const ChunkList* currentChunkList = nullptr;
    int currentChunkIndex = -1;

    void Awake() override;

    void InitiateSpawnMapping();
    // Plans one level; `callback` runs once it is finished.
    Platform::Routine MapGenerator(Callback callback);
    void LevelMapSpawnChecker();
    // The oldest plan once it is finished (and the check for the next); else nullptr.
    std::shared_ptr<LevelMap> GetGeneratedLevelMap();
    // On a change of floor writes the stairway zone into `currentZone`.
    bool IsTransitionRequired(Environment last, Environment next);
    const ChunkList* GetChunkList(Environment environment, Zone zone);
    int GetChunkIndex(const ChunkList* chunkList, int previous) {
        return GetRandomIndexFromList(previous, chunkList);
    }
    // nullptr when there is no list to draw from, or it is empty.
    const Chunk* GetChunk(Environment environment, Zone zone);
    std::vector<std::shared_ptr<SegmentMap>>& GetSegmentMaps(const SegmentsDictionary& segments,
                                                             SpawnType spawnType,
                                                             Environment environment, Zone zone);
    void SetupInitialSegmentMapValues(SegmentMap& segmentMap, const SegmentTemplateData& segment,
                                      Environment environment, Zone zone);
    void UpdateCumulativeDistance(float length);
    Platform::Routine GeneratePatternMap(std::shared_ptr<const SegmentTemplateData> segment,
                                         std::shared_ptr<SegmentMap> segmentMap);
    // An index other than `previous` (when the list has two or more); -1 for
    // a missing or empty list.
    template <class T>
    int GetRandomIndexFromList(int previous, const std::vector<T>* list) {
        return PickIndex(previous, list != nullptr, list != nullptr ? list->size() : 0);
    }
    void ResetChunkSpawnMapper();
    // Empty, and called by nothing.
    void StaticMapper() {}
    void DynamicMappper() {}

  private:
    // Chooses a chunk for (environment, zone) and appends its segment plans
    // to the plan being built.
    void PlanChunk(Environment environment, Zone zone);
    // Draws from `list` into currentSegment; false (logged) when it cannot.
    bool PickSegment(const SegmentList* list, int key);
    void AddSegmentMap(Environment environment, Zone zone);
    // A new stretch plan, Generating, appended to the segment plan.
    PatternMap& NewPatternMap(SegmentMap& segmentMap);
    // One stretch of the whole segment with every baked object.
    void MapWholeSegment(const SegmentTemplateData& segment, SegmentMap& segmentMap);
    int PickIndex(int previous, bool hasList, std::size_t count);
    int PlannedLevel() const;  // for error lines; -1 outside a plan
    static bool IsDebugging();
};

}  // namespace Vellicor
