// Over the game's content: the tracker follows the scene's runner through a
// level's end and into the stairway of the next, the completed level is
// saved, and a program started again on that data folder plans it first.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/LevelProgressionStatus.h"
#include "runner/AIMovementController.h"
#include "scenes/RunningOnTrack.h"
#include "support/TemporaryFolder.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawnProgressTracker.h"
#include "track/ChunkSpawner.h"
#include "track/Segment.h"
#include "ui/screens/LevelStatusUIController.h"
#include "ui/shell/InGameHeaderUIController.h"

namespace Vellicor {
namespace {

using Testing::FlowScene;
using Testing::StartOn;
using Testing::TrackZ;

// Looked up through the static instance at every call and not null-checked, so it needs a standing
// game scene. The second test builds two scenes in turn, and a reference kept from the first would
// not do for the other.
ChunkSpawnProgressTracker& Tracker() {
    return *ChunkSpawnManager_V4::instance->progressTracker;
}
ChunkSpawner& Spawner() {
    return *ChunkSpawnManager_V4::instance->chunkSpawner;
}
Platform::Button& PauseButton() {
    return *InGameHeaderUIController::instance->pauseButton;
}
bool IsStairway(Zone zone) {
    return zone == Zone::AscendingTransition || zone == Zone::DescendingTransition;
}

// From saved level 3 (Brimwold, one main chunk) into level 4, which is always
// Garage, a floor below: its stairway down comes first.
TEST(LevelProgressRun, TheTrackerFollowsTheRunnerThroughALevelEndIntoTheNextLevelsStairway) {
    Testing::TemporaryFolder data;
    FlowScene f(FlowScene::From::GameScene);
    StartOn(f, data.path(), [&] {
        // Reset to defaults first, so the fields not set below do not depend on what the save
        // held.
        f.saved().levelData = {};
        f.saved().levelData.currentLevel = 3;
        f.saved().levelData.lastEnvironment = Environment::Brimwold;
        f.saved().levelData.numberOfChunks = 1;
    });
    Testing::StartRunning(f);
    PlayerStatsManager& stats = f.stats();
    PlayerMovementController& movement = *PlayerMovementController::instance;
    AIMovementController& boss = *AIMovementController::instance;
    const Platform::Transform& runner = *stats.thisTransform;
    const LevelProgressionStatus& bar = *LevelProgressionStatus::instance;
    EXPECT_EQ(bar.nextLevelText->text, "4") << "the saved level's next";

    std::vector<Zone> met;
    int levelEnds = 0;
    float previousStepZ = 0;
    bool bossCalled = false;
    bool bossSentAway = false;
    bool jumped = false;
    bool wasJumping = false;
    bool reGrounded = false;
    bool nextLevelBegun = false;
    // A frame may pass without a physics step. The count from the last checked step tells the two
    // apart, and the checks below run after frames that moved it.
    std::int64_t steps = f.world.fixedStepCount();
    // At most 18000 frames. The way out is the break at the bottom; if the limit runs out first,
    // the list of met zones comes up short and the test fails.
    for (int frame = 0; frame < 60 * 60 * 5; ++frame) {
        // Pausing is switched on again before every frame, so an off state seen after the step was
        // set during that frame and is not left over from an earlier one.
        f.gm->isPausable = true;
        InGameHeaderUIController::ClearPauseButton(true);
        f.world.Step();
        ASSERT_FALSE(stats.isRunOver);
        if (f.world.fixedStepCount() == steps)
            continue;
        steps = f.world.fixedStepCount();

        // Where the runner is, as the tracker publishes it.
        const float z = runner.position().z;
        const Segment* segment = stats.currSegment;
        ASSERT_NE(segment, nullptr);
        // The start of a segment belongs to it and its exit does not: with an exit at 40, a runner
        // at exactly 40 must already be in the next segment.
        ASSERT_LE(segment->enter->position().z, z);
        ASSERT_LT(z, segment->exit->position().z);
        const Zone zone = Tracker().segmentMap->zone;
        ASSERT_EQ(Tracker().segmentMap->spawnedSegment, segment);
        EXPECT_EQ(stats.currZone, zone);
        EXPECT_EQ(stats.lowestChunkYGround, segment->lowestYGround);
        // Zones are noted on change, so several segments of one zone in a row give one entry.
        if (met.empty() || met.back() != zone)
            met.push_back(zone);
        const int level = Tracker().levelMap->levelNo;

        // The boss runs in on the level's main stretch and is sent away at its end.
        if (zone == Zone::Primary && level == 3 && !bossCalled) {
            // Called directly, with no stumble needed, so that a boss is there for the end segment
            // to send away.
            boss.InitiateAIEntry();
            bossCalled = true;
        }
        if (zone == Zone::End && level == 3 && !bossSentAway) {
            EXPECT_TRUE(boss.isBanishing) << "from the first step in the end segment";
            bossSentAway = true;
        }

        // Until the end's middle no pause; the first step beyond it ends the level.
        const float mid = TrackZ(segment->mid->position().z);
        // At exactly the middle, pausing is allowed again but the level has not ended, since the
        // end is expected strictly beyond it. With the middle at 100, a step at 99 is blocked, one
        // at 100 is neither, and one at 101 may end the level.
        const bool blocked = zone == Zone::End && TrackZ(z) < mid;
        EXPECT_EQ(f.gm->isPausable, !blocked) << "at " << TrackZ(z);
        EXPECT_EQ(PauseButton().gameObject()->activeSelf(), !blocked);
        if (f.spawn().levelEndReached) {
            ++levelEnds;
            EXPECT_EQ(zone, Zone::End);
            EXPECT_GT(TrackZ(z), mid);
            EXPECT_LE(previousStepZ, mid) << "the first step past the middle";
            f.Enter(GameStateName::GameLevelCompleted);
            // Entering the state clears the flag, which keeps this block from running again on the
            // next step; levelEnds checks that.
            EXPECT_FALSE(f.spawn().levelEndReached);
            EXPECT_EQ(f.saved().levelData.currentLevel, 4);
            EXPECT_EQ(f.saved().levelData.lastEnvironment, Environment::Garage);
            // The plan at index 1 follows the level being run. Its chunk count is read from the
            // plan, not written here as a number.
            EXPECT_EQ(f.saved().levelData.numberOfChunks,
                      Spawner().spawnedLevelDatas[1]->levelMap->numberOfChunks);
            EXPECT_EQ(bar.progressFiller->fillAmount(), 1.0f)
                << "the bar is full past the start of the last segment";
            // On into the next level: the bar empties for it.
            f.WaitForEndButtons();
            // Read again after the wait, so physics steps run during it are not taken for the
            // runner's next one.
            steps = f.world.fixedStepCount();
            // No frame is stepped between the click and the two checks below, so the bar must
            // change within the click itself.
            LevelStatusUIController::instance->gameOverReplyButton->Click();
            EXPECT_EQ(bar.progressFiller->fillAmount(), 0.0f);
            EXPECT_EQ(bar.nextLevelText->text, "5");
        }
        if (level == 4 && !nextLevelBegun) {
            nextLevelBegun = true;
            const std::vector<float>& lengths = Tracker().levelMap->cumulativeDistance;
            // The bar's end is the last but one distance, where the last segment starts. For
            // distances 40, 100 and 140 it would be 100. The index needs at least two entries.
            EXPECT_EQ(bar.endPosition.z, lengths[lengths.size() - 2]);
            EXPECT_LT(bar.progressFiller->fillAmount(), 0.01f) << "from its start again";
        }
        // Stored after the level-end check, which compares with the step before.
        previousStepZ = TrackZ(z);

        // A jump taken just before the stairway is cut short in it: the runner
        // is brought back to its ground, transitioning.
        if (zone == Zone::End && !jumped && stats.isGrounded &&
            segment->exit->position().z - z < 1.0f) {
            // Taken once, on the ground and less than one unit from the exit, so the runner is
            // still in the air when the stairway begins. With the exit at 200, 199.3 jumps and
            // 198.9 does not.
            movement.OnSwipeUp();
            jumped = true;
        }
        if (stats.currentPlayerState == PlayerStates::Jumping)
            wasJumping = true;
        if (IsStairway(zone)) {
            // The running state counts as a landing only after a jump was seen, because a runner
            // who simply ran onto the stairs would show it too.
            EXPECT_TRUE(stats.isTransitioning);
            if (wasJumping && stats.currentPlayerState == PlayerStates::Running &&
                movement.reAdjusting)
                reGrounded = true;
        } else if (zone == Zone::Primary) {
            EXPECT_FALSE(stats.isTransitioning);
        }
        // Left at the end of the step, after its zone was noted, so the list below closes with
        // level 4's main stretch.
        if (level == 4 && zone == Zone::Primary)
            break;
    }
    // Level 4 adds no start zone: its stairway joins straight onto level 3's end.
    EXPECT_EQ(met, (std::vector<Zone>{Zone::Start, Zone::Primary, Zone::End,
                                      Zone::DescendingTransition, Zone::Primary}));
    EXPECT_EQ(levelEnds, 1);
    EXPECT_EQ(f.current(), GameStateName::GameRunning);
    EXPECT_TRUE(nextLevelBegun);
    EXPECT_TRUE(bossSentAway);
    EXPECT_TRUE(wasJumping);
    EXPECT_TRUE(reGrounded) << "the stairway broke the jump off and brought the runner down";
}

TEST(LevelProgressRun, AProgramStartedAgainOnTheSameDataPlansTheCompletedLevelsNextFirst) {
    // Declared outside the block, so the folder outlives the first scene and the second one finds
    // its save.
    Testing::TemporaryFolder data;
    int nextLevel = 0;
    Environment nextEnvironment = Environment::Unset;
    int nextChunks = 0;
    {
        // A first start from a new save: the tutorial, with the level after it planned.
        FlowScene f(FlowScene::From::GameScene);
        StartOn(f, data.path(), [] {});
        ASSERT_EQ(f.saved().levelData.currentLevel, 1);
        Testing::StartRunning(f);
        for (int i = 0; i < 60 * 60 * 5 && Spawner().spawnedLevelDatas.size() < 2; ++i)
            f.world.Step();
        ASSERT_EQ(Spawner().spawnedLevelDatas.size(), 2u);
        const LevelMap& next = *Spawner().spawnedLevelDatas[1]->levelMap;
        // Copied out as plain values, because the plan belongs to the first scene and must not be
        // read after the block closes.
        nextLevel = next.levelNo;
        nextEnvironment = next.environment;
        nextChunks = next.numberOfChunks;
        ASSERT_EQ(nextLevel, 2);
        // Set by hand in place of running the tutorial to its end; the first test also enters the
        // completed state with this flag up.
        f.spawn().levelEndReached = true;
        f.Enter(GameStateName::GameLevelCompleted);
    }
    FlowScene again(FlowScene::From::GameScene);
    // The empty setup leaves the save as the first scene wrote it, so the values below come from
    // the file.
    StartOn(again, data.path(), [] {});
    EXPECT_EQ(again.saved().levelData.currentLevel, nextLevel);
    EXPECT_FALSE(again.saved().levelData.triggerTutorial);
    EXPECT_EQ(LevelProgressionStatus::instance->nextLevelText->text, "3");
    // The plan may take some frames to appear after the start-up. The assertion after the loop
    // guards the access to index 0 if 300 frames were not enough.
    for (int i = 0; i < 300 && Spawner().spawnedLevelDatas.empty(); ++i)
        again.world.Step();
    ASSERT_FALSE(Spawner().spawnedLevelDatas.empty());
    const LevelMap& first = *Spawner().spawnedLevelDatas[0]->levelMap;
    EXPECT_EQ(first.levelNo, nextLevel);
    EXPECT_EQ(first.environment, nextEnvironment);
    EXPECT_EQ(first.numberOfChunks, nextChunks);
    EXPECT_FALSE(again.spawn().isTutorial);
    EXPECT_EQ(again.spawn().currentLevel, nextLevel);
}

}  // namespace
}  // namespace Vellicor
