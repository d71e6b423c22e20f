#include "track/ChunkSpawnManager_V4.h"

#include "track/ChunkSpawnMapper.h"
#include "track/ChunkSpawnProgressTracker.h"
#include "track/TrackContentLoader.h"

namespace Vellicor {

namespace {

// The first record of a reserve, taken out of it; nullptr when it is empty.
template <class T>
std::shared_ptr<T> TakeFirst(std::vector<std::shared_ptr<T>>& reserve) {
    if (reserve.empty())
        return nullptr;
    std::shared_ptr<T> record = std::move(reserve.front());
    reserve.erase(reserve.begin());
    return record;
}

}  // namespace

void ChunkSpawnManager_V4::Awake() {
    if (instance == nullptr)
        instance = this;
}

void ChunkSpawnManager_V4::Start() {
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
    // chunkSpawner = GetComponent<ChunkSpawner>();
    progressTracker = GetComponent<ChunkSpawnProgressTracker>();
}

ChunkSpawnMapper* ChunkSpawnManager_V4::Mapper() {
    if (spawnMapper == nullptr)
        FindSiblings();
    return spawnMapper;
}

ChunkSpawnProgressTracker* ChunkSpawnManager_V4::Tracker() {
    if (progressTracker == nullptr)
        FindSiblings();
    return progressTracker;
}

void ChunkSpawnManager_V4::InitiateChunkSpawn() {
    if (ChunkSpawnMapper* mapper = Mapper())
        mapper->InitiateSpawnMapping();
    // ChunkSpawner::instance->InitiateSpawn();  (the sibling chunkSpawner)
    // ChunkSpawnProgressTracker::instance->InitiateProgressTracking();  (the sibling
    // progressTracker)
}

void ChunkSpawnManager_V4::ResetChunkSpawn() {
    if (ChunkSpawnMapper* mapper = Mapper())
        mapper->ResetChunkSpawnMapper();
    // ChunkSpawner::instance->ResetSpawner();  (the sibling chunkSpawner)
    if (ChunkSpawnProgressTracker* tracker = Tracker())
        tracker->ResetSpawnProgressTracker();
    currentLevelMap.reset();
    currentSegmentMap.reset();
    currentPatternMap.reset();
    currentSpawnedLevelData.reset();
}

std::shared_ptr<LevelMap> ChunkSpawnManager_V4::GetLevelMap() {
    currentLevelMap = TakeFirst(reservedLevelMap);
    if (currentLevelMap) {
        currentLevelMap->ResetLevelMap(
            [this](const std::shared_ptr<SegmentMap>& segmentMap) { StoreSegmentMap(segmentMap); });
    } else {
        currentLevelMap = std::make_shared<LevelMap>();
    }
    SetupInitialLevelMapValues(*currentLevelMap);
    return currentLevelMap;
}

std::shared_ptr<SegmentMap> ChunkSpawnManager_V4::GetSegmentMap() {
    currentSegmentMap = TakeFirst(reservedSegmentMap);
    if (currentSegmentMap)
        currentSegmentMap->ResetSegmentMap();
    else
        currentSegmentMap = std::make_shared<SegmentMap>();
    return currentSegmentMap;
}

std::shared_ptr<PatternMap> ChunkSpawnManager_V4::GetPatternMap() {
    currentPatternMap = TakeFirst(reservedPatternMap);
    if (currentPatternMap)
        currentPatternMap->ResetPatternMap();
    else
        currentPatternMap = std::make_shared<PatternMap>();
    return currentPatternMap;
}

std::shared_ptr<SpawnedLevelData> ChunkSpawnManager_V4::GetSpawnedLevelData() {
    currentSpawnedLevelData = TakeFirst(reservedSpawnedLevelData);
    if (currentSpawnedLevelData)
        currentSpawnedLevelData->ResetData();
    else
        currentSpawnedLevelData = std::make_shared<SpawnedLevelData>();
    return currentSpawnedLevelData;
}

void ChunkSpawnManager_V4::StoreLevelMap(const std::shared_ptr<LevelMap>& levelMap) {
    for (const std::shared_ptr<SegmentMap>& segmentMap : levelMap->segmentMaps)
        StoreSegmentMap(segmentMap);
    reservedLevelMap.push_back(levelMap);
}

void ChunkSpawnManager_V4::StoreSegmentMap(const std::shared_ptr<SegmentMap>& segmentMap) {
    reservedSegmentMap.push_back(segmentMap);
}

void ChunkSpawnManager_V4::StorePatternMap(const std::shared_ptr<PatternMap>& patternMap) {
    reservedPatternMap.push_back(patternMap);
}

void ChunkSpawnManager_V4::SetupInitialLevelMapValues(LevelMap& levelMap) {
    static const std::vector<int> kNoFactors;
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
    return mapper != nullptr ? mapper->GetGeneratedLevelMap() : nullptr;
}

void ChunkSpawnManager_V4::RepositionChunkSpawn() {
    // ChunkSpawner::instance->RepositionChunkSpawn();  (the sibling chunkSpawner)
}

void ChunkSpawnManager_V4::UpdateLevelData() {
    // ChunkSpawnProgressTracker::instance->UpdateLevelData();  (the sibling progressTracker)
}

}  // namespace Vellicor
