#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "track/Environment.h"

namespace Vellicor {

class ChunkSpawner;
class LevelMap;
class Segment;
class SegmentMap;
class SpawnedLevelData;

/*
 * The coordinator's sibling that follows the runner through the placed track
 * and supplies the level values of every new plan.
 *
 * Level values: the first plan after a reset continues the saved level
 * (number, environment, chunk count) with no draw; every later one is the
 * next number, its environment chosen by EnvironmentSelector, its chunk count
 * read from the factor list.
 *
 * Tracking: one routine, once per physics step, walks the spawner's levels
 * and their segment plans strictly forward. It waits for each segment to
 * stand, then publishes it, its zone and its ground height in the runner's
 * record, and stays in it until the runner reaches its Exit; a runner that
 * crossed several segments since the last step is carried through them in
 * that step. In a stairway the runner is brought to the ground, marked as
 * transitioning and rid of the boss; in the level's End segment the boss is
 * sent away, and until the runner passes the segment's Mid every step takes
 * pausing away and hides the pause button; the first step past Mid raises
 * the facade's levelEndReached, once per segment. The in-run progress bar is
 * reset as each level is taken. When the spawner stops (a reset), the walk
 * starts over at the first level.
 *
 * At level completion UpdateLevelData saves the values of the level after
 * the runner's, so that the next run (or program start) plans it first.
 */
class ChunkSpawnProgressTracker : public Platform::Component {
  public:
    int lastMappedLevel = -1;   // the last level the mapper finished; -1 since a reset
    int generatedMapCount = 0;  // counted by UpdateGeneratedMapCount, which nothing calls
    bool isTrackingProgress = false;
    // The runner entered a new segment and the level end has not fired in it.
    bool segmentChanged = false;
    std::shared_ptr<SpawnedLevelData> spawnedLevelData;  // the level the runner is in
    std::shared_ptr<LevelMap> levelMap;
    std::shared_ptr<SegmentMap> segmentMap;
    int spawnedLevelDataIndex = 0;
    float currentPlayerZ = -1;

    void InitiateProgressTracking();
    Platform::Routine TrackProgress();
    void ResetSpawnProgressTracker();
    void SetupInitialLevelMapValues(LevelMap& levelMap,
                                    const std::vector<int>& levelInterestFactor);
    void UpdateLastMappedLevel(int levelNo) { lastMappedLevel = levelNo; }
    // Writes the next level's number, environment and chunk count into the
    // save, clears the tutorial trigger, and saves.
    void UpdateLevelData();

    // --- Operations nothing calls ------------------------------------------------
    void UpdateGeneratedMapCount() { ++generatedMapCount; }
    // The saved level until the mapper has finished a plan, then the one after it.
    int GetNextLevelNo() const;
    // The saved environment until the mapper has finished a plan, then the
    // selector's choice for `levelNo`.
    Environment GetNextEnvironment(int levelNo) const;

  private:
    ChunkSpawner* Spawner();
    // The bar runs from the level's start to the start of its last segment.
    void ResetLevelProgress(const LevelMap& level) const;
    // The zone rules and the level-end test of one physics step in `segment`.
    void TrackSegment(const Segment& segment);
    // Number, environment and chunk count of the level after `levelNo`, by
    // the rules of a later plan.
    void DeriveNextLevel(int levelNo, LevelMap& next) const;

    ChunkSpawner* spawner_ = nullptr;
};

}  // namespace Vellicor
