// The frame: fixed steps from integer time, phase-aware deltaTime, the cap.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/World.h"
#include "support/Probe.h"

using Platform::Routine;
using Platform::Time;
using Platform::World;
using Testing::Probe;

namespace {

// Adds to the probe a routine that waits for one fixed step after another, noting how often it
// resumes and which deltaTime it sees. The loop has no end, so the routine lasts as long as its
// owner.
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
    // 100 s divided by 0.02 s is exactly 5000. Rounding errors that piled up over 6000 frames
    // would show here as a step too many or too few.
    EXPECT_EQ(p->fixedUpdates, 5000);
    EXPECT_EQ(world.fixedStepCount(), 5000);
    EXPECT_DOUBLE_EQ(world.time(), 100.0);
}

// Every phase of one frame that holds a fixed step, as the world runs them.
TEST(Frame, OneFrameRunsItsPhasesInOrder) {
    // Writes the world's own phases into the journal the components use, so that a single list
    // holds the order of both.
    struct Recorder : Platform::WorldModule {
        Testing::Journal* j;
        explicit Recorder(Testing::Journal* journal) : j(journal) {}
        void BeginFrame() override { j->push_back("input"); }
        void AfterFixedStep() override { j->push_back("trigger contacts"); }
        void AnimationUpdate() override { j->push_back("animation"); }
        void Render() override { j->push_back("render"); }
    };
    struct Phases : Probe {
        // One routine body for four kinds of wait. The entry is written after the wait, so its
        // place in the journal shows the phase that resumed it.
        Routine Wait(const char* what, int kind) {
            if (kind == 0)
                co_await Platform::NextFixedStep();
            if (kind == 1)
                co_await Platform::NextFrame();
            if (kind == 2)
                co_await Platform::Seconds(0.0f);
            if (kind == 3)
                co_await Platform::Until([] { return true; });
            journal->push_back(what);
        }
        void Delayed() { journal->push_back("delayed call"); }
    };
    struct Dying : Platform::Component {
        Testing::Journal* j = nullptr;
        void OnDestroy() override { j->push_back("destruction"); }
    };

    Testing::Journal j;  // outlives the world, whose teardown still reports
    World world;
    Recorder recorder(&j);
    world.AddModule(&recorder);
    auto* p = world.CreateGameObject("p")->AddComponent<Phases>();
    p->journal = &j;
    p->label = "p";
    Platform::GameObject* late = world.CreateGameObject("late");
    // Switched off before the probe is added, which holds back its Awake until the fixed step
    // below switches the object on in mid-frame.
    late->SetActive(false);
    late->AddComponent<Probe>(&j, "late");
    p->onFixedUpdate = [late] { late->SetActive(true); };
    p->StartCoroutine(p->Wait("fixed-step routine", 0));
    p->StartCoroutine(p->Wait("next-frame routine", 1));
    p->StartCoroutine(p->Wait("seconds routine", 2));
    p->StartCoroutine(p->Wait("until routine", 3));
    p->Invoke(&Phases::Delayed, 0.0f);
    Platform::GameObject* victim = world.CreateGameObject("victim");
    victim->AddComponent<Dying>()->j = &j;
    // Requested before the frame, yet the object lives through it: OnDestroy is the last entry,
    // after rendering.
    world.Destroy(victim);
    // Drops whatever the setup wrote, so the journal begins with the frame.
    j.clear();

    // Exactly one fixed step long, so each phase appears once.
    world.StepSeconds(0.02);
    // The late object gets Awake and OnEnable inside the call that switches it on, but misses this
    // step's FixedUpdate. Its Start waits until the fixed phase is over and still comes before its
    // first Update. Waits that are already due, such as zero seconds, resume only in their own
    // phase after the updates.
    EXPECT_EQ(j, (Testing::Journal{"input", "p.Start", "p.FixedUpdate", "late.Awake",
                                   "late.OnEnable", "trigger contacts", "fixed-step routine",
                                   "late.Start", "p.Update", "late.Update", "next-frame routine",
                                   "seconds routine", "until routine", "delayed call", "animation",
                                   "p.LateUpdate", "late.LateUpdate", "render", "destruction"}));
    // The recorder is declared after the world and so is destroyed before it; the world must let
    // go of it first.
    world.RemoveModule(&recorder);
}

// A frame length and the number of fixed steps a fresh world must run in it.
struct StepCase {
    double frameSeconds;
    int fixedSteps;
};

class FixedStepsPerFrame : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStepsPerFrame, FixedUpdateAndNextFixedStepRunOncePerStep) {
    World world;
    auto* c = world.CreateGameObject("o")->AddComponent<Counter>();
    // The first frame has no length, so the count starts at zero with the routine already waiting
    // for its first step.
    c->StartCoroutine(c->CountFixedSteps());
    world.StepSeconds(0.0);  // starts the component without any fixed step
    ASSERT_EQ(c->fixedUpdates, 0);
    world.StepSeconds(GetParam().frameSeconds);
    EXPECT_EQ(c->fixedUpdates, GetParam().fixedSteps);
    EXPECT_EQ(c->fixedResumes, GetParam().fixedSteps);
}

// Only whole steps of 0.02 s run: 0.05 s holds two with 0.01 left over, and 1/3 s holds 16, which
// make 0.32 s. The index in the test name keeps the two cases with 16 steps apart, the last being
// Frame4Steps16.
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
    float startDelta = 0.0f;
    c->onStart = [&startDelta] { startDelta = Time::deltaTime(); };
    c->StartCoroutine(c->CountFixedSteps());
    // Twelve frames are 0.2 s, enough for ten fixed steps, so both kinds of delta are sampled.
    world.Step(12);
    EXPECT_FLOAT_EQ(startDelta, 1.0f / 60.0f) << "the start pass at the top of the frame";
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(c->fixedDeltas.empty());
    for (float d : c->fixedDeltas)
        EXPECT_FLOAT_EQ(d, 0.02f);
    for (float d : c->routineDeltas)
        EXPECT_FLOAT_EQ(d, 0.02f);
    for (float d : c->updateDeltas)
        EXPECT_FLOAT_EQ(d, 1.0f / 60.0f);
}

TEST(Frame, DelaysTooLongToCountAreNeverReached) {
    struct Waiter : Probe {
        int calls = 0;
        bool resumed = false;
        void Call() { ++calls; }
        Routine Wait(float s) {
            co_await Platform::Seconds(s);
            resumed = true;
        }
    };
    // Such delays must count as not yet due; a conversion that overflowed could turn them into a
    // deadline already past. Calls, routine waits and timed destruction are each tried.
    for (const float s :
         {1e10f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(s);
        World world;
        auto* w = world.CreateGameObject("o")->AddComponent<Waiter>();
        w->Invoke(&Waiter::Call, s);
        w->StartCoroutine(w->Wait(s));
        world.Destroy(world.CreateGameObject("timed"), s);
        world.Step(5);
        EXPECT_EQ(w->calls, 0);
        EXPECT_FALSE(w->resumed);
        // The owner and the object with the timed destruction are both still there.
        EXPECT_EQ(world.objectCount(), 2u);
    }
}

TEST(Frame, LongFrameIsCappedAtAThirdOfASecond) {
    World world;
    auto* p = world.CreateGameObject("o")->AddComponent<Probe>();
    world.StepSeconds(2.0);
    ASSERT_EQ(p->updateDeltas.size(), 1u);
    EXPECT_FLOAT_EQ(p->updateDeltas[0], 1.0f / 3.0f);
    // The clock moves by the capped length too. The rest of the 2 s is dropped, not made up in
    // later frames.
    EXPECT_NEAR(world.time(), 1.0 / 3.0, 1e-9);
}

TEST(Frame, TimeAdvancesByTheFrameAndTheFixedStepInItsPhase) {
    World world;
    auto* p = world.CreateGameObject("o")->AddComponent<Probe>();
    std::vector<double> fixedTimes;
    p->onFixedUpdate = [&] { fixedTimes.push_back(Time::timeAsDouble()); };
    world.Step(6);
    // Six frames are 0.1 s, which holds five steps of 0.02 s. Inside a step the clock shows that
    // step's own time, so the last one reads 0.1.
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
        void Update() override { seen.push_back("update"); }
    };
    auto* l = world.CreateGameObject("o")->AddComponent<Listener>();
    world.Step();
    // The first frame gets the component started, and its entries are thrown away so that only the
    // second frame is compared.
    l->seen.clear();
    world.QueueApplicationFocus(false);
    world.QueueApplicationPause(true);
    EXPECT_TRUE(l->seen.empty()) << "delivered with the next frame, not inside the call";
    world.Step();
    // Both notices arrive in the order they were queued, ahead of the update.
    EXPECT_EQ(l->seen, (std::vector<std::string>{"blur", "pause", "update"}));
}
