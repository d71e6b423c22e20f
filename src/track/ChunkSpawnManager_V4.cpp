/*
 * Ties a mapper, a spawner and a progress tracker on the same object together behind one component
 * and recycles the records they work with. Calls to start, reset, shift or update the track are
 * forwarded to the sibling concerned and do nothing when it is absent. Level, segment, pattern and
 * spawned-level records are drawn from reserves through the Get methods and put back through the
 * Store methods. The record handed out last of each kind also stays reachable through a `current`
 * pointer until the next draw or a reset.
 */
#include "track/ChunkSpawnManager_V4.h"

#include "track/ChunkSpawnMapper.h"
#include "track/ChunkSpawnProgressTracker.h"
#include "track/ChunkSpawner.h"
#include "track/TrackContentLoader.h"

namespace Vellicor {

namespace {

// The first record of a reserve, taken out of it and reset by `reset`; a new
// one when the reserve is empty.
template <class T, class Reset>
std::shared_ptr<T> Supply(std::vector<std::shared_ptr<T>>& reserve, Reset reset) {
    if (reserve.empty())
        return std::make_shared<T>();
    std::shared_ptr<T> record = std::move(reserve.front());
    // The oldest stored record goes first: with A and B in reserve, A is returned and B moves to
    // the front. A record is reset only here, on its way out, so those waiting in a reserve still
    // hold their old contents.
    reserve.erase(reserve.begin());
    reset(*record);
    return record;
}

}  // namespace

void ChunkSpawnManager_V4::Awake() {
    // The first instance to wake keeps the slot; a later one leaves it alone, and OnDestroy clears
    // it only for its holder.
    if (instance == nullptr)
        instance = this;
}

void ChunkSpawnManager_V4::Start() {
    // A sequence that is already set is kept; loading is only the fallback.
    if (!sequence)
        sequence = TrackContentLoader().LoadLevelInterestSequence();
    FindSiblings();
}

void ChunkSpawnManager_V4::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void ChunkSpawnManager_V4::FindSiblings() {
    spawnMapper = GetComponent<ChunkSpawnMapper>();
    chunkSpawner = GetComponent<ChunkSpawner>();
    progressTracker = GetComponent<ChunkSpawnProgressTracker>();
}

ChunkSpawnMapper* ChunkSpawnManager_V4::Mapper() {
    // A call that arrives before Start looks the siblings up itself. While this one is missing,
    // every call searches again and refreshes all three pointers.
    if (spawnMapper == nullptr)
        FindSiblings();
    return spawnMapper;
}

ChunkSpawner* ChunkSpawnManager_V4::Spawner() {
    if (chunkSpawner == nullptr)
        FindSiblings();
    return chunkSpawner;
}

ChunkSpawnProgressTracker* ChunkSpawnManager_V4::Tracker() {
    if (progressTracker == nullptr)
        FindSiblings();
    return progressTracker;
}

void ChunkSpawnManager_V4::InitiateChunkSpawn() {
    if (ChunkSpawnMapper* mapper = Mapper())
        mapper->InitiateSpawnMapping();
    if (ChunkSpawner* spawner = Spawner())
        spawner->InitiateSpawn();
    if (ChunkSpawnProgressTracker* tracker = Tracker())
        tracker->InitiateProgressTracking();
}

void ChunkSpawnManager_V4::ResetChunkSpawn() {
    if (ChunkSpawnMapper* mapper = Mapper())
        mapper->ResetChunkSpawnMapper();
    if (ChunkSpawner* spawner = Spawner())
        spawner->ResetSpawner();
    if (ChunkSpawnProgressTracker* tracker = Tracker())
        tracker->ResetSpawnProgressTracker();
    // Drops only this manager's hold on the records: they are not put into the reserves here, and
    // one that is shared elsewhere lives on.
    currentLevelMap.reset();
    currentSegmentMap.reset();
    currentPatternMap.reset();
    currentSpawnedLevelData.reset();
}

std::shared_ptr<LevelMap> ChunkSpawnManager_V4::GetLevelMap() {
    currentLevelMap = Supply(reservedLevelMap, [this](LevelMap& levelMap) {
        // Resetting a reused level map hands segment maps back through this callback, so they can
        // serve later GetSegmentMap calls.
        levelMap.ResetLevelMap(
            [this](const std::shared_ptr<SegmentMap>& segmentMap) { StoreSegmentMap(segmentMap); });
    });
    // Runs for new and reused maps alike, since a reset one needs its starting values again.
    // Without a tracker the map is returned without them.
    SetupInitialLevelMapValues(*currentLevelMap);
    return currentLevelMap;
}

std::shared_ptr<SegmentMap> ChunkSpawnManager_V4::GetSegmentMap() {
    currentSegmentMap =
        Supply(reservedSegmentMap, [](SegmentMap& segmentMap) { segmentMap.ResetSegmentMap(); });
    return currentSegmentMap;
}

std::shared_ptr<PatternMap> ChunkSpawnManager_V4::GetPatternMap() {
    currentPatternMap =
        Supply(reservedPatternMap, [](PatternMap& patternMap) { patternMap.ResetPatternMap(); });
    return currentPatternMap;
}

std::shared_ptr<SpawnedLevelData> ChunkSpawnManager_V4::GetSpawnedLevelData() {
    currentSpawnedLevelData =
        Supply(reservedSpawnedLevelData, [](SpawnedLevelData& data) { data.ResetData(); });
    return currentSpawnedLevelData;
}

void ChunkSpawnManager_V4::StoreLevelMap(const std::shared_ptr<LevelMap>& levelMap) {
    // The level map must not be null. Its segment maps go into their own reserve, where they can
    // be drawn independently of it.
    for (const std::shared_ptr<SegmentMap>& segmentMap : levelMap->segmentMaps)
        StoreSegmentMap(segmentMap);
    reservedLevelMap.push_back(levelMap);
}

void ChunkSpawnManager_V4::StoreSegmentMap(const std::shared_ptr<SegmentMap>& segmentMap) {
    // Nothing checks for null or for a record stored twice. Store it only once its users are done,
    // because a later draw resets that same object.
    reservedSegmentMap.push_back(segmentMap);
}

void ChunkSpawnManager_V4::StorePatternMap(const std::shared_ptr<PatternMap>& patternMap) {
    reservedPatternMap.push_back(patternMap);
}

void ChunkSpawnManager_V4::SetupInitialLevelMapValues(LevelMap& levelMap) {
    static const std::vector<int> kNoFactors;
    // Without a sequence the tracker receives an empty list of factors.
    if (ChunkSpawnProgressTracker* tracker = Tracker())
        tracker->SetupInitialLevelMapValues(levelMap,
                                            sequence ? sequence->levelInterestFactor : kNoFactors);
}

void ChunkSpawnManager_V4::UpdateLastMappedLevel(int levelNo) {
    if (ChunkSpawnProgressTracker* tracker = Tracker())
        tracker->UpdateLastMappedLevel(levelNo);
}

std::shared_ptr<LevelMap> ChunkSpawnManager_V4::GetGeneratedLevelMap() {
    ChunkSpawnMapper* mapper = Mapper();
    // Null when there is no mapper, so callers must check the result.
    return mapper != nullptr ? mapper->GetGeneratedLevelMap() : nullptr;
}

void ChunkSpawnManager_V4::RepositionChunkSpawn() {
    if (ChunkSpawner* spawner = Spawner())
        spawner->RepositionChunkSpawn();
}

void ChunkSpawnManager_V4::UpdateLevelData() {
    if (ChunkSpawnProgressTracker* tracker = Tracker())
        tracker->UpdateLevelData();
}

void ChunkSpawnManager_V4::UpdateGeneratedMapCount() {
    if (ChunkSpawnProgressTracker* tracker = Tracker())
        tracker->UpdateGeneratedMapCount();
}

}  // namespace Vellicor
