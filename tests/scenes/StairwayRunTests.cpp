// A level on another floor than the save's opens with a stairway: the runner
// runs up or down the ramp on its floor, and the light, fog and sky follow the
// floor the runner is on (the calm office look at the opening stage, the
// garage's from the stairway down on, blended in over a short while, and the
// calm look again once Home puts the opening stage back in front of the runner).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "flow/FlowScene.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderScene.h"
#include "scenes/EnvironmentLook.h"
#include "scenes/EnvironmentLookFollower.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawnProgressTracker.h"
#include "track/Segment.h"
#include "track/SegmentMap.h"
#include "ui/screens/LevelStatusUIController.h"

using Platform::Color;
using Testing::FlowScene;
using Vellicor::Environment;
using Vellicor::GameStateName;
using Vellicor::Scenes::EnvironmentLook;

namespace {

bool Same(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The game scene from a save on the office floor whose level lies on another
// floor, so that its track opens with a stairway. The track's reseeds follow
// the clock: a fixed one lays the same track every run.
class StairwayRun : public ::testing::Test {
  protected:
    StairwayRun() {
        Platform::Clock::SetFixed(
            Platform::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));
    }
    ~StairwayRun() override {
        scene.reset();
        Platform::Clock::UseSystemClock();
    }

    // The saved level is read by the first plan, once the pool is filled.
    FlowScene& Begin(int levelNo, Environment environment) {
        scene.reset();  // one game at a time: its managers are the instances
        scene = std::make_unique<FlowScene>();
        Vellicor::LevelData& level = scene->saved().levelData;
        level.currentLevel = levelNo;
        level.lastEnvironment = environment;
        level.triggerTutorial = false;
        return *scene;
    }
    // Play pressed once the track stands, then on until the runner is on the ramp.
    void RunOntoTheStairway(Vellicor::Zone stairway) {
        ASSERT_TRUE(
            StepUntil([&] { return scene->current() == GameStateName::GamePreparation; }, 1200));
        ASSERT_TRUE(scene->ClickPlay());
        ASSERT_TRUE(StepUntil([&] { return RunnerZone() == stairway; }, 60 * 20));
    }

    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            scene->world.Step();
        return done();
    }
    Color Fog() { return Platform::RenderScene::Of(scene->world).settings.fogColor; }
    Vellicor::Zone RunnerZone() {
        const auto* plan =
            Vellicor::ChunkSpawnManager_V4::instance->progressTracker->segmentMap.get();
        return plan != nullptr ? plan->zone : Vellicor::Zone::Unset;
    }

    std::unique_ptr<FlowScene> scene;
};

}  // namespace

TEST_F(StairwayRun, TheRunnerRunsUpAndDownTheRampsOnTheirFloors) {
    struct Case {
        int level;
        Environment environment;
        Vellicor::Zone stairway;
        float rise;  // over the ramp's 40
    };
    for (const Case c :
         {Case{5, Environment::Garage, Vellicor::Zone::DescendingTransition, -6.0f},
          Case{12, Environment::Cafeteria, Vellicor::Zone::AscendingTransition, 6.0f}}) {
        SCOPED_TRACE(Platform::NameOf(c.environment));
        FlowScene& f = Begin(c.level, c.environment);
        ASSERT_NO_FATAL_FAILURE(RunOntoTheStairway(c.stairway));
        const Platform::Transform& ramp = *f.stats().currSegment->transform();
        const Platform::Transform& runner = *f.stats().thisTransform;
        float into = 0.0f;
        for (int i = 0; i < 300 && into < 38.0f; ++i) {
            f.world.Step();
            into = runner.position().z - ramp.position().z;
            // A jump or a stumble would lift it; neither happens here.
            const float floor = ramp.position().y + c.rise * std::min(into, 40.0f) / 40.0f;
            ASSERT_NEAR(runner.position().y, floor, 0.35f) << into << " into the ramp";
        }
        EXPECT_GE(into, 38.0f) << "to the ramp's end";
    }
}

TEST_F(StairwayRun, TheGaragesLookBlendsInOnTheStairwayAndHomeBringsTheCalmOneBack) {
    FlowScene& f = Begin(5, Environment::Garage);
    const Color calm = EnvironmentLook(Environment::General).fogColor;
    const Color garage = EnvironmentLook(Environment::Garage).fogColor;
    ASSERT_TRUE(StepUntil([&] { return f.current() == GameStateName::GamePreparation; }, 1200));
    EXPECT_TRUE(Same(Fog(), calm)) << "the opening stage";

    ASSERT_NO_FATAL_FAILURE(RunOntoTheStairway(Vellicor::Zone::DescendingTransition));
    f.world.Step(20);  // partway through the blend
    EXPECT_LT(Fog().r, calm.r);
    EXPECT_GT(Fog().r, garage.r);
    f.world.Step(30);  // past kBlendSeconds
    EXPECT_TRUE(Same(Fog(), garage)) << "the stairway wears the floor it leads to";
    EXPECT_TRUE(Same(Platform::RenderScene::Of(f.world).settings.skyTop,
                     EnvironmentLook(Environment::Garage).skyTop));

    // Home from the level status panel: the opening stage stands again ahead.
    f.Enter(GameStateName::GameLevelCompleted);
    f.WaitForEndButtons();
    ASSERT_TRUE(Vellicor::LevelStatusUIController::instance->gameOverHomeButton->Click());
    ASSERT_TRUE(StepUntil([&] { return f.current() == GameStateName::GamePreparation; }, 600));
    ASSERT_TRUE(StepUntil([&] { return RunnerZone() == Vellicor::Zone::Start; }, 600));
    f.world.Step(50);
    EXPECT_TRUE(Same(Fog(), calm));
}
