/*
 * Follows the runner along the spawned track and turns its z position into game state: the current
 * zone and segment, the stairway flag, the progress bar and the level end. TrackProgress walks the
 * spawner's levels by index and their segments in order, resetting the bar once per level and
 * calling TrackSegment on each fixed step spent inside a segment. The same class gives new plans
 * their level values, from the save while lastMappedLevel is -1 and by calculation afterwards.
 * UpdateLevelData relies on the index kept by the tracking routine to find the level that follows
 * the runner's and record it for the save.
 */
#include "track/ChunkSpawnProgressTracker.h"

#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "progress/GameDataManager.h"
#include "progress/LevelProgressionStatus.h"
#include "runner/AIMovementController.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawner.h"
#include "track/EnvironmentSelector.h"
#include "track/LevelInterestSequence.h"
#include "track/LevelMap.h"
#include "track/Segment.h"
#include "track/SpawnManager_V2.h"
#include "track/SpawnManager_V4.h"
#include "ui/shell/InGameHeaderUIController.h"

namespace Vellicor {

namespace {

// Needs a PlayerStatsManager; TrackProgress waits for one before it first calls this.
float RunnerZ() {
    return PlayerStatsManager::instance->transform()->position().z;
}

// Called on each step spent in a stairway or End segment, so a boss that enters partway through is
// caught too.
void BanishTheBossIfEntered() {
    AIMovementController* boss = AIMovementController::instance;
    if (boss != nullptr && boss->hasEntered)
        boss->BanishAI();
}

const std::vector<int>& LevelFactors() {
    // Static, because the function returns a reference and a local list would be gone by the time
    // the caller reads it.
    static const std::vector<int> kNoFactors;
    const ChunkSpawnManager_V4* coordinator = ChunkSpawnManager_V4::instance;
    return coordinator != nullptr && coordinator->sequence
               ? coordinator->sequence->levelInterestFactor
               : kNoFactors;
}

}  // namespace

// --- Level values --------------------------------------------------------------------

void ChunkSpawnProgressTracker::SetupInitialLevelMapValues(
    LevelMap& levelMap, const std::vector<int>& levelInterestFactor) {
    // The first plan of a run continues from the save and takes its chunk count as stored, without
    // consulting the factors. If there is no save record, the level number, environment and count
    // stay as they came in.
    if (lastMappedLevel == -1) {
        if (GameDataManager::instance == nullptr) {
            Platform::Log::Error("ChunkSpawnProgressTracker: no save record to continue from");
        } else {
            const LevelData& saved = GameDataManager::instance->gameData.levelData;
            levelMap.levelNo = saved.currentLevel;
            levelMap.environment = saved.lastEnvironment;
            levelMap.numberOfChunks = saved.numberOfChunks;
        }
    } else {
        // From the second plan on the values are calculated: after level 6 comes level 7, with its
        // environment and chunk count worked out from that number.
        levelMap.levelNo = lastMappedLevel + 1;
        levelMap.environment = EnvironmentSelector::SelectEnvironment(levelMap.levelNo);
        if (levelInterestFactor.empty()) {
            // The validator refuses an empty list; without it no count can be read.
            Platform::Log::Error("ChunkSpawnProgressTracker: no level interest factors; level ",
                                 levelMap.levelNo, " gets no main chunks");
            levelMap.numberOfChunks = 0;
        } else {
            levelMap.numberOfChunks = ChunksOfLevel(levelInterestFactor, levelMap.levelNo);
        }
    }
    if (SpawnManager_V4::instance != nullptr)
        levelMap.spawnMode = SpawnManager_V4::instance->spawnMode;
}

int ChunkSpawnProgressTracker::GetNextLevelNo() const {
    // Same choice of source as SetupInitialLevelMapValues, but without filling a plan.
    if (lastMappedLevel != -1)
        return lastMappedLevel + 1;
    return GameDataManager::instance != nullptr
               ? GameDataManager::instance->gameData.levelData.currentLevel
               : 0;
}

Environment ChunkSpawnProgressTracker::GetNextEnvironment(int levelNo) const {
    // Before the first plan is mapped, levelNo is ignored and the saved environment is returned.
    if (lastMappedLevel != -1)
        return EnvironmentSelector::SelectEnvironment(levelNo);
    return GameDataManager::instance != nullptr
               ? GameDataManager::instance->gameData.levelData.lastEnvironment
               : Environment::Unset;
}

void ChunkSpawnProgressTracker::DeriveNextLevel(int levelNo, LevelMap& next) const {
    // Follows the calculated branch of SetupInitialLevelMapValues. Change the two together, or the
    // level written to the save will differ from the one that gets planned.
    next.levelNo = levelNo + 1;
    next.environment = EnvironmentSelector::SelectEnvironment(next.levelNo);
    const std::vector<int>& factors = LevelFactors();
    next.numberOfChunks = factors.empty() ? 0 : ChunksOfLevel(factors, next.levelNo);
}

// --- Tracking the runner ---------------------------------------------------------------

void ChunkSpawnProgressTracker::InitiateProgressTracking() {
    // Set before the routine starts, since TrackProgress ends at once when it finds the flag
    // false.
    isTrackingProgress = true;
    StartCoroutine(TrackProgress());
}

ChunkSpawner* ChunkSpawnProgressTracker::Spawner() {
    // A failed search is not remembered; the next call looks again.
    if (spawner_ == nullptr)
        spawner_ = GetComponent<ChunkSpawner>();
    return spawner_;
}

Platform::Routine ChunkSpawnProgressTracker::TrackProgress() {
    for (;;) {
        // 1.
        if (!isTrackingProgress)
            co_return;
        while (PlayerStatsManager::instance == nullptr)
            co_await Platform::NextFrame();

        // 2. From the first level.
        spawnedLevelDataIndex = 0;
        spawnedLevelData.reset();
        levelMap.reset();
        segmentMap.reset();

        for (;;) {
            // 3. The next level, once the spawner has taken it.
            ChunkSpawner* spawner = Spawner();
            if (spawner == nullptr || !spawner->isSpawning) {
                // Without this wait the two outer loops would spin without ever giving up the step
                // while the spawner is idle.
                co_await Platform::NextFixedStep();
                break;  // back to 1
            }
            // The size is read afresh on each step, because the spawner adds levels while this
            // routine is suspended.
            while (spawnedLevelDataIndex >= static_cast<int>(spawner->spawnedLevelDatas.size()))
                co_await Platform::NextFixedStep();
            spawnedLevelData =
                spawner->spawnedLevelDatas[static_cast<std::size_t>(spawnedLevelDataIndex)];
            levelMap = spawnedLevelData->levelMap;
            if (!levelMap) {
                // Let go of by the spawner: every piece of it is back in the
                // pool, so the runner is past it.
                ++spawnedLevelDataIndex;
                continue;
            }
            ResetLevelProgress(*levelMap);

            // 4. and 5., segment by segment.
            for (std::size_t segmentIndex = 0; segmentIndex < levelMap->segmentMaps.size();
                 ++segmentIndex) {
                segmentMap = levelMap->segmentMaps[segmentIndex];
                // A plan can be ahead of its placing, so the routine holds here until the spawner
                // has set the piece. The zone and segment in the runner's stats stay those of the
                // previous segment meanwhile.
                while (segmentMap->spawnedSegment == nullptr)
                    co_await Platform::NextFixedStep();
                const Segment& segment = *segmentMap->spawnedSegment;
                PlayerStatsManager& stats = *PlayerStatsManager::instance;
                stats.currZone = segmentMap->zone;
                stats.currSegment = segmentMap->spawnedSegment;
                stats.lowestChunkYGround = segment.lowestYGround;
                // Arms the level-end test in TrackSegment for this segment.
                segmentChanged = true;

                for (;;) {
                    // The runner and the exit are both read anew on each step, so the comparison
                    // still holds if the track and the runner are moved together.
                    currentPlayerZ = RunnerZ();
                    // Leaves without waiting, so short segments can be passed within one step: at
                    // z 105, placed segments ending at 100 and 104 are both left and the next is
                    // tracked at once. A segment passed this way gets no TrackSegment call.
                    if (currentPlayerZ >= segment.exit->position().z)
                        break;  // on to the next segment in this same step
                    TrackSegment(segment);
                    co_await Platform::NextFixedStep();
                }
            }
            // Counted only after the last segment's exit, so until then the index names the level
            // the runner is on.
            ++spawnedLevelDataIndex;
        }
    }
}

void ChunkSpawnProgressTracker::TrackSegment(const Segment& segment) {
    PlayerStatsManager& stats = *PlayerStatsManager::instance;

    // 5.1 Zone rules.
    switch (segmentMap->zone) {
        case Zone::AscendingTransition:
        case Zone::DescendingTransition:
            // Repeated on each step of the stairway, so a runner who leaves the ground there is
            // put back each time.
            if (!stats.isGrounded && PlayerMovementController::instance != nullptr)
                PlayerMovementController::instance->ReAdjustPlayerToTheGround();
            stats.isTransitioning = true;
            BanishTheBossIfEntered();
            break;
        case Zone::End:
            // isTransitioning is not written in this zone and keeps the value left by an earlier
            // segment.
            BanishTheBossIfEntered();
            break;
        default:
            stats.isTransitioning = false;
            break;
    }

    // 5.2 Level end.
    SpawnManager_V2* facade = SpawnManager_V2::instance;
    // The end is reported only while levelEndReached is false, and at most once per segment.
    if (stats.currZone != Zone::End || facade == nullptr || facade->levelEndReached ||
        !segmentChanged)
        return;
    // Without a mid marker the halfway point is calculated: enter at 100 and exit at 160 give 130.
    const float mid = segment.mid != nullptr
                          ? segment.mid->position().z
                          : (segment.enter->position().z + segment.exit->position().z) / 2;
    // With the middle at 130, a runner at 120 only has pausing switched off, and one at 131 ends
    // the level. Exactly on the middle nothing happens until the next step.
    if (mid < currentPlayerZ) {
        facade->levelEndReached = true;
        // Keeps the second half of this segment from reporting the end again if levelEndReached is
        // cleared while the runner is still in it.
        segmentChanged = false;
    } else if (mid > currentPlayerZ) {
        if (GameManager::instance != nullptr)
            GameManager::instance->isPausable = false;
        InGameHeaderUIController::ClearPauseButton(false);
    }
}

void ChunkSpawnProgressTracker::ResetLevelProgress(const LevelMap& level) const {
    LevelProgressionStatus* bar = LevelProgressionStatus::instance;
    if (bar == nullptr)
        return;
    // A level of fewer than two segment plans has no last segment to stop
    // short of: its bar spans the whole level.
    const std::vector<float>& lengths = level.cumulativeDistance;
    // The entry before the last is where the last segment begins: distances of 300, 620 and 700
    // give a bar of 620. An empty list gives 0.
    float length = 0;
    if (lengths.size() >= 2)
        length = lengths[lengths.size() - 2];
    else if (!lengths.empty())
        length = lengths.back();
    bar->initialPosition = Platform::Vector3::zero;
    bar->endPosition = Platform::Vector3::forward * length;
    bar->progression = 0;
}

void ChunkSpawnProgressTracker::ResetSpawnProgressTracker() {
    isTrackingProgress = false;
    segmentChanged = false;
    // Makes the next plan read its level from the save again.
    lastMappedLevel = -1;
    generatedMapCount = 0;
    currentPlayerZ = -1;
    // Tracking does not resume by itself afterwards; InitiateProgressTracking has to be called
    // again.
    StopAllCoroutines();
}

// --- Recording the completed level -------------------------------------------------------

void ChunkSpawnProgressTracker::UpdateLevelData() {
    // Checked first because the values go into this object's record and the file is written by a
    // routine started on it, not on the tracker, whose own reset stops its routines.
    if (GameDataManager::instance == nullptr) {
        Platform::Log::Error("ChunkSpawnProgressTracker: no save record for the next level");
        return;
    }
    LevelData& saved = GameDataManager::instance->gameData.levelData;

    // 1. The level after the runner's, as the spawner has taken it.
    const ChunkSpawner* spawner = Spawner();
    // With the runner on entry 2, entry 3 is the level to save. That entry may exist and still
    // hold no plan, in which case the values are derived as well.
    const std::size_t nextIndex = static_cast<std::size_t>(spawnedLevelDataIndex) + 1;
    std::shared_ptr<const LevelMap> next;
    if (spawner != nullptr && spawnedLevelDataIndex >= 0 &&
        nextIndex < spawner->spawnedLevelDatas.size())
        next = spawner->spawnedLevelDatas[nextIndex]->levelMap;
    LevelMap derived;
    if (!next) {
        // Not taken yet: the values a later plan would get.
        const int level = levelMap ? levelMap->levelNo : saved.currentLevel;
        // Counts from the level being tracked, or from the saved one if none is: a runner on level
        // 5 gets values for level 6.
        DeriveNextLevel(level, derived);
        Platform::Log::Warning("ChunkSpawnProgressTracker: level ", derived.levelNo,
                               " is not planned yet; its values are derived for the save");
    }
    // Both sources live until the function returns, so the reference is valid for the copies
    // below.
    const LevelMap& values = next ? *next : derived;

    // 2.
    saved.currentLevel = values.levelNo;
    // Belongs to the level stored in currentLevel, the one to be played next.
    // SetupInitialLevelMapValues reads these three values back for the first plan of a run, so
    // they must describe the same level.
    saved.lastEnvironment = values.environment;
    saved.numberOfChunks = values.numberOfChunks;
    saved.triggerTutorial = false;

    // 3.
    GameDataManager::instance->StartCoroutine(GameDataManager::instance->WriteSaveFile());
}

}  // namespace Vellicor
