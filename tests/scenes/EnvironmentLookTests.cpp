// The light, fog and sky follow the floor the runner is on: the calm office
// look at the opening stage, the garage's from the stairway down into it on,
// blended in over a short while, and the calm look again once Home puts the
// opening stage back in front of the runner.
#include <gtest/gtest.h>

#include <functional>

#include "flow/FlowScene.h"
#include "platform/core/Clock.h"
#include "platform/render/RenderScene.h"
#include "scenes/EnvironmentLook.h"
#include "scenes/EnvironmentLookFollower.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawnProgressTracker.h"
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
class EnvironmentLookFollowing : public ::testing::Test {
  protected:
    EnvironmentLookFollowing() {
        Platform::Clock::SetFixed(
            Platform::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));
    }
    ~EnvironmentLookFollowing() override { Platform::Clock::UseSystemClock(); }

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

TEST_F(EnvironmentLookFollowing,
       TheGaragesLookBlendsInOnTheStairwayDownAndHomeBringsTheCalmOneBack) {
    // A garage level from a save on the office floor: a stairway down first.
    Vellicor::LevelData& level = f.saved().levelData;
    level.currentLevel = 5;
    level.lastEnvironment = Environment::Garage;
    level.triggerTutorial = false;
    const Color calm = EnvironmentLook(Environment::General).fogColor;
    const Color garage = EnvironmentLook(Environment::Garage).fogColor;
    ASSERT_TRUE(StepUntil([&] { return f.current() == GameStateName::GamePreparation; }, 1200));
    EXPECT_TRUE(Same(Fog(), calm)) << "the opening stage";

    ASSERT_TRUE(f.ui().playButton->Click());
    ASSERT_TRUE(
        StepUntil([&] { return RunnerZone() == Vellicor::Zone::DescendingTransition; }, 60 * 20));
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
