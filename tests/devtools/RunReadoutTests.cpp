// What a watcher sees of a run: nothing before the game scene stands, then
// the states passed, the levels the track began and the runner, as the
// game's managers hold them.
#include <gtest/gtest.h>

#include "devtools/RunReadout.h"
#include "devtools/ScreenReadout.h"
#include "flow/FlowScene.h"

using DevTools::RunReadout;
using Testing::FlowScene;
using S = Vellicor::GameStateName;

TEST(RunReadout, BeforeTheGameSceneEveryReadingIsNothing) {
    const RunReadout run;
    EXPECT_EQ(RunReadout::State(), S::Unset);
    EXPECT_FALSE(RunReadout::Runner().present);
    EXPECT_EQ(RunReadout::Travelled(), 0);
    EXPECT_FALSE(RunReadout::BossZ());
    EXPECT_FALSE(RunReadout::ContinuePanelShown());
    EXPECT_EQ(RunReadout::LevelInPlay(), 0);
    EXPECT_EQ(run.Summary(),
              "states: none, levels started: none, runner reached 0.0 in level 0, score 0, "
              "best score 0");
}

// The game from its splash, as it starts: the start-up, the home screen,
// play, and the tutorial's track under the runner.
TEST(RunReadout, TheHistoryFollowsTheGameFromItsSplashIntoTheTutorial) {
    FlowScene f(FlowScene::From::Splash);
    RunReadout run;
    const auto stepUntil = [&](auto done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            f.world.Step();
            run.AfterFrame();
        }
        return done();
    };
    EXPECT_EQ(run.StatesPassed(), "none");
    ASSERT_TRUE(stepUntil([] { return RunReadout::State() == S::GamePreparation; }));
    EXPECT_EQ(run.StatesPassed(), "ApplicationStart > GamePreparation");
    EXPECT_EQ(run.LevelsStarted(), "1");
    EXPECT_EQ(RunReadout::LevelInPlay(), 1);
    EXPECT_TRUE(RunReadout::Tutorial());

    DevTools::ScreenReadout screens(f.world);
    ASSERT_TRUE(stepUntil([&] { return screens.Pressable("Start Run Button") != nullptr; }));
    f.Press(screens.Pressable("Start Run Button"));
    ASSERT_TRUE(stepUntil([] {
        return RunReadout::State() == S::GameTutorial && RunReadout::Runner().travelled > 20;
    }));
    EXPECT_EQ(run.StatesPassed(),
              "ApplicationStart > GamePreparation > GameBeginning > GameTutorial");
    EXPECT_EQ(run.reachedLevel(), 1);
    const DevTools::RunnerReading runner = RunReadout::Runner();
    ASSERT_TRUE(runner.present);
    EXPECT_EQ(runner.lane, 1);
    EXPECT_GT(runner.runningSpeed, 0);
    EXPECT_FLOAT_EQ(run.furthest(), runner.travelled);
    EXPECT_EQ(RunReadout::Score(), f.score().currentScore);
    EXPECT_EQ(RunReadout::Coins(), f.saved().resource.totalCoins);
}
