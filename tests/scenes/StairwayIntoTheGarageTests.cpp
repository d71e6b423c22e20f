// A garage level from a save on the office floor opens with the stairway down:
// the runner runs down the ramp on its floor, and the light, fog and sky follow
// the floor the runner is on (the calm office look at the opening stage, the
// garage's from the stairway on, blended in over a short while, and the calm
// look again once Home puts the opening stage back in front of the runner).
#include <gtest/gtest.h>

#include <functional>

#include "flow/FlowScene.h"
#include "platform/core/Clock.h"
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

// The track's reseeds follow the clock: a fixed one lays the same track every run.
class StairwayIntoTheGarage : public ::testing::Test {
  protected:
    StairwayIntoTheGarage() {
        Platform::Clock::SetFixed(
            Platform::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));
        Vellicor::LevelData& level = f.saved().levelData;
        level.currentLevel = 5;
        level.lastEnvironment = Environment::Garage;
        level.triggerTutorial = false;
    }
    ~StairwayIntoTheGarage() override { Platform::Clock::UseSystemClock(); }

    // Play pressed once the track stands, then on until the runner is on the ramp.
    void RunOntoTheStairway() {
        ASSERT_TRUE(StepUntil([&] { return f.current() == GameStateName::GamePreparation; }, 1200));
        ASSERT_TRUE(f.ui().playButton->Click());
        ASSERT_TRUE(StepUntil([&] { return RunnerZone() == Vellicor::Zone::DescendingTransition; },
                              60 * 20));
    }

    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            f.world.Step();
        return done();
    }
    Color Fog() { return Platform::RenderScene::Of(f.world).settings.fogColor; }
    Vellicor::Zone RunnerZone() {
        const auto* plan =
            Vellicor::ChunkSpawnManager_V4::instance->progressTracker->segmentMap.get();
        return plan != nullptr ? plan->zone : Vellicor::Zone::Unset;
    }

    FlowScene f;
};

}  // namespace

TEST_F(StairwayIntoTheGarage, TheRunnerRunsDownTheRampOnItsFloor) {
    ASSERT_NO_FATAL_FAILURE(RunOntoTheStairway());
    const Platform::Transform& ramp = *f.stats().currSegment->transform();
    const Platform::Transform& runner = *f.stats().thisTransform;
    for (int i = 0; i < 300; ++i) {
        f.world.Step();
        const float into = runner.position().z - ramp.position().z;
        if (into > 40.0f)
            break;
        // 6 down over 40; a jump or a stumble would lift it, neither happens here.
        const float floor = ramp.position().y - 6.0f * into / 40.0f;
        ASSERT_NEAR(runner.position().y, floor, 0.35f) << into << " into the ramp";
    }
    EXPECT_LT(runner.position().y, ramp.position().y - 4.0f) << "near the garage's floor";
}

TEST_F(StairwayIntoTheGarage, TheGaragesLookBlendsInOnTheStairwayAndHomeBringsTheCalmOneBack) {
    const Color calm = EnvironmentLook(Environment::General).fogColor;
    const Color garage = EnvironmentLook(Environment::Garage).fogColor;
    ASSERT_TRUE(StepUntil([&] { return f.current() == GameStateName::GamePreparation; }, 1200));
    EXPECT_TRUE(Same(Fog(), calm)) << "the opening stage";

    ASSERT_NO_FATAL_FAILURE(RunOntoTheStairway());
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
