#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "track/LevelMap.h"
#include "track/MappedObject.h"
#include "track/PatternMap.h"
#include "track/SegmentMap.h"
#include "track/SpawnIndexes.h"
#include "track/SpawnedLevelData.h"

namespace Vellicor {

class Poolable;
class Segment;

/*
 * Puts the planned track into the scene ahead of the runner and takes it
 * away behind it. The coordinator's sibling.
 *
 * The spawning routine takes finished level plans from the coordinator one
 * at a time (asking once a frame while there is none), gives each level a
 * container "Level " + number under "Spawn Origin" and then runs one pass
 * per physics step until the level's End segment stands: segments, the six
 * object placers, the return of what the runner has passed. Between a level
 * becoming Spawned and the next being taken no pass runs, so every pass has
 * a level in hand.
 *
 * Each kind walks the plans with a cursor of its own, created on the first
 * pass. The segment cursor queues segments while the runner is within 100
 * units of the end of what stands and is queued; a batch never crosses into
 * the next level, and the next level's first segment is queued only once the
 * previous level's last stands. A batch routine places one segment per frame
 * after a one-frame wait, each Enter on the previous Exit (the run's first
 * at its container's origin, which raises the facade's isStartingAreaSet).
 * A batch queued while an earlier one is still placing waits for it, so
 * segments stand in plan order and never two in one frame.
 *
 * The object placers work on a segment once it stands, one stretch plan per
 * pass, and handle one object beyond the 100-unit horizon; every object
 * draws once from the shared generator and is kept by its kind's rule (by
 * the segment plan's environment and zone). Placed pieces are listed in the
 * level taken last, oldest first; the return step takes them back from the
 * heads of the lists: obstacles 30 behind the runner, other objects 20,
 * segments 40 behind their Exit. A returned segment takes the listed pieces
 * still standing on it back with it, so no list keeps a piece that the pool
 * may hand out again.
 *
 * Level records stay listed until the reset; once nothing of a level stands
 * and no cursor will read it again, its record lets go of the plan and, when
 * nothing else holds it, serves a later level (an empty record stands in its
 * place in the list), as does its emptied container (switched off under the
 * spawner until then), so that a long run's memory stays flat and taking a
 * level allocates nothing.
 *
 * A reset returns every listed piece, switched off or not, destroys the
 * containers and forgets the levels and cursors; the floating-origin shift
 * moves the containers and the cursors' distances back together.
 */
class ChunkSpawner : public Platform::Component {
  public:
    using Cursor = std::shared_ptr<SpawnIndexes>;

    bool isSpawning = false;
    std::vector<std::shared_ptr<SpawnedLevelData>> spawnedLevelDatas;  // oldest first
    std::shared_ptr<SpawnedLevelData> currentSpawnedLevelData;         // the level taken last
    std::vector<std::shared_ptr<LevelMap>> levelMaps;                  // not used
    // The plan taken last; empty while the next plan is awaited.
    std::shared_ptr<LevelMap> currentLevelMap;
    std::shared_ptr<LevelMap> lastLevelMap;  // not used
    // The segment plans of the level taken last (that plan's own list).
    const std::vector<std::shared_ptr<SegmentMap>>* segmentMaps = nullptr;
    int segmentMapsIndex = -1;
    std::shared_ptr<SegmentMap> lastSegmentMap;  // not used
    std::shared_ptr<SegmentMap> currentSegmentMap;
    Segment* currentSegment = nullptr;
    Cursor segmentSI;
    // Placed before the current one; empty: the next segment is the run's first.
    Segment* lastSegment = nullptr;
    Poolable* currentSegmentPoolable = nullptr;
    float randomValueLimit = 0.9f;          // not used
    std::vector<MappedObject> obstacleMap;  // not used
    Cursor obstacleSI;
    int obsTrackedSegmentMapIndex = -1;  // not used
    int obstacleMapIndex = 0;            // not used
    bool canSpawnObstacle = false;       // read by the second ObstacleSpawner only; nothing sets it
    Cursor dynamicSI;
    std::vector<MappedObject> coinMap;  // not used
    Cursor coinSI;
    int coinMapIndex = 0;  // not used
    bool canSpawnCoin = false;
    std::vector<MappedObject> powerUpMap;  // not used
    Cursor powerUpSI;
    int powerUpMapIndex = 0;  // not used
    bool canPowerUpSpawn = false;
    std::vector<MappedObject> letterMap;  // not used
    Cursor letterSI;
    int letterMapSpawnIndex = 0;  // not used
    bool canLetterSpawn = false;
    // Flight coins are never placed.
    std::vector<MappedObject> flyingCoinMap;
    Cursor flyinfCoinSpawnIndexes;
    int flyingCoinMapIndex = 0;
    bool canFlyingCoinSpawn = false;
    std::vector<MappedObject> otherMap;  // not used
    Cursor otherSI;
    int otherMapSpawnIndex = 0;  // not used
    bool canOtherSpawn = false;
    float segmentSpawnDistance = 100;   // not used: the cursors' own look-ahead is
    float segmentDespawnDistance = 40;  // base of the return margins
    float zPlDistance = 0;              // the runner's z at the start of a pass
    float spawnedDistance = 0;          // not used
    SpawnIndexes* spIndexes = nullptr;  // the coin cursor; read by nothing

    void InitiateSpawn();
    Platform::Routine Spawner();
    // One spawning pass with the runner at `runnerZ`: segments, the six
    // placers, the return step.
    void SpawnPass(float runnerZ);

    void SpawnSegment();
    void SpawnObstacle();
    void SpawnDynamic();
    void SpawnCoin();
    void SpawnPowerUp();
    void SpawnLetter();
    void SpawnOthers();
    void SpawnFlyingCoin() {}
    void Despawn();

    // Cursor steps: each moves the cursor it is given; nullptr when there is
    // nothing further yet.
    std::shared_ptr<SpawnedLevelData> GetNextSpawnedLevelData(SpawnIndexes& cursor);
    std::shared_ptr<LevelMap> GetNextLevelMap(SpawnIndexes& cursor);
    std::shared_ptr<SegmentMap> GetNextSegmentMap(SpawnIndexes& cursor);
    std::shared_ptr<PatternMap> GetNextPatternMap(SpawnIndexes& cursor);

    void RepositionChunkSpawn();
    void ResetSpawner();

    // --- Operations nothing calls ------------------------------------------------
    // The cursor's next object index; -1 at the end of its stretch, having
    // moved the cursor to the next stretch plan.
    int GetNextObjectIndex(SpawnIndexes& cursor);
    // An older obstacle placer: after a frame, each of the cursor's queued
    // indexes kept by a draw of at most 0.75, one per frame.
    Platform::Routine ObstacleSpawner(Cursor cursor);
    // Another: the segment plan's obstacles within 100 units of the runner,
    // each kept by a draw of at most 0.75, while `canSpawnObstacle` is set.
    Platform::Routine ObstacleSpawner(std::shared_ptr<SegmentMap> segmentMap);

  private:
    // One of the six object placers: its cursor, the stretch-plan list it
    // walks, the level-record list it fills, and its keep rule.
    struct ObjectKind {
        Cursor ChunkSpawner::*cursor;
        std::vector<MappedObject> PatternMap::*plans;
        std::vector<Poolable*> SpawnedLevelData::*placed;
        float drawLimit;
        unsigned alwaysIn;    // environments that keep every object
        bool keptOffPrimary;  // every zone but Primary keeps every object
        bool moves;           // moving obstacles take their set-up first
    };
    static const ObjectKind kObstacles, kDynamicObstacles, kCoins, kPowerUps, kLetters, kOthers;

    void TakeLevel();
    // Places the plans [first, first + count) of the cursor's level, one per
    // frame, after `earlier` (the batch started before) has ended. The plans
    // one pass queues follow each other in one level, so a range carries them.
    Platform::Routine SegmentSpawner(Cursor cursor, int first, int count,
                                     Platform::RoutineHandle earlier);
    void PlaceSegment(SpawnIndexes& cursor, const std::shared_ptr<SegmentMap>& plan);
    void SpawnObjects(const ObjectKind& kind);
    Cursor NewObjectCursor(const ObjectKind& kind);
    bool IsKept(const ObjectKind& kind, const SegmentMap& plan, float r) const;
    // `entry`: where the cursor's stretch begins, in the world.
    void PlaceObject(const ObjectKind& kind, const SpawnIndexes& cursor,
                     const Platform::Vector3& entry, const MappedObject& m);
    void ReturnPassed(std::vector<Poolable*>& list, float margin);
    void ReturnPassedSegments(std::vector<Poolable*>& segments);
    // Gives back the listed pieces standing on a segment about to be returned
    // and drops them from the level lists.
    void GiveBackPiecesOn(Poolable& segment);
    bool Unlist(const Poolable* piece);
    // A level with nothing left standing, which no list will receive more
    // for and no cursor will read again.
    bool IsSpent(std::size_t levelIndex) const;
    // The segment cursor and the six object cursors.
    std::array<const Cursor*, 7> Cursors() const {
        return {&segmentSI, &obstacleSI, &dynamicSI, &coinSI, &powerUpSI, &letterSI, &otherSI};
    }

    Platform::RoutineHandle lastBatch_;
    std::size_t firstLiveLevel_ = 0;               // levels before it are spent
    std::array<std::size_t, 6> previousCounts_{};  // objects of each kind in the level before
    std::vector<Poolable*> onSegment_;             // reused by every segment return

    // What a level takes when the spawner takes it, made ahead so that taking
    // a level in a run allocates nothing: containers switched off under the
    // spawner (spent ones come back here), and records with room in their
    // lists in the planner's reserve (spent ones go back there).
    void StockUp();
    Platform::GameObject* TakeContainer(std::string name, Platform::Transform* origin);
    void LetGo(std::size_t levelIndex);
    std::vector<Platform::GameObject*> spareContainers_;
    std::shared_ptr<SpawnedLevelData> spentRecord_;  // stands for every record given back
};

}  // namespace Vellicor
