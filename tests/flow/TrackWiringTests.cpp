// The run flow drives the track through its facade: start-up activates it,
// the first menu shows the starting area afresh, the shift hides it, a change
// of the tutorial trigger rebuilds the track, and a completed level is
// recorded and reported with the run's environment.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "progress/GameDataManager.h"
#include "scenes/TrackAssets.h"
#include "support/Probe.h"
#include "track/ChunkSpawnManager_V3.h"
#include "track/ChunkSpawnMapper.h"
#include "track/FinishLine.h"
#include "track/PoolManager.h"
#include "ui/screens/LevelStatusUIController.h"

using Testing::FlowScene;
using Vellicor::GameStateName;

namespace {

// How often the probe's object was switched on or off.
int Switches(const Testing::Journal& journal, const char* hook) {
    return static_cast<int>(
        std::count(journal.begin(), journal.end(), std::string("stage.") + hook));
}

// The game scene on a fixed clock, so that the track's draws repeat.
class TrackWiring : public ::testing::Test {
  protected:
    TrackWiring() {
        Platform::Clock::SetFixed(
            Platform::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));
        f = std::make_unique<FlowScene>();
    }
    ~TrackWiring() override {
        f.reset();
        Platform::Clock::UseSystemClock();
    }

    Vellicor::ChunkSpawnMapper& Mapper() {
        return *f->spawn().GetComponent<Vellicor::ChunkSpawnMapper>();
    }
    Vellicor::LevelData& Saved() { return Vellicor::GameDataManager::instance->gameData.levelData; }
    // Found while it is shown.
    Platform::GameObject* Stage() { return Platform::GameObject::FindWithTag("InitialStage"); }
    // Steps until the pool is filled (a frame per kind of piece) and the first
    // plan has begun.
    void UntilThePlanBegins() {
        for (int i = 0; i < 2000 && Mapper().levelMaps.empty(); ++i)
            f->world.Step();
        ASSERT_FALSE(Mapper().levelMaps.empty());
    }

    Testing::Journal journal;  // outlives the scene, which the destructor ends first
    std::unique_ptr<FlowScene> f;
};

TEST_F(TrackWiring, StartUpFillsThePoolAndPlansTheSavedLevel) {
    ASSERT_EQ(f->current(), GameStateName::ApplicationStart);
    EXPECT_TRUE(Mapper().levelMaps.empty());
    UntilThePlanBegins();
    EXPECT_TRUE(Vellicor::PoolManager::instance->isPoolReady);
    EXPECT_TRUE(f->spawn().isTutorial) << "a new player's level 1";
    EXPECT_EQ(Mapper().levelMaps[0]->levelNo, 1);
    EXPECT_EQ(Mapper().levelMaps[0]->environment, Vellicor::Environment::Tutorial);
    EXPECT_EQ(Vellicor::ChunkSpawnManager_V3::instance->initialBackground, Stage());
}

TEST_F(TrackWiring, OnlyTheFirstMenuAfterStartUpShowsTheStartingAreaAfresh) {
    Stage()->AddComponent<Testing::Probe>(&journal, "stage");
    f->spawn().isStartingAreaSet = true;  // as the spawner sets it
    f->world.Step();
    ASSERT_EQ(f->current(), GameStateName::GamePreparation);
    EXPECT_EQ(Switches(journal, "OnDisable"), 1);
    EXPECT_EQ(Switches(journal, "OnEnable"), 2);

    f->Enter(GameStateName::GameEnded);
    f->Enter(GameStateName::GamePreparation);
    EXPECT_EQ(Switches(journal, "OnDisable"), 1);
    EXPECT_FALSE(f->spawn().isStartingAreaSet) << "the menu's own reset";
}

TEST_F(TrackWiring, TheFloatingOriginShiftHidesTheStartingArea) {
    Platform::GameObject* stage = Stage();
    const float offset = Vellicor::ChunkSpawnManager_V3::instance->spawnOffset;
    f->gm->RepositionGlobal();
    EXPECT_FALSE(stage->activeSelf());
    EXPECT_EQ(Vellicor::ChunkSpawnManager_V3::instance->spawnOffset,
              offset - f->stats().repositionLimit);
    f->gm->ResetGame();  // the track's reset shows the opening stage again
    EXPECT_TRUE(stage->activeSelf());
}

TEST_F(TrackWiring, ChangingTheTutorialTriggerInTheMenuRebuildsTheTrack) {
    UntilThePlanBegins();
    f->spawn().isStartingAreaSet = true;
    f->world.Step();
    ASSERT_EQ(f->current(), GameStateName::GamePreparation);
    Saved().currentLevel = 3;
    Saved().lastEnvironment = Vellicor::Environment::Brimwold;
    Saved().triggerTutorial = false;
    f->world.Step();
    EXPECT_FALSE(f->spawn().isTutorial);
    EXPECT_FALSE(f->spawn().isStartingAreaSet);
    EXPECT_EQ(f->spawn().currentLevel, 3);
    ASSERT_FALSE(Mapper().levelMaps.empty());
    EXPECT_EQ(Mapper().levelMaps[0]->levelNo, 3);
    EXPECT_EQ(Mapper().levelMaps[0]->environment, Vellicor::Environment::Brimwold);
}

TEST_F(TrackWiring, ACompletedLevelReportsTheRunsEnvironmentAndHomeResetsTheTrack) {
    UntilThePlanBegins();
    f->spawn().levelEndReached = true;
    f->Enter(GameStateName::GameLevelCompleted);
    EXPECT_FALSE(f->spawn().levelEndReached);
    const std::vector<std::string> events = f->analytics.Names("engine");
    EXPECT_NE(std::find(events.begin(), events.end(), "Environment___Tutorial"), events.end());

    f->WaitForEndButtons();
    f->spawn().isStartingAreaSet = true;
    Vellicor::LevelStatusUIController::instance->gameOverHomeButton->Click();
    EXPECT_FALSE(f->spawn().isStartingAreaSet);
    EXPECT_TRUE(Mapper().levelMaps.empty());
    f->world.Step();  // the menu activates the track again
    ASSERT_EQ(f->current(), GameStateName::GamePreparation);
    EXPECT_EQ(Mapper().levelMaps.size(), 1u);
}

TEST_F(TrackWiring, ContinueIntoTheNextLevelHidesThePassedFinishGate) {
    UntilThePlanBegins();
    Platform::GameObject* last = f->world.Instantiate(
        *Vellicor::Scenes::TrackAssets::Game().templates.Find("BrimwoldEndingSegment"));
    last->SetActive(true);
    auto* line = last->GetComponentInChildren<Vellicor::FinishLine>();
    ASSERT_NE(line, nullptr);
    f->stats().finishLine = line;
    f->Enter(GameStateName::GameLevelCompleted);
    EXPECT_TRUE(line->gate->activeSelf());
    f->WaitForEndButtons();
    Vellicor::LevelStatusUIController::instance->gameOverReplyButton->Click();
    EXPECT_FALSE(line->gate->activeSelf());
}

}  // namespace
