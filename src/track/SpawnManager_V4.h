#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "track/Environment.h"
#include "track/SpawnMode.h"

namespace Platform {
class Transform;
}

namespace Vellicor {

class Poolable;

// Owns "Spawn Origin", the parent of every level container, and the spawn
// mode of new plans; forwards the facade's calls to the coordinator and, at
// a reset, gives every placed piece back to the pool.
class SpawnManager_V4 : public Platform::Component {
  public:
    static inline SpawnManager_V4* instance = nullptr;

    Platform::Vector3 spawnOriginPoint;
    Platform::Transform* spawnOrigin = nullptr;
    SpawnMode spawnMode = SpawnMode::Static;
    bool isShufflable = false;                             // not used
    int currentLevel = 1;                                  // not used
    Environment chosenEnvironment = Environment::General;  // not used

    void Awake() override;
    void OnDestroy() override;

    void ActivateSpawn();
    // Shows the opening stage again, returns every active pooled piece under
    // the spawn origin (depth first) and resets the coordinator.
    void ResetSpawn();
    void UpdateLevelData();
    void ReositionSpawn();
    // Nothing calls it: the facade starts the coordinator through ActivateSpawn.
    void AfterPoolPreparation();

  private:
    std::vector<Poolable*> placed_;  // reused by every reset
};

}  // namespace Vellicor
