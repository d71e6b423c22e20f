#pragma once

#include "platform/core/Component.h"

namespace Vellicor {

// The track facade that the run flow drives. For now the flags that the states
// poll and the level it copied from the save.
class SpawnManager_V2 : public Platform::Component {
  public:
    static inline SpawnManager_V2* instance = nullptr;

    bool isStartingAreaSet = false;
    bool isTutorial = false;
    bool levelEndReached = false;
    int currentLevel = 1;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this)
            instance = nullptr;
    }
};

}  // namespace Vellicor
