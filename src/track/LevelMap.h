#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "track/Environment.h"
#include "track/MapStates.h"
#include "track/SegmentMap.h"
#include "track/SpawnMode.h"

namespace Vellicor {

// The plan of one level: its segment plans in track order. Plan records are
// shared by the coordinator, the mapper, the spawner and the tracker and live
// as long as any of them holds one; nothing is copied.
class LevelMap {
  public:
    // Where a reset hands the level's segment plans: the coordinator passes
    // its StoreSegmentMap.
    using SegmentMapStore = std::function<void(const std::shared_ptr<SegmentMap>&)>;

    LevelMapState state = LevelMapState::Unset;
    int levelNo = -1;
    Environment environment = Environment::Unset;
    SpawnMode spawnMode = SpawnMode::Unset;  // read by nothing after the plan is begun
    int numberOfChunks = -1;                 // number of Primary chunks
    // One entry per segment plan: the summed length up to and including it.
    std::vector<float> cumulativeDistance;
    std::vector<std::shared_ptr<SegmentMap>> segmentMaps;
    int index = -1;  // the reset's loop index

    // Clears the level values and hands every segment plan, in order, to
    // `storeSegmentMap` before emptying the list.
    void ResetLevelMap(const SegmentMapStore& storeSegmentMap);
};

}  // namespace Vellicor
