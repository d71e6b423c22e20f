/*
 * Plans a run as a chain of chunk templates and keeps a limited window of placed copies around the
 * runner. SetBeginningChunk places the first chunk, then PopulateToBeSpawnedChunks asks
 * SetCurrentChunk for successors until a pass closes, queuing each with its cumulative end
 * distance. The ChunkSpawner coroutine places queued chunks one a frame and otherwise lets
 * FollowRunner track the runner, drop the oldest chunk and trigger the level end. spawnedChunks
 * and cumulativeDistance must keep the same front, since one index serves both. ContinueLevelSpawn
 * appends a further pass to the same queue.
 */
#include "track/ChunkSpawnManage_V2.h"

#include <cmath>

#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "progress/GameDataManager.h"
#include "progress/LevelProgressionStatus.h"
#include "progress/Levels.h"
#include "runner/AIMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "track/Chunk.h"
#include "track/ChunkObject.h"
#include "track/SpawnManager_V2.h"

namespace Vellicor {

namespace {

// Points into the live game data, so a write through it changes the level data at once. It is null
// while there is no data manager, which callers have to check.
LevelData* Saved() {
    return GameDataManager::instance != nullptr ? &GameDataManager::instance->gameData.levelData
                                                : nullptr;
}

bool IsEnding(Zones zone) {
    return zone == Zones::ExecutiveEnding || zone == Zones::GarageEnding ||
           zone == Zones::WarehouseEndingChunk;
}

bool IsStairway(Zones zone) {
    return zone == Zones::ExecutiveToGarage || zone == Zones::GarageToExecutive;
}

int Of(Zones zone) {
    return static_cast<int>(zone);
}

}  // namespace

void ChunkSpawnManage_V2::Start() {
    Platform::Random::InitStateFromLocalClock();
}

void ChunkSpawnManage_V2::OnDestroy() {
    // Another manager may hold the instance by now; destroying this one must not clear that.
    if (instance == this)
        instance = nullptr;
}

const std::vector<Chunk*>* ChunkSpawnManage_V2::ListOf(Zones zone) const {
    const auto found = zoneChunks.find(zone);
    return found != zoneChunks.end() ? &found->second : nullptr;
}

// --- Planning -------------------------------------------------------------------------

void ChunkSpawnManage_V2::SetBeginningChunk() {
    LevelData* saved = Saved();
    SpawnManager_V2* facade = SpawnManager_V2::instance;
    if (saved == nullptr || templates == nullptr) {
        Platform::Log::Error("ChunkSpawnManage_V2: no save or no templates to start from");
        return;
    }
    // 1. and 2.
    tobeSpawnedChunks = {};
    spawnedChunks = {};
    cumulativeDistance = {};
    const bool tutorial = saved->triggerTutorial || saved->currentLevel == 1;
    // Set before the starting chunk is chosen, because SetLevelInitialChunk reads this flag to
    // decide the reserved zone.
    if (facade != nullptr)
        facade->isTutorial = tutorial;
    const Zones zone = tutorial ? Zones::ExecutiveStartingChunk : saved->lastZone;
    // 3.
    Chunk* start = SetLevelInitialChunk(zone, currZone);
    if (start == nullptr) {
        Platform::Log::Error("ChunkSpawnManage_V2: no starting chunk for ", Platform::NameOf(zone),
                             "; the run has no track");
        return;
    }
    // 4. to 8.
    currChunk = &ChunkObject::Copy(*start, *templates)->chunk;
    // The first copy stands at the world origin, so its exit's distance from there is the first
    // entry and the base of the later ones: an exit at 100 followed by a chunk of 80 gives 100 and
    // 180.
    const float end = currChunk->exit->position().magnitude();
    cumulativeDistance.push_back(end);
    totalLevelDistance = end;
    prevChunk = currChunk;
    // This is the saved zone, not one already planned. The starting rows of SetCurrentChunk go on
    // to it, so it must be in place before the planning below.
    prevZone = saved->lastZone;
    spawnedChunks.push_back({currChunk, currZone, saved->lastZone});
    if (PlayerStatsManager* stats = PlayerStatsManager::instance) {
        stats->currentChunk = currChunk;
        stats->currentZone = currZone;
    }
    // 9. and 10.
    totatChunkCount = 0;
    currentIndexBasedOnPlayer = 0;
    // The coroutine's loop tests this flag, so it has to be up before the coroutine starts.
    isSpawning = true;
    PopulateToBeSpawnedChunks();
    StartCoroutine(ChunkSpawner());
}

// Chooses a starting list by the zone's number, so 21 gives the garage list, and draws one chunk
// from it. A number outside the three ranges, or an empty list, gives null and Unset. The
// parameter currZone hides the member of that name; SetBeginningChunk passes the member itself.
Chunk* ChunkSpawnManage_V2::SetLevelInitialChunk(Zones zone, Zones& currZone) {
    const int value = Of(zone);
    Zones list = Zones::Unset;
    if (zone == Zones::Tutorial || (value >= 10 && value <= 13)) {
        SpawnManager_V2* facade = SpawnManager_V2::instance;
        const LevelData* saved = Saved();
        if (facade != nullptr && facade->isTutorial && saved != nullptr) {
            // Kept for the ending rows of SetCurrentChunk, which use it as the zone after a
            // tutorial's ending.
            reservedZone =
                saved->lastZone == Zones::ExecutiveToGarage || saved->lastZone == Zones::Garage
                    ? Zones::ExecutiveToGarage
                    : Zones::Executive;
        }
        list = Zones::ExecutiveStartingChunk;
    } else if (value >= 20 && value <= 23) {
        list = Zones::GarageStartingChunk;
    } else if (value >= 30 && value <= 32) {
        list = Zones::WarehouseStartingChunk;
    } else {
        currZone = Zones::Unset;
        return nullptr;
    }
    const std::vector<Chunk*>* chunks = ListOf(list);
    if (chunks == nullptr || chunks->empty()) {
        Platform::Log::Error("There is no ", Platform::NameOf(list),
                             " chunk available to be spawned");
        currZone = Zones::Unset;
        return nullptr;
    }
    currZone = list;
    lastSpawnedIndexFromDictionary = Platform::Random::Range(0, static_cast<int>(chunks->size()));
    return (*chunks)[static_cast<std::size_t>(lastSpawnedIndexFromDictionary)];
}

Chunk* ChunkSpawnManage_V2::GetChunkFromZone(Zones zone) {
    Platform::Log::Error("Zone: ", Platform::NameOf(zone));
    const std::vector<Chunk*>* chunks = ListOf(zone);
    // With nothing to draw, -1 leaves the next draw free of any index to avoid. If the emergency
    // chunk is null as well, the planning pass ends.
    if (chunks == nullptr || chunks->empty()) {
        lastSpawnedIndexFromDictionary = -1;
        return emergencyChunk;
    }
    const int count = static_cast<int>(chunks->size());
    int index = 0;
    // A list of one takes index 0 without drawing, since the loop below could never find a
    // different index.
    if (count > 1) {
        // The last index says something only about the same list, so a repeat is avoided only when
        // the zone repeats: of three chunks, after index 1 comes 0 or 2.
        if (currZone == prevZone) {
            do {
                index = Platform::Random::Range(0, count);
            } while (index == lastSpawnedIndexFromDictionary);
        } else {
            index = Platform::Random::Range(0, count);
        }
    }
    lastSpawnedIndexFromDictionary = index;
    return (*chunks)[static_cast<std::size_t>(index)];
}

// Shifts the zones before drawing, because GetChunkFromZone compares the two to see whether the
// zone repeats.
Chunk* ChunkSpawnManage_V2::Next(Zones next) {
    prevZone = currZone;
    currZone = next;
    return GetChunkFromZone(next);
}

// Picks the successor of the last planned chunk from its zone, currZone, with prevZone telling
// apart the ways into it. The count n rises to N before an ending is chosen. With N at 3, a start
// saved in Executive, an odd level and no tutorial, the plan is three Executive chunks,
// ExecutiveEnding and a closing Executive chunk.
Chunk* ChunkSpawnManage_V2::SetCurrentChunk() {
    const LevelData* saved = Saved();
    const SpawnManager_V2* facade = SpawnManager_V2::instance;
    const int N = saved != nullptr ? saved->numberOfChunks : 0;
    const bool tutorial = facade != nullptr && facade->isTutorial;
    const bool odd = saved != nullptr && saved->currentLevel % 2 != 0;
    int& n = totatChunkCount;
    // A row that starts a new level, reached only in a later pass.
    const auto newLevel = [&](Zones next) {
        // The closing chunk of the pass before and the one picked here count as the new level's
        // first two, so with N at 3 one more follows before the ending. Lowering continueLevel
        // lets one request open only one level.
        n = 2;
        continueLevel = false;
        return Next(next);
    };
    // A row that closes the pass with the chunk it picks.
    const auto closing = [&](Zones next) {
        // The planning loop tests this flag only on its next turn, so the chunk picked here is
        // still queued.
        populating = false;
        return Next(next);
    };

    switch (currZone) {
        case Zones::Tutorial:
            return Next(Zones::ExecutiveEnding);
        case Zones::Executive:
            if (n < N)
                return ++n, Next(Zones::Executive);
            if (prevZone == Zones::ExecutiveEnding && continueLevel)
                return newLevel(Zones::Executive);
            return Next(Zones::ExecutiveEnding);
        case Zones::ExecutiveToGarage:
            if (n < N)
                return ++n, Next(Zones::Garage);
            // This zone lies on two routes; the ending before it decides whether Warehouse or
            // Garage follows.
            if (prevZone == Zones::GarageEnding && continueLevel)
                return newLevel(Zones::Warehouse);
            if (prevZone == Zones::ExecutiveEnding && continueLevel)
                return newLevel(Zones::Garage);
            return nullptr;
        case Zones::ExecutiveStartingChunk:
            // A tutorial is planned as Tutorial, ExecutiveEnding and the reserved zone, and leaves
            // the count alone.
            if (tutorial)
                return Next(Zones::Tutorial);
            [[fallthrough]];
        case Zones::GarageStartingChunk:
        case Zones::WarehouseStartingChunk:
            // On to the zone the level was saved in, which prevZone holds.
            ++n;
            return Next(prevZone);
        case Zones::Garage:
            if (n < N)
                return ++n, Next(Zones::Garage);
            if (prevZone == Zones::GarageEnding && continueLevel)
                return newLevel(Zones::Garage);
            return Next(Zones::GarageEnding);
        case Zones::GarageToExecutive:
            if (n < N)
                return ++n, Next(Zones::Executive);
            if ((prevZone == Zones::WarehouseEndingChunk || prevZone == Zones::GarageEnding) &&
                continueLevel)
                return newLevel(Zones::Executive);
            return nullptr;
        case Zones::Warehouse:
            if (n < N)
                return ++n, Next(Zones::Warehouse);
            if (prevZone == Zones::WarehouseEndingChunk && continueLevel)
                return newLevel(Zones::Warehouse);
            return Next(Zones::WarehouseEndingChunk);
        case Zones::ExecutiveEnding:
            // Outside a tutorial, an odd level such as 3 goes on in Executive, while an even one
            // such as 4 takes the stairway.
            return closing(tutorial ? reservedZone
                                    : (odd ? Zones::Executive : Zones::ExecutiveToGarage));
        case Zones::GarageEnding:
            return closing(tutorial ? reservedZone
                                    : (odd ? Zones::Garage : Zones::ExecutiveToGarage));
        case Zones::WarehouseEndingChunk:
            return closing(tutorial ? reservedZone
                                    : (odd ? Zones::Warehouse : Zones::GarageToExecutive));
        default:
            return nullptr;
    }
}

void ChunkSpawnManage_V2::PopulateToBeSpawnedChunks() {
    // 1. and 2.
    populating = true;
    while (populating) {
        currChunk = SetCurrentChunk();
        if (currChunk == nullptr) {
            // A chain without a successor ends the pass with nothing added.
            Platform::Log::Error("ChunkSpawnManage_V2: no chunk follows ",
                                 Platform::NameOf(currZone), "; the pass ends");
            populating = false;
            break;
        }
        // Continues from the last planned end, so a later pass extends the same scale instead of
        // starting at zero.
        const float last = cumulativeDistance.empty() ? 0 : cumulativeDistance.back();
        cumulativeDistance.push_back(last + ChunkObject::Length(*currChunk));
        tobeSpawnedChunks.push_back({currChunk, currZone, prevZone});
    }
    // 3. and 4. The bar runs to the start of the ending chunk.
    if (cumulativeDistance.size() >= 3)
        totalLevelDistance = cumulativeDistance[cumulativeDistance.size() - 3];
    // A closed pass ends with the ending chunk and the closing one. With ends at 100, 180, 260,
    // 300 and 380, the third from last, 260, is where the ending chunk begins.
    LevelProgressionStatus* bar = LevelProgressionStatus::instance;
    if (bar != nullptr && !cumulativeDistance.empty()) {
        bar->initialPosition = Platform::Vector3::forward * cumulativeDistance.front();
        bar->endPosition = Platform::Vector3::forward * totalLevelDistance;
    }
}

void ChunkSpawnManage_V2::ContinueLevelSpawn() {
    // Must be raised before planning: the rows that open a new level require it, and a stairway
    // zone whose count is full has no successor without it.
    continueLevel = true;
    PopulateToBeSpawnedChunks();
}

// --- Spawning -------------------------------------------------------------------------

Platform::Routine ChunkSpawnManage_V2::ChunkSpawner() {
    while (isSpawning) {
        // Filling the window comes first; a frame that places a chunk does not follow the runner.
        if (static_cast<int>(spawnedChunks.size()) < maxSpawnLimit && !tobeSpawnedChunks.empty() &&
            templates != nullptr) {
            // 1. One chunk a frame.
            const Chunk_Zone planned = tobeSpawnedChunks.front();
            // The planned entry is held by value, because this erase destroys the element it was
            // copied from.
            tobeSpawnedChunks.erase(tobeSpawnedChunks.begin());
            Chunk* copy = &ChunkObject::Copy(*planned.chunk, *templates)->chunk;
            // Taking the previous chunk's exit and rotation joins the two end to end, also after a
            // turned chunk.
            ChunkObject::PlaceEnterAt(*copy, prevChunk->exit->position(),
                                      prevChunk->thisChunkTransform->rotation());
            // Only valid after the placement above, since it adds the chunk's world height;
            // FollowRunner later hands the value to the runner's stats.
            copy->SetLowestYGround();
            spawnedChunks.push_back({copy, planned.cZone, planned.pZone});
            prevChunk = copy;
        } else {
            // 2. Also while the plan is empty: the spawner waits for the next
            // pass and keeps following the runner.
            FollowRunner();
        }
        co_await Platform::NextFrame();
    }
}

void ChunkSpawnManage_V2::FollowRunner() {
    PlayerStatsManager* stats = PlayerStatsManager::instance;
    if (stats == nullptr || spawnedChunks.empty())
        return;
    // Despite its name, x is the runner's z, compared directly with the planned distances.
    const float x = stats->transform()->position().z;
    // Reads the member on each call, so it follows the index changes made further down.
    auto index = [this] { return static_cast<std::size_t>(currentIndexBasedOnPlayer); };
    // 1. Into the next chunk.
    if (index() + 1 < spawnedChunks.size() && x > cumulativeDistance[index()]) {
        // With ends at 100 and 180, a runner at 101 moves from index 0 to 1. At most one chunk is
        // entered per call.
        ++currentIndexBasedOnPlayer;
        const Chunk_Zone& entered = spawnedChunks[index()];
        stats->currentChunk = entered.chunk;
        stats->lowestChunkYGround = entered.chunk->lowestYGround;
        stats->currentZone = entered.cZone;
        stats->isTransitioning = IsStairway(entered.cZone);
        if (stats->isTransitioning) {
            AIMovementController* boss = AIMovementController::instance;
            if (boss != nullptr && boss->hasEntered)
                boss->BanishAI();
        }
        chunkChanged = true;
    }
    // 2. The oldest goes once the runner is in the last that exists.
    if (currentIndexBasedOnPlayer + 1 == maxSpawnLimit) {
        // Both lists lose their front and the index steps back, so it still names the runner's
        // chunk: with a limit of 5, index 4 becomes 3. This also frees a place for the spawner.
        Platform::Destroy(spawnedChunks.front().chunk->thisChunkObject);
        spawnedChunks.erase(spawnedChunks.begin());
        cumulativeDistance.erase(cumulativeDistance.begin());
        --currentIndexBasedOnPlayer;
    }
    // 3. The level end, within 20 units of the ending chunk's planned end.
    const Chunk* runnerChunk = spawnedChunks[index()].chunk;
    // A planned end at 300 fires while z is between 280 and 320. triggerLevelEnd then holds off a
    // second trigger until ResetChunkSpawner clears it. The test reads the record's own Zone, not
    // the planned one.
    if (!chunkChanged || triggerLevelEnd || !IsEnding(runnerChunk->Zone) ||
        std::abs(cumulativeDistance[index()] - x) >= 20)
        return;
    chunkChanged = false;
    triggerLevelEnd = true;
    LevelData* saved = Saved();
    SpawnManager_V2* facade = SpawnManager_V2::instance;
    const bool tutorial = facade != nullptr && facade->isTutorial;
    const bool firstLevel = saved != nullptr && saved->currentLevel == 1;
    if (saved != nullptr)
        saved->triggerTutorial = false;
    // The flag was read into a local above, because the level step below still needs to know that
    // this was a tutorial.
    if (tutorial)
        facade->isTutorial = false;
    // A tutorial moves the level on only at level 1; one replayed at level 4 leaves it there.
    // currZone is the last planned zone, which may lie ahead of the runner's.
    if (Levels::instance != nullptr && (!tutorial || firstLevel))
        Levels::instance->IncrementToNextLevel(currZone);
}

void ChunkSpawnManage_V2::StopSpawn() {
    // The coroutine ends at its next test of the flag. Placed chunks and the plan stay, but the
    // runner is no longer followed.
    isSpawning = false;
    continueLevel = false;
}

void ChunkSpawnManage_V2::ClearChunks() {
    // Removes the placed chunks only; the plan and the distances stay until ResetChunkSpawner.
    isSpawning = false;
    for (const Chunk_Zone& spawned : spawnedChunks)
        Platform::Destroy(spawned.chunk->thisChunkObject);
    spawnedChunks.clear();
}

// Forgets the chunks without destroying them, so ClearChunks has to come first or their objects
// stay in the scene. The chunk count and the runner's index are left as they are;
// SetBeginningChunk zeroes both.
void ChunkSpawnManage_V2::ResetChunkSpawner() {
    tobeSpawnedChunks.clear();
    spawnedChunks.clear();
    cumulativeDistance.clear();
    currChunk = prevChunk = nullptr;
    totalLevelDistance = 0;
    currZone = prevZone = reservedZone = Zones::Unset;
    isSpawning = populating = chunkChanged = continueLevel = triggerLevelEnd = false;
}

}  // namespace Vellicor
