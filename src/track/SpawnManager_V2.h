#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "track/Environment.h"
#include "track/EnvironmentPercentage.h"
#include "track/LTEP.h"

namespace Vellicor {

struct LevelData;

/*
 * The track facade that the run flow drives: it activates the track for a
 * run (once the object pool is filled), resets it, records a completed level
 * and shifts it at a floating-origin reset, always through SpawnManager_V4
 * and the coordinator. The states poll its flags.
 *
 * It keeps copies of the saved level data, taken in the start step and at
 * every reset only: after a level completion they still hold the level at
 * which the run (or the last reset) began, which the level events report.
 */
class SpawnManager_V2 : public Platform::Component {
  public:
    static inline SpawnManager_V2* instance = nullptr;

    std::shared_ptr<const LTEP> lTEP;  // not used
    float frontSpawnDistance = 100;    // not used
    float backDespawnDistance = 30;    // not used
    bool isStartingAreaSet = false;    // the first segment of the run stands
    bool isTutorial = false;           // decided at each activation
    bool isGeneralStart = false;       // not used
    bool isGeneralTransition = false;  // not used
    bool isSpawning = false;           // cleared by Reset
    bool levelEndReached = false;      // the runner passed the middle of the level's end
    LevelData* m_LevelData = nullptr;  // the save record's own level data
    std::vector<EnvironmentPercentage> environmentPercentages;  // not used
    int currentLevel = 0;
    int numberOfChunks = 0;
    Environment lastEnvironment = Environment::General;
    Environment nextEnvironment = Environment::General;
    float perChunkLength = 0;

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (instance == this)
            instance = nullptr;
    }

    void SetLevelData();
    // Starts the track for a run: at once when the pool is filled, else from
    // the fill's callback.
    void ActivateSpawn();
    void AfterPoolPreparation();
    void StartIndexGeneration();
    // The saved trigger is set or the saved level is 1.
    bool CheckIfTutorial() const;
    // Clears the track; the caller activates it again when a run is to begin.
    void Reset();
    void UpdateLevelData();
    void ReositionSpawn();
};

}  // namespace Vellicor
