// Routines: waits, first step inside the start call, stopping, ownership.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/core/World.h"
#include "support/Probe.h"

using Platform::GameObject;
using Platform::NextFixedStep;
using Platform::NextFrame;
using Platform::Routine;
using Platform::RoutineHandle;
using Platform::Seconds;
using Platform::Time;
using Platform::Until;
using Platform::World;
using Testing::Journal;
using Testing::Probe;

namespace {

// Its routines write to one journal, most entries ending in "@" and the frame count. Comparing
// whole journals thus checks order and frame together, and an extra entry fails as surely as a
// missing one.
struct Runner : Probe {
    Journal log;
    bool flag = false;
    // Set from the result of StartCoroutine, so it is still empty while a routine's first step
    // runs. StopsItself waits a frame before reading it for that reason.
    RoutineHandle self;

    // The name is taken by value so that the coroutine frame owns the text; a reference to a
    // temporary would dangle after the first wait. The end entry comes a frame after the last
    // numbered one: count 2 from frame 1 gives 0@1, 1@2, end@3.
    Routine Steps(std::string name, int count) {
        for (int i = 0; i < count; ++i) {
            log.push_back(name + std::to_string(i) + "@" + std::to_string(Time::frameCount()));
            co_await NextFrame();
        }
        log.push_back(name + "end@" + std::to_string(Time::frameCount()));
    }
    Routine WaitSeconds(float s) {
        co_await Seconds(s);
        log.push_back("waited@" + std::to_string(Time::frameCount()));
    }
    void Invoked() { log.push_back("invoked@" + std::to_string(Time::frameCount())); }
    Routine WaitFlag() {
        co_await Until([this] { return flag; });
        log.push_back("flag@" + std::to_string(Time::frameCount()));
    }
    Routine StopsItself() {
        co_await NextFrame();
        log.push_back("before");
        // Stopping does not cut off the step in progress: the body runs on to the next co_await
        // and is not resumed from there.
        StopCoroutine(self);
        log.push_back("after stop, same step");
        co_await NextFrame();
        log.push_back("never");
    }
    // Awaits in two forms: a routine already started, through its handle, and one passed on
    // unstarted, which the await sets going. Either way the outer body continues in the frame the
    // awaited one ends.
    Routine Outer() {
        log.push_back("outer start");
        co_await StartCoroutine(Steps("inner", 2));
        log.push_back("outer after inner@" + std::to_string(Time::frameCount()));
        co_await Steps("nested", 1);
        log.push_back("outer end@" + std::to_string(Time::frameCount()));
    }
    Routine Forever(std::string name) {
        for (;;) {
            log.push_back(name);
            co_await NextFrame();
        }
    }
    // Counts into the test's own storage, so the count can be read once the component is gone. The
    // int must outlive the routine.
    Routine Ticking(int* ticks) {
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    }
    Routine Immediate() {
        log.push_back("immediate");
        co_return;
    }
};

// Steps once before returning, so callers begin in frame 1 and a routine started next logs "@1".
// The frame numbers expected by its callers count from there.
Runner* MakeRunner(World& world) {
    auto* r = world.CreateGameObject("runner")->AddComponent<Runner>();
    world.Step();
    return r;
}

}  // namespace

TEST(Routine, FirstStepRunsInsideStartCoroutineAndNextFrameWaitsOneFrame) {
    World world;
    Runner* r = MakeRunner(world);  // frame 1
    r->StartCoroutine(r->Steps("s", 2));
    EXPECT_EQ(r->log, Journal{"s0@1"});
    world.Step(2);
    EXPECT_EQ(r->log, (Journal{"s0@1", "s1@2", "send@3"}));
}

TEST(Routine, ResumesInStartOrder) {
    World world;
    Runner* r = MakeRunner(world);
    r->StartCoroutine(r->Forever("a"));
    r->StartCoroutine(r->Forever("b"));
    r->StartCoroutine(r->Forever("c"));
    r->log.clear();
    world.Step();
    EXPECT_EQ(r->log, (Journal{"a", "b", "c"}));
}

TEST(Routine, SecondsWaitsPlainGameTime) {
    World world;
    Runner* r = MakeRunner(world);  // time 1/60
    r->StartCoroutine(r->WaitSeconds(0.5f));
    // Half a second is 30 frames at 60 a second. These 29 reach frame 30, one short; the step
    // after them is frame 31.
    world.Step(29);
    EXPECT_TRUE(r->log.empty());
    world.Step();
    EXPECT_EQ(r->log, Journal{"waited@31"});
}

// Seconds given as floats end on the frame their decimals name, whichever wait
// counts them: at 60 frames a second 0.1 s is six frames, not seven, though
// 0.1f is a hair over 0.1.
TEST(Routine, WaitsInSecondsEndOnTheFrameTheirDecimalsName) {
    const struct {
        float seconds;
        int frames;
    } cases[] = {{0.01f, 1},  {0.05f, 3}, {0.1f, 6},  {0.15f, 9}, {0.2f, 12},
                 {0.25f, 15}, {0.3f, 18}, {0.7f, 42}, {1.1f, 66}, {2.3f, 138}};
    for (const auto& c : cases) {
        World world;
        Runner* r = MakeRunner(world);  // frame 1
        r->StartCoroutine(r->WaitSeconds(c.seconds));
        r->Invoke(&Runner::Invoked, c.seconds);
        auto* doomed = world.CreateGameObject("doomed")->AddComponent<Runner>();
        doomed->onDestroy = [r] {
            r->log.push_back("destroyed@" + std::to_string(Time::frameCount()));
        };
        world.Destroy(doomed->gameObject(), c.seconds);
        // Two frames more than needed, so a wait that ended late would show up with its wrong
        // frame number. For 0.1 s the entries are due at 1 + 6, that is "@7".
        world.Step(c.frames + 2);
        const std::string at = "@" + std::to_string(1 + c.frames);
        // The order counts too: within that frame the routine resumes, then the invoked method
        // runs, then the object is destroyed.
        EXPECT_EQ(r->log, (Journal{"waited" + at, "invoked" + at, "destroyed" + at}))
            << c.seconds << " s";
    }
}

TEST(Routine, ZeroSecondsStillWaitsForTheNextFrame) {
    World world;
    Runner* r = MakeRunner(world);
    r->StartCoroutine(r->WaitSeconds(0.0f));
    EXPECT_TRUE(r->log.empty());
    world.Step();
    EXPECT_EQ(r->log, Journal{"waited@2"});
}

TEST(Routine, UntilIsCheckedOnceAFrame) {
    World world;
    Runner* r = MakeRunner(world);
    r->flag = true;  // already true: still resumes only in a later frame
    r->StartCoroutine(r->WaitFlag());
    EXPECT_TRUE(r->log.empty());
    world.Step();
    EXPECT_EQ(r->log, Journal{"flag@2"});

    r->log.clear();
    r->flag = false;
    // This wait starts in frame 2. Frames 3 to 5 find the flag false; it is set between steps, so
    // frame 6 lets the routine go.
    r->StartCoroutine(r->WaitFlag());
    world.Step(3);
    EXPECT_TRUE(r->log.empty());
    r->flag = true;
    world.Step();
    EXPECT_EQ(r->log, Journal{"flag@6"});
}

TEST(Routine, FrameWaitsAwaitedInAnUpdateResumeInTheNextFrame) {
    World world;
    Runner* r = MakeRunner(world);  // frame 1
    r->flag = true;
    r->onUpdate = [r] {
        // The hook runs in later updates as well; without this guard frame 3 would start a second
        // set and add its own s0@3.
        if (Time::frameCount() != 2)
            return;
        r->StartCoroutine(r->Steps("s", 1));
        r->StartCoroutine(r->WaitSeconds(0.0f));
        r->StartCoroutine(r->WaitFlag());
    };
    world.Step(2);
    EXPECT_EQ(r->log, (Journal{"s0@2", "send@3", "waited@3", "flag@3"}));
}

TEST(Routine, AwaitingAnotherRoutineResumesInTheFrameItEnds) {
    World world;
    Runner* r = MakeRunner(world);  // frame 1
    r->StartCoroutine(r->Outer());
    world.Step(4);
    EXPECT_EQ(r->log, (Journal{"outer start", "inner0@1", "inner1@2", "innerend@3",
                               "outer after inner@3", "nested0@3", "nestedend@4", "outer end@4"}));
}

TEST(Routine, AwaitingARoutineThatEndsInItsFirstStepGoesStraightOn) {
    World world;
    Runner* r = MakeRunner(world);
    // The component comes in as a parameter, which is copied into the coroutine frame. A capture
    // would live in the closure object, and a routine that outlived it would read a dead object.
    auto outer = [](Runner* self) -> Routine {
        co_await self->Immediate();
        self->log.push_back("after");
    };
    r->StartCoroutine(outer(r));
    EXPECT_EQ(r->log, (Journal{"immediate", "after"}));
}

TEST(Routine, RoutineThatStopsItselfFinishesItsStep) {
    World world;
    Runner* r = MakeRunner(world);
    r->self = r->StartCoroutine(r->StopsItself());
    world.Step();
    EXPECT_EQ(r->log, (Journal{"before", "after stop, same step"}));
    EXPECT_FALSE(r->self.IsRunning());
    world.Step(3);
    EXPECT_EQ(r->log.size(), 2u);
}

TEST(Routine, StoppingByHandleAndStoppingAnEndedRoutine) {
    World world;
    Runner* r = MakeRunner(world);
    RoutineHandle a = r->StartCoroutine(r->Forever("a"));
    RoutineHandle b = r->StartCoroutine(r->Forever("b"));
    RoutineHandle done = r->StartCoroutine(r->Immediate());
    EXPECT_TRUE(done);  // still names the routine, like a reference that is never cleared
    EXPECT_FALSE(done.IsRunning());
    r->StopCoroutine(done);  // nothing to do
    r->StopCoroutine(done);
    r->StopCoroutine(a);
    r->log.clear();
    world.Step();
    EXPECT_EQ(r->log, Journal{"b"});
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    // A slot freed by a stop is reused without reviving the old handle.
    RoutineHandle c = r->StartCoroutine(r->Forever("c"));
    EXPECT_TRUE(c.IsRunning());
    EXPECT_FALSE(a.IsRunning());
    // The old handle is used again now that c may sit in its slot. A stop that looked at the slot
    // alone would end the wrong routine.
    r->StopCoroutine(a);
    EXPECT_TRUE(c.IsRunning());
}

TEST(Routine, StopAllStopsOnlyThatComponentsRoutines) {
    World world;
    Runner* r = MakeRunner(world);
    auto* other = world.CreateGameObject("other")->AddComponent<Runner>();
    r->StartCoroutine(r->Forever("mine"));
    other->StartCoroutine(other->Forever("theirs"));
    r->StopAllCoroutines();
    r->log.clear();
    other->log.clear();
    world.Step();
    EXPECT_TRUE(r->log.empty());
    EXPECT_EQ(other->log, Journal{"theirs"});
}

struct OwnerCase {
    const char* what;
    // A plain function pointer, so the lambdas below cannot capture; they get the world and the
    // runner as arguments.
    void (*act)(World&, Runner*);
    bool keepsRunning;
};

class RoutineOwner : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(RoutineOwner, DeactivationAndDestructionStopRoutinesDisablingDoesNot) {
    World world;
    Runner* r = MakeRunner(world);
    int ticks = 0;
    RoutineHandle h = r->StartCoroutine(r->Ticking(&ticks));
    GetParam().act(world, r);
    // The start call has already counted one. Resetting after the act leaves what the next frame
    // adds: 1 if the routine goes on, 0 if it was stopped.
    ticks = 0;
    world.Step();
    EXPECT_EQ(h.IsRunning(), GetParam().keepsRunning) << GetParam().what;
    EXPECT_EQ(ticks, GetParam().keepsRunning ? 1 : 0) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Owners, RoutineOwner,
    ::testing::Values(
        OwnerCase{"component disabled", [](World&, Runner* r) { r->SetEnabled(false); }, true},
        OwnerCase{"object switched off",
                  [](World&, Runner* r) { r->gameObject()->SetActive(false); }, false},
        OwnerCase{"object switched off and on again",
                  [](World&, Runner* r) {
                      // Both calls come before the next frame, so the routine has to stop at the
                      // switch itself: a look at the object's state in that frame would find it
                      // active again.
                      r->gameObject()->SetActive(false);
                      r->gameObject()->SetActive(true);
                  },
                  false},
        OwnerCase{"parent switched off",
                  [](World& w, Runner* r) {
                      GameObject* parent = w.CreateGameObject("parent");
                      r->transform()->SetParent(parent->transform());
                      parent->SetActive(false);
                  },
                  false},
        OwnerCase{"disabled, then object switched off",
                  [](World&, Runner* r) {
                      // Disabling alone leaves the routine running, as the first case shows, so
                      // the switch-off must also reach a disabled component.
                      r->SetEnabled(false);
                      r->gameObject()->SetActive(false);
                  },
                  false},
        OwnerCase{"object destroyed", [](World& w, Runner* r) { w.Destroy(r->gameObject()); },
                  false},
        OwnerCase{"component destroyed", [](World& w, Runner* r) { w.Destroy(r); }, false}),
    [](const ::testing::TestParamInfo<OwnerCase>& info) {
        // Test names may hold letters, digits and underscores, so other characters are replaced:
        // "parent switched off" becomes parent_switched_off. Two texts that come out alike would
        // clash. The cast keeps negative char values from isalnum, where they are undefined.
        std::string name = info.param.what;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(Routine, StartingOnAnInactiveObjectLogsAnErrorAndStartsNothing) {
    World world;
    Testing::LogRecorder capture;
    Runner* r = MakeRunner(world);
    r->gameObject()->SetActive(false);
    // Calling Steps just creates the routine; its body has not begun, so a refused start leaves no
    // x0 entry.
    RoutineHandle h = r->StartCoroutine(r->Steps("x", 1));
    EXPECT_FALSE(h);
    EXPECT_TRUE(r->log.empty());
    EXPECT_EQ(capture.Count(Platform::LogLevel::Error), 1);
}

TEST(Routine, NextFixedStepWaitsForAFrameWithAStep) {
    World world;
    auto* r = world.CreateGameObject("runner")->AddComponent<Runner>();
    // A step of no time makes frame 1 without adding to the fixed-step time. MakeRunner would add
    // 1/60 s and shift the sums below.
    world.StepSeconds(0.0);  // frame 1
    auto waiter = [](Runner* self) -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await NextFixedStep();
            self->log.push_back("step" +
                                std::to_string(Platform::World::Current().fixedStepCount()) + "@" +
                                std::to_string(Time::frameCount()));
        }
    };
    r->StartCoroutine(waiter(r));
    world.StepSeconds(0.01);  // frame 2: no fixed step
    EXPECT_TRUE(r->log.empty());
    // With the 0.01 s left over, 0.04 s are due: two fixed steps of 0.02 s. The loop awaits again
    // after the first and is resumed by the second in the same frame.
    world.StepSeconds(0.03);  // frame 3: two fixed steps
    EXPECT_EQ(r->log, (Journal{"step1@3", "step2@3"}));
    world.StepSeconds(0.02);  // frame 4: one
    EXPECT_EQ(r->log, (Journal{"step1@3", "step2@3", "step3@4"}));
}

// Awaited inside a FixedUpdate, the next fixed step is the one under way: the
// routine goes on after that step's trigger contacts, not a step later.
TEST(Routine, NextFixedStepAwaitedInAFixedUpdateResumesAfterThatStepsContacts) {
    struct Contacts : Platform::WorldModule {
        Journal* log = nullptr;
        void AfterFixedStep() override {
            log->push_back("contacts " + std::to_string(World::Current().fixedStepCount()));
        }
    };
    World world;
    auto* r = world.CreateGameObject("runner")->AddComponent<Runner>();
    Contacts contacts;
    contacts.log = &r->log;
    world.AddModule(&contacts);
    auto waiter = [](Runner* self) -> Routine {
        co_await NextFixedStep();
        self->log.push_back("resumed " + std::to_string(World::Current().fixedStepCount()));
    };
    r->onFixedUpdate = [&] {
        // Starting in the second of three steps leaves one on either side, so resuming too early
        // or too late would change the order.
        if (world.fixedStepCount() != 2)
            return;
        r->log.push_back("awaits in step 2");
        r->StartCoroutine(waiter(r));
    };
    world.StepSeconds(0.06);  // three fixed steps in one frame
    EXPECT_EQ(r->log,
              (Journal{"contacts 1", "awaits in step 2", "contacts 2", "resumed 2", "contacts 3"}));
    // contacts is declared after world and so is destroyed before it; it has to be taken out
    // first, while both still exist.
    world.RemoveModule(&contacts);
}

TEST(Routine, RoutineFramesComeFromThePoolOnceWarm) {
#ifdef VELLICOR_POOL_PASSTHROUGH
    GTEST_SKIP() << "frames go straight to the allocator in sanitized builds";
#endif
    World world;
    Runner* r = MakeRunner(world);
    // Fifty routines alive at once bring the pool to the level the later rounds need. They end
    // within the three steps, before the count is taken.
    for (int i = 0; i < 50; ++i)
        r->StartCoroutine(r->Steps("w", 1));
    world.Step(3);
    const std::size_t warm = Platform::FramePool::heapBlocks();
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 50; ++i)
            r->StartCoroutine(r->Steps("w", 1));
        world.Step(3);
    }
    EXPECT_EQ(Platform::FramePool::heapBlocks(), warm);
}
