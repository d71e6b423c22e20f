// What the run flow asks of the camera and the score, in the game scene as it
// is built: the menu pose, the opening sweep into the run, its pause, and the
// crediting and dropping of score and coins at the run's ends.
#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "flow/GameLevelCompleteState.h"
#include "flow/GamePausedState.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "support/LedgerCheck.h"
#include "ui/screens/LevelStatusUIController.h"

using Platform::Vector3;
using Testing::FlowScene;
using Vellicor::Currency;
using S = Vellicor::GameStateName;

namespace {

// Steps the game scene frame by frame and compares the camera, the runner, the score and the saved
// totals around each change of state. Tests about the sweep go through the menu and the Play
// click, while the score tests mostly jump to a state with Enter and start scoring by hand.
// Positions are returned by value, so one stored before a pause can be compared with a later one.
// Frame counts from StepUntil serve as the clock.
Vector3 CameraAt(FlowScene& f) {
    return f.camera().transform()->position();
}
Vector3 RunnerAt(FlowScene& f) {
    return f.scene.player->transform()->position();
}

// The menu of a player past the tutorial's level, so that play starts an
// ordinary run.
void IntoTheMenu(FlowScene& f) {
    // The level, the saved tutorial trigger and the spawner's own flag must agree, or Play could
    // lead into the tutorial. They are set before the step that has to land in GamePreparation.
    f.saved().levelData.currentLevel = 2;
    FlowScene::CharacterPanelSeen();
    f.saved().levelData.triggerTutorial = false;
    f.spawn().isTutorial = false;
    f.spawn().isStartingAreaSet = true;
    f.world.Step();
    // A failing ASSERT returns from this helper only; the calling test carries on with the failure
    // recorded.
    ASSERT_EQ(f.current(), S::GamePreparation);
}

// Frames from now until the state is `to`, at most `limit`.
int StepUntil(FlowScene& f, S to, int limit = 400) {
    int frames = 0;
    // The state is checked before stepping, so the result is 0 if it already holds. A state that
    // is never reached gives `limit`, which is why callers compare the count or check the state
    // afterwards.
    while (f.current() != to && frames < limit) {
        f.world.Step();
        ++frames;
    }
    return frames;
}

// With both use counts at their limits no continue is left to offer, so a run that is over goes on
// to GameEnded.
void NoContinueLeft(FlowScene& f) {
    f.session().adUseCount = f.session().adLimitCount;
    f.session().gemUseCount = f.session().gemLimitCount;
}

}  // namespace

TEST(CameraWiring, TheMenuHoldsTheOpeningPoseAndPlaySweepsOntoTheTrackWithScoringOn) {
    FlowScene f;
    ASSERT_NE(f.camera().GetComponent<Platform::Camera>(), nullptr)
        << "what the renderer draws from";
    IntoTheMenu(f);
    EXPECT_EQ(CameraAt(f), f.camera().beginningPosition);
    EXPECT_FALSE(f.camera().hasBeginningTransitionCompleted);
    f.world.Step(30);
    EXPECT_EQ(CameraAt(f), f.camera().beginningPosition) << "the menu does not ease the camera";
    EXPECT_FALSE(f.score().startScore);

    f.ClickPlay();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameBeginning);
    EXPECT_TRUE(f.score().startScore);
    const int frames = StepUntil(f, S::GameRunning);
    // 17.5 / 12 * 60 is 87.5, so 80 to 95 frames pass. The step that entered GameBeginning is not
    // in the count.
    EXPECT_NEAR(frames, 17.5f / 12.0f * 60.0f, 8.0f);
    EXPECT_TRUE(f.camera().hasBeginningTransitionCompleted);
    EXPECT_NEAR((CameraAt(f) - RunnerAt(f) - f.camera().offset).magnitude(), 0.0f, 0.05f);
    // Ten points a second: 87 frames give 14.5, with half a point of slack.
    EXPECT_NEAR(f.score().tempScore, 10.0f * static_cast<float>(frames) / 60.0f, 0.5f)
        << "the score grows through the sweep";
}

TEST(CameraWiring, APauseDuringTheSweepHoldsItWithRunnerAndBossAndTheResumeFinishesIt) {
    int sweepFrames = 0;
    Vector3 runnerAtRun;
    {
        FlowScene f;
        IntoTheMenu(f);
        f.ClickPlay();
        // An unbroken sweep serves as the yardstick. This count starts at the click, so it
        // includes the step that enters GameBeginning.
        sweepFrames = StepUntil(f, S::GameRunning);
        runnerAtRun = RunnerAt(f);
    }
    FlowScene f;
    IntoTheMenu(f);
    f.ClickPlay();
    f.world.Step(30);
    f.gm->exitPaused = true;
    f.world.Step();
    ASSERT_EQ(f.current(), S::GamePaused);
    // Taken after the frame that entered the pause, so the 45 frames that follow must change
    // nothing at all.
    const Vector3 camera = CameraAt(f);
    const Vector3 runner = RunnerAt(f);
    const Vector3 boss = f.scene.boss->transform()->position();
    const float score = f.score().tempScore;
    f.world.Step(45);
    EXPECT_EQ(CameraAt(f), camera);
    EXPECT_EQ(RunnerAt(f), runner);
    EXPECT_EQ(f.scene.boss->transform()->position(), boss);
    EXPECT_EQ(f.score().tempScore, score);

    f.gm->State<Vellicor::GamePausedState>(S::GamePaused)->Resume();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameBeginning);
    // The 31 below is the 30 frames before the pause plus the step of the resume. If the unbroken
    // sweep took 88 frames, 57 must remain here.
    const int rest = StepUntil(f, S::GameRunning);
    // The frame in which the pause was taken counts no sweep time; the frame of
    // the resume does, as the pause ends before the sweep's turn.
    EXPECT_EQ(31 + rest, sweepFrames);
    EXPECT_EQ(RunnerAt(f), runnerAtRun) << "the same steps onto the track, no more";
}

TEST(ScoreWiring, AFailedRunCreditsItsScoreAndCoinsThePanelClearsThemAndReplayStartsAfresh) {
    FlowScene f;
    IntoTheMenu(f);
    f.Enter(S::GameRunning);
    NoContinueLeft(f);
    Testing::SetAmount(Currency::Coins, 1000);
    f.score().StartScoring();
    f.world.Step(120);
    f.score().currenCoin = 4;
    f.stats().isRunOver = true;
    // Exactly two frames; with the limit of 5, a run that never ended would return 5 and fail.
    EXPECT_EQ(StepUntil(f, S::GameEnded, 5), 2);

    // Two seconds, the first one and a half on the resumed run's ramp up.
    const int score = f.score().currentScore;
    // At ten points a second, a steady climb from zero over 1.5 seconds gives 7.5 and the last
    // half second 5, so 12.5 in all, or 12 as a whole number.
    EXPECT_GE(score, 12);
    EXPECT_EQ(f.saved().score.highestScore, score);
    EXPECT_EQ(f.saved().achievementResource.TotalScore, score);
    EXPECT_EQ(f.saved().missionResource.TargetScore, score);
    EXPECT_EQ(f.saved().resource.totalCoins, 1004);
    EXPECT_FALSE(f.score().startScore);
    // The running counters are already cleared here, while currentScore still holds the final
    // score that was read above.
    EXPECT_EQ(f.score().tempScore, 0.0f);
    EXPECT_EQ(f.score().currenCoin, 0);

    f.WaitForEndButtons();
    Vellicor::LevelStatusUIController::instance->gameOverReplyButton->Click();
    EXPECT_EQ(StepUntil(f, S::GameBeginning, 5), 2);
    EXPECT_TRUE(f.score().startScore);
    EXPECT_FALSE(f.camera().hasBeginningTransitionCompleted);
    StepUntil(f, S::GameRunning);
    EXPECT_EQ(f.current(), S::GameRunning) << "the replay's sweep ran to its end";
    // The sweep alone earns about 15. Had the failed run's 12 or more been carried over, the sum
    // would pass 20.
    EXPECT_LT(f.score().tempScore, 20.0f);
}

TEST(ScoreWiring, LeavingFromThePausePanelDropsScoreAndCoinsWithoutCrediting) {
    FlowScene f;
    f.Enter(S::GameRunning);
    f.score().StartScoring();
    f.world.Step(60);
    f.score().currenCoin = 9;
    const int coins = f.saved().resource.totalCoins;
    f.Enter(S::GamePaused);
    EXPECT_FALSE(f.score().startScore);
    // Called directly and checked without another step, so the counters must be cleared inside the
    // call itself.
    f.gm->State<Vellicor::GamePausedState>(S::GamePaused)->MainMenu();
    EXPECT_EQ(f.score().tempScore, 0.0f);
    EXPECT_EQ(f.score().currenCoin, 0);
    EXPECT_EQ(f.saved().resource.totalCoins, coins);
    EXPECT_EQ(f.saved().score.highestScore, 0);
}

TEST(ScoreWiring, TheNextLevelKeepsTheScoreAndCreditsTheLevelsCoinsWhileHomeCreditsBoth) {
    // Each way out gets a fresh scene, so nothing saved by the first pass can reach the second.
    for (const bool home : {false, true}) {
        SCOPED_TRACE(home ? "home" : "next level");
        FlowScene f;
        f.Enter(S::GameRunning);
        f.score().StartScoring();
        f.world.Step(60);
        f.score().currenCoin = 6;
        const int coins = f.saved().resource.totalCoins;
        f.Enter(S::GameLevelCompleted);
        const int score = f.score().currentScore;
        // The mission's score is credited on entering the completed state, before either way out
        // is chosen.
        EXPECT_EQ(f.saved().missionResource.TargetScore, score);
        auto* state = f.gm->State<Vellicor::GameLevelCompleteState>(S::GameLevelCompleted);
        if (home) {
            state->Home();
            EXPECT_EQ(f.saved().score.highestScore, score);
            EXPECT_EQ(f.saved().resource.totalCoins, coins + 6);
            EXPECT_FALSE(f.score().startScore);
        } else {
            state->Continue();
            // Continue banks the coins but not the high score, since the run is still going; Home
            // settles both and stops the scoring.
            EXPECT_EQ(f.saved().score.highestScore, 0);
            EXPECT_EQ(f.saved().resource.totalCoins, coins + 6)
                << "the coins the header showed collected";
            EXPECT_TRUE(f.score().startScore) << "a run's score adds up over its levels";
        }
        // Either way the counter is emptied once its 6 coins are in the total, so they cannot be
        // credited again later.
        EXPECT_EQ(f.score().currenCoin, 0);
    }
}
