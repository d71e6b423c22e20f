#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace Vellicor {

class LevelMap;
class SegmentMap;
class SpawnedLevelData;

/*
 * The coordinator's sibling that follows the runner through the placed track
 * and supplies the level values of every new plan. The first plan after a
 * reset continues the saved level (number, environment, chunk count) with no
 * draw; every later one is the next number, its environment chosen by
 * EnvironmentSelector, its chunk count read from the factor list, which
 * repeats over cycles of its length and adds one chunk to every position per
 * full cycle.
 */
class ChunkSpawnProgressTracker : public Platform::Component {
  public:
    int lastMappedLevel = -1;  // the last level the mapper finished; -1 since a reset
    int generatedMapCount = 0;
    bool isTrackingProgress = false;
    bool segmentChanged = false;
    std::shared_ptr<SpawnedLevelData> spawnedLevelData;  // the level the runner is in
    std::shared_ptr<LevelMap> levelMap;
    std::shared_ptr<SegmentMap> segmentMap;
    int spawnedLevelDataIndex = 0;
    float currentPlayerZ = -1;

    void ResetSpawnProgressTracker();
    void SetupInitialLevelMapValues(LevelMap& levelMap,
                                    const std::vector<int>& levelInterestFactor);
    void UpdateLastMappedLevel(int levelNo) { lastMappedLevel = levelNo; }
};

}  // namespace Vellicor
