// The frame: fixed steps from integer time, phase-aware deltaTime, the cap.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "support/Probe.h"

using Platform::Routine;
using Platform::Time;
using Platform::World;
using Testing::Probe;

namespace {

struct Counter : Probe {
    int fixedResumes = 0;
    std::vector<float> routineDeltas;
    Routine CountFixedSteps() {
        for (;;) {
            co_await Platform::NextFixedStep();
            ++fixedResumes;
            routineDeltas.push_back(Time::deltaTime());
        }
    }
};

}  // namespace

TEST(Frame, SixtyHertzFramesAndFiftyHertzStepsNeverDrift) {
    World world;
    auto* p = world.CreateGameObject("o")->AddComponent<Probe>();
    world.Step(6000);  // 100 s
    EXPECT_EQ(p->fixedUpdates, 5000);
    EXPECT_EQ(world.fixedStepCount(), 5000);
    EXPECT_DOUBLE_EQ(world.time(), 100.0);
}

struct StepCase {
    double frameSeconds;
    int fixedSteps;
};

class FixedStepsPerFrame : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStepsPerFrame, FixedUpdateAndNextFixedStepRunOncePerStep) {
    World world;
    auto* c = world.CreateGameObject("o")->AddComponent<Counter>();
    c->StartCoroutine(c->CountFixedSteps());
    world.StepSeconds(0.0);  // starts the component without any fixed step
    ASSERT_EQ(c->fixedUpdates, 0);
    world.StepSeconds(GetParam().frameSeconds);
    EXPECT_EQ(c->fixedUpdates, GetParam().fixedSteps);
    EXPECT_EQ(c->fixedResumes, GetParam().fixedSteps);
}

INSTANTIATE_TEST_SUITE_P(Frames, FixedStepsPerFrame,
                         ::testing::Values(StepCase{0.01, 0}, StepCase{0.02, 1}, StepCase{0.05, 2},
                                           StepCase{1.0 / 3.0, 16},
                                           StepCase{5.0, 16}),  // capped at 1/3 s
                         [](const ::testing::TestParamInfo<StepCase>& info) {
                             return "Frame" + std::to_string(info.index) + "Steps" +
                                    std::to_string(info.param.fixedSteps);
                         });

TEST(Frame, DeltaTimeIsTheFixedStepInsideFixedStepsAndInRoutinesTheyResume) {
    World world;
    auto* c = world.CreateGameObject("o")->AddComponent<Counter>();
    c->StartCoroutine(c->CountFixedSteps());
    world.Step(12);
    ASSERT_FALSE(c->fixedDeltas.empty());
    for (float d : c->fixedDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
    for (float d : c->routineDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
    for (float d : c->updateDeltas) EXPECT_FLOAT_EQ(d, 1.0f / 60.0f);
}

TEST(Frame, LongFrameIsCappedAtAThirdOfASecond) {
    World world;
    auto* p = world.CreateGameObject("o")->AddComponent<Probe>();
    world.StepSeconds(2.0);
    ASSERT_EQ(p->updateDeltas.size(), 1u);
    EXPECT_FLOAT_EQ(p->updateDeltas[0], 1.0f / 3.0f);
    EXPECT_NEAR(world.time(), 1.0 / 3.0, 1e-9);
}

TEST(Frame, TimeAdvancesByTheFrameAndTheFixedStepInItsPhase) {
    World world;
    auto* p = world.CreateGameObject("o")->AddComponent<Probe>();
    std::vector<double> fixedTimes;
    p->onFixedUpdate = [&] { fixedTimes.push_back(Time::timeAsDouble()); };
    world.Step(6);
    EXPECT_EQ(fixedTimes.size(), 5u);
    EXPECT_NEAR(fixedTimes.back(), 0.1, 1e-12);
    EXPECT_NEAR(Time::timeAsDouble(), 0.1, 1e-12);
    EXPECT_EQ(Time::frameCount(), 6);
}

TEST(Frame, FocusAndPauseNotificationsArriveBeforeTheNextUpdate) {
    World world;
    struct Listener : Probe {
        std::vector<std::string> seen;
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void Update() override {
            seen.push_back("update");
        }
    };
    auto* l = world.CreateGameObject("o")->AddComponent<Listener>();
    world.Step();
    l->seen.clear();
    world.QueueApplicationFocus(false);
    world.QueueApplicationPause(true);
    EXPECT_TRUE(l->seen.empty()) << "delivered with the next frame, not inside the call";
    world.Step();
    EXPECT_EQ(l->seen, (std::vector<std::string>{"blur", "pause", "update"}));
}
