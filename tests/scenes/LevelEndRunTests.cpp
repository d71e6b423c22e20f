// Runs over the game's content through its states, as a player plays them
// from the start-up: on a level of the run's opening and the level's end
// alone, which the runner passes without a blocker in its way, the track ends
// the level, the level complete panel offers Continue, and Continue runs the
// next level in the same run; a death at a blocker with no continue left
// credits and saves what the failed level's panel shows, and Replay runs the
// level again; a first stumble at the track's border brings the boss in, the
// Menu key throws nothing while none chases, and the end zone sends it away.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/Transform.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/LevelProgressionStatus.h"
#include "progress/SaveFile.h"
#include "runner/AIMovementController.h"
#include "scenes/RunningOnTrack.h"
#include "services/AnalyticTriggerer.h"
#include "services/AnalyticsManager.h"
#include "support/LedgerCheck.h"
#include "support/TemporaryFolder.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawnProgressTracker.h"
#include "track/ChunkSpawner.h"
#include "track/FinishLine.h"
#include "track/Segment.h"
#include "ui/screens/LevelStatusUIController.h"
#include "ui/shell/InGameHeaderUIController.h"

namespace Vellicor {
namespace {

using Platform::Vector2;
using Platform::Vector3;
using S = GameStateName;
using Testing::FlowScene;
using Testing::TrackZ;

ChunkSpawnProgressTracker& Tracker() {
    return *ChunkSpawnManager_V4::instance->progressTracker;
}
AIMovementController& Boss() {
    return *AIMovementController::instance;
}
float Fill() {
    return LevelProgressionStatus::instance->progressFiller->fillAmount();
}

// As a fresh process finds the analytics back ends: not started yet.
void FreshAnalytics() {
    AnalyticsManager::isInitializedAnalyticsSdk = false;
    AnalyticsManager::isInitializedSocialSdk = false;
    Platform::MobileAnalyticsService::Reset();
    Platform::SocialAppEvents::Reset();
}

// The start-up on `data` from a save at `level` in `environment`. By default
// the level has no main chunks: the track plans the run's opening, a stairway
// where the floor changes, and the level's end, none with a blocker.
void StartUpAt(FlowScene& f, const std::filesystem::path& data, int level, Environment environment,
               int mainChunks = 0) {
    Testing::StartOn(f, data, [&] {
        LevelData& saved = f.saved().levelData;
        saved.currentLevel = level;
        saved.lastEnvironment = environment;
        saved.numberOfChunks = mainChunks;
        saved.triggerTutorial = false;
        Testing::SetAmount(Currency::ToiletPaperRolls, 3);
        FlowScene::CharacterPanelSeen();
    });
}

// From the menu, once the track stands, through the play button and the
// opening sweep into the run.
void PlayIntoTheRun(FlowScene& f) {
    ASSERT_LT(f.StepUntil(S::GamePreparation), 600);
    for (int i = 0; i < 600 && !f.spawn().isStartingAreaSet; ++i)
        f.world.Step();
    f.PressPlay();
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GameBeginning);
    ASSERT_LT(f.StepUntil(S::GameRunning), 600);
}

// A swipe across the middle of the screen in the next frame.
void Swipe(FlowScene& f, float dx) {
    const Vector2 middle(540, 960);
    f.input.Swipe(f.world.frameCount() + 1, middle, middle + Vector2(dx, 0), 3);
}

int Count(const std::vector<std::string>& names, const std::string& name) {
    int n = 0;
    for (const std::string& each : names)
        n += each == name ? 1 : 0;
    return n;
}

// --- The level's end and Continue ---------------------------------------------------------

struct ShortLevel {
    int level;
    Environment environment;
    int interstitials;
};

class LevelEndRun : public ::testing::TestWithParam<ShortLevel> {};

TEST_P(LevelEndRun, TheTrackEndsTheLevelAndContinueRunsTheNextInTheSameRunWithItsCoinsCredited) {
    const ShortLevel& c = GetParam();
    FreshAnalytics();
    FlowScene f(FlowScene::From::GameScene);
    StartUpAt(f, f.folder.path(), c.level, c.environment);
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheRun(f));
    const int coinsBefore = f.saved().resource.totalCoins;
    const InGameHeaderUIController& header = *InGameHeaderUIController::instance;

    // No hand on the level's end: the runner runs, the track raises it past
    // the end segment's middle and the celebration leads to the panel. The
    // bar fills over the level, never outside 0..1.
    bool sawMiddle = false;
    float lastFill = 0;
    for (int i = 0; i < 60 * 40 && f.current() == S::GameRunning; ++i) {
        f.world.Step();
        ASSERT_FALSE(f.stats().isRunOver) << "at " << TrackZ(f.stats().thisTransform->position().z);
        lastFill = Fill();
        ASSERT_GE(lastFill, 0.0f);
        ASSERT_LE(lastFill, 1.0f);
        sawMiddle = sawMiddle || (lastFill > 0.4f && lastFill < 0.6f);
    }
    ASSERT_EQ(f.current(), S::GameLevelCompleted);
    EXPECT_TRUE(sawMiddle);
    EXPECT_EQ(lastFill, 1.0f) << "full at the level's end";
    EXPECT_EQ(Platform::AdMediationService::interstitialsShown(), c.interstitials);
    const int collected = f.score().currenCoin;
    EXPECT_GT(collected, 0) << "the coins down the middle lane";
    auto* panel = LevelStatusUIController::instance;
    EXPECT_EQ(panel->status->text, "Level Complete");
    EXPECT_EQ(panel->currentLevel->text, std::to_string(c.level));
    EXPECT_EQ(panel->nextLevel->text, std::to_string(c.level + 1));
    EXPECT_EQ(panel->coin->text, std::to_string(collected));
    EXPECT_EQ(header.currentScore->text, std::to_string(f.score().currentScore));
    EXPECT_EQ(header.currentCoins->text, std::to_string(collected)) << "as the header counted them";
    EXPECT_EQ(f.saved().levelData.currentLevel, c.level + 1);

    f.WaitForEndButtons();
    const float scoreAtTheEnd = f.score().currentScore;
    f.Press(panel->gameOverReplyButton);
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GameRunning);
    EXPECT_EQ(f.saved().resource.totalCoins, coinsBefore + collected);
    EXPECT_EQ(f.score().currenCoin, 0);
    const FinishLine* passed = f.stats().finishLine;
    ASSERT_NE(passed, nullptr) << "the runner came by the level's finish line";
    EXPECT_FALSE(passed->gate->activeSelf()) << "its gate opened for the next level";
    EXPECT_EQ(InGameHeaderUIController::instance->currentLevel->text,
              "Lvl " + std::to_string(c.level + 1));

    // On into the next level's track, the run and its score going on.
    for (int i = 0; i < 60 * 20 && Tracker().levelMap->levelNo == c.level; ++i)
        f.world.Step();
    EXPECT_EQ(Tracker().levelMap->levelNo, c.level + 1);
    EXPECT_EQ(f.current(), S::GameRunning);
    EXPECT_TRUE(f.session().hasGameSessionStarted);
    EXPECT_GT(f.score().currentScore, scoreAtTheEnd);
    EXPECT_EQ(header.currentScore->text, std::to_string(f.score().currentScore));
    EXPECT_EQ(header.currentCoins->text, std::to_string(f.score().currenCoin));
    EXPECT_LT(Fill(), 0.5f) << "the bar begins again";
    EXPECT_EQ(LevelProgressionStatus::instance->nextLevelText->text, std::to_string(c.level + 2));

    // The engine's log from the start-up on. The level events carry the level
    // the track took from the save at its reset, Continue's too.
    const std::string level = AnalyticTriggerer::GetSortedString(c.level);
    const std::vector<std::string> expected{
        "___Analytics_Initialized___",
        "Game_Started",
        "Game_Started",
        "Button_Pressed____Play",
        "Level_Started_" + level,
        "Level_Completed_" + level,
        "Environment___" + std::string(Platform::NameOf(c.environment)),
        "Level_Started_" + level,
    };
    EXPECT_EQ(f.analytics.Names("engine"), expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelEndRun,
                         ::testing::Values(ShortLevel{3, Environment::Brimwold, 0},
                                           ShortLevel{4, Environment::Garage, 1}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

// The level's end writes the next level into the save, and a program started
// again on that data plans it first.
TEST(LevelEndSave, TheNextLevelIsSavedAndAProgramStartedAgainPlansItFirst) {
    Testing::TemporaryFolder data;
    int chunks = -1;
    {
        FlowScene f(FlowScene::From::GameScene);
        StartUpAt(f, data.path(), 3, Environment::Brimwold);
        ASSERT_NO_FATAL_FAILURE(PlayIntoTheRun(f));
        ASSERT_LT(f.StepUntil(S::GameLevelCompleted, 60 * 40), 60 * 40);
        const auto& taken = ChunkSpawnManager_V4::instance->chunkSpawner->spawnedLevelDatas;
        const std::size_t next = static_cast<std::size_t>(Tracker().spawnedLevelDataIndex) + 1;
        ASSERT_LT(next, taken.size());
        const LevelMap& plan = *taken[next]->levelMap;
        ASSERT_EQ(plan.levelNo, 4);
        chunks = plan.numberOfChunks;
        const LevelData& saved = f.saved().levelData;
        EXPECT_EQ(saved.currentLevel, 4);
        EXPECT_EQ(saved.lastEnvironment, Environment::Garage);
        EXPECT_EQ(saved.numberOfChunks, chunks);
        EXPECT_FALSE(saved.triggerTutorial);
    }
    FlowScene again(FlowScene::From::GameScene);
    Testing::StartOn(again, data.path(), [] {});
    const LevelData& saved = again.saved().levelData;
    EXPECT_EQ(saved.currentLevel, 4);
    EXPECT_EQ(saved.numberOfChunks, chunks);
    const auto& taken = ChunkSpawnManager_V4::instance->chunkSpawner->spawnedLevelDatas;
    for (int i = 0; i < 300 && taken.empty(); ++i)
        again.world.Step();
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken[0]->levelMap->levelNo, 4);
    EXPECT_EQ(taken[0]->levelMap->environment, Environment::Garage);
    EXPECT_EQ(taken[0]->levelMap->numberOfChunks, chunks);
    EXPECT_EQ(InGameHeaderUIController::instance->currentLevel->text, "Lvl 4")
        << "the header starts from the saved level";
}

// --- A failed level ------------------------------------------------------------------------

// A level with its main chunk: with no input the runner meets the first
// blocker in the middle lane, after the coins down it.
TEST(LevelFailedRun, ADeathWithNoContinueLeftCreditsAndSavesThenReplayRunsTheLevelAgain) {
    FlowScene f(FlowScene::From::GameScene);
    StartUpAt(f, f.folder.path(), 2, Environment::Brimwold, 1);
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheRun(f));
    f.session().adUseCount = 3;
    f.session().gemUseCount = 6;
    const int coinsBefore = f.saved().resource.totalCoins;
    const int bestBefore = f.saved().score.highestScore;
    AnalyticTriggerer::deathReason = DeathReason::Unset;
    ASSERT_LT(f.StepUntil(S::GameEnded, 60 * 60), 60 * 60);
    EXPECT_EQ(AnalyticTriggerer::deathReason, DeathReason::DeathByCollision);
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Level_Failed_0002"), 1);

    // What the panel shows is what the save file holds.
    const auto* panel = LevelStatusUIController::instance;
    const int collected = std::stoi(panel->coin->text);
    const int score = std::stoi(panel->score->text);
    EXPECT_GT(collected, 0);
    EXPECT_GT(score, bestBefore);
    const GameDataManager& data = *GameDataManager::instance;
    const SaveFile::LoadResult file =
        SaveFile::Load(data.dataFilePath, data.encryption, data.encrypt);
    ASSERT_EQ(file.outcome, SaveFile::Outcome::Loaded);
    EXPECT_EQ(file.data.resource.totalCoins, coinsBefore + collected);
    EXPECT_EQ(file.data.score.highestScore, score);
    EXPECT_EQ(f.score().currenCoin, 0);

    // Replay: the same level from its opening, a new score and a runner alive.
    f.WaitForEndButtons();
    f.Press(panel->gameOverReplyButton);
    EXPECT_LE(f.StepUntil(S::GameReset, 5), 2);
    EXPECT_EQ(f.StepUntil(S::GameBeginning, 5), 1);
    ASSERT_LT(f.StepUntil(S::GameRunning), 600);
    f.world.Step(30);
    EXPECT_FALSE(f.stats().isRunOver);
    EXPECT_EQ(Tracker().levelMap->levelNo, 2);
    EXPECT_EQ(f.stats().currZone, Zone::Start);
    EXPECT_LT(f.score().currentScore, score);
}

// --- The boss after a first stumble ---------------------------------------------------------

TEST(BossRun, AFirstStumbleAtTheBorderBringsTheBossInAndTheEndZoneSendsItAway) {
    FlowScene f(FlowScene::From::GameScene);
    StartUpAt(f, f.folder.path(), 3, Environment::Brimwold);
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheRun(f));
    PlayerStatsManager& stats = f.stats();
    const auto throws = [&] { return Count(f.analytics.Names("engine"), "Used_PaperRoll"); };

    // Left behind by the sweep, the boss does not chase, and the Menu key does
    // not throw.
    f.world.Step(30);
    EXPECT_FALSE(Boss().hasEntered || Boss().isInitiating);
    f.input.Tap(f.world.frameCount() + 1, Platform::KeyCode::Menu);
    f.world.Step(2);
    EXPECT_EQ(throws(), 0);

    // Into the left lane, and once more against the border.
    for (int i = 0; i < 600 && TrackZ(stats.thisTransform->position().z) < 20; ++i)
        f.world.Step();
    ASSERT_EQ(stats.currZone, Zone::Start);
    Swipe(f, -300);
    for (int i = 0; i < 60 && stats.currentLane != Lanes::LeftLane; ++i)
        f.world.Step();
    ASSERT_EQ(stats.currentLane, Lanes::LeftLane);
    f.world.Step(5);
    Swipe(f, -300);
    for (int i = 0; i < 60 && !stats.hasStumbled; ++i)
        f.world.Step();
    ASSERT_TRUE(stats.hasStumbled);
    EXPECT_FALSE(stats.hasDied) << "a first stumble";
    EXPECT_TRUE(Boss().isInitiating);
    for (int i = 0; i < 60 && !Boss().hasEntered; ++i)
        f.world.Step();
    ASSERT_TRUE(Boss().hasEntered);
    const float behind = stats.thisTransform->position().z - Boss().transform()->position().z;
    EXPECT_NEAR(behind, 3.0f, 0.05f);
    EXPECT_TRUE(f.ui().ThrowingButton->activeSelf());
    // (A throw now would send it away: the throw's own tests have that.)

    // The boss chases until the first physics step in the end segment sends it away.
    std::int64_t steps = f.world.fixedStepCount();
    for (int i = 0; i < 60 * 20 && stats.currZone != Zone::End; ++i) {
        f.world.Step();
        ASSERT_FALSE(stats.isRunOver);
        if (f.world.fixedStepCount() != steps && stats.currZone != Zone::End) {
            ASSERT_TRUE(Boss().hasEntered);
            ASSERT_FALSE(Boss().isBanishing);
        }
        steps = f.world.fixedStepCount();
    }
    ASSERT_EQ(stats.currZone, Zone::End);
    EXPECT_TRUE(Boss().isBanishing) << "in the first step in the end segment";
    EXPECT_FALSE(f.ui().ThrowingButton->activeSelf());
    f.world.Step(30);
    EXPECT_FALSE(Boss().hasEntered);
    EXPECT_EQ(Boss().transform()->position(), Vector3(0.0f, 0.0f, -100.0f));
    EXPECT_FALSE(stats.hasStumbled) << "the stumble's mark goes with the boss";
    ASSERT_EQ(f.current(), S::GameRunning) << "short of the end's middle";
    f.input.Tap(f.world.frameCount() + 1, Platform::KeyCode::Menu);
    f.world.Step(2);
    EXPECT_EQ(throws(), 0) << "no throw once the boss is gone";
    EXPECT_LT(f.StepUntil(S::GameLevelCompleted, 60 * 10), 60 * 10);
    EXPECT_FALSE(stats.isRunOver);
}

// One physics step that carries the runner from the run's opening over the
// stairway and past the end segment's middle ends the level in that step, once.
TEST(LevelEndRunOneStep, AStepOverSeveralSegmentsPastTheEndsMiddleEndsTheLevelOnce) {
    FlowScene f(FlowScene::From::GameScene);
    StartUpAt(f, f.folder.path(), 4, Environment::Garage);
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheRun(f));
    PlayerStatsManager& stats = f.stats();
    for (int i = 0; i < 600 && TrackZ(stats.thisTransform->position().z) < 20; ++i)
        f.world.Step();
    const LevelMap& plan = *Tracker().levelMap;
    ASSERT_EQ(plan.segmentMaps.size(), 3u);
    EXPECT_EQ(plan.segmentMaps[1]->zone, Zone::DescendingTransition);
    ASSERT_EQ(stats.currZone, Zone::Start);
    const Segment* end = plan.segmentMaps.back()->spawnedSegment;
    ASSERT_NE(end, nullptr);

    const Vector3 at = stats.thisTransform->position();
    stats.thisTransform->SetPosition(Vector3(at.x, at.y, end->mid->position().z + 1));
    const std::int64_t steps = f.world.fixedStepCount();
    while (f.world.fixedStepCount() == steps)
        f.world.Step();
    EXPECT_EQ(stats.currZone, Zone::End);
    EXPECT_EQ(stats.currSegment, end);
    EXPECT_TRUE(stats.hasLevelCompleted) << "the running state took the level end";
    ASSERT_LT(f.StepUntil(S::GameLevelCompleted), 600);
    f.world.Step(60);
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Level_Completed_0004"), 1);
    EXPECT_EQ(f.current(), S::GameLevelCompleted);
}

}  // namespace
}  // namespace Vellicor
