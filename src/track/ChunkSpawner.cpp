/*
 * Places the planned levels ahead of the runner and returns to the pool what the runner has left
 * behind. One routine takes a finished plan, opens a record and a container for it, and then makes
 * a pass per physics step until the level's End segment stands. A pass moves the segment cursor
 * first, then one cursor per kind of object, and returns passed pieces last; an object cursor
 * waits at a segment until the segment routine has marked its plan as Spawned. Cursors address
 * levels by their index in spawnedLevelDatas, so records are replaced in that list and not removed
 * until ResetSpawner clears everything.
 */
#include "track/ChunkSpawner.h"

#include <string>

#include "flow/DramaStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "runner/PlayerStatsManager.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/MovingObstacleV2.h"
#include "track/PoolManager.h"
#include "track/Poolable.h"
#include "track/Segment.h"
#include "track/SpawnManager_V2.h"
#include "track/SpawnManager_V4.h"

namespace Vellicor {

using Platform::Vector3;

namespace {

constexpr float kLookAhead = 100;  // what the cursors place ahead of the runner

// One bit per environment, for the keep rules' exemptions.
constexpr unsigned Bit(Environment environment) {
    // The value is checked before it is shifted: 30 gives 1 << 3, which is 8, while 35, 60 or a
    // negative value gives 0. A zero bit matches no mask, so such an environment gets no exemption
    // from the draw.
    const int value = static_cast<int>(environment);
    return value >= 0 && value <= 50 && value % 10 == 0 ? 1u << (value / 10) : 0u;
}
constexpr unsigned kEveryFloorButGeneral = Bit(Environment::Tutorial) | Bit(Environment::Brimwold) |
                                           Bit(Environment::Garage) | Bit(Environment::Warehouse) |
                                           Bit(Environment::Cafeteria);
constexpr unsigned kTutorialBrimwoldGarage =
    Bit(Environment::Tutorial) | Bit(Environment::Brimwold) | Bit(Environment::Garage);

// The lists of a level record that hold objects, in the return step's order.
constexpr std::vector<Poolable*> SpawnedLevelData::*kObjectLists[] = {
    &SpawnedLevelData::obstacles,   &SpawnedLevelData::dynamicObstacles, &SpawnedLevelData::coins,
    &SpawnedLevelData::powerUps,    &SpawnedLevelData::letters,          &SpawnedLevelData::others,
    &SpawnedLevelData::flyingCoins,
};

template <class T>
std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, int index) {
    // Cursors use -1 for "before the first entry" and the list's size for "past the last one", and
    // a plan may have an empty list; all of these give null here.
    return index >= 0 && index < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(index)]
               : nullptr;
}

void GiveBack(Poolable* piece) {
    if (piece->isIdle())
        return;  // back already: a second return would only queue a second reset
    // The piece is reset before the pool receives it. Without a pool it is still reset, but stays
    // where it is.
    piece->ResetObject();
    if (PoolManager::instance != nullptr)
        PoolManager::instance->SendToPool(piece);
}

}  // namespace

// --- The spawning routine ------------------------------------------------------------

void ChunkSpawner::InitiateSpawn() {
    // Set before the routine starts, because Spawner ends itself at its first check when the flag
    // is false.
    isSpawning = true;
    onSegment_.reserve(PoolManager::kPiecesOnASegment * 2);
    StockUp();
    StartCoroutine(Spawner());
}

// Each turn of the outer loop handles one level. isSpawning is read only while waiting for a plan;
// a level under way is stopped by StopAllCoroutines in ResetSpawner. No pass runs during the wait,
// so objects of the finished level that are still unplaced, and pieces due to return, are dealt
// with once the next level has been taken.
Platform::Routine ChunkSpawner::Spawner() {
    for (;;) {
        // 1. Wait for a finished plan, asking once a frame.
        for (;;) {
            if (!isSpawning)
                co_return;
            if (currentLevelMap)
                break;
            if (ChunkSpawnManager_V4::instance != nullptr)
                currentLevelMap = ChunkSpawnManager_V4::instance->GetGeneratedLevelMap();
            co_await Platform::NextFrame();
        }

        // 2.
        TakeLevel();

        // 3. One pass per physics step until the level's End segment stands.
        for (;;) {
            // PlaceSegment changes the state when the End segment stands. Dropping currentLevelMap
            // is what makes the next turn ask for a new plan; the level's record still holds the
            // old one for the object cursors.
            if (currentSpawnedLevelData->levelMap->state != LevelMapState::Spawning) {
                currentLevelMap.reset();
                co_await Platform::NextFrame();
                break;
            }
            const PlayerStatsManager* stats = PlayerStatsManager::instance;
            if (stats == nullptr || stats->thisTransform == nullptr) {
                co_await Platform::NextFrame();
                continue;
            }
            SpawnPass(stats->thisTransform->position().z);
            co_await Platform::NextFixedStep();
        }
    }
}

// Needs currentLevelMap to be set. The record is listed before the first pass, since new cursors
// start from the front of spawnedLevelDatas.
void ChunkSpawner::TakeLevel() {
    currentSpawnedLevelData = ChunkSpawnManager_V4::instance->GetSpawnedLevelData();
    spawnedLevelDatas.push_back(currentSpawnedLevelData);
    // The pass loop leaves a level whose state is anything but Spawning, so this has to be set
    // before that loop begins.
    currentLevelMap->state = LevelMapState::Spawning;
    currentSpawnedLevelData->levelMap = currentLevelMap;
    Platform::Transform* origin =
        SpawnManager_V4::instance != nullptr ? SpawnManager_V4::instance->spawnOrigin : nullptr;
    Platform::GameObject* container =
        TakeContainer("Level " + std::to_string(currentLevelMap->levelNo), origin);
    // A container taken from the spares may carry an offset from its earlier level, including the
    // shifts of RepositionChunkSpawn. The run's first segment is placed relative to this point.
    container->transform()->SetLocalPosition(Vector3::zero);
    currentSpawnedLevelData->levelOrigin = container->transform();
    // A plain pointer into the plan. It stays valid because the record of the level taken last
    // keeps its plan: IsSpent refuses that level, so LetGo does not touch it.
    segmentMaps = &currentLevelMap->segmentMaps;
    segmentMapsIndex = 0;

    // Room up front, so that the passes never grow a list: the level's own
    // objects, and those of the level before that are placed after this one
    // is taken (they are listed here, in the level taken last).
    SpawnedLevelData& level = *currentSpawnedLevelData;
    // The counters follow the first six entries of kObjectLists, and the loop below pairs them by
    // index, so the two orders must agree. The seventh list, flyingCoins, has no list in the
    // stretch plans to count.
    std::size_t counts[6] = {};
    for (const std::shared_ptr<SegmentMap>& segment : currentLevelMap->segmentMaps) {
        for (const std::shared_ptr<PatternMap>& stretch : segment->patternMaps) {
            counts[0] += stretch->obstacleMap.size();
            counts[1] += stretch->dynamicObstacleMap.size();
            counts[2] += stretch->coinMap.size();
            counts[3] += stretch->powerUpMap.size();
            counts[4] += stretch->letterMap.size();
            counts[5] += stretch->otherMap.size();
        }
    }
    // A record given back keeps its room; one more than it holds gets half as
    // much again, so that levels that grow week by week seldom outgrow it.
    auto reserve = [](std::vector<Poolable*>& list, std::size_t count) {
        if (list.capacity() < count)
            list.reserve(count + count / 2);
    };
    reserve(level.segments, currentLevelMap->segmentMaps.size());
    for (std::size_t i = 0; i < 6; ++i) {
        // With 60 obstacles in this level and 40 in the one before, 100 places are needed; a list
        // with less room grows to 150. previousCounts_ is overwritten only after it has been read
        // and keeps the level's own 60, not the sum, so the figures do not pile up from level to
        // level.
        reserve(level.*kObjectLists[i], counts[i] + previousCounts_[i]);
        previousCounts_[i] = counts[i];
    }
    // The level's segments stand in its container (their objects on them).
    container->transform()->ReserveChildren(level.segments.capacity());
}

// Can run again at each start: the loops add only what is missing up to the stock, and
// spentRecord_ is made once. After a reset it replaces the containers that were destroyed with
// their levels.
void ChunkSpawner::StockUp() {
    constexpr std::size_t kStock = 2;
    // Room for a level of the first weeks; later ones grow the lists once.
    constexpr std::size_t kSegments = 32, kObjects = 256;
    spawnedLevelDatas.reserve(1024);
    if (!spentRecord_)
        spentRecord_ = std::make_shared<SpawnedLevelData>();
    while (spareContainers_.size() < kStock) {
        Platform::GameObject* spare = gameObject()->world()->CreateGameObject("Level", transform());
        spare->SetActive(false);
        spare->transform()->ReserveChildren(kSegments);
        spareContainers_.push_back(spare);
    }
    spareContainers_.reserve(kStock * 4);
    transform()->ReserveChildren(transform()->childCount() + kStock * 4);
    // The containers come and go under the origin, a few at a time.
    if (SpawnManager_V4::instance != nullptr && SpawnManager_V4::instance->spawnOrigin != nullptr)
        SpawnManager_V4::instance->spawnOrigin->ReserveChildren(kStock * 4);
    if (ChunkSpawnManager_V4* manager = ChunkSpawnManager_V4::instance) {
        std::vector<std::shared_ptr<SpawnedLevelData>>& records = manager->reservedSpawnedLevelData;
        records.reserve(kStock * 4);
        while (records.size() < kStock) {
            auto record = std::make_shared<SpawnedLevelData>();
            record->segments.reserve(kSegments);
            for (std::vector<Poolable*> SpawnedLevelData::*list : kObjectLists)
                ((*record).*list).reserve(kObjects);
            records.push_back(std::move(record));
        }
    }
}

Platform::GameObject* ChunkSpawner::TakeContainer(std::string name, Platform::Transform* origin) {
    // Spares are the spawner's children: they go only with it.
    if (!spareContainers_.empty()) {
        Platform::GameObject* spare = spareContainers_.back();
        spareContainers_.pop_back();
        spare->SetName(std::move(name));
        spare->transform()->SetParent(origin, false);
        spare->SetActive(true);
        return spare;
    }
    return gameObject()->world()->CreateGameObject(std::move(name), origin);
}

// A spent level: its record lets go of its plan; its lists keep their room
// and, when nothing else holds the record, it goes back to the planner's
// reserve for a later level, a shared empty record standing in its place. Its
// container, once empty, goes back to the spares.
void ChunkSpawner::LetGo(std::size_t levelIndex) {
    // A reference to the list's slot, since the record in it may be swapped below. `spent` refers
    // to the record itself and remains valid when the pointer is moved into the planner's reserve.
    std::shared_ptr<SpawnedLevelData>& entry = spawnedLevelDatas[levelIndex];
    SpawnedLevelData& spent = *entry;
    spent.levelMap.reset();
    for (std::vector<Poolable*> SpawnedLevelData::*list : kObjectLists)
        (spent.*list).clear();
    spent.segments.clear();
    // A container that still has children is not reused. Its levelOrigin then stays set, which
    // also keeps the record out of the reserve by the test further down.
    if (spent.levelOrigin != nullptr && spent.levelOrigin->childCount() == 0 &&
        !spent.levelOrigin->gameObject()->isDestroyed()) {
        Platform::GameObject* container = spent.levelOrigin->gameObject();
        container->SetActive(false);
        container->transform()->SetParent(transform(), false);
        spareContainers_.push_back(container);
        spent.levelOrigin = nullptr;
    }
    ChunkSpawnManager_V4* manager = ChunkSpawnManager_V4::instance;
    // A count of 1 means that this list is the record's only owner; a cursor or other holder would
    // otherwise see it filled with a later level. The slot receives spentRecord_ and is not
    // erased, because erasing would shift the indexes kept in the cursors and in firstLiveLevel_.
    if (manager != nullptr && entry.use_count() == 1 && spent.levelOrigin == nullptr) {
        // PlaceSegment adds to this length, so a reused record has to start from zero.
        spent.spawnedLength = 0;
        manager->reservedSpawnedLevelData.push_back(std::move(entry));
        entry = spentRecord_;
    }
}

void ChunkSpawner::SpawnPass(float runnerZ) {
    // All steps of the pass measure against this one value. Despawn comes last so that its test
    // for spent levels sees where the cursors stand after this pass.
    zPlDistance = runnerZ;
    SpawnSegment();
    SpawnObstacle();
    SpawnDynamic();
    SpawnCoin();
    SpawnPowerUp();
    SpawnLetter();
    SpawnOthers();
    Despawn();
}

// --- Cursor steps ----------------------------------------------------------------

std::shared_ptr<SpawnedLevelData> ChunkSpawner::GetNextSpawnedLevelData(SpawnIndexes& cursor) {
    // The index moves only when there is a next level. At the end of the list, repeated calls
    // return null and leave it alone, so the cursor picks up the next level as soon as TakeLevel
    // has listed it.
    if (cursor.spwnLvlDataIndex + 1 < static_cast<int>(spawnedLevelDatas.size())) {
        ++cursor.spwnLvlDataIndex;
        return spawnedLevelDatas[static_cast<std::size_t>(cursor.spwnLvlDataIndex)];
    }
    return nullptr;
}

std::shared_ptr<LevelMap> ChunkSpawner::GetNextLevelMap(SpawnIndexes& cursor) {
    cursor.spawnedLevelData = GetNextSpawnedLevelData(cursor);
    return cursor.spawnedLevelData ? cursor.spawnedLevelData->levelMap : nullptr;
}

// Steps within the level and, at its end, into the next one. From index 4 of 5 segments, 5 is out
// of range, so the next level is fetched, the index becomes -1 and the second turn returns segment
// 0. A level without segments is passed over; when no level is left, levelMap is null and the next
// call asks again.
std::shared_ptr<SegmentMap> ChunkSpawner::GetNextSegmentMap(SpawnIndexes& cursor) {
    for (;;) {
        if (cursor.levelMap &&
            cursor.segmentMapIndex + 1 < static_cast<int>(cursor.levelMap->segmentMaps.size())) {
            ++cursor.segmentMapIndex;
            return At(cursor.levelMap->segmentMaps, cursor.segmentMapIndex);
        }
        cursor.levelMap = GetNextLevelMap(cursor);
        if (!cursor.levelMap)
            return nullptr;
        cursor.segmentMapIndex = -1;
    }
}

// The same walk one step deeper: past the last stretch it takes the next segment, which may lie in
// the next level. Segments without stretch plans are passed over. On null, cursor.segmentMap is
// null too, which SpawnObjects uses to recognise a cursor that is waiting for a level.
std::shared_ptr<PatternMap> ChunkSpawner::GetNextPatternMap(SpawnIndexes& cursor) {
    for (;;) {
        if (cursor.segmentMap &&
            cursor.patternMapIndex + 1 < static_cast<int>(cursor.segmentMap->patternMaps.size())) {
            ++cursor.patternMapIndex;
            return At(cursor.segmentMap->patternMaps, cursor.patternMapIndex);
        }
        cursor.segmentMap = GetNextSegmentMap(cursor);
        if (!cursor.segmentMap)
            return nullptr;
        cursor.patternMapIndex = -1;
    }
}

// --- Segments ----------------------------------------------------------------------

void ChunkSpawner::SpawnSegment() {
    // 1.
    if (!segmentSI) {
        segmentSI = std::make_shared<SpawnIndexes>();
        SpawnIndexes& created = *segmentSI;
        created.spwnLvlDataIndex = 0;
        created.spawnedLevelData = spawnedLevelDatas.front();
        created.levelMap = created.spawnedLevelData->levelMap;
        created.segmentMapIndex = 0;
        created.segmentMap = At(created.levelMap->segmentMaps, 0);
        created.spawnDistance = kLookAhead;
        created.lastMeasuredDistance = 0;
        created.estimatedDistance = 0;
    }
    SpawnIndexes& cursor = *segmentSI;

    // 2. The level's final batch must stand before the cursor leaves it.
    if (cursor.levelMap &&
        cursor.segmentMapIndex >= static_cast<int>(cursor.levelMap->segmentMaps.size())) {
        // An index equal to the list's size means that all the level's segments are queued.
        // SegmentSpawner looks its plans up by index in this cursor's levelMap, so moving on to
        // the next level while a batch is pending would make it fetch segments of the wrong level.
        const std::vector<std::shared_ptr<SegmentMap>>& plans = cursor.levelMap->segmentMaps;
        if (!plans.empty() && plans.back()->spawnedSegment == nullptr)
            return;
        cursor.segmentMap.reset();
    }

    // 3.
    if (!cursor.segmentMap) {
        cursor.segmentMap = GetNextSegmentMap(cursor);
        if (!cursor.segmentMap)
            return;
    }

    // 4. What stands and is queued reaches far enough.
    if (zPlDistance + cursor.spawnDistance < cursor.lastMeasuredDistance + cursor.estimatedDistance)
        return;

    // 5.
    cursor.tobeSpawnIndexes.clear();
    // The batch is the unbroken run of indexes from here, so the routine needs only this number
    // and the count.
    const int first = cursor.segmentMapIndex;
    const int last = static_cast<int>(cursor.levelMap->segmentMaps.size()) - 1;
    // Continuing with the runner at 50 and a sum of 150: a plan of length 40 is queued, the sum
    // becomes 190 and the loop ends. A batch stops at the level's last segment even if the horizon
    // is not reached; the index then goes one past the end and step 2 of a later pass changes
    // level.
    while (zPlDistance + kLookAhead >= cursor.lastMeasuredDistance + cursor.estimatedDistance) {
        cursor.estimatedDistance += cursor.segmentMap->length;
        cursor.tobeSpawnIndexes.push_back(cursor.segmentMapIndex);
        if (cursor.segmentMapIndex == last) {
            cursor.segmentMapIndex = last + 1;
            break;
        }
        ++cursor.segmentMapIndex;
        cursor.segmentMap = At(cursor.levelMap->segmentMaps, cursor.segmentMapIndex);
    }

    // 6.
    const int count = static_cast<int>(cursor.tobeSpawnIndexes.size());
    // Each batch receives the handle of the one before and waits for it. Segments must be placed
    // strictly in order, since each is joined to the Exit of lastSegment.
    if (count > 0)
        lastBatch_ = StartCoroutine(SegmentSpawner(segmentSI, first, count, lastBatch_));
}

// Places one segment per frame, which spreads the cost of a batch. It shares ownership of the
// cursor, so the cursor outlives segmentSI for as long as the routine exists.
Platform::Routine ChunkSpawner::SegmentSpawner(Cursor cursor, int first, int count,
                                               Platform::RoutineHandle earlier) {
    // 1.
    co_await Platform::NextFrame();
    while (earlier.IsRunning())
        co_await Platform::NextFrame();

    for (int i = first; i < first + count; ++i) {
        // 2.
        while (!cursor->levelMap)
            co_await Platform::NextFrame();
        const std::shared_ptr<SegmentMap> plan = At(cursor->levelMap->segmentMaps, i);
        if (!plan)
            co_return;
        // The plan's type and name are used right after this, so they must be final. While the
        // plan is unfinished, the message is logged once per frame.
        while (plan->state != SegmentMapState::Generated) {
            Platform::Log::Error("Segment map generating...");
            co_await Platform::NextFrame();
        }
        // 3. to 6.
        PlaceSegment(*cursor, plan);
        co_await Platform::NextFrame();
    }
}

void ChunkSpawner::PlaceSegment(SpawnIndexes& cursor, const std::shared_ptr<SegmentMap>& plan) {
    // 3.
    PoolManager* pool = PoolManager::instance;
    Poolable* piece =
        pool != nullptr ? pool->GetObject(plan->objectType, plan->objectName) : nullptr;
    if (piece == nullptr)
        return;  // logged by the pool; the track ends here
    Segment* segment = piece->GetComponent<Segment>();
    if (segment == nullptr || segment->enter == nullptr || segment->exit == nullptr) {
        Platform::Log::Error("ChunkSpawner: ", piece->gameObject()->name(),
                             " is no segment with Enter and Exit; the track ends here");
        pool->SendToPool(piece);
        return;
    }
    currentSegmentMap = plan;
    currentSegmentPoolable = piece;
    currentSegment = segment;
    Platform::Transform* placed = segment->transform();
    // The parent is set first because the first segment is placed by its local position in the
    // container. Being a child also makes the segment, and the objects on it, follow the container
    // in RepositionChunkSpawn.
    placed->SetParent(cursor.spawnedLevelData->levelOrigin);

    // lastSegment is kept across levels, so a later level's first segment also joins the track
    // through step 5. The join moves the segment by the gap between its origin and its Enter: with
    // the previous Exit at z 65 and the new piece at 0 with its Enter at 5, the piece goes to 60
    // and its Enter lands on 65.
    if (lastSegment == nullptr) {
        // 4. The run's first segment.
        placed->SetLocalPosition(Vector3::zero);
        placed->SetRotation(Platform::Quaternion::identity);
        piece->gameObject()->SetActive(true);
        // The first segment has its origin, not its Enter, on the container's zero, so the track
        // reaches as far as the Exit's local z. Later segments start at an Exit and add their
        // whole length. The estimate falls in both cases, as the segment is no longer just queued.
        cursor.lastMeasuredDistance += segment->exit->localPosition().z;
        cursor.estimatedDistance -= segment->segmentLength;
        segment->SetLowestYGround();
        if (SpawnManager_V2::instance != nullptr)
            SpawnManager_V2::instance->isStartingAreaSet = true;
    } else {
        // 5. Its Enter on the previous Exit.
        placed->SetPosition(lastSegment->exit->position() +
                            (placed->position() - segment->enter->position()));
        placed->SetRotation(Platform::Quaternion::identity);
        piece->gameObject()->SetActive(true);
        cursor.lastMeasuredDistance += segment->segmentLength;
        cursor.estimatedDistance -= segment->segmentLength;
        segment->SetLowestYGround();
    }

    // 6.
    plan->spawnedSegment = segment;
    cursor.segment = segment;
    // Appended in track order, which ReturnPassedSegments relies on when it looks only at the
    // front.
    cursor.spawnedLevelData->segments.push_back(piece);
    cursor.spawnedLevelData->spawnedLength += segment->segmentLength;
    lastSegment = segment;
    // This opens the segment to the object cursors, which read plan->spawnedSegment as soon as
    // they see the state; that pointer is therefore set first.
    plan->state = SegmentMapState::Spawned;
    // The zone, not the index, ends the level: this state makes Spawner leave its pass loop and
    // ask for the next plan.
    if (plan->zone == Zone::End)
        cursor.levelMap->state = LevelMapState::Spawned;
}

// --- Objects -------------------------------------------------------------------------

// The six placers: cursor, stretch-plan list, level-record list, draw limit,
// the environments that keep every object, whether every zone but Primary
// keeps every object, and whether the object takes a moving set-up.
// clang-format off
const ChunkSpawner::ObjectKind ChunkSpawner::kObstacles{&ChunkSpawner::obstacleSI,
    &PatternMap::obstacleMap, &SpawnedLevelData::obstacles, 0.9f, kEveryFloorButGeneral, true, false};
// The one kind that passes dynamicData to its piece before placing it. Its environment mask is
// narrower than that of the standing obstacles, so in the Primary zone of a Warehouse or Cafeteria
// these can be dropped while the others are kept.
const ChunkSpawner::ObjectKind ChunkSpawner::kDynamicObstacles{&ChunkSpawner::dynamicSI,
    &PatternMap::dynamicObstacleMap, &SpawnedLevelData::dynamicObstacles, 0.9f,
    kTutorialBrimwoldGarage, true, true};
const ChunkSpawner::ObjectKind ChunkSpawner::kCoins{&ChunkSpawner::coinSI,
    &PatternMap::coinMap, &SpawnedLevelData::coins, 0.9f, kEveryFloorButGeneral, false, false};
const ChunkSpawner::ObjectKind ChunkSpawner::kPowerUps{&ChunkSpawner::powerUpSI,
    &PatternMap::powerUpMap, &SpawnedLevelData::powerUps, 0.5f, kEveryFloorButGeneral, false, false};
const ChunkSpawner::ObjectKind ChunkSpawner::kLetters{&ChunkSpawner::letterSI,
    &PatternMap::letterMap, &SpawnedLevelData::letters, 0.5f, kTutorialBrimwoldGarage, false, false};
// With a limit of 1.0, a draw of 1 or less is enough, so the mask makes no difference to it.
const ChunkSpawner::ObjectKind ChunkSpawner::kOthers{&ChunkSpawner::otherSI,
    &PatternMap::otherMap, &SpawnedLevelData::others, 1.0f, kTutorialBrimwoldGarage, false, false};
// clang-format on

void ChunkSpawner::SpawnObstacle() {
    SpawnObjects(kObstacles);
}

void ChunkSpawner::SpawnDynamic() {
    SpawnObjects(kDynamicObstacles);
}

void ChunkSpawner::SpawnCoin() {
    SpawnObjects(kCoins);
    // A plain pointer to the cursor that coinSI owns; ResetSpawner clears both.
    spIndexes = coinSI.get();
}

void ChunkSpawner::SpawnPowerUp() {
    SpawnObjects(kPowerUps);
}

void ChunkSpawner::SpawnLetter() {
    SpawnObjects(kLetters);
}

void ChunkSpawner::SpawnOthers() {
    SpawnObjects(kOthers);
}

// Starts at the first stretch of the first listed level, before any segment has to stand;
// SpawnObjects fetches the segment again once its plan is Spawned. mappedObjects points into the
// stretch plan, which the cursor's patternMap keeps alive.
ChunkSpawner::Cursor ChunkSpawner::NewObjectCursor(const ObjectKind& kind) {
    auto cursor = std::make_shared<SpawnIndexes>();
    cursor->spwnLvlDataIndex = 0;
    cursor->spawnedLevelData = spawnedLevelDatas.front();
    cursor->levelMap = cursor->spawnedLevelData->levelMap;
    cursor->segmentMapIndex = 0;
    cursor->segmentMap = At(cursor->levelMap->segmentMaps, 0);
    cursor->segment = cursor->segmentMap ? cursor->segmentMap->spawnedSegment : nullptr;
    cursor->patternMapIndex = 0;
    cursor->patternMap = cursor->segmentMap ? At(cursor->segmentMap->patternMaps, 0) : nullptr;
    if (cursor->patternMap) {
        cursor->mappedObjects = &(*cursor->patternMap.*kind.plans);
    } else {
        // A stretch still being cut: the first step onwards takes stretch 0.
        cursor->patternMapIndex = -1;
    }
    cursor->objectIndex = 0;
    cursor->spawnDistance = kLookAhead;
    cursor->lastMeasuredDistance = 0;
    cursor->estimatedDistance = 0;
    return cursor;
}

// A pass either steps the cursor on or places objects of its current stretch, not both. The cursor
// is made on the first call, which needs at least one listed level.
void ChunkSpawner::SpawnObjects(const ObjectKind& kind) {
    // 1.
    Cursor& slot = this->*kind.cursor;
    if (!slot)
        slot = NewObjectCursor(kind);
    SpawnIndexes& cursor = *slot;
    // Without a next stretch, the old patternMap and its list stay in place, so mappedObjects
    // still points to living data, while the now empty segmentMap sends the following passes into
    // the waiting branch below.
    const auto stepOn = [&] {
        if (const std::shared_ptr<PatternMap> next = GetNextPatternMap(cursor)) {
            cursor.patternMap = next;
            cursor.objectIndex = 0;
            cursor.mappedObjects = &(*next.*kind.plans);
        }
    };

    // A cursor that ran out of plans waits for the next level's, instead of
    // waiting for ever on a segment plan it no longer has.
    if (!cursor.segmentMap) {
        stepOn();
        return;
    }

    // 2.
    if (cursor.segmentMap->state != SegmentMapState::Spawned)
        return;
    cursor.segment = cursor.segmentMap->spawnedSegment;

    // 3. At most one stretch plan further per pass.
    const int count =
        cursor.mappedObjects != nullptr ? static_cast<int>(cursor.mappedObjects->size()) : 0;
    if (cursor.objectIndex >= count) {
        // Carries the horizon test over to the next stretch, even when this one held no objects of
        // the kind. With Enter at z 200 and exitPosition.z of 30 the mark is 230, so the next
        // stretch is not begun until the runner reaches 130.
        if (cursor.patternMap)
            cursor.lastMeasuredDistance =
                cursor.segment->enter->position().z + cursor.patternMap->exitPosition.z;
        stepOn();
        return;
    }

    // 4.
    if (zPlDistance + cursor.spawnDistance < cursor.lastMeasuredDistance)
        return;

    // 5. Each test reads the object handled before, so one lies beyond the horizon.
    const Vector3 entry =
        cursor.segment->enter->position() +
        (cursor.patternMap->entryPosition - cursor.segment->enter->localPosition());
    // With the runner at 100 and objects at 190, 205 and 220, the first two are handled: the test
    // before 220 reads 205, which is beyond 200. Step 4 then holds the cursor until the runner
    // reaches 105, when 220 follows.
    while (cursor.lastMeasuredDistance <= zPlDistance + kLookAhead && cursor.objectIndex < count) {
        const MappedObject& m =
            (*cursor.mappedObjects)[static_cast<std::size_t>(cursor.objectIndex)];
        // entryPosition is given in the segment's own space, so Enter's local position is taken
        // off before it is added to Enter's world position. Enter at world z 205 and local z 5
        // with an entryPosition of 35 gives an entry at 235; an object 10 further on stands at
        // 245.
        cursor.lastMeasuredDistance = entry.z + m.positionWRTentry.z;
        // One draw per object handled, even where the environment or zone keeps it anyway. The
        // index moves on in either case, so a dropped object is not drawn for again.
        const float r = Platform::Random::value();
        if (IsKept(kind, *cursor.segmentMap, r))
            PlaceObject(kind, cursor, entry, m);
        ++cursor.objectIndex;
    }
}

// Any one of the three conditions is enough. A draw of 0.95 exceeds the obstacles' limit of 0.9,
// yet the obstacle stays in a Garage or outside Primary; in the Primary zone of General it is
// dropped. A coin with the same draw gets no help from the zone.
bool ChunkSpawner::IsKept(const ObjectKind& kind, const SegmentMap& plan, float r) const {
    return r <= kind.drawLimit || (kind.alwaysIn & Bit(plan.environment)) != 0 ||
           (kind.keptOffPrimary && plan.zone != Zone::Primary);
}

void ChunkSpawner::PlaceObject(const ObjectKind& kind, const SpawnIndexes& cursor,
                               const Vector3& entry, const MappedObject& m) {
    PoolManager* pool = PoolManager::instance;
    Poolable* piece = pool != nullptr ? pool->GetObject(m.objectType, m.objectName) : nullptr;
    if (piece == nullptr)
        return;  // logged by the pool
    if (kind.moves) {
        if (auto* mover = piece->GetComponent<MovingObstacleV2>())
            mover->SetDynamicData(m.dynamicData);
    }
    Platform::Transform* placed = piece->transform();
    // Standing on the segment lets the object move with it and lets GiveBackPiecesOn find it.
    // World position and rotation are set after the parent, and the piece is switched on last, so
    // it does not appear in its old place.
    placed->SetParent(cursor.segment->transform());
    placed->SetPosition(entry + m.positionWRTentry);
    placed->SetRotation(m.rotation);
    placed->SetLocalScale(m.scale);
    piece->gameObject()->SetActive(true);
    (*currentSpawnedLevelData.*kind.placed).push_back(piece);
}

// --- Returning ------------------------------------------------------------------------

void ChunkSpawner::Despawn() {
    // With a segmentDespawnDistance of 40, obstacles go back once the runner is more than 30 past
    // them, other objects after 20, and segments 40 after their Exit.
    const float obstacleMargin = segmentDespawnDistance * 0.5f + 10;
    const float objectMargin = segmentDespawnDistance * 0.5f;
    for (std::size_t i = firstLiveLevel_; i < spawnedLevelDatas.size(); ++i) {
        SpawnedLevelData& level = *spawnedLevelDatas[i];
        ReturnPassed(level.obstacles, obstacleMargin);
        ReturnPassed(level.dynamicObstacles, obstacleMargin);
        ReturnPassed(level.coins, objectMargin);
        ReturnPassed(level.powerUps, objectMargin);
        ReturnPassed(level.letters, objectMargin);
        ReturnPassed(level.others, objectMargin);
        ReturnPassedSegments(level.segments);
    }
    // Records stay listed for the run; a spent one needs no further look, and
    // lets go of its plan, and its record and container serve a later level,
    // so that a long run's memory stays flat and taking a level allocates
    // nothing (see LetGo).
    while (firstLiveLevel_ < spawnedLevelDatas.size() && IsSpent(firstLiveLevel_))
        LetGo(firstLiveLevel_++);
}

// Only the front is tested, so pieces go back in the order they were placed, and one further down
// waits for those before it. The position is read afresh each time, which counts for obstacles
// that move.
void ChunkSpawner::ReturnPassed(std::vector<Poolable*>& list, float margin) {
    while (!list.empty() && zPlDistance > list.front()->transform()->position().z + margin) {
        GiveBack(list.front());
        list.erase(list.begin());
    }
}

void ChunkSpawner::ReturnPassedSegments(std::vector<Poolable*>& segments) {
    while (!segments.empty()) {
        Poolable* piece = segments.front();
        const Segment* segment = piece->GetComponent<Segment>();
        if (zPlDistance <= segment->exit->position().z + segmentDespawnDistance)
            return;
        // The objects leave first; otherwise they would travel to the pool as children of the
        // segment and turn up again with its next use.
        GiveBackPiecesOn(*piece);
        GiveBack(piece);
        segments.erase(segments.begin());
    }
}

void ChunkSpawner::GiveBackPiecesOn(Poolable& segment) {
    segment.gameObject()->GetComponentsInChildren<Poolable>(onSegment_, true);
    // The search also finds the segment itself, which its caller returns. Unlist limits the rest
    // to pieces this spawner has listed, and takes them off their list so that ReturnPassed does
    // not meet them a second time.
    for (Poolable* piece : onSegment_) {
        if (piece != &segment && Unlist(piece))
            GiveBack(piece);
    }
    onSegment_.clear();
}

bool ChunkSpawner::Unlist(const Poolable* piece) {
    // All live levels are searched, because an object is listed in the level taken last: one
    // placed late on a segment of level 3 may be in the lists of level 4.
    for (std::size_t i = firstLiveLevel_; i < spawnedLevelDatas.size(); ++i) {
        for (std::vector<Poolable*> SpawnedLevelData::*list : kObjectLists) {
            std::vector<Poolable*>& pieces = (*spawnedLevelDatas[i]).*list;
            for (auto it = pieces.begin(); it != pieces.end(); ++it) {
                if (*it == piece) {
                    pieces.erase(it);
                    return true;
                }
            }
        }
    }
    return false;
}

bool ChunkSpawner::IsSpent(std::size_t levelIndex) const {
    // Objects go to the level taken last and segments to the segment
    // cursor's; every cursor must have left the level's plans behind.
    if (levelIndex + 1 >= spawnedLevelDatas.size())
        return false;
    // A cursor that does not exist yet counts as still needing the level, since it would start at
    // the front of the list. For level index 2, a cursor at 2 holds the level back and one at 3
    // releases it.
    for (const Cursor* cursor : Cursors()) {
        if (!*cursor || (*cursor)->spwnLvlDataIndex <= static_cast<int>(levelIndex))
            return false;
    }
    const SpawnedLevelData& level = *spawnedLevelDatas[levelIndex];
    for (std::vector<Poolable*> SpawnedLevelData::*list : kObjectLists) {
        if (!(level.*list).empty())
            return false;
    }
    return level.segments.empty();
}

// --- Shift and reset ---------------------------------------------------------------------

void ChunkSpawner::RepositionChunkSpawn() {
    const float limit = PlayerStatsManager::instance != nullptr
                            ? PlayerStatsManager::instance->repositionLimit
                            : 100;
    // The stage area is not among the containers shifted below, so it is switched off.
    if (DramaStage::instance != nullptr && DramaStage::instance->stageArea != nullptr)
        DramaStage::instance->stageArea->SetActive(false);
    for (const std::shared_ptr<SpawnedLevelData>& level : spawnedLevelDatas) {
        // Moving the container carries its segments and objects along. LetGo clears levelOrigin
        // when it takes a container back, so a reused one is not shifted a second time through its
        // old record.
        Platform::Transform* container = level->levelOrigin;
        if (container != nullptr && !container->gameObject()->isDestroyed())
            container->SetPosition(container->position() - Vector3::forward * limit);
    }
    for (const Cursor* cursor : Cursors()) {
        // The mark is a world z and must follow the track: with a limit of 500, 620 becomes 120.
        // estimatedDistance is a length and stays as it is. Cursors compare the mark with the
        // runner's z, so the runner has to be moved back by the same amount.
        if (*cursor)
            (*cursor)->lastMeasuredDistance -= limit;
    }
}

void ChunkSpawner::ResetSpawner() {
    isSpawning = false;
    // Every listed piece goes back whatever its state: collected pickups and
    // cleared obstacles are switched off, and would otherwise stay out of
    // the pool inside the segments that carry them.
    for (const std::shared_ptr<SpawnedLevelData>& level : spawnedLevelDatas) {
        for (std::vector<Poolable*> SpawnedLevelData::*list : kObjectLists) {
            for (Poolable* piece : (*level).*list)
                GiveBack(piece);
            ((*level).*list).clear();
        }
    }
    // A second loop over the levels, because an object listed in one level may stand on a segment
    // of the level before. All objects have to be off before the first segment goes back.
    for (const std::shared_ptr<SpawnedLevelData>& level : spawnedLevelDatas) {
        for (Poolable* segment : level->segments) {
            if (segment->isIdle())
                continue;
            // The segment is active while it is reset and handed over, and is switched off only
            // afterwards.
            segment->gameObject()->SetActive(true);
            GiveBack(segment);
            segment->gameObject()->SetActive(false);
        }
        level->segments.clear();
        // Containers of levels still in play are destroyed, not kept as spares; StockUp makes new
        // ones at the next start.
        if (level->levelOrigin != nullptr && !level->levelOrigin->gameObject()->isDestroyed())
            gameObject()->world()->Destroy(level->levelOrigin->gameObject());
    }
    spawnedLevelDatas.clear();
    currentLevelMap.reset();
    obstacleSI.reset();
    dynamicSI.reset();
    coinSI.reset();
    powerUpSI.reset();
    letterSI.reset();
    otherSI.reset();
    spIndexes = nullptr;
    zPlDistance = 0;
    currentSegmentPoolable = nullptr;
    currentSegmentMap.reset();
    currentSegment = nullptr;
    segmentSI.reset();
    // Without this the next run's first segment would be joined to a segment that is already back
    // in the pool, instead of standing at the container's zero.
    lastSegment = nullptr;
    // The level taken last and its plan's list would point into records the
    // reset has let go.
    currentSpawnedLevelData.reset();
    segmentMaps = nullptr;
    lastBatch_.Reset();
    // Goes together with the emptied level list: a leftover index would make Despawn and Unlist
    // skip the first levels of the next run.
    firstLiveLevel_ = 0;
    previousCounts_.fill(0);
    // Ends the spawning routine as well as batches that still wait to place segments; these would
    // otherwise go on with cursors of the old run.
    StopAllCoroutines();
}

// --- Operations nothing calls --------------------------------------------------------------

int ChunkSpawner::GetNextObjectIndex(SpawnIndexes& cursor) {
    // Returns the next index without storing it in the cursor. At the end of the list it moves
    // patternMap on and returns -1, leaving objectIndex and mappedObjects as they were.
    const int next = cursor.objectIndex + 1;
    if (cursor.mappedObjects != nullptr && next < static_cast<int>(cursor.mappedObjects->size()))
        return next;
    cursor.patternMap = GetNextPatternMap(cursor);
    return -1;
}

Platform::Routine ChunkSpawner::ObstacleSpawner(Cursor cursor) {
    co_await Platform::NextFrame();
    PoolManager* pool = PoolManager::instance;
    if (pool == nullptr || cursor->mappedObjects == nullptr || cursor->segment == nullptr ||
        currentSegment == nullptr || currentSegment->enter == nullptr)
        co_return;
    // A copy, because the routine pauses a frame after each placed obstacle and the cursor's own
    // list may change meanwhile.
    const std::vector<int> indexes = cursor->tobeSpawnIndexes;
    for (const int index : indexes) {
        if (Platform::Random::value() > 0.75f)
            continue;
        if (index < 0 || index >= static_cast<int>(cursor->mappedObjects->size()))
            continue;
        const MappedObject& m = (*cursor->mappedObjects)[static_cast<std::size_t>(index)];
        Poolable* piece = pool->GetObject(m.objectType, m.objectName);
        if (piece == nullptr)
            continue;  // logged by the pool
        Platform::Transform* placed = piece->transform();
        placed->SetParent(cursor->segment->transform());
        placed->SetPosition(currentSegment->enter->position() + m.positionWRTentry);
        placed->SetRotation(m.rotation);
        placed->SetLocalScale(m.scale);
        piece->gameObject()->SetActive(true);
        if (currentSpawnedLevelData)
            currentSpawnedLevelData->obstacles.push_back(piece);
        co_await Platform::NextFrame();
    }
}

// Handles all stretches of one segment without a pause and waits a frame only at the end. A
// segment that does not stand yet gets no obstacles.
Platform::Routine ChunkSpawner::ObstacleSpawner(std::shared_ptr<SegmentMap> segmentMap) {
    if (!isSpawning)
        co_return;
    PoolManager* pool = PoolManager::instance;
    Segment* segment = segmentMap->spawnedSegment;
    if (pool != nullptr && segment != nullptr && segment->enter != nullptr &&
        PlayerStatsManager::instance != nullptr) {
        const Vector3 entry = segment->enter->position();
        const float horizon = PlayerStatsManager::instance->transform()->position().z + 100;
        for (const auto& stretch : segmentMap->patternMaps) {
            for (const MappedObject& m : stretch->obstacleMap) {
                // Leaves the current stretch only; the following ones are still tried. With the
                // runner at 20 the horizon is 120, and an obstacle at exactly 120 already ends its
                // stretch.
                if (!canSpawnObstacle || entry.z + m.positionWRTentry.z >= horizon)
                    break;
                if (Platform::Random::value() > 0.75f)
                    continue;
                Poolable* piece = pool->GetObject(m.objectType, m.objectName);
                if (piece == nullptr)
                    continue;  // logged by the pool
                Platform::Transform* placed = piece->transform();
                placed->SetParent(segment->transform());
                placed->SetPosition(entry + m.positionWRTentry);
                placed->SetRotation(m.rotation);
                placed->SetLocalScale(m.scale);
                piece->gameObject()->SetActive(true);
                // Listed, so that the return step takes it back like any obstacle.
                if (currentSpawnedLevelData)
                    currentSpawnedLevelData->obstacles.push_back(piece);
            }
        }
    }
    co_await Platform::NextFrame();
}

}  // namespace Vellicor
