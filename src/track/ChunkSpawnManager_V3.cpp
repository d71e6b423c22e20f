/*
 * Plans a track and lays it in separate routines. The planner, IndexGenerator, draws chunks and
 * segments as list indexes into TobeSpawnedIndex, level after level. ChunkSpawner takes entries
 * from its front, fetches segments from the pool and places them ahead of the runner, while two
 * helper routines place and return the objects on them. spawnedLength and the queued object
 * distances count from the track's start, and adding spawnOffset gives world z. StartSpawning lays
 * the first chunk and has to come before StartChunkSpawning, because following the runner needs a
 * current chunk and segment.
 */
#include "track/ChunkSpawnManager_V3.h"

#include <algorithm>
#include <string_view>

#include "flow/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "progress/LevelProgressionStatus.h"
#include "runner/AIMovementController.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "track/Chunk.h"
#include "track/ChunkObject.h"
#include "track/IndexPick.h"
#include "track/PoolManager.h"
#include "track/Poolable.h"
#include "track/Segment.h"
#include "track/SegmentTemplateData.h"
#include "track/SpawnManager_V2.h"
#include "track/TrackContentLoader.h"
#include "ui/shell/InGameHeaderUIController.h"

namespace Vellicor {

namespace {

using Platform::Vector3;

void MoveBack(Platform::Transform* transform, float limit) {
    if (transform != nullptr)
        transform->SetPosition(transform->position() - Vector3::forward * limit);
}

// A boss that has not entered is left alone, so callers may repeat this for as long as a zone
// lasts.
void BanishTheBossIfEntered() {
    AIMovementController* boss = AIMovementController::instance;
    if (boss != nullptr && boss->hasEntered)
        boss->BanishAI();
}

}  // namespace

// --- Engine steps and what the game runs ---------------------------------------------

void ChunkSpawnManager_V3::Awake() {
    instance = this;
    chunkSetsDictionary = ChunkSet::Dictionary();
    // The scene's own chunk sets take precedence: content is loaded when the scene gives none.
    // AddEach then fills the dictionary that ListOf searches.
    if (chunkSets.empty())
        chunkSets = TrackContentLoader().LoadChunkSets();
    ChunkSet::AddEach(chunkSets, chunkSetsDictionary);
}

void ChunkSpawnManager_V3::Start() {
    // This may still be null if the facade has not registered yet; Facade() looks again later.
    spawnManager = SpawnManager_V2::instance;
    if (PlayerStatsManager::instance != nullptr)
        spawnOffset = PlayerStatsManager::instance->repositionOrigin;
}

void ChunkSpawnManager_V3::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void ChunkSpawnManager_V3::ResetStartingArea() {
    // Without a starting area there is nothing to show again.
    if (initialBackground == nullptr)
        return;
    // Switched off first so that switching on is a real change even for an area already showing.
    initialBackground->SetActive(false);
    initialBackground->SetActive(true);
}

// Shifts the placed track back by the limit. spawnedLength stays as it is and spawnOffset takes
// the shift: with a length of 250, an offset of 0 and a limit of 100, the next segment goes to 150
// instead of 250 and still joins the track. Pooled pieces need no move of their own, being
// children of their segments.
void ChunkSpawnManager_V3::RepositionChunkSpawn() {
    const float limit = PlayerStatsManager::instance != nullptr
                            ? PlayerStatsManager::instance->repositionLimit
                            : 100;
    if (initialBackground != nullptr)
        initialBackground->SetActive(false);
    spawnOffset -= limit;
    for (Chunk* chunk : spawnedChunks)
        MoveBack(chunk->thisChunkTransform, limit);
    // The chunk just left is no longer in spawnedChunks, so it moves separately. playerChunk is
    // still the front of that list and must not move twice.
    if (prevPlayerChunk != nullptr)
        MoveBack(prevPlayerChunk->thisChunkTransform, limit);
    for (Segment* segment : spawnedSegments)
        MoveBack(segment->transform(), limit);
    if (prevPlayerSegment != nullptr)
        MoveBack(prevPlayerSegment->transform(), limit);
}

// --- The planner ----------------------------------------------------------------------

void ChunkSpawnManager_V3::StartIndexGeneration(Callback callback) {
    // Set before the start, because the planning loop tests it.
    isGenerating = true;
    plannerRoutine = StartCoroutine(IndexGenerator(std::move(callback)));
}

// Clearing the handle makes a second stop do nothing. isGenerating is not touched here.
void ChunkSpawnManager_V3::StopIndexGeneration() {
    if (plannerRoutine)
        StopCoroutine(plannerRoutine);
    plannerRoutine = {};
}

// Chooses the transition zone between two environments. Unset means they join directly, as
// General, Tutorial and Brimwold do among themselves. Equal environments are not singled out
// (Garage to Garage gives an ascending transition), so comparing them is up to the caller.
Zone ChunkSpawnManager_V3::CheckIfTransitionApplicable(Environment from, Environment to) const {
    switch (from) {
        case Environment::General:
            return to == Environment::Brimwold || to == Environment::Tutorial
                       ? Zone::Unset
                       : Zone::DescendingTransition;
        case Environment::Tutorial:
            return to == Environment::Brimwold || to == Environment::General
                       ? Zone::Unset
                       : Zone::DescendingTransition;
        case Environment::Brimwold:
            return to == Environment::Tutorial || to == Environment::General
                       ? Zone::Unset
                       : Zone::DescendingTransition;
        case Environment::Garage:
            // From the Garage the one way down is to the Warehouse, and from the Warehouse every
            // way goes up.
            return to == Environment::Warehouse ? Zone::DescendingTransition
                                                : Zone::AscendingTransition;
        case Environment::Warehouse:
            return Zone::AscendingTransition;
        default:
            return Zone::Unset;
    }
}

// The list and array variants differ in their messages alone. Callers take a negative result to
// mean that there was nothing to choose.
int ChunkSpawnManager_V3::PickIndex(int prevIndex, bool hasList, std::size_t count, bool isArray) {
    return isArray ? PickOtherIndex(prevIndex, hasList, count, "No array has been generated.",
                                    "The given array is empty.", &tempIndexValue)
                   : PickOtherIndex(prevIndex, hasList, count, "No list has been generated.",
                                    "The given list is empty.", &tempIndexValue);
}

const ChunkSpawnManager_V3::ChunkList* ChunkSpawnManager_V3::ListOf(Environment environment,
                                                                    Zone zone) const {
    // A set that is absent, null or without this zone gives nullptr, and find adds no empty entry
    // on the way. The result points into the set, so it holds while that set's lists stay
    // unchanged.
    const auto set = chunkSetsDictionary.find(environment);
    if (set == chunkSetsDictionary.end() || set->second == nullptr)
        return nullptr;
    const auto list = set->second->zoneChunks.find(zone);
    return list != set->second->zoneChunks.end() ? &list->second : nullptr;
}

int ChunkSpawnManager_V3::GetChunkIndex(Environment environment, Zone zone) {
    // Kept in a member because GetIndexValues turns the returned index into a chunk through this
    // list.
    tempChunkList = ListOf(environment, zone);
    // Unlike the live planner's, this pick may repeat the chunk just chosen.
    return GetRandomIndexFromList(-1, tempChunkList);
}

// Plans a chunk's segments by its spawn type: one per key in order, key 0 repeatedly up to the
// length, or the keys in turn up to the length. The length is a minimum: with 300 asked and
// segments of 120, three are chosen, 360 in total. Choices also extend totalDistance and
// cumulativeDistance, so a call changes the plan's distances even if its result is dropped.
std::vector<ChunkSpawnManager_V3::SegmentIndexes> ChunkSpawnManager_V3::GetSegmentIndexes(
    const Chunk& chunk, float length) {
    // The conditional yields a map by value in both cases. The reference keeps it alive until the
    // return, and pointers into it, such as tempSegmentList, last no longer.
    const auto& keys = chunk.chunkSegments != nullptr ? chunk.chunkSegments->segmentsDictionary
                                                      : std::map<int, SegmentList>{};
    tempChunkSegmentCount = static_cast<int>(keys.size());
    tempLength = 0;
    tempSpawnType = chunk.spawnType;
    tempSegmentIndexes = {};
    tempPrevIndex = -1;

    // Chooses from `key`'s list; false when there is nothing to choose or the
    // choice adds no length, which would keep a length loop going for ever.
    const auto choose = [&](int key, int previous) {
        const auto found = keys.find(key);
        tempChunkSegmentIndex = key;
        tempSegmentList = found != keys.end() ? &found->second : nullptr;
        tempSegmentIndex = GetRandomIndexFromList(previous, tempSegmentList);
        if (tempSegmentIndex < 0)
            return false;
        tempSegmentLength =
            (*tempSegmentList)[static_cast<std::size_t>(tempSegmentIndex)]->segmentLength;
        // Sequence may take a segment without length, because its loop is bounded by the keys and
        // not by the length reached.
        if (tempSegmentLength <= 0 && tempSpawnType != SpawnType::Sequence)
            return false;
        tempSegmentIndexes.emplace_back(key, tempSegmentIndex, tempSegmentLength);
        tempLength += tempSegmentLength;
        totalDistance += tempSegmentLength;
        cumulativeDistance.push_back(totalDistance);
        tempPrevIndex = tempSegmentIndex;
        return true;
    };

    switch (tempSpawnType) {
        case SpawnType::Sequence:
            // No previous index is passed, as each key has a list of its own; neighbouring keys
            // may pick the same number.
            for (int key = 0; key < tempChunkSegmentCount; ++key)
                choose(key, -1);
            break;
        case SpawnType::Length:
            // These draws share one list, so the last index is handed on for the picker to avoid.
            while (tempLength < length && choose(0, tempPrevIndex)) {
            }
            break;
        case SpawnType::LenghtSequence: {
            int key = 0;
            int missed = 0;  // keys in a row without a choice; a whole round ends the chunk
            // With three keys of which key 1 is empty, the choices run 0, 2, 0, 2 and missed gets
            // no further than 1. If nothing can be chosen it reaches 3 and the loop stops. A chunk
            // without keys does not enter the loop, so the remainder below is not taken by zero.
            while (tempLength < length && missed < tempChunkSegmentCount) {
                missed = choose(key, tempPrevIndex) ? 0 : missed + 1;
                key = (key + 1) % tempChunkSegmentCount;
            }
            break;
        }
        default:
            break;
    }
    return tempSegmentIndexes;
}

ChunkSpawnManager_V3::ChunkIndexValues ChunkSpawnManager_V3::GetIndexValues(Environment environment,
                                                                            Zone zone) {
    // tempEnvironment doubles as the environment the plan has reached, which IndexGenerator
    // compares with the next one.
    tempEnvironment = environment;
    tempZone = zone;
    // A negative index leaves the segments empty and the length 0; Add refuses such an entry.
    tempChunkIndex = GetChunkIndex(environment, zone);
    std::vector<SegmentIndexes> segments;
    tempLength = 0;
    if (tempChunkIndex >= 0) {
        tempChunk = (*tempChunkList)[static_cast<std::size_t>(tempChunkIndex)].get();
        segments = GetSegmentIndexes(*tempChunk,
                                     Facade() != nullptr ? spawnManager->perChunkLength : 300.0f);
    }
    return {tempEnvironment, tempZone, tempChunkIndex, std::move(segments), tempLength};
}

ChunkSpawnManager_V3::ChunkIndexValues ChunkSpawnManager_V3::GetInitialIndexValue() {
    const SpawnManager_V2* facade = Facade();
    const Environment environment = facade == nullptr || facade->isGeneralStart
                                        ? Environment::General
                                        : facade->lastEnvironment;
    ChunkIndexValues entry = GetIndexValues(environment, Zone::Start);
    currentLevelInitialDistance = 0;
    // Brings the first segment's mark 5 units nearer. totalDistance and the marks after it keep
    // their values.
    if (!cumulativeDistance.empty())
        cumulativeDistance[0] -= 5;
    return entry;
}

ChunkSpawnManager_V3::ChunkIndexValues ChunkSpawnManager_V3::GetTransitionIndexValue(Zone zone) {
    const SpawnManager_V2* facade = Facade();
    const Environment environment =
        facade != nullptr && facade->isGeneralTransition ? Environment::General : tempEnvironment;
    // The chunk may come from General's set, but the plan still stands in the environment it is
    // leaving. GetIndexValues overwrites tempEnvironment, so the old value is put back for later
    // comparisons.
    const Environment kept = tempEnvironment;
    ChunkIndexValues entry = GetIndexValues(environment, zone);
    tempEnvironment = kept;
    return entry;
}

bool ChunkSpawnManager_V3::Add(ChunkIndexValues entry) {
    // On false the planner ends at once, before it reaches the progress bar and the callback.
    if (entry.chunksIndex < 0) {
        Platform::Log::Error("ChunkSpawnManager_V3: no ", Platform::NameOf(entry.environment), " ",
                             Platform::NameOf(entry.zone), " chunk to plan; planning stops");
        return false;
    }
    TobeSpawnedIndex.push_back(std::move(entry));
    return true;
}

// Plans up to one level past the current one. Without a tutorial, a first run at level 4 sets
// lastGeneratedLevel to 4 in round one and to 5 in round two, and stops since 5 is above 4. A
// later run at level 5 adds level 6. The waits spread the drawing over several frames.
Platform::Routine ChunkSpawnManager_V3::IndexGenerator(Callback callback) {
    SpawnManager_V2* facade = Facade();
    if (facade == nullptr) {
        Platform::Log::Error("ChunkSpawnManager_V3: no spawn facade to plan from");
        co_return;
    }
    // 1.
    if (lastGeneratedLevel == -1) {
        // Nothing has been planned yet, so the track opens with a Start chunk; later runs continue
        // behind the last planned one.
        if (!Add(GetInitialIndexValue()))
            co_return;
        nextChunkEnv = facade->lastEnvironment;
        isTransitionSet = false;
        co_await Platform::NextFrame();
    } else {
        nextChunkEnv = facade->nextEnvironment;
        isTransitionSet = false;
    }
    // 2.
    if (tempEnvironment != nextChunkEnv && !isTransitionSet) {
        // The transition does not move tempEnvironment on, so the two environments still differ
        // afterwards. isTransitionSet is what keeps step 5 from adding a second transition in the
        // first round.
        nextChunkZone = CheckIfTransitionApplicable(tempEnvironment, nextChunkEnv);
        if (nextChunkZone != Zone::Unset && !Add(GetTransitionIndexValue(nextChunkZone)))
            co_return;
        isTransitionSet = true;
    }
    // 3. One level per round.
    while (isGenerating && lastGeneratedLevel <= facade->currentLevel) {
        // 4.
        if (facade->isTutorial && !hasTutorialSpawn) {
            // The tutorial has its own main chunk, End chunk and distances, and is planned once
            // until a reset. At level 1 it counts as that level: lastGeneratedLevel becomes 1, and
            // the main chunks that follow in this round bring it to 2, which ends the loop.
            if (!Add(GetIndexValues(Environment::Tutorial, Zone::Primary)))
                co_return;
            co_await Platform::NextFrame();
            levelDistances.emplace_back(currentLevelInitialDistance, LastDistance());
            currentLevelEndDistance = LastDistance();
            if (!Add(GetIndexValues(Environment::Tutorial, Zone::End)))
                co_return;
            co_await Platform::NextFrame();
            if (facade->currentLevel == 1)
                lastGeneratedLevel = 1;
            hasTutorialSpawn = true;
            currentLevelInitialDistance = LastDistance();
            nextChunkEnv = facade->nextEnvironment;
        }
        // 5. Aimed at the facade's environment, whatever the planner aims at.
        if (tempEnvironment != nextChunkEnv && !isTransitionSet) {
            nextChunkZone = CheckIfTransitionApplicable(tempEnvironment, facade->nextEnvironment);
            if (nextChunkZone != Zone::Unset && !Add(GetTransitionIndexValue(nextChunkZone)))
                co_return;
            isTransitionSet = true;
        }
        // 6. A chunk count of 0 or less plans no main chunk; the level is
        // closed all the same, so that the loop moves on to the next level.
        for (tempNumberOfChunk = 0; tempNumberOfChunk < facade->numberOfChunks;
             ++tempNumberOfChunk) {
            if (!Add(GetIndexValues(nextChunkEnv, Zone::Primary)))
                co_return;
            co_await Platform::NextFrame();
        }
        // 7. The level ends where its End chunk begins.
        const float end = LastDistance();
        // The end was read before the End chunk is planned, because planning a chunk extends the
        // distances.
        levelDistances.emplace_back(currentLevelInitialDistance, end);
        currentLevelEndDistance = end;
        if (!Add(GetIndexValues(nextChunkEnv, Zone::End)))
            co_return;
        // Takes the facade's level when no level has been planned yet and counts up by itself
        // afterwards.
        lastGeneratedLevel =
            lastGeneratedLevel == -1 ? facade->currentLevel : lastGeneratedLevel + 1;
        // The next round plans its main chunks for Brimwold, and clearing isTransitionSet lets
        // step 5 consider a transition on the way there.
        nextChunkEnv = Environment::Brimwold;
        isTransitionSet = false;
        currentLevelInitialDistance = LastDistance();
        co_await Platform::NextFrame();
    }
    SetLevelDistance();
    if (callback)
        callback();
    co_await Platform::NextFrame();
}

// levelDistances[0] belongs to the level being run, because UpdatePlayerSegment removes a level's
// pair when its end is reached. With no pair the bar stays as it was.
void ChunkSpawnManager_V3::SetLevelDistance() {
    LevelProgressionStatus* bar = LevelProgressionStatus::instance;
    if (bar == nullptr || levelDistances.empty())
        return;
    bar->initialPosition = Vector3::forward * levelDistances[0].initial;
    bar->endPosition = Vector3::forward * levelDistances[0].end;
    bar->progression = 0;
}

// --- The spawner ----------------------------------------------------------------------

SpawnManager_V2* ChunkSpawnManager_V3::Facade() {
    if (spawnManager == nullptr)
        spawnManager = SpawnManager_V2::instance;
    return spawnManager;
}

// Falls back to 0, so the distance tests still have a value when there is no runner.
float ChunkSpawnManager_V3::RunnerZ() const {
    return PlayerStatsManager::instance != nullptr
               ? PlayerStatsManager::instance->transform()->position().z
               : 0.0f;
}

// Follows a planned choice back to its template: first the key, then the position in that key's
// list. Both are checked, and a choice that fits no list gives nullptr, which makes the caller
// skip the segment.
const SegmentTemplateData* ChunkSpawnManager_V3::TemplateOf(const Chunk& chunk,
                                                            const SegmentIndexes& choice) const {
    if (chunk.chunkSegments == nullptr)
        return nullptr;
    const auto& keys = chunk.chunkSegments->segmentsDictionary;
    const auto found = keys.find(choice.chunkSegmentsIndex);
    if (found == keys.end() || choice.segmentIndex < 0 ||
        choice.segmentIndex >= static_cast<int>(found->second.size()))
        return nullptr;
    return found->second[static_cast<std::size_t>(choice.segmentIndex)].get();
}

// Needs an entry that Add has accepted, since the list and index are used without a check. The new
// chunk joins the back of spawnedChunks; the front is the runner's chunk.
Chunk* ChunkSpawnManager_V3::CreateChunk(const ChunkIndexValues& entry) {
    currChunkEnv = entry.environment;
    currChunkZone = entry.zone;
    currChunksList = ListOf(entry.environment, entry.zone);
    currChunkIndex = entry.chunksIndex;
    const Chunk& chosen = *(*currChunksList)[static_cast<std::size_t>(currChunkIndex)];
    currChunk = &ChunkObject::Create(chosen)->chunk;
    spawnedChunks.push_back(currChunk);
    return currChunk;
}

Segment* ChunkSpawnManager_V3::FetchSegment(const Chunk& chunk, const SegmentIndexes& choice) {
    const SegmentTemplateData* data = TemplateOf(chunk, choice);
    PoolManager* pool = PoolManager::instance;
    if (data == nullptr || pool == nullptr)
        return nullptr;
    // Held in a member so that ResetChunkSpawn can return it if the spawner is stopped before
    // placing it.
    currSegmentPoolable = pool->GetObject(data->objectType, data->objectName);
    if (currSegmentPoolable == nullptr)
        return nullptr;  // logged by the pool
    Segment* segment = currSegmentPoolable->GetComponent<Segment>();
    // The next segment's height is taken from this one's Exit, so an object without an Exit goes
    // back to the pool and the choice is skipped.
    if (segment == nullptr || segment->exit == nullptr) {
        Platform::Log::Error("ChunkSpawnManager_V3: ", data->name, " is no segment with an Exit");
        pool->SendToPool(currSegmentPoolable);
        return nullptr;
    }
    // The pooled instance keeps its own records, so that a pair swap stays with it.
    if (segment->sortedPoolObjects.empty())
        segment->sortedPoolObjects = data->sortedPoolObjects;
    return segment;
}

// Works on copies, so the segment's own records stay relative to its entrance and can be queued
// again at its next placement. SetPooledObjects tests the front of the queue alone, so records
// have to arrive in order of distance.
void ChunkSpawnManager_V3::QueueObjects(Segment& segment, float shift) {
    for (const PoolObject& record : segment.sortedPoolObjects) {
        PendingObject pending{record, &segment};
        pending.record.distanceFromEntrance += shift;
        poolObjects.push_back(std::move(pending));
    }
}

// Lays the opening chunk at once, without waiting for the runner, and makes it the runner's
// current chunk. UpdatePlayerChunk and UpdatePlayerSegment return early until playerChunk and
// playerSegment are set here.
void ChunkSpawnManager_V3::StartSpawning(Callback callback) {
    if (TobeSpawnedIndex.empty()) {
        Platform::Log::Error("ChunkSpawnManager_V3: nothing planned to start from");
        return;
    }
    // 1. and 2.
    const ChunkIndexValues entry = TobeSpawnedIndex.front();
    Chunk* chunk = CreateChunk(entry);
    playerChunk = chunk;
    if (PlayerStatsManager* stats = PlayerStatsManager::instance) {
        stats->currentChunk = chunk;
        stats->currZone = chunk->thisZone;
    }
    // 3.
    bool first = true;
    for (const SegmentIndexes& choice : entry.segmentIndexes) {
        currSegment = FetchSegment(*chunk, choice);
        if (currSegment == nullptr)
            continue;
        if (first) {
            Platform::Transform* placed = currSegment->transform();
            placed->SetParent(nullptr);
            placed->SetPositionAndRotation(Vector3::zero, Platform::Quaternion::identity);
            currSegment->gameObject()->SetActive(true);
            first = false;
        }
        QueueObjects(*currSegment, currSegment->enter->position().z);
        currSegment->SetLowestYGround();
        spawnedSegments.push_back(currSegment);
        spawnedLength = currSegment->segmentLength;
        // The chunk's Exit moves along with its newest segment, since UpdatePlayerChunk takes it
        // for the end of the chunk.
        chunk->exit->SetPosition(currSegment->exit->position());
        playerSegment = currSegment;
        if (PlayerStatsManager* stats = PlayerStatsManager::instance) {
            stats->currSegment = currSegment;
            stats->lowestChunkYGround = currSegment->lowestYGround;
        }
        prevSegment = currSegment;
    }
    // 4.
    spawnedIndex.push_back(entry);
    TobeSpawnedIndex.erase(TobeSpawnedIndex.begin());
    if (callback)
        callback();
}

void ChunkSpawnManager_V3::StartChunkSpawning() {
    spawnerRoutine = StartCoroutine(ChunkSpawner());
}

// Stops the spawner alone. The two object routines have no handle: they end when the facade stops
// spawning, or through StopAllCoroutines.
void ChunkSpawnManager_V3::StopChunkSpawning() {
    if (spawnerRoutine)
        StopCoroutine(spawnerRoutine);
    spawnerRoutine = {};
}

void ChunkSpawnManager_V3::TrackRunner() {
    // The chunk goes before the segment, because UpdatePlayerSegment reads the zone that
    // UpdatePlayerChunk sets.
    CheckPlayerBoundary();
    UpdatePlayerChunk();
    UpdatePlayerSegment();
}

// The distance wait comes before each segment, not once per chunk, so a long chunk can go on
// growing while the runner is already on it. This routine also drives the following of the runner,
// which is why its waiting loops call TrackRunner.
Platform::Routine ChunkSpawnManager_V3::ChunkSpawner() {
    // 1.
    StartCoroutine(SetPooledObjects());
    StartCoroutine(ResetPooledObjects());
    SpawnManager_V2* facade = Facade();
    // 2. One chunk per round.
    while (facade != nullptr && facade->isSpawning) {
        // The plan has run out: wait for more, following the runner meanwhile.
        if (TobeSpawnedIndex.empty()) {
            co_await Platform::NextFixedStep();
            TrackRunner();
            continue;
        }
        // 2.1 and 2.2
        const ChunkIndexValues entry = TobeSpawnedIndex.front();
        // entry is a copy on purpose: the planner may append to TobeSpawnedIndex during the waits
        // below, which can move the vector's elements.
        Chunk* chunk = CreateChunk(entry);
        // The height carries on from the last Exit, so a rise or drop in the track is kept by
        // whatever follows it.
        const float height = prevSegment != nullptr ? prevSegment->exit->position().y : 0.0f;
        Vector3 at = Vector3::forward * (spawnedLength + spawnOffset);
        at.y = height;
        chunk->thisChunkTransform->SetPositionAndRotation(at, Platform::Quaternion::identity);
        // 2.3
        for (const SegmentIndexes& choice : entry.segmentIndexes) {
            // Refreshes playerZDistance, which the loop below tests before its first wait.
            CheckPlayerBoundary();
            // Say frontSpawnDistance is 150, spawnedLength 250 and the offset 0: a runner at 40
            // gives 190, and the spawner waits; from 100 on the segment is fetched.
            while (playerZDistance + facade->frontSpawnDistance < spawnedLength + spawnOffset) {
                co_await Platform::NextFixedStep();
                TrackRunner();
            }
            currSegment = FetchSegment(*chunk, choice);
            co_await Platform::NextFrame();
            if (currSegment == nullptr)
                continue;
            // 2.3.4
            Platform::Transform* placed = currSegment->transform();
            placed->SetParent(nullptr);
            // Worked out after the frame's wait, because the track may have been moved back
            // meanwhile and spawnOffset with it.
            Vector3 position = Vector3::forward * (spawnedLength + spawnOffset);
            position.y = prevSegment != nullptr ? prevSegment->exit->position().y : 0.0f;
            placed->SetPositionAndRotation(position, Platform::Quaternion::identity);
            currSegment->gameObject()->SetActive(true);
            currSegment->SetLowestYGround();
            spawnedSegments.push_back(currSegment);
            spawnedLength += currSegment->segmentLength;
            chunk->exit->SetPosition(currSegment->exit->position());
            UpdatePlayerChunk();
            UpdatePlayerSegment();
            co_await Platform::NextFrame();
            // 2.3.5
            if (Platform::Random::Range(1, 3) == 1 && !currSegment->sortedPoolObjects.empty())
                SwapPairs(*currSegment);
            // 2.3.6
            for (std::size_t i = 0; i < currSegment->sortedPoolObjects.size(); ++i) {
                UpdatePlayerChunk();
                UpdatePlayerSegment();
            }
            // Taking spawnOffset off stores a track distance instead of a world z. A segment
            // entered at 150 under an offset of -100 queues a record at 20 as 270, which
            // SetPooledObjects reads as 170 now and as 70 after another move back by 100. This
            // follows the swap, since the queue receives copies.
            QueueObjects(*currSegment, currSegment->enter->position().z - spawnOffset);
            // 2.3.7
            prevSegment = currSegment;
        }
        // 2.4
        spawnedIndex.push_back(entry);
        // The planner adds at the back, so the front is still this entry after the waits.
        TobeSpawnedIndex.erase(TobeSpawnedIndex.begin());
        co_await Platform::NextFrame();
    }
    co_await Platform::NextFrame();
}

// Exchanges what stands at the two places of a pair and leaves positions, rotations and scales
// alone. With groups 0, 0, 1, 1, 1 and -1, group 0 is swapped, group 1 has three members and is
// passed over, and the negative group is not visited.
void ChunkSpawnManager_V3::SwapPairs(Segment& segment) {
    std::vector<PoolObject>& records = segment.sortedPoolObjects;
    int largest = -1;
    for (const PoolObject& record : records)
        largest = std::max(largest, record.groupNo);
    for (int group = 0; group <= largest; ++group) {
        PoolObject* pair[2] = {nullptr, nullptr};
        int members = 0;
        for (PoolObject& record : records) {
            // members goes on counting past two, so larger groups can be told apart, while the
            // comparison keeps writes inside the two-element array.
            if (record.groupNo == group && members++ < 2)
                pair[members - 1] = &record;
        }
        if (members != 2)
            continue;
        std::swap(pair[0]->objectType, pair[1]->objectType);
        std::swap(pair[0]->objectName, pair[1]->objectName);
        for (PoolObject* record : pair) {
            // These values described the object that stood here before. With isDeactivable off,
            // SetPooledObjects shows the piece without a draw.
            record->isDeactivable = false;
            record->dynamicData = DynamicObstacleData{};
        }
    }
}

Platform::Routine ChunkSpawnManager_V3::SetPooledObjects() {
    SpawnManager_V2* facade = Facade();
    while (facade != nullptr && facade->isSpawning) {
        PoolManager* pool = PoolManager::instance;
        // Everything that has come within range is placed in one step. Adding spawnOffset at the
        // time of the test keeps queued distances right after the track has been moved back.
        while (pool != nullptr && !poolObjects.empty() &&
               poolObjects.front().record.distanceFromEntrance + spawnOffset <
                   RunnerZ() + facade->frontSpawnDistance) {
            // Copied, because the erase below would leave a reference on a different record or
            // none.
            const PendingObject pending = poolObjects.front();
            poolObjects.erase(poolObjects.begin());
            const PoolObject& record = pending.record;
            Poolable* piece = pool->GetObject(record.objectType, record.objectName);
            if (piece == nullptr || pending.segment == nullptr)
                continue;  // logged by the pool
            Platform::Transform* placed = piece->transform();
            // As a child the piece moves with its segment, and ForgetPiecesOn later finds it by
            // this parent.
            placed->SetParent(pending.segment->transform(), false);
            placed->SetLocalPosition(record.parentPosition + record.position);
            placed->SetLocalRotation(record.rotation);
            placed->SetLocalScale(record.scale);
            piece->groupNo = record.groupNo;
            // A deactivable object stands in six placements of ten.
            piece->gameObject()->SetActive(!record.isDeactivable ||
                                           Platform::Random::Range(0, 10) >= 4);
            piece->SetObject();
            frontPoolables.push_back(piece);
        }
        co_await Platform::NextFixedStep();
    }
}

Platform::Routine ChunkSpawnManager_V3::ResetPooledObjects() {
    SpawnManager_V2* facade = Facade();
    // A piece goes to the back list when the runner has passed it, and to the pool once it is more
    // than backDespawnDistance behind. Each list gives up at most one piece a frame, and its front
    // alone is tested, so pieces leave in the order they were placed.
    while (facade != nullptr && facade->isSpawning) {
        const float z = RunnerZ();
        if (!frontPoolables.empty() && frontPoolables.front()->transform()->position().z < z) {
            backPoolables.push_back(frontPoolables.front());
            frontPoolables.erase(frontPoolables.begin());
        }
        if (!backPoolables.empty() &&
            backPoolables.front()->transform()->position().z < z - facade->backDespawnDistance) {
            poolable = backPoolables.front();
            backPoolables.erase(backPoolables.begin());
            poolable->ResetObject();
            if (PoolManager::instance != nullptr)
                PoolManager::instance->SendToPool(poolable);
        }
        co_await Platform::NextFrame();
    }
}

// --- Following the runner -----------------------------------------------------------------

void ChunkSpawnManager_V3::CheckPlayerBoundary() {
    playerZDistance = RunnerZ();
    // At most one mark is dropped per call; several passed marks take several calls.
    if (!cumulativeDistance.empty() && playerZDistance > cumulativeDistance[0] - spawnOffset)
        cumulativeDistance.erase(cumulativeDistance.begin());
}

void ChunkSpawnManager_V3::UpdatePlayerChunk() {
    PlayerStatsManager* stats = PlayerStatsManager::instance;
    if (stats == nullptr || playerChunk == nullptr || Facade() == nullptr)
        return;
    // 1. and 2.
    playerZDistance = RunnerZ();
    const Platform::Transform* runner = stats->transform();
    // The dot product is 0 or less once the Exit is level with the runner or behind, measured
    // along the runner's own forward direction. The last remaining chunk is kept even then, so
    // playerChunk stays usable while the next one is being built.
    const Vector3 toExit = (playerChunk->exit->position() - runner->position()).normalized();
    if (Vector3::Dot(toExit, runner->forward()) <= 0 && spawnedChunks.size() > 1) {
        prevPlayerChunk = spawnedChunks.front();
        spawnedChunks.erase(spawnedChunks.begin());
        playerChunk = spawnedChunks.front();
        stats->currentChunk = playerChunk;
        stats->currZone = playerChunk->thisZone;
    }
    // 3.
    switch (playerChunk->thisZone) {
        case Zone::AscendingTransition:
        case Zone::DescendingTransition:
            // This runs on each call while the runner is in such a chunk, not just on entry, so a
            // jump made halfway through is handled as well.
            if (!stats->isGrounded && PlayerMovementController::instance != nullptr)
                PlayerMovementController::instance->ReAdjustPlayerToTheGround();
            stats->isTransitioning = true;
            BanishTheBossIfEntered();
            break;
        case Zone::End:
            // isTransitioning keeps its value here; the next chunk of another zone sets it.
            BanishTheBossIfEntered();
            break;
        default:
            stats->isTransitioning = false;
            break;
    }
    // 4.
    if (prevPlayerChunk != nullptr &&
        playerZDistance > prevPlayerChunk->exit->position().z + spawnManager->backDespawnDistance) {
        // The pointer is cleared along with the object, or later calls and RepositionChunkSpawn
        // would use a destroyed chunk.
        Platform::Destroy(prevPlayerChunk->thisChunkObject);
        prevPlayerChunk = nullptr;
    }
}

// Takes the segment's pieces out of both lists and drops its queued records, without touching the
// pieces themselves. Pooled segments are used again, so a record left in the queue would be placed
// on this one at its next position.
void ChunkSpawnManager_V3::ForgetPiecesOn(const Segment& segment) {
    const Platform::Transform* root = segment.transform();
    const auto onIt = [root](const Poolable* piece) {
        return piece->transform()->parent() == root;
    };
    std::erase_if(frontPoolables, onIt);
    std::erase_if(backPoolables, onIt);
    std::erase_if(poolObjects,
                  [&segment](const PendingObject& pending) { return pending.segment == &segment; });
}

// The lists are cleaned first because pieces are recognised by their parent, which the reset or
// the pool could change.
void ChunkSpawnManager_V3::ReturnSegment(Segment* segment, bool reset) {
    ForgetPiecesOn(*segment);
    if (reset)
        segment->ResetObject();
    if (PoolManager::instance != nullptr)
        PoolManager::instance->SendToPool(segment->GetComponent<Poolable>());
}

void ChunkSpawnManager_V3::UpdatePlayerSegment() {
    PlayerStatsManager* stats = PlayerStatsManager::instance;
    if (stats == nullptr || playerSegment == nullptr || Facade() == nullptr)
        return;
    // 1. and 2. A runner standing on the exit has left the segment, as it has
    // left the chunk: otherwise the chunk's zone would change a step before
    // its first segment, and the End zone's test would read the last segment.
    playerZDistance = RunnerZ();
    if (playerSegment->exit->position().z <= playerZDistance && spawnedSegments.size() > 1) {
        // Just one left segment is remembered. If the runner leaves the next one before the first
        // is far enough behind, as with a segment of 30 and a backDespawnDistance of 50, the first
        // goes back now.
        if (prevPlayerSegment != nullptr)
            ReturnSegment(prevPlayerSegment, true);
        prevPlayerSegment = spawnedSegments.front();
        spawnedSegments.erase(spawnedSegments.begin());
        playerSegment = spawnedSegments.front();
        // Opens the level-end test below. Reaching the end closes it until the runner enters
        // another segment, even if levelEndReached is cleared sooner.
        segmentChanged = true;
        stats->currSegment = playerSegment;
        stats->lowestChunkYGround = playerSegment->lowestYGround;
    }
    // 3.
    if (prevPlayerSegment != nullptr && playerZDistance > prevPlayerSegment->exit->position().z +
                                                              spawnManager->backDespawnDistance) {
        ReturnSegment(prevPlayerSegment, false);
        prevPlayerSegment = nullptr;
    }
    // 4.
    SpawnManager_V2* facade = spawnManager;
    if (stats->currZone != Zone::End || facade->levelEndReached || !segmentChanged)
        return;
    // Without a marked middle, the point halfway between Enter and Exit serves: 400 and 460 give
    // 430.
    const float mid =
        playerSegment->mid != nullptr
            ? playerSegment->mid->position().z
            : (playerSegment->enter->position().z + playerSegment->exit->position().z) / 2;
    if (playerZDistance > mid) {
        facade->levelEndReached = true;
        segmentChanged = false;
        // The finished level's pair leaves the list, so index 0 then belongs to the next level.
        if (!levelDistances.empty())
            levelDistances.erase(levelDistances.begin());
    } else if (playerZDistance < mid) {
        // Before the middle of the segment pausing is switched off, and this repeats on each call
        // until the middle is reached.
        if (GameManager::instance != nullptr)
            GameManager::instance->isPausable = false;
        InGameHeaderUIController::ClearPauseButton(false);
    }
}

// Undoes planning and placement so that both can start afresh. The planner and the spawner are
// stopped before the lists they fill are cleared, and pieces go back before the segments they
// stand on.
void ChunkSpawnManager_V3::ResetChunkSpawn() {
    // 1.
    ResetStartingArea();
    if (initialBackground != nullptr) {
        if (auto* animator = initialBackground->GetComponentInChildren<Platform::Animator>(true))
            animator->SetEnabled(false);
    }
    // 2.
    if (PlayerStatsManager::instance != nullptr)
        spawnOffset = PlayerStatsManager::instance->repositionOrigin;
    // 3. and 4.
    StopIndexGeneration();
    isGenerating = false;
    // With -1 the next planning run opens with a Start chunk again.
    lastGeneratedLevel = -1;
    TobeSpawnedIndex.clear();
    hasTutorialSpawn = false;
    isTransitionSet = false;
    levelDistances.clear();
    cumulativeDistance.clear();
    totalDistance = 0;
    // 5.
    StopChunkSpawning();
    poolObjects.clear();
    // 6. to 8.
    PoolManager* pool = PoolManager::instance;
    for (std::vector<Poolable*>* list : {&frontPoolables, &backPoolables}) {
        for (Poolable* piece : *list) {
            piece->ResetObject();
            if (pool != nullptr)
                pool->SendToPool(piece);
        }
        // Emptied before the segments go back, so ForgetPiecesOn finds none of these pieces again.
        list->clear();
    }
    for (Segment* segment : spawnedSegments)
        ReturnSegment(segment, true);
    spawnedSegments.clear();
    for (Segment* segment : {playerSegment, prevPlayerSegment}) {
        if (segment != nullptr)
            ReturnSegment(segment, true);
    }
    playerSegment = prevPlayerSegment = nullptr;
    // A segment taken from the pool and not yet placed.
    if (currSegmentPoolable != nullptr && !currSegmentPoolable->isIdle()) {
        // The spawner waits a frame between fetching and placing, and a reset in that frame finds
        // the segment in no list. The idle test passes over one that is already back.
        currSegmentPoolable->ResetObject();
        if (pool != nullptr)
            pool->SendToPool(currSegmentPoolable);
    }
    currSegmentPoolable = nullptr;
    for (Chunk* chunk : spawnedChunks)
        Platform::Destroy(chunk->thisChunkObject);
    // prevPlayerChunk has left spawnedChunks, while playerChunk is normally still in it and was
    // destroyed just above, hence the isDestroyed test.
    for (Chunk* chunk : {playerChunk, prevPlayerChunk}) {
        if (chunk != nullptr && !chunk->thisChunkObject->isDestroyed())
            Platform::Destroy(chunk->thisChunkObject);
    }
    spawnedChunks.clear();
    // With playerChunk null, UpdatePlayerChunk returns early until StartSpawning sets a new one.
    playerChunk = prevPlayerChunk = currChunk = nullptr;
    currSegment = prevSegment = nullptr;
    // 9.
    spawnedIndex.clear();
    segmentChanged = false;
    spawnedLength = 0;
    // Also ends the two object routines, which were started without keeping a handle.
    StopAllCoroutines();
}

}  // namespace Vellicor
