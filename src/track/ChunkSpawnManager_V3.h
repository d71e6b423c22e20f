#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "track/ChunkSet.h"
#include "track/Environment.h"
#include "track/PoolObject.h"
#include "track/SpawnType.h"
#include "track/Zone.h"

namespace Platform {
class GameObject;
}

namespace Vellicor {

class Chunk;
class Poolable;
class Segment;
class SpawnManager_V2;
struct SegmentTemplateData;

/*
 * The older chunk generator. In the game only its starting-area duties run:
 * it owns the starting area (the opening stage, which the first main menu
 * shows afresh by switching it off and on) and takes part in the
 * floating-origin shift, which hides the starting area and moves the
 * generator's own offset and pieces back. Its planner and spawner are never
 * started there; a test or a tool can start them:
 *
 * - The planner (StartIndexGeneration) turns the facade's level data into
 *   plan entries, one per frame: the starting chunk, a stairway on a change
 *   of floor, a pending tutorial, the level's main chunks and its End chunk,
 *   then the following level in Brimwold, and ends with its callback.
 * - StartSpawning places the starting chunk; StartChunkSpawning then creates
 *   each planned chunk as an object of its own and places its segments from
 *   the pool one after the other, each once the runner is within
 *   `frontSpawnDistance` of the end of what stands, with their objects as the
 *   runner comes near; it follows the runner through chunks and segments and
 *   gives back what the runner has passed. When the plan runs out, the
 *   spawner waits for more, still following the runner.
 *
 * Distances of the plan are measured along the world's forward axis from the
 * start of the first planned chunk: world position = planned distance +
 * `spawnOffset`.
 */
class ChunkSpawnManager_V3 : public Platform::Component {
  public:
    using Callback = std::function<void()>;
    using ChunkList = std::vector<std::shared_ptr<const Chunk>>;
    using SegmentList = std::vector<std::shared_ptr<const SegmentTemplateData>>;

    // One segment choice of a plan entry.
    struct SegmentIndexes {
        SegmentIndexes(int cSI, int sI, float sL)
            : chunkSegmentsIndex(cSI), segmentIndex(sI), segmentLength(sL) {}
        int chunkSegmentsIndex = 0;  // key into the chunk's segment collection
        int segmentIndex = 0;        // index into that key's list
        float segmentLength = 0;
    };
    // One plan entry: a chunk of an environment and zone with its segments.
    struct ChunkIndexValues {
        ChunkIndexValues(Environment e, Zone z, int cI, std::vector<SegmentIndexes> sI, float cL)
            : environment(e),
              zone(z),
              chunksIndex(cI),
              segmentIndexes(std::move(sI)),
              chunkLength(cL) {}
        Environment environment = Environment::Unset;
        Zone zone = Zone::Unset;
        int chunksIndex = -1;  // into the chunk set's list of the zone; -1: none could be chosen
        std::vector<SegmentIndexes> segmentIndexes;
        float chunkLength = 0;
    };
    struct PerLevelDistance {
        PerLevelDistance(float ini, float e) : initial(ini), end(e) {}
        float initial = 0;
        float end = 0;
    };
    // An object record of a placed segment waiting to be placed itself: its
    // distance is a planned one, its parent the segment it belongs to.
    struct PendingObject {
        PoolObject record;
        Segment* segment = nullptr;
    };

    static inline ChunkSpawnManager_V3* instance = nullptr;

    // Set on the scene component, or loaded from "Spawn/Chunk Sets" at creation.
    std::vector<std::shared_ptr<const ChunkSet>> chunkSets;

    SpawnManager_V2* spawnManager = nullptr;            // taken at start
    Platform::GameObject* initialBackground = nullptr;  // tagged "InitialStage"
    ChunkSet::Dictionary chunkSetsDictionary;
    Chunk* currChunk = nullptr;  // the chunk being filled with segments
    Environment currChunkEnv{};
    Zone currChunkZone{};
    Environment nextChunkEnv{};  // the environment the planner aims at
    Zone nextChunkZone{};        // the stairway zone chosen last; Unset: none
    const ChunkList* currChunksList = nullptr;
    int currChunkIndex = 0;
    Segment* currSegment = nullptr;
    Segment* prevSegment = nullptr;
    Chunk* playerChunk = nullptr;
    Chunk* prevPlayerChunk = nullptr;
    Segment* playerSegment = nullptr;
    Segment* prevPlayerSegment = nullptr;
    Environment tempEnvironment{};  // of the last planned entry
    Zone tempZone{};
    const ChunkList* tempChunkList = nullptr;
    const Chunk* tempChunk = nullptr;
    int tempChunkIndex = 0;
    int tempChunkSegmentIndex = 0;
    int tempChunkSegmentCount = 0;
    const SegmentList* tempSegmentList = nullptr;
    int tempSegmentIndex = 0;
    float tempLength = 0;  // of the chunk being planned
    SpawnType tempSpawnType{};
    std::vector<SegmentIndexes> tempSegmentIndexes;
    float tempSegmentLength = 0;
    int tempPrevIndex = 0;  // the pick not to repeat
    float spawnOffset = 0;  // where planned distance 0 lies along the forward axis
    Platform::RoutineHandle spawnerRoutine;
    Platform::RoutineHandle plannerRoutine;
    std::vector<Chunk*> spawnedChunks;      // created and not yet passed, oldest first
    std::vector<Segment*> spawnedSegments;  // placed and not yet passed, oldest first
    std::vector<ChunkIndexValues> spawnedIndex;
    std::vector<ChunkIndexValues> TobeSpawnedIndex;  // next first
    std::vector<float> cumulativeDistance;           // planned end of every planned segment
    float totalDistance = 0;
    float currentLevelInitialDistance = -1;
    float currentLevelEndDistance = 0;
    std::vector<PerLevelDistance> levelDistances;
    std::vector<Poolable*> frontPoolables;   // placed ahead of the runner
    std::vector<Poolable*> backPoolables;    // passed
    std::vector<PendingObject> poolObjects;  // nearest first
    Poolable* currSegmentPoolable = nullptr;
    Poolable* poolable = nullptr;
    int tempIndexValue = 0;  // the last draw of the random pick
    bool isGenerating = false;
    bool hasTutorialSpawn = false;
    bool isTransitionSet = false;
    int lastGeneratedLevel = -1;
    int tempNumberOfChunk = 0;
    float playerZDistance = 0;
    float spawnedLength = 0;  // planned distance covered by placed segments
    bool segmentChanged = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- What the game runs ----------------------------------------------------------
    // Switches the starting area off and on again.
    void ResetStartingArea();
    void RepositionChunkSpawn();

    // --- The planner -------------------------------------------------------------------
    void StartIndexGeneration(Callback callback);
    void StopIndexGeneration();
    Platform::Routine IndexGenerator(Callback callback);
    // The stairway zone between two floors; Unset when there is none.
    Zone CheckIfTransitionApplicable(Environment from, Environment to) const;
    ChunkIndexValues GetInitialIndexValue();
    ChunkIndexValues GetTransitionIndexValue(Zone zone);
    ChunkIndexValues GetTutorialIndexValue() {
        return GetIndexValues(Environment::Tutorial, Zone::Primary);
    }
    ChunkIndexValues GetIndexValues(Environment environment, Zone zone);
    int GetChunkIndex(Environment environment, Zone zone);
    std::vector<SegmentIndexes> GetSegmentIndexes(const Chunk& chunk, float length);
    template <class T>
    int GetRandomIndexFromList(int prevIndex, const std::vector<T>* list) {
        return PickIndex(prevIndex, list != nullptr, list != nullptr ? list->size() : 0, false);
    }
    template <class T>
    int GetRandomIndexFromArray(int prevIndex, const std::vector<T>* array) {
        return PickIndex(prevIndex, array != nullptr, array != nullptr ? array->size() : 0, true);
    }
    void SetLevelDistance();

    // --- The spawner -------------------------------------------------------------------
    // Places the starting chunk (the first plan entry), then calls back.
    void StartSpawning(Callback callback);
    void StartChunkSpawning();
    void StopChunkSpawning();
    Platform::Routine ChunkSpawner();
    Platform::Routine SetPooledObjects();
    Platform::Routine ResetPooledObjects();
    void CheckPlayerBoundary();
    void UpdatePlayerChunk();
    void UpdatePlayerSegment();
    // Forgets the plan and gives back or destroys everything placed.
    void ResetChunkSpawn();
    // One placement in two: in every group of exactly two records, the two
    // exchange their kinds, written into the segment's own list.
    void SwapPairs(Segment& segment);
    void SpawnNextChunk() {}
    void SetPoolables() {}

  private:
    int PickIndex(int prevIndex, bool hasList, std::size_t count, bool isArray);
    // The chunk set's list of the zone; nullptr when there is none.
    const ChunkList* ListOf(Environment environment, Zone zone) const;
    // Plans the entry; false (logged) when it could not be built.
    bool Add(ChunkIndexValues entry);
    // The segment template of a plan entry's segment choice.
    const SegmentTemplateData* TemplateOf(const Chunk& chunk, const SegmentIndexes& choice) const;
    // A new chunk object for the first plan entry, which becomes current.
    Chunk* CreateChunk(const ChunkIndexValues& entry);
    // A segment from the pool for the choice, its object records copied from
    // its template the first time the instance is used.
    Segment* FetchSegment(const Chunk& chunk, const SegmentIndexes& choice);
    void QueueObjects(Segment& segment, float shift);
    // Drops from the object lists the pieces standing on a segment that goes
    // back to the pool, which takes them back with it.
    void ForgetPiecesOn(const Segment& segment);
    void ReturnSegment(Segment* segment, bool reset);
    // The spawn facade, taken at start or on first need.
    SpawnManager_V2* Facade();
    float RunnerZ() const;
    float LastDistance() const {
        return cumulativeDistance.empty() ? 0 : cumulativeDistance.back();
    }
    void TrackRunner();
};

}  // namespace Vellicor
