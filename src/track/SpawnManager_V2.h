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

    // The rest of these settings serve the older generator and the older
    // environment choice only, which the game never starts.
    std::shared_ptr<const LTEP> lTEP;
    float frontSpawnDistance = 100;
    float backDespawnDistance = 30;
    bool isStartingAreaSet = false;  // the first segment of the run stands
    bool isTutorial = false;         // decided at each activation
    bool isGeneralStart = false;
    bool isGeneralTransition = false;
    bool isSpawning = false;           // cleared by Reset
    bool levelEndReached = false;      // the runner passed the middle of the level's end
    LevelData* m_LevelData = nullptr;  // the save record's own level data
    std::vector<EnvironmentPercentage> environmentPercentages;  // the older choice's last list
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

    // --- The older track chain, which nothing starts ---------------------------
    // The environment of a level by the tier weights of `lTEP` (fixed for
    // levels 3 and 4); Unset, logged, when the weights do not reach the draw.
    Environment GetEnvironment(int currLvl);
    // The older planner's completion: places its starting chunk, then spawns.
    void AfterIndexGeneration() { StartSpawning(); }
    void StartSpawning();
    void AfterSpawningStartingArea();
};

}  // namespace Vellicor
