// The animator: its parameters, its transitions, its clock and the clip
// events it fires, stepped frame by frame in the world's animation pass.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "AnimationKit.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "support/LogRecorder.h"

using AnimationKit::EventLog;
using Platform::Animator;

namespace {

// Plays one small graph in a world and checks, after a given number of frames, which state the
// animator is in and which events reached the EventLog. Each test builds its own Rig, sets a
// parameter, the speed or a state, steps the world, then reads the result. A step moves a clip on
// by 1/60 s at speed 1, and the step that takes a transition already plays the new state, so 30
// steps after a trigger "Wave" stands at 0.5 s. The frame numbers expected below follow from the
// lengths and event times in this graph, so they must change together.
constexpr const char* kGraph = R"({
    "parameters": [
        {"name": "state", "type": "Int"},
        {"name": "level", "type": "Float", "default": 0.25},
        {"name": "riding", "type": "Bool", "default": true},
        {"name": "go", "type": "Trigger"}
    ],
    "clips": [
        {"name": "Stand", "length": 1, "loop": true},
        {"name": "Wave", "length": 1, "events": [
            {"time": 0, "function": "Start"},
            {"time": 0.5, "function": "Middle"},
            {"time": 1, "function": "End"}]},
        {"name": "Spin", "length": 0.4, "loop": true, "events": [{"time": 0.1, "function": "Tick"}]}
    ],
    "layers": [{
        "name": "Base",
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "clip": "Stand"},
            {"name": "Waving", "clip": "Wave"},
            {"name": "Spinning", "clip": "Spin"}
        ],
        "transitions": [
            {"from": "Any State", "to": "Waving", "conditions": [{"parameter": "go", "mode": "If"}]},
            {"from": "Any State", "to": "Spinning", "canTransitionToSelf": false,
             "conditions": [{"parameter": "state", "mode": "Equals", "threshold": 2}]},
            {"from": "Waving", "to": "Idle", "exitTime": 1}
        ]
    }]
})";

// One animator on one object, with a receiver that answers the graph's events.
struct Rig {
    // By default the receiver answers the graph's four event functions; a test passes a shorter
    // list to leave some without an answer.
    explicit Rig(std::initializer_list<const char*> answered = {"Start", "Middle", "End", "Tick"}) {
        object = world.CreateGameObject("Puppet");
        animator = object->AddComponent<Animator>();
        animator->SetController(AnimationKit::Graph(kGraph));
        events = object->AddComponent<EventLog>();
        for (const char* name : answered)
            events->Answer(name);
        // Read last, once everything is set up, so that an event fired in the first step counts as
        // frame 1.
        start = world.frameCount();
    }
    // Copied into a string of its own, so the name stays valid after the state info it was read
    // from is gone.
    std::string State() const { return std::string(animator->GetCurrentAnimatorStateInfo().name); }
    // The frame of the first event of that name, counted from the rig's start; -1 if none.
    std::int64_t FrameOf(const std::string& name) const {
        // Entries stand in the order they were received, so the first match is the earliest one,
        // even when a restarted or looping clip fires the same name again.
        for (const auto& e : events->entries) {
            if (e.name == name)
                return e.frame - start;
        }
        return -1;
    }

    // The world is held by value and the pointers below refer to what it created, so they are good
    // only as long as the rig is and are not deleted here.
    Platform::World world;
    Platform::GameObject* object = nullptr;
    Animator* animator = nullptr;
    EventLog* events = nullptr;
    std::int64_t start = 0;
};

}  // namespace

TEST(Animator, ParametersAreOneStoreByNameAndByHash) {
    Rig rig;
    Animator& a = *rig.animator;
    EXPECT_EQ(a.GetFloat("level"), 0.25f) << "the graph's starting values";
    EXPECT_TRUE(a.GetBool("riding"));
    a.SetInteger("state", 7);
    EXPECT_EQ(a.GetInteger(Animator::StringToHash("state")), 7);
    a.SetFloat(Animator::StringToHash("level"), 2.5f);
    EXPECT_EQ(a.GetFloat("level"), 2.5f);
    a.SetBool("riding", false);
    EXPECT_FALSE(a.GetBool(Animator::StringToHash("riding")));
    EXPECT_FALSE(a.GetBool("go"));
    a.SetTrigger(Animator::StringToHash("go"));
    EXPECT_TRUE(a.GetBool("go")) << "a trigger reads as a bool";
    a.ResetTrigger("go");
    EXPECT_FALSE(a.GetBool("go"));

    Testing::LogRecorder log;
    a.SetInteger("missing", 3);
    EXPECT_EQ(a.GetInteger("missing"), 0);
    a.SetInteger("level", 3);  // a float
    EXPECT_EQ(a.GetFloat("level"), 2.5f);
    a.SetBool("go", true);  // a trigger is set with SetTrigger
    EXPECT_FALSE(a.GetBool("go"));
    // One warning for each misuse: writing "missing", reading "missing", writing an integer to the
    // float "level" and writing a bool to the trigger "go". The two reads in between use the right
    // type and add none.
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 4) << log.AllText();
    EXPECT_TRUE(log.Contains("no parameter \"missing\""));
    EXPECT_TRUE(log.Contains("parameter \"level\" is a Float, not a Int"));
}

TEST(Animator, ATriggerStaysSetUntilATransitionTakesItAndRestartsItsState) {
    Rig rig;
    // The parameter changes at once but the state does not: transitions are looked at only when
    // the world steps, and the one that is taken clears the trigger.
    rig.animator->SetTrigger("go");
    EXPECT_EQ(rig.State(), "Idle") << "nothing moves before the animation pass";
    rig.world.Step();
    EXPECT_EQ(rig.State(), "Waving");
    EXPECT_FALSE(rig.animator->GetBool("go"));
    rig.world.Step(10);
    // Eleven frames have played by now, one with the transition and ten after it, so this is about
    // 11/60 = 0.18. The restart in the next step brings it back to about 1/60, and passing time 0
    // again fires "Start" a second time.
    const float before = rig.animator->GetCurrentAnimatorStateInfo().normalizedTime;
    rig.animator->SetTrigger("go");  // may restart its own state
    rig.world.Step();
    EXPECT_LT(rig.animator->GetCurrentAnimatorStateInfo().normalizedTime, before);
    EXPECT_EQ(rig.events->Count("Start"), 2);
}

// The integer stays at 2, so the "Any State" condition is true in all 30 passes. Only
// "canTransitionToSelf": false keeps it from restarting the clip each time, which would hold
// normalizedTime near its beginning.
TEST(Animator, AStateThatMayNotReturnToItselfKeepsPlayingWhileItsConditionHolds) {
    Rig rig;
    rig.animator->SetInteger("state", 2);
    rig.world.Step(30);
    const Platform::AnimatorStateInfo info = rig.animator->GetCurrentAnimatorStateInfo();
    EXPECT_EQ(info.name, "Spinning");
    EXPECT_EQ(info.clip, "Spin");
    // 30 frames are 0.5 s, and 0.5 / 0.4 = 1.25 turns of the loop. normalizedTime keeps the whole
    // turns, while phase is the part within the current turn, 0.25.
    EXPECT_NEAR(info.normalizedTime, 30.0f / 60.0f / 0.4f, 1e-4f) << "never restarted";
    EXPECT_NEAR(info.phase, 0.25f, 1e-4f);
}

TEST(Animator, AnExitTimeWaitsForTheClipAndAClipThatDoesNotLoopHoldsItsEnd) {
    Rig rig;
    rig.animator->SetTrigger("go");
    // Exactly 60 frames bring the 1 s clip to its end. The exit time is compared before the clip
    // moves on, so this pass still sees a time below 1 and the state remains "Waving" for one more
    // frame.
    rig.world.Step(60);
    const Platform::AnimatorStateInfo end = rig.animator->GetCurrentAnimatorStateInfo();
    EXPECT_EQ(end.name, "Waving");
    EXPECT_EQ(end.phase, 1.0f);
    rig.world.Step();
    EXPECT_EQ(rig.State(), "Idle") << "taken in the pass after the clip's end";
}

TEST(Animator, EventsFireAtTheirTimesLaterAtHalfSpeedAndNeverAtSpeedZero) {
    struct Case {
        float speed;
        std::int64_t start, middle, end;  // frames after the trigger; -1: never
    };
    // The frames are event time / speed * 60: "Middle" at 0.5 s comes at frame 30 at full speed
    // and at frame 60 at half speed. "Start" lies at time 0, so it fires in the first moving pass
    // whatever the speed. 150 steps are enough for the slowest "End", at frame 120.
    for (const Case& c : {Case{1.0f, 1, 30, 60}, Case{0.5f, 1, 60, 120}, Case{0.0f, -1, -1, -1}}) {
        Rig rig;
        rig.animator->speed = c.speed;
        rig.animator->SetTrigger("go");
        rig.world.Step(150);
        EXPECT_EQ(rig.FrameOf("Start"), c.start) << "speed " << c.speed;
        EXPECT_EQ(rig.FrameOf("Middle"), c.middle) << "speed " << c.speed;
        EXPECT_EQ(rig.FrameOf("End"), c.end) << "speed " << c.speed;
        if (c.speed == 0.0f) {
            EXPECT_EQ(rig.State(), "Idle") << "no transition either";
            EXPECT_TRUE(rig.animator->GetBool("go")) << "the trigger waits";
            rig.animator->speed = 1.0f;
            rig.world.Step();
            // Comparing the whole list also proves that nothing was fired during the 150 frames at
            // speed zero.
            EXPECT_EQ(rig.events->Names(), std::vector<std::string>{"Start"});
        }
    }
}

TEST(Animator, ALoopFiresItsEventsOnEveryTurn) {
    Rig rig;
    rig.animator->SetInteger("state", 2);
    rig.world.Step(60);  // 0.1, 0.5 and 0.9 s into a 0.4 s loop
    // An assertion that ends the test, because the lines below index three entries. The fourth
    // tick would come at 1.3 s, frame 78, beyond the 60 frames played.
    ASSERT_EQ(rig.events->Count("Tick"), 3);
    EXPECT_EQ(rig.events->entries[0].frame - rig.start, 6);
    EXPECT_EQ(rig.events->entries[1].frame - rig.start, 30);
    EXPECT_EQ(rig.events->entries[2].frame - rig.start, 54);
}

TEST(Animator, PlayStartsAStateFromItsBeginningAndRebindStartsTheGraphOver) {
    Rig rig;
    rig.animator->Play("Waving");
    EXPECT_EQ(rig.State(), "Waving") << "at once";
    rig.world.Step(20);
    rig.animator->Play("Waving");
    // Play puts the state back to time 0 without waiting for a pass, but the event at time 0 is
    // fired only by the step that follows.
    EXPECT_EQ(rig.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    rig.world.Step();
    EXPECT_EQ(rig.events->Count("Start"), 2);

    Testing::LogRecorder log;
    rig.animator->Play("Nowhere");
    EXPECT_TRUE(log.Contains("no state \"Nowhere\""));
    EXPECT_EQ(rig.State(), "Waving");

    // Each value is moved away from its start first, so the checks after Rebind can tell a reset
    // from a value that was never changed. "state" has no default in the graph and goes back to 0,
    // "riding" goes back to its default, true.
    rig.animator->SetInteger("state", 5);
    rig.animator->SetBool("riding", false);
    rig.animator->SetTrigger("go");
    rig.animator->speed = 0.5f;
    rig.animator->Rebind();
    EXPECT_EQ(rig.State(), "Idle");
    EXPECT_EQ(rig.animator->GetInteger("state"), 0);
    EXPECT_TRUE(rig.animator->GetBool("riding"));
    EXPECT_FALSE(rig.animator->GetBool("go"));
    EXPECT_EQ(rig.animator->speed, 0.5f) << "the speed is not the graph's";
}

TEST(Animator, SwitchedOffItStandsStillAndSwitchedOnItStartsOver) {
    Rig rig;
    rig.animator->SetTrigger("go");
    rig.world.Step(10);
    rig.animator->SetEnabled(false);
    // With the 10 frames before, these 60 would carry the clip past "Middle" at frame 30 if the
    // animator were still running.
    rig.world.Step(60);
    EXPECT_EQ(rig.State(), "Waving");
    EXPECT_EQ(rig.events->Count("Middle"), 0);
    // No transition asks for 4, so the value cannot move the state by itself; it is there to show
    // that starting over also resets the parameters.
    rig.animator->SetInteger("state", 4);
    rig.object->SetActive(false);
    // Switched on while its object is inactive, so it is the object's return that makes the
    // animator run again.
    rig.animator->SetEnabled(true);
    rig.object->SetActive(true);
    EXPECT_EQ(rig.State(), "Idle");
    EXPECT_EQ(rig.animator->GetInteger("state"), 0);
}

TEST(Animator, AnEventWithoutAReceiverIsLoggedAndItsClipPlaysOn) {
    Rig rig({"Middle"});
    Testing::LogRecorder log;
    rig.animator->SetTrigger("go");
    rig.world.Step(30);
    EXPECT_TRUE(
        log.Contains("Animation event \"Start\" of clip \"Wave\" on \"Puppet\" has no receiver"))
        << log.AllText();
    EXPECT_EQ(rig.FrameOf("Middle"), 30);
}

TEST(Animator, AnEventThatChangesWhatPlaysEndsThePassForTheClipItCameFrom) {
    // Start switches the animator off: Middle, due in the same long frame, waits.
    Rig off;
    // Set before the first step, since "Start" fires in the very pass that takes the trigger.
    off.events->onEvent = [&](const std::string& name) {
        if (name == "Start")
            off.animator->SetEnabled(false);
    };
    off.animator->SetTrigger("go");
    off.world.StepSeconds(0.3);
    // The two steps add up to 0.6 s, past "Middle" at 0.5 s, so its absence shows that the
    // animator stayed off.
    off.world.StepSeconds(0.3);
    EXPECT_EQ(off.events->Names(), std::vector<std::string>{"Start"});

    // Start plays another state: the clip it came from fires nothing more.
    Rig jump;
    jump.events->onEvent = [&](const std::string& name) {
        if (name == "Start")
            jump.animator->Play("Spinning");
    };
    jump.animator->SetTrigger("go");
    jump.world.StepSeconds(0.3);
    EXPECT_EQ(jump.State(), "Spinning");
    EXPECT_EQ(jump.events->Names(), std::vector<std::string>{"Start"});
    // Five frames are 0.083 s and the sixth reaches "Tick" at 0.1 s. Had the rest of the 0.3 s
    // frame been given to the new state, the tick would have fired before this.
    jump.world.Step(5);
    EXPECT_EQ(jump.events->Count("Tick"), 0);
    jump.world.Step();
    EXPECT_EQ(jump.events->Count("Tick"), 1) << "the new state ran from its start in the next pass";
}
