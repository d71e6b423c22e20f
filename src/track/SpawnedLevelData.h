#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "track/LevelMap.h"

namespace Platform {
class Transform;
}

namespace Vellicor {

class Poolable;

// What the spawner has placed for one level; each list oldest first.
class SpawnedLevelData {
  public:
    std::shared_ptr<LevelMap> levelMap;
    Platform::Transform* levelOrigin = nullptr;  // the level's container "Level " + number
    Platform::Vector3 levelEnter;                // never changed
    Platform::Vector3 levelEnd;                  // never changed
    float spawnedLength = 0;                     // summed length of the placed segments
    std::vector<Poolable*> segments;
    std::vector<Poolable*> obstacles;
    std::vector<Poolable*> dynamicObstacles;
    std::vector<Poolable*> coins;
    std::vector<Poolable*> powerUps;
    std::vector<Poolable*> letters;
    std::vector<Poolable*> flyingCoins;  // never filled
    std::vector<Poolable*> others;

    // Kept for its callers; the record needs no clearing of its own.
    void ResetData() {}
};

}  // namespace Vellicor
