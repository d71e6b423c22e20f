/*
 * Builds level plans from chunk and segment templates and queues them until they are handed out,
 * oldest first. MapGenerator picks chunks through PlanChunk, which turns each one into segment
 * plans, and every segment plan gets its own GeneratePatternMap routine, so a level can be
 * finished while its stretches are still being cut. The chosen chunk and segment, the zone and the
 * running distance travel between methods in member fields, so the order of calls matters and only
 * one level may be under construction at a time. Finishing a plan and handing one out both check
 * whether the queue needs another. Plan records come from the ChunkSpawnManager_V4 instance.
 */
#include "track/ChunkSpawnMapper.h"

#include "flow/GameManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "track/Chunk.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/PatternManager.h"
#include "track/SegmentTemplateData.h"
#include "track/SpawnManager_V4.h"
#include "track/TrackContentLoader.h"

namespace Vellicor {

namespace {

// The building's floors from the bottom; -1 for a value without one.
int FloorOf(Environment environment) {
    // Three environments share floor 2, so going from Tutorial to General needs no stairway. Unset
    // falls into the default, which IsTransitionRequired treats as no change of floor.
    switch (environment) {
        case Environment::Warehouse:
            return 0;
        case Environment::Garage:
            return 1;
        case Environment::General:
        case Environment::Tutorial:
        case Environment::Brimwold:
            return 2;
        case Environment::Cafeteria:
            return 3;
        default:
            return -1;
    }
}

}  // namespace

void ChunkSpawnMapper::Awake() {
    chunkSetsDictionary = ChunkSet::Dictionary();
    // Sets given by the scene are used as they are; loaded ones are never mixed in with them.
    if (chunkSets.empty())
        chunkSets = TrackContentLoader().LoadChunkSets();
    // GetChunkList hands out pointers into the lists of these sets and currentChunkList keeps one
    // between calls, so the sets must stay unchanged once planning has begun.
    ChunkSet::AddEach(chunkSets, chunkSetsDictionary);
}

int ChunkSpawnMapper::PlannedLevel() const {
    return currentLevelMap ? currentLevelMap->levelNo : -1;
}

bool ChunkSpawnMapper::IsDebugging() {
    return GameManager::instance != nullptr && GameManager::instance->isDebuging;
}

// --- Planning levels --------------------------------------------------------

void ChunkSpawnMapper::InitiateSpawnMapping() {
    StartCoroutine(MapGenerator(&ChunkSpawnMapper::LevelMapSpawnChecker));
}

Platform::Routine ChunkSpawnMapper::MapGenerator(Callback callback) {
    // 1. A second routine waits here for the plan being built.
    while (currentLevelMap && currentLevelMap->state == LevelMapState::Generating)
        co_await Platform::NextFrame();

    // 2. A new plan, its level values already set.
    if (ChunkSpawnManager_V4::instance == nullptr) {
        // This exit skips the callback, so no further plan is started from here.
        Platform::Log::Error("ChunkSpawnMapper: no ChunkSpawnManager_V4 to take plans from");
        co_return;
    }
    // Nothing suspends between the end of the wait and the Generating state set below, so when
    // several routines wait, the first to resume claims the turn and the others go on waiting.
    currentLevelMap = ChunkSpawnManager_V4::instance->GetLevelMap();
    // Queued while still unfinished, so that LevelMapSpawnChecker counts it and the queue keeps
    // level order.
    levelMaps.push_back(currentLevelMap);
    currentLevelMap->state = LevelMapState::Generating;
    // Distances are measured from the start of each level, not of the run.
    cumulativeDistances.clear();
    currentCumulativeDistance = 0;

    // 3. The run's opening chunk.
    if (isFirstGeneration) {
        isFirstGeneration = false;
        // Both fields are set here because GetChunkList writes them only when the list changes,
        // and PlanChunk passes them on to the segment plans. General is also the floor the next
        // step compares with, so a first level in the Warehouse gets a descending stairway right
        // after the opening chunk.
        currentEnvironment = Environment::General;
        currentZone = Zone::Start;
        PlanChunk(Environment::General, Zone::Start);
        co_await Platform::NextFrame();
    }

    // 4. A stairway from the floor planned last.
    if (IsTransitionRequired(currentEnvironment, currentLevelMap->environment)) {
        // Stairways come from the General set whichever floors they join. The zone has just been
        // written by IsTransitionRequired, so nothing may change currentZone between that test and
        // this call.
        currentEnvironment = Environment::General;
        PlanChunk(Environment::General, currentZone);
        co_await Platform::NextFrame();
    }

    // 5. The main chunks.
    for (int i = 0; i < currentLevelMap->numberOfChunks; ++i) {
        // Set again because a stairway leaves General here. A count of zero skips the loop and the
        // level goes straight to its End chunk.
        currentEnvironment = currentLevelMap->environment;
        currentZone = Zone::Primary;
        PlanChunk(currentEnvironment, currentZone);
        co_await Platform::NextFrame();
    }

    // 6. The End chunk, and the plan is finished.
    currentEnvironment = currentLevelMap->environment;
    // The environment left here is what the next plan compares its own floor with.
    currentZone = Zone::End;
    PlanChunk(currentEnvironment, currentZone);
    // One entry per segment plan, in the same order. They are appended, so the plan must arrive
    // with an empty list.
    currentLevelMap->cumulativeDistance.insert(currentLevelMap->cumulativeDistance.end(),
                                               cumulativeDistances.begin(),
                                               cumulativeDistances.end());
    currentLevelMap->state = LevelMapState::Generated;
    // Reported before the callback, because the callback may start the next plan, whose level
    // number follows from the last mapped one.
    ChunkSpawnManager_V4::instance->UpdateLastMappedLevel(currentLevelMap->levelNo);
    if (callback != nullptr)
        (this->*callback)();
    co_await Platform::NextFrame();
}

void ChunkSpawnMapper::LevelMapSpawnChecker() {
    // The size includes a plan still being built. With a limit of 2, the first finished plan
    // starts a second; when that one finishes the size is 2 and planning rests until
    // GetGeneratedLevelMap takes one out.
    if (static_cast<int>(levelMaps.size()) < ChunkSpawnManager_V4::instance->maxLevelLimit)
        InitiateSpawnMapping();
}

std::shared_ptr<LevelMap> ChunkSpawnMapper::GetGeneratedLevelMap() {
    generatedLevelMap.reset();
    // Only the front is looked at, so levels leave in order. Generated means the list of segment
    // plans is complete; each of those has its own state for its stretches.
    if (!levelMaps.empty() && levelMaps.front()->state == LevelMapState::Generated) {
        generatedLevelMap = levelMaps.front();
        // Removed before the check below, which would otherwise count the plan just handed out and
        // might not start a new one.
        levelMaps.erase(levelMaps.begin());
        LevelMapSpawnChecker();
        return generatedLevelMap;
    }
    return nullptr;
}

bool ChunkSpawnMapper::IsTransitionRequired(Environment last, Environment next) {
    // The opening chunk sets an environment before the first test, so Unset here means that
    // planning has lost its place.
    if (last == Environment::Unset) {
        Platform::Log::Error("Some error occured in IsTransitionRequired");
        return false;
    }
    const int from = FloorOf(last);
    const int to = FloorOf(next);
    // An environment without a floor counts as no change, and currentZone is left alone.
    if (from < 0 || to < 0 || from == to)
        return false;
    // One stairway covers any distance: Cafeteria (3) to Garage (1) is a single
    // DescendingTransition.
    currentZone = to > from ? Zone::AscendingTransition : Zone::DescendingTransition;
    return true;
}

// --- Chunks -----------------------------------------------------------------

void ChunkSpawnMapper::PlanChunk(Environment environment, Zone zone) {
    currentChunk = GetChunk(environment, zone);
    if (currentChunk == nullptr || !currentChunk->chunkSegments) {
        Platform::Log::Error("ChunkSpawnMapper: no chunk for ", Platform::NameOf(environment), " ",
                             Platform::NameOf(zone), " in level ", PlannedLevel(),
                             "; it is left out");
        return;
    }
    // The reference is to tempSegmentMaps, which the next GetSegmentMaps call clears, so its
    // entries are copied into the level plan at once.
    std::vector<std::shared_ptr<SegmentMap>>& made =
        GetSegmentMaps(currentChunk->chunkSegments->segmentsDictionary, currentChunk->spawnType,
                       currentEnvironment, currentZone);
    currentLevelMap->segmentMaps.insert(currentLevelMap->segmentMaps.end(), made.begin(),
                                        made.end());
}

const ChunkSpawnMapper::ChunkList* ChunkSpawnMapper::GetChunkList(Environment environment,
                                                                  Zone zone) {
    currentEnvironment = environment;
    currentZone = zone;
    // An index from another list means nothing in this one; -1 leaves the first draw free.
    currentChunkIndex = -1;
    const auto set = chunkSetsDictionary.find(environment);
    if (set == chunkSetsDictionary.end() || !set->second)
        return nullptr;
    const auto list = set->second->zoneChunks.find(zone);
    return list != set->second->zoneChunks.end() ? &list->second : nullptr;
}

const Chunk* ChunkSpawnMapper::GetChunk(Environment environment, Zone zone) {
    // While the pair stays the same, the list and the last index are kept, which is how
    // neighbouring Primary chunks come to differ: after index 1 of three, the next is 0 or 2. The
    // End chunk between two levels changes the list, so a chunk may return across a level border.
    if (environment != lastEnvironment || zone != lastZone) {
        lastEnvironment = environment;
        lastZone = zone;
        currentChunkList = GetChunkList(environment, zone);
    }
    currentChunkIndex = GetChunkIndex(currentChunkList, currentChunkIndex);
    if (currentChunkIndex < 0)
        return nullptr;
    return (*currentChunkList)[static_cast<std::size_t>(currentChunkIndex)].get();
}

int ChunkSpawnMapper::PickIndex(int previous, bool hasList, std::size_t count) {
    // Callers report the failed draw themselves in any mode; the messages here add the cause while
    // debugging.
    if (!hasList) {
        if (IsDebugging())
            Platform::Log::Error("No list has been generated.");
        return -1;
    }
    if (count == 0) {
        if (IsDebugging())
            Platform::Log::Error("The given list is empty.");
        return -1;
    }
    // Must come before the loop: with a single entry and a previous index of 0, the redraw would
    // never end.
    if (count == 1)
        return 0;
    // Redraws until the index differs. With two or more entries there is always another one, and a
    // previous index of -1 rules nothing out.
    do {
        genericIndex = Platform::Random::Range(0, static_cast<int>(count));
    } while (genericIndex == previous);
    return genericIndex;
}

// --- Segments ---------------------------------------------------------------

std::vector<std::shared_ptr<SegmentMap>>& ChunkSpawnMapper::GetSegmentMaps(
    const SegmentsDictionary& segments, SpawnType spawnType, Environment environment, Zone zone) {
    tempSegmentMaps.clear();
    // The loops visit keys 0 to n - 1, so the keys must run from 0 without gaps. With keys 0, 1
    // and 3, key 2 is looked up and missed and key 3 is never reached.
    const int n = static_cast<int>(segments.size());
    const float perChunkLength = ChunkSpawnManager_V4::instance->perChunkLength;
    const auto listOf = [&](int key) -> const SegmentList* {
        const auto found = segments.find(key);
        return found != segments.end() ? &found->second : nullptr;
    };
    // A template that adds no length would keep a length loop going for ever.
    const auto addsLength = [&] {
        if (currentSegment->segmentLength > 0)
            return true;
        Platform::Log::Error("ChunkSpawnMapper: segment ", currentSegment->name,
                             " has no length; its chunk ends before it");
        return false;
    };

    if (n == 0) {
        PickSegment(nullptr, 0);  // logs the chunk without segments
        return tempSegmentMaps;
    }
    switch (spawnType) {
        case SpawnType::Sequence:
            for (int key = 0; key < n; ++key) {
                // Each key has its own list, so the index drawn for the previous key must not
                // restrict this draw.
                currentSegmentIndex = -1;
                if (PickSegment(listOf(key), key))
                    AddSegmentMap(environment, zone);
            }
            break;
        case SpawnType::Length: {
            // Reset once per chunk, not per draw, because the same list is used throughout and
            // neighbouring segments should differ.
            currentSegmentIndex = -1;
            const SegmentList* list = listOf(0);
            float sum = 0;
            while (sum < perChunkLength) {
                // The order matters: addsLength looks at currentSegment, which is only fresh after
                // a successful pick. A failed pick ends the chunk, since the same list would fail
                // again.
                if (!PickSegment(list, 0) || !addsLength())
                    break;
                AddSegmentMap(environment, zone);
                // The target is a minimum: with 300 and segments of 120 the sums are 120, 240 and
                // 360, so three segments are placed.
                sum += currentSegment->segmentLength;
            }
            break;
        }
        case SpawnType::LenghtSequence: {
            int key = 0;
            int missed = 0;  // keys in a row without a segment; a whole round ends the chunk
            float sum = 0;
            while (sum < perChunkLength && missed < n) {
                currentSegmentIndex = -1;
                if (PickSegment(listOf(key), key)) {
                    if (!addsLength())
                        break;
                    AddSegmentMap(environment, zone);
                    sum += currentSegment->segmentLength;
                    // Only an unbroken round of misses ends the chunk, so one empty key is skipped
                    // on each pass.
                    missed = 0;
                } else {
                    ++missed;
                }
                // Wraps round to the first key. With a target of 300 and lengths 100, 80 and 40
                // the sums are 100, 180, 220 and 320, taking keys 0, 1, 2 and 0 again.
                key = (key + 1) % n;
            }
            break;
        }
        default:
            break;
    }
    return tempSegmentMaps;
}

bool ChunkSpawnMapper::PickSegment(const SegmentList* list, int key) {
    currentSegmentList = list;
    currentSegmentIndex = GetRandomIndexFromList(currentSegmentIndex, list);
    if (currentSegmentIndex < 0) {
        Platform::Log::Error("ChunkSpawnMapper: no segment under key ", key, " of the ",
                             Platform::NameOf(currentEnvironment), " ",
                             Platform::NameOf(currentZone), " chunk in level ", PlannedLevel(),
                             "; it is left out");
        return false;
    }
    // On failure currentSegment keeps its old template, so callers must test the result before
    // using it.
    currentSegment = (*list)[static_cast<std::size_t>(currentSegmentIndex)];
    return true;
}

void ChunkSpawnMapper::AddSegmentMap(Environment environment, Zone zone) {
    currentSegmentMap = ChunkSpawnManager_V4::instance->GetSegmentMap();
    // The values must be in place before the routine is started, as GeneratePatternMap chooses its
    // path by spawnMode.
    SetupInitialSegmentMapValues(*currentSegmentMap, *currentSegment, environment, zone);
    UpdateCumulativeDistance(currentSegmentMap->length);
    tempSegmentMaps.push_back(currentSegmentMap);
    // The routine gets its own shared pointers, because both fields are overwritten by the next
    // segment while it is still running.
    StartCoroutine(GeneratePatternMap(currentSegment, currentSegmentMap));
}

void ChunkSpawnMapper::SetupInitialSegmentMapValues(SegmentMap& segmentMap,
                                                    const SegmentTemplateData& segment,
                                                    Environment environment, Zone zone) {
    segmentMap.environment = environment;
    segmentMap.zone = zone;
    segmentMap.objectName = segment.objectName;
    segmentMap.objectType = segment.objectType;
    segmentMap.length = segment.segmentLength;
    segmentMap.state = SegmentMapState::Generating;
    // Dynamic needs both a Dynamic spawn manager and a template that is not marked static; without
    // a manager the segment is Static.
    const bool dynamicLevel = SpawnManager_V4::instance != nullptr &&
                              SpawnManager_V4::instance->spawnMode == SpawnMode::Dynamic;
    segmentMap.spawnMode =
        dynamicLevel && !segment.isStatic ? SpawnMode::Dynamic : SpawnMode::Static;
}

void ChunkSpawnMapper::UpdateCumulativeDistance(float length) {
    // Called once per segment plan in track order: lengths 50, 30 and 20 give 50, 80 and 100.
    currentCumulativeDistance += length;
    cumulativeDistances.push_back(currentCumulativeDistance);
}

// --- Stretches --------------------------------------------------------------

PatternMap& ChunkSpawnMapper::NewPatternMap(SegmentMap& segmentMap) {
    currentPatternMap = ChunkSpawnManager_V4::instance->GetPatternMap();
    currentPatternMap->state = PatterMapState::Generating;
    // The segment plan shares ownership, so the returned reference stays valid when another
    // routine replaces currentPatternMap. Callers that suspend should use that reference, not the
    // field.
    segmentMap.patternMaps.push_back(currentPatternMap);
    return *currentPatternMap;
}

void ChunkSpawnMapper::MapWholeSegment(const SegmentTemplateData& segment, SegmentMap& segmentMap) {
    PatternMap& stretch = NewPatternMap(segmentMap);
    stretch.length = segment.segmentLength;
    stretch.entryPosition = segment.enter;
    stretch.exitPosition = segment.exit;
    patternMapConverter.FullSegmentToPatternMapConverter(segment, stretch);
    stretch.state = PatterMapState::Generated;
    // The single stretch completes the segment plan, so the calling routine has nothing left to
    // do.
    segmentMap.state = SegmentMapState::Generated;
}

Platform::Routine ChunkSpawnMapper::GeneratePatternMap(
    std::shared_ptr<const SegmentTemplateData> segment, std::shared_ptr<SegmentMap> segmentMap) {
    // 1. A Static plan is one stretch of the whole segment.
    if (segmentMap->spawnMode == SpawnMode::Static) {
        MapWholeSegment(*segment, *segmentMap);
        co_await Platform::NextFrame();
        co_return;
    }
    // 2. So is a Dynamic one without specific slots.
    const PatternableData& patternable = segment->patternable;
    // One variable serves the slot conversions and the tail conversion of this segment.
    int convertedIndex = 0;
    float generatedLength = 0;
    if (patternable.patternMode != PatternMode::Specific) {
        MapWholeSegment(*segment, *segmentMap);
        co_await Platform::NextFrame();
        co_return;
    }
    PatternManager* patterns = PatternManager::instance;
    if (patterns == nullptr)
        Platform::Log::Error("ChunkSpawnMapper: no PatternManager; the slots stay empty");
    const Platform::Vector3 enter = segment->enter;

    // 3. One stretch per slot, one per frame; a gap before a slot gets none.
    for (const PossiblePattern& slot : patternable.possiblePatterns) {
        PatternMap& stretch = NewPatternMap(*segmentMap);
        // generatedLength is the z reached so far, counted from the segment's entry, and it only
        // moves forward, so slots must be sorted by z. In a segment of 100, slots at 20 (length
        // 30) and 60 (length 10) move it to 20, 50, 60 and 70, leaving a tail of 30.
        if (slot.enter.z > generatedLength)
            generatedLength = slot.enter.z;
        // Slot positions are relative to the segment's entry.
        stretch.entryPosition = enter + slot.enter;
        stretch.exitPosition = enter + slot.exit;
        stretch.length = slot.length;
        if (patterns != nullptr) {
            // A slot that asks for a pattern but has none falls back to the segment's own content
            // between the slot's bounds.
            if (slot.source == PatternSource::Pattern && slot.pattern)
                patterns->ConvertPatternToPatternMap(*slot.pattern, stretch);
            else
                patterns->ConvertSegmentToPatternMap(*segment, stretch, slot.enter.z, slot.exit.z,
                                                     convertedIndex);
        }
        // Advances by the stated length while the conversion uses exit.z, so the two have to agree
        // for the tail to begin where the slot ends.
        generatedLength += slot.length;
        stretch.state = PatterMapState::Generated;
        co_await Platform::NextFrame();
    }

    // 4. The tail after the last slot.
    if (generatedLength < segment->segmentLength) {
        // With an empty slot list nothing has been covered yet, so this stretch spans the whole
        // segment.
        PatternMap& stretch = NewPatternMap(*segmentMap);
        stretch.entryPosition = enter + Platform::Vector3(0.0f, 0.0f, generatedLength);
        // Measured straight along z from the entry; the template's own exit point is not used
        // here.
        stretch.exitPosition = enter + Platform::Vector3(0.0f, 0.0f, segment->segmentLength);
        stretch.length = segment->segmentLength - generatedLength;
        if (patterns != nullptr)
            patterns->ConvertSegmentToPatternMap(*segment, stretch, generatedLength,
                                                 segment->segmentLength, convertedIndex);
        stretch.state = PatterMapState::Generated;
    }

    // 5.
    segmentMap->state = SegmentMapState::Generated;
    co_await Platform::NextFrame();
}

// --- Reset ------------------------------------------------------------------

void ChunkSpawnMapper::ResetChunkSpawnMapper() {
    // Goes together with the Unset environment below: the opening chunk replaces that value before
    // the stairway test can see it.
    isFirstGeneration = true;
    currentEnvironment = Environment::Unset;
    currentZone = Zone::Unset;
    levelMaps.clear();
    cumulativeDistances.clear();
    tempSegmentMaps.clear();
    patternMaps.clear();
    generatedLevelMap.reset();
    currentChunk = nullptr;
    // A plan dropped halfway would stay in Generating, and the next MapGenerator would wait for it
    // for ever if it were still held here.
    currentLevelMap.reset();
    currentSegmentMap.reset();
    currentSegment.reset();
    currentPatternMap.reset();
    currentCumulativeDistance = 0;
    // The steps above do not suspend, so no planning routine can resume between them and refill
    // the cleared lists.
    StopAllCoroutines();
}

}  // namespace Vellicor
