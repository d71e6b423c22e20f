// The world's speed ramps and the level-end celebration on the game manager.
#include <gtest/gtest.h>

#include <vector>

#include "flow/FlowScene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using Testing::FlowScene;
using Vellicor::GameStateName;

namespace {

// The speed factor after each of `frames` frames.
std::vector<float> Factors(FlowScene& f, int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
        f.world.Step();
        out.push_back(f.gm->globalSpeedFactor);
    }
    return out;
}

}  // namespace

TEST(SlowStop, ReachesZeroByTheFrameItsTimePassesAQuarterSecondAndEndsOneFrameLater) {
    FlowScene f;
    f.gm->TriggerSlowStop();
    EXPECT_TRUE(f.gm->isSlowing);
    EXPECT_LT(f.gm->globalSpeedFactor, 1.0f) << "the first step runs inside the trigger";
    // The ramp's clock, counted as it counts: the trigger's own step, then a
    // frame time per frame.
    float elapsed = Platform::Time::deltaTime();
    float last = f.gm->globalSpeedFactor;
    int frame = 0;
    while (!(elapsed > 0.25f) && frame < 30) {
        f.world.Step();
        ++frame;
        elapsed += Platform::Time::deltaTime();
        EXPECT_TRUE(f.gm->isSlowing) << "frame " << frame;
        if (elapsed < 0.25f) {
            EXPECT_LT(f.gm->globalSpeedFactor, last) << "frame " << frame;
            EXPECT_GT(f.gm->globalSpeedFactor, 0.0f) << "frame " << frame;
        }
        last = f.gm->globalSpeedFactor;
    }
    EXPECT_EQ(frame, 15) << "0.25 s of 1/60 s frames";
    EXPECT_EQ(f.gm->globalSpeedFactor, 0.0f);
    f.world.Step();
    EXPECT_FALSE(f.gm->isSlowing);
    EXPECT_EQ(f.gm->globalSpeedFactor, 0.0f);
}

struct StopCase {
    const char* name;
    bool reset;  // else SetGlobalAnimationSpeed(0.5)
    float factor;
};

class StoppingASlowStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(StoppingASlowStop, SetsTheFactorAtOnceKeepsItAndLeavesIsSlowingSet) {
    const StopCase& c = GetParam();
    FlowScene f;
    f.gm->TriggerSlowStop();
    f.world.Step(5);
    f.gm->hasStopped = true;
    if (c.reset)
        f.gm->ResetGlobalSpeed();
    else
        f.gm->SetGlobalAnimationSpeed(0.5f);
    EXPECT_EQ(f.gm->globalSpeedFactor, c.factor);
    EXPECT_FALSE(f.gm->hasStopped);
    for (float factor : Factors(f, 30))
        EXPECT_EQ(factor, c.factor);
    EXPECT_TRUE(f.gm->isSlowing) << "the stopped ramp never clears it";
}

INSTANTIATE_TEST_SUITE_P(Cases, StoppingASlowStop,
                         ::testing::Values(StopCase{"ExpectedSwipe", true, 1.0f},
                                           StopCase{"ExpectedThrow", false, 0.5f}),
                         [](const ::testing::TestParamInfo<StopCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SlowStop, TheGameResetClearsTheFlagFirstSoARunningRampGoesOn) {
    FlowScene f;
    f.gm->TriggerSlowStop();
    f.world.Step(3);
    f.gm->ResetGame();
    EXPECT_EQ(f.gm->globalSpeedFactor, 1.0f);
    EXPECT_FALSE(f.gm->isSlowing);
    f.world.Step();
    EXPECT_LT(f.gm->globalSpeedFactor, 1.0f) << "the reset stopped no routine";
    f.world.Step(20);
    EXPECT_EQ(f.gm->globalSpeedFactor, 0.0f);
    EXPECT_FALSE(f.gm->isSlowing);
}

TEST(SlowFast, AResumedRunReachesFullSpeedAfterOneAndAHalfSecondsWithTheScoreFollowing) {
    FlowScene f;
    f.Enter(GameStateName::GamePaused);
    f.gm->globalSpeedFactor = 0.0f;
    Vellicor::ScoreManager& score = f.score();
    score.StartScoring();
    f.Enter(GameStateName::GameRunning);  // a resume starts the ramp
    const float scoreAtResume = score.tempScore;
    const std::vector<float> factors = Factors(f, 95);
    for (std::size_t i = 1; i < 89; ++i)
        EXPECT_NEAR(factors[i] - factors[i - 1], 1.0f / 90.0f, 1e-4f) << "frame " << i;
    // 1.5 s after the resume, give or take the rounding of the frame times.
    EXPECT_GT(factors[88], 0.9999f);
    EXPECT_EQ(factors[90], 1.0f);
    EXPECT_EQ(factors.back(), 1.0f);
    // Half of 1.5 s at full rate over the linear ramp, then full rate.
    EXPECT_NEAR(score.tempScore - scoreAtResume, 10.0f * (0.75f + 6.0f / 60.0f), 0.3f);
}

TEST(SpeedRamps, TwoRampsAtOnceLetTheLaterWriteEachFrameAndEndTheSameEveryRun) {
    const auto run = [] {
        FlowScene f;
        f.gm->globalSpeedFactor = 0.0f;
        f.gm->TriggerSlowFast();
        f.world.Step(30);
        f.gm->TriggerSlowStop();  // runs beside the ramp up, which it does not stop
        return Factors(f, 120);
    };
    const std::vector<float> first = run();
    EXPECT_EQ(first, run());
    // While both run, the slow-stop, started later, has the last word: it falls
    // to 0 in 0.25 s although the ramp up is past a third of the way.
    std::size_t zero = 0;
    while (zero < first.size() && first[zero] != 0.0f)
        ++zero;
    EXPECT_GE(zero, 13u);
    EXPECT_LE(zero, 14u);
    // Once it has ended the ramp up writes again, where its own time has got to,
    // and finishes at full speed.
    std::size_t after = zero;
    while (after < first.size() && first[after] == 0.0f)
        ++after;
    EXPECT_LE(after, zero + 2);
    EXPECT_GT(first[after], 0.5f);
    EXPECT_EQ(first.back(), 1.0f);
}

TEST(Celebration, StopsTheRememberedRampAndSetsHasStoppedAfterItsWaitsEvenWhilePaused) {
    FlowScene f;
    f.gm->globalSpeedFactor = 0.0f;
    f.gm->TriggerSlowFast();
    f.world.Step(10);
    f.gm->isPaused = true;
    f.gm->TriggerLevelCelebration();
    int frames = 0;
    while (!f.gm->hasStopped && frames < 400) {
        f.world.Step();
        ++frames;
        if (frames > 20 && !f.gm->hasStopped) {
            ASSERT_EQ(f.gm->globalSpeedFactor, 0.0f) << "frame " << frames;
        }
    }
    // 0.25 s of slow-stop and 2.5 s of standing still, plus a frame or two.
    EXPECT_GE(frames, 165);
    EXPECT_LE(frames, 167);
    EXPECT_EQ(f.gm->globalSpeedFactor, 0.0f) << "the ramp up was stopped";
    const Platform::Vector3 facing =
        f.stats().playerModelTransform->rotation() * Platform::Vector3::forward;
    EXPECT_NEAR(facing.z, -1.0f, 1e-5f) << "the runner turns to face the camera";
}
