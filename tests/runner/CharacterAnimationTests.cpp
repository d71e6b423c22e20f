// The runner's and the boss's animation gateways, the clip-event receiver of
// their models, and the graphs they play: every state and flag the game
// writes, and every event the game's logic waits for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "runner/AIAnimationController.h"
#include "runner/AnimationHelper.h"
#include "runner/MovementRig.h"
#include "runner/PlayerAnimationController.h"
#include "support/AnimationEventLog.h"
#include "support/LedgerCheck.h"

using Platform::Animator;
using Testing::MovementRig;
using Vellicor::AIAnimationController;
using Vellicor::AIAnimationStates;
using Vellicor::AnimationHelper;
using Vellicor::Currency;
using Vellicor::PlayerAnimationController;
using Vellicor::PlayerAnimationStates;
using Vellicor::PlayerStates;

namespace {

// The singleton is filled in by a MovementRig, so this and Boss may be called only while a rig is
// alive. Neither checks for null.
PlayerAnimationController& Runner() {
    return *PlayerAnimationController::instance;
}
AIAnimationController& Boss() {
    return *AIAnimationController::instance;
}
// Layer 0 is the base layer. The name is copied into a string, so it stays good after the animator
// moves on.
std::string BaseState(const Animator& animator) {
    return std::string(animator.GetCurrentAnimatorStateInfo(0).name);
}
AnimationHelper& RunnerHelper(MovementRig& rig) {
    return *rig.player->GetComponentInChildren<AnimationHelper>();
}

// A recorder beside the real receiver on a model, for the events it names.
Testing::AnimationEventLog& Record(Animator& animator, std::initializer_list<const char*> names) {
    // The recorder goes on the animator's own object, where clip events are delivered. The real
    // AnimationHelper stays beside it and still acts on the same events.
    auto* log = animator.gameObject()->AddComponent<Testing::AnimationEventLog>();
    for (const char* name : names)
        log->Answer(name);
    return *log;
}

// Each change of the runner's and the boss's state, frame by frame.
struct Trace {
    std::vector<PlayerAnimationStates> runner;
    std::vector<AIAnimationStates> boss;
};
// The states at the moment of the call are the baseline, so whatever was written before it does
// not appear. Each frame is sampled once after its step: a state written and replaced within one
// step is missed, and writing the same state again adds nothing.
Trace Watch(MovementRig& rig, int frames) {
    Trace trace;
    PlayerAnimationStates runner = Runner().currentAnimationState;
    AIAnimationStates boss = Boss().currentAnimationState;
    for (int i = 0; i < frames; ++i) {
        rig.world.Step();
        // The assignment inside push_back also moves the baseline on, so a state that lasts
        // several frames is recorded once.
        if (Runner().currentAnimationState != runner)
            trace.runner.push_back(runner = Runner().currentAnimationState);
        if (Boss().currentAnimationState != boss)
            trace.boss.push_back(boss = Boss().currentAnimationState);
    }
    return trace;
}

// The full list is needed to show that a gateway raises its own flag and no other. Triggers are
// read with GetBool like the plain flags.
constexpr const char* kRunnerFlags[] = {
    "isHovering",   "isSuperJump",          "isFlightLanding", "deathTrigger",         "flyTrigger",
    "dramaTrigger", "levelCompleteTrigger", "restTrigger",     "startReactionTrigger", "lookBack"};

}  // namespace

TEST(PlayerAnimation, EachGatewayWritesItsStateAndItsFlag) {
    struct Case {
        const char* call;
        // The act receives the runner's controller; where the gateway takes a flag it is called
        // with true, as a flag that is already down would show nothing.
        std::function<void(PlayerAnimationController&)> act;
        PlayerAnimationStates state;  // Run: left as it was
        const char* flag;
    };
    using S = PlayerAnimationStates;
    const Case cases[] = {
        {"SetAnimationState", [](auto& c) { c.SetAnimationState(S::SlideDown); }, S::SlideDown,
         nullptr},
        {"TriggerPlayerDeath", [](auto& c) { c.TriggerPlayerDeath(); }, S::Death, "deathTrigger"},
        {"TriggerFly", [](auto& c) { c.TriggerFly(); }, S::Flying, "flyTrigger"},
        {"TriggerDrama", [](auto& c) { c.TriggerDrama(); }, S::Drama, "dramaTrigger"},
        {"TriggerCelebration", [](auto& c) { c.TriggerCelebration(); }, S::LevelCompleteCelebration,
         "levelCompleteTrigger"},
        {"TriggerReset", [](auto& c) { c.TriggerReset(); }, S::Unset, "restTrigger"},
        {"TriggerStartReaction", [](auto& c) { c.TriggerStartReaction(); }, S::StartingReaction,
         "startReactionTrigger"},
        {"LookBack", [](auto& c) { c.LookBack(); }, S::Run, "lookBack"},
        {"ActivateHoverAnimations", [](auto& c) { c.ActivateHoverAnimations(true); }, S::Run,
         "isHovering"},
        {"ActivateSuperJumpAnimations", [](auto& c) { c.ActivateSuperJumpAnimations(true); },
         S::Run, "isSuperJump"},
        {"WhetherFlightLanding", [](auto& c) { c.WhetherFlightLanding(true); }, S::Run,
         "isFlightLanding"},
    };
    MovementRig rig;
    PlayerAnimationController& c = Runner();
    for (const Case& row : cases) {
        // One rig serves all rows, so these two calls have to bring every flag down and the state
        // back to Run. Otherwise the previous row's flag would show up in this one.
        c.StopAllPlaybackeAnimation();
        c.SetAnimationState(S::Run);
        row.act(c);
        // The state is kept twice, in the animator's parameter and in the controller's field, and
        // both have to agree. The world is not stepped in between, because a transition would use
        // up the trigger before it could be read.
        EXPECT_EQ(c.animator->GetInteger("state"), static_cast<int>(row.state)) << row.call;
        EXPECT_EQ(c.currentAnimationState, row.state) << row.call;
        // A row without a flag of its own expects all of these to be down.
        for (const char* flag : kRunnerFlags) {
            EXPECT_EQ(c.animator->GetBool(flag),
                      row.flag != nullptr && std::string(flag) == row.flag)
                << row.call << ": " << flag;
        }
    }
    // The hashes are the graph's names ("restTrigger", not "resetTrigger").
    EXPECT_EQ(PlayerAnimationController::resetTriggerHash, Animator::StringToHash("restTrigger"));
}

TEST(PlayerAnimation, TheMovesWriteTheStatesOfTheirSteps) {
    using R = PlayerAnimationStates;
    using B = AIAnimationStates;
    struct Case {
        const char* move;
        std::function<void(MovementRig&)> act;
        // Long enough for the move to finish and the runner to return to its resting state: a jump
        // takes about 44 of its 60 frames.
        int frames;
        std::vector<R> runner;
        std::vector<B> boss;
    };
    const Case cases[] = {
        {"jump",
         [](MovementRig& r) { r.mover->OnSwipeUp(); },
         60,
         {R::JumpElevation, R::JumpStay, R::JumpFalling, R::Run},
         {B::Run}},
        {"slide",
         [](MovementRig& r) { r.mover->OnSwipeDown(); },
         60,
         {R::SlideDown, R::Sliding, R::SlideUp, R::Run},
         {B::Dodge, B::Run}},
        {"lane change",
         [](MovementRig& r) { r.mover->OnSwipeLeft(); },
         30,
         {R::LaneSwitchLeft, R::Run},
         {B::LaneSwitch_Left, B::Run}},
        {"lane change in flight",
         [](MovementRig& r) {
             // The state and the flight flag are set together by hand, in place of a real
             // take-off. In flight the lane change returns to Flying and not to Run, and the boss
             // gets no state at all.
             r.stats->currentPlayerState = PlayerStates::Flying;
             r.stats->isFlightMode = true;
             r.mover->OnSwipeRight();
         },
         30,
         {R::Flying_LaneSwitchRight, R::Flying},
         {}},
        {"throw",
         [](MovementRig& r) {
             // A throw needs a roll to spend, so the amount is set first.
             Testing::SetAmount(Currency::ToiletPaperRolls, 3);
             r.mover->Throw();
         },
         30,
         {R::Run},
         {}},  // Throwing is written at once, before the watch
    };
    for (const Case& c : cases) {
        MovementRig rig;
        rig.BeginRun();
        // BeginRun leaves the boss at Run, and Watch records only changes. Starting him from Unset
        // makes it visible when a move writes Run, as the jump row expects.
        Boss().SetAnimationState(B::Unset);
        c.act(rig);
        // The move is made before the watch begins. States in the expected lists are therefore
        // written during later steps, not inside the swipe call itself.
        const Trace trace = Watch(rig, c.frames);
        EXPECT_EQ(trace.runner, c.runner) << c.move;
        EXPECT_EQ(trace.boss, c.boss) << c.move;
    }
}

TEST(PlayerAnimation, TheCallsThatWriteAtOnce) {
    MovementRig rig;
    rig.BeginRun();
    // BeginRun writes Run for both characters without a step.
    EXPECT_EQ(Runner().currentAnimationState, PlayerAnimationStates::Run);
    EXPECT_EQ(Boss().currentAnimationState, AIAnimationStates::Run);

    Testing::SetAmount(Currency::ToiletPaperRolls, 3);
    rig.mover->Throw();
    EXPECT_EQ(Runner().currentAnimationState, PlayerAnimationStates::Throwing);

    // Setting up the runner sends both characters back to their opening drama, whatever was
    // playing before.
    rig.mover->InitialPlayerSet();
    EXPECT_EQ(Runner().currentAnimationState, PlayerAnimationStates::Drama);
    EXPECT_EQ(Boss().currentAnimationState, AIAnimationStates::EntryDrama);

    // A death, then the boss's catch.
    Runner().TriggerPlayerDeath();
    EXPECT_EQ(Runner().currentAnimationState, PlayerAnimationStates::Death);
    rig.mover->CaughtByBoss();
    // The catch replaces the plain death state with 101. The boss's state and his attack trigger
    // are read before the next step, because that step spends the trigger.
    EXPECT_EQ(static_cast<int>(Runner().currentAnimationState), 101);
    EXPECT_EQ(Boss().animator->GetInteger("state"), 3);
    EXPECT_TRUE(Boss().animator->GetBool(AIAnimationController::attackHash));

    // The beating starts once and goes on: the trigger is spent.
    rig.world.Step();
    EXPECT_EQ(BaseState(*Boss().animator), "Beating");
    EXPECT_FALSE(Boss().animator->GetBool("attack"));
    rig.world.Step(30);
    // One step entered the beating and 30 more followed, so 31 frames of a 60-frame clip have
    // played. A clip that had started again on the way would show less.
    EXPECT_NEAR(Boss().animator->GetCurrentAnimatorStateInfo().normalizedTime, 31.0f / 60.0f,
                1e-4f);
    // The state parameter still holds its value after the trigger is spent, and the beating has to
    // go on all the same.
    EXPECT_EQ(Boss().animator->GetInteger("state"), 3);

    // A reset rebinds the runner's animator and writes both variant flags.
    Runner().ActivateHoverAnimations(true);
    // The hover flag is raised first so that the reset has something to take down.
    rig.mover->ResetPlayer();
    EXPECT_EQ(BaseState(*Runner().animator), "Idle");
    EXPECT_EQ(Runner().animator->GetInteger("state"), -1);
    EXPECT_FALSE(Runner().animator->GetBool("isHovering"));
}

TEST(PlayerAnimation, ResetAnimationSpeedRestoresTheFirstAnimatorsCreationSpeed) {
    MovementRig rig;
    Animator* first = Runner().animator;
    Animator* bossFirst = Boss().animator;
    // The speed is stored in the controller, taken from the animator it started with, and a swap
    // of models does not replace it.
    ASSERT_EQ(Runner().initialAnimationSpeed, 1.0f);
    Runner().SetAnimationSpeed(0.25f);
    EXPECT_EQ(first->speed, 0.25f);

    // The showcase swaps the models: later calls drive the new animators.
    auto* swapped = rig.world.CreateGameObject("New Model")->AddComponent<Animator>();
    // A speed of 0.6 differs from both the stored 1 and the 0.25 in use, so the result shows which
    // one the reset writes.
    swapped->speed = 0.6f;
    Runner().UpdateAniamtor(swapped);
    Runner().ResetAnimationSpeed();
    EXPECT_EQ(swapped->speed, 1.0f);
    // After the swap the old animator is out of reach: it keeps the last speed it was given.
    EXPECT_EQ(first->speed, 0.25f);

    auto* bossSwapped = rig.world.CreateGameObject("New Boss")->AddComponent<Animator>();
    bossSwapped->speed = 0.6f;
    // The boss is stopped before his swap, so the check that his first animator stays at 0 shows
    // that the reset reaches only the new one.
    Boss().SetAnimationSpeed(0.0f);
    Boss().UpdateAnimator(bossSwapped);
    Boss().ResetAnimationSpeed();
    EXPECT_EQ(bossSwapped->speed, 1.0f);
    EXPECT_EQ(bossFirst->speed, 0.0f);
}

TEST(PlayerAnimation, ALaterCopyOfEitherGatewayRemovesItsObject) {
    MovementRig rig;
    PlayerAnimationController* runner = &Runner();
    AIAnimationController* boss = &Boss();
    Platform::GameObject* runnerCopy = rig.world.CreateGameObject("Runner Copy");
    runnerCopy->AddComponent<PlayerAnimationController>();
    Platform::GameObject* bossCopy = rig.world.CreateGameObject("Boss Copy");
    // The model with its animator goes in before the controller, so there is one below it at the
    // moment the component is added.
    bossCopy->CreateChild("Model")->AddComponent<Animator>();
    bossCopy->AddComponent<AIAnimationController>();
    EXPECT_EQ(PlayerAnimationController::instance, runner);
    EXPECT_EQ(AIAnimationController::instance, boss);
    // The copies are marked as destroyed while they are being added, and the objects can still be
    // asked about it here. After the next step the world no longer finds the boss's copy, so the
    // pointers should not be used beyond that.
    EXPECT_TRUE(runnerCopy->isDestroyed());
    EXPECT_TRUE(bossCopy->isDestroyed());
    rig.world.Step();
    EXPECT_EQ(rig.world.Find("Boss Copy"), nullptr);
}

TEST(RunnerGraph, EachStateTheGameWritesHasAMotionOfItsOwn) {
    using S = PlayerAnimationStates;
    struct Case {
        S state;
        bool superJump;
        const char* motion;
    };
    const Case cases[] = {
        {S::Run, false, "Run"},
        {S::JumpElevation, false, "Jump Elevation"},
        {S::JumpElevation, true, "Super Jump Elevation"},
        {S::JumpStay, false, "Jump Stay"},
        {S::JumpFalling, false, "Jump Falling"},
        {S::SlideDown, false, "Slide Down"},
        {S::Sliding, false, "Sliding"},
        {S::LaneSwitchLeft, false, "Lane Switch Left"},
        {S::FrontStumble, false, "Front Stumble"},
        {S::Flying, false, "Flying"},
        {S::FlyToLand, false, "Fly To Land"},
        {S::Throwing, false, "Throwing"},
        {S::Death, false, "Death"},
        {S::DeathByBoss, false, "Death By Boss"},
        {S::Drama, false, "Drama"},
        {S::LevelCompleteCelebration, false, "Level Complete Celebration"},
        {S::Unset, false, "Idle"},
    };
    MovementRig rig;
    for (const Case& c : cases) {
        // The super jump flag is written before the state, as it decides which of two motions
        // JumpElevation leads to. Each row writes it again, so it does not carry over.
        Runner().ActivateSuperJumpAnimations(c.superJump);
        // Going back to Run and stepping once makes each row begin from the same motion, so the
        // name read below comes from this row's state.
        Runner().SetAnimationState(S::Run);
        rig.world.Step();
        Runner().SetAnimationState(c.state);
        rig.world.Step();
        // A single step after the write has to be enough to reach the motion.
        EXPECT_EQ(BaseState(*Runner().animator), c.motion) << static_cast<int>(c.state);
    }
    // The glance at a stumble plays over whatever the runner does, then ends.
    Runner().LookBack();
    rig.world.Step();
    // The glance plays on layer 2, apart from the base layer that the states drive. With its
    // trigger spent it falls back to "Ahead" by itself within the 40 frames.
    EXPECT_EQ(Runner().animator->GetCurrentAnimatorStateInfo(2).name, "Look Back");
    rig.world.Step(40);
    EXPECT_EQ(Runner().animator->GetCurrentAnimatorStateInfo(2).name, "Ahead");
}

TEST(RunnerGraph, TheThrowReleasesTheRollInItsFirstFrameWhateverFollows) {
    struct Case {
        const char* what;
        float speed;
        bool laneChangeNext;
    };
    // The roll must leave at once in every row. At half speed a release placed later in the clip
    // would come late, and a lane change right after the throw would cut it off.
    for (const Case c :
         {Case{"full speed", 1.0f, false}, Case{"the tutorial's half speed", 0.5f, false},
          Case{"a lane change at once", 1.0f, true}}) {
        MovementRig rig;
        rig.BeginRun();
        Testing::SetAmount(Currency::ToiletPaperRolls, 3);
        // The speed is set before the throw, so the clip runs at it from its first frame.
        Runner().SetAnimationSpeed(c.speed);
        Testing::AnimationEventLog& log = Record(*Runner().animator, {"ThrowBall"});
        rig.mover->Throw();
        if (c.laneChangeNext)
            rig.mover->OnSwipeLeft();
        rig.world.Step(30);
        EXPECT_EQ(log.Count("ThrowBall"), 1) << c.what;
        // After 30 steps the frame count is 30 higher than at the throw. The first of those steps
        // is therefore the current count less 29.
        EXPECT_EQ(log.entries.at(0).frame, rig.world.frameCount() - 29) << c.what;
    }
}

TEST(RunnerGraph, TheOpeningDramaStartsTheBossAndTheFirstIntroAloneTogglesTheStartButton) {
    MovementRig rig;
    // The recorder lists the events in the order they arrive, so the comparison below checks the
    // sequence as well as the names.
    Testing::AnimationEventLog& log = Record(
        *Runner().animator,
        {"DisableStartButton", "EnablePaperTowel", "OtherInitialAnimation", "EnableStartButton"});
    // The event frames are counted from here, since the rig may already have stepped the world.
    const std::int64_t start = rig.world.frameCount();
    Runner().TriggerDrama();
    rig.world.Step(250);
    ASSERT_EQ(log.Names(),
              (std::vector<std::string>{"DisableStartButton", "EnablePaperTowel",
                                        "OtherInitialAnimation", "EnableStartButton"}));
    EXPECT_EQ(log.entries[2].frame - start, 60) << "the boss's cue a second in";
    // This and the boss's two checks show what the real receiver did with the events, beyond the
    // fact that they were fired.
    EXPECT_TRUE(rig.stats->paperTowel->activeSelf());
    EXPECT_EQ(Boss().currentAnimationState, AIAnimationStates::EntryDrama);
    EXPECT_GT(rig.boss->transform()->position().z, rig.boss->beginningStartAIPosition.z)
        << "the boss walks in";
    // The helper drops this flag in the first intro, and it is what keeps later intros from
    // touching the start button.
    EXPECT_FALSE(RunnerHelper(rig).isFirstTime);

    // A second intro plays the same events; the start button is left alone.
    Runner().TriggerDrama();
    rig.world.Step(250);
    // The count covers both intros, so 2 means one event in each. The clip does not know about the
    // first time; the helper decides.
    EXPECT_EQ(log.Count("EnableStartButton"), 2);
    EXPECT_FALSE(RunnerHelper(rig).isFirstTime);
}

TEST(RunnerGraph, TheHoverboardPairPlaysToItsEndOnMountingAndOnGettingOff) {
    MovementRig rig;
    rig.BeginRun();
    Vellicor::PlayerStatsManager& s = *rig.stats;
    // The fields are set by hand to what a ride would have set, so only the effect of the clip's
    // events is left to test.
    s.isHovering = true;  // as the double tap's ride starts
    s.hoverBoardModel->SetActive(true);
    s.canActivateHoverBoard = false;
    Runner().ActivateHoverAnimations(true);
    rig.world.Step();
    EXPECT_TRUE(s.hoverBoardDuplicate->activeSelf()) << "the board in hand";
    EXPECT_FALSE(s.hoverBoardModel->activeSelf());
    // A lane change in the middle of mounting must not stop the clip, or the board would stay in
    // hand and its ride model hidden.
    Runner().SetAnimationState(PlayerAnimationStates::LaneSwitchLeft);  // cuts the base layer only
    rig.world.Step(25);
    EXPECT_FALSE(s.hoverBoardDuplicate->activeSelf());
    EXPECT_TRUE(s.hoverBoardModel->activeSelf());
    // The getting-on clip has ended here, but isHovering is still true, so its last event leaves
    // the double tap shut.
    EXPECT_FALSE(s.canActivateHoverBoard) << "the ride keeps the double tap shut";

    // The ride ends: a new one waits until the runner is off the board.
    s.isHovering = false;
    s.hoverBoardModel->SetActive(false);
    // The double tap is opened before the clip starts. The clip's first frame shuts it again, and
    // its end opens it because the runner is no longer hovering.
    s.canActivateHoverBoard = true;
    Runner().ActivateHoverAnimations(false);
    rig.world.Step();
    EXPECT_FALSE(s.canActivateHoverBoard);
    // Another 25 frames carry the clip to its end, as they did for mounting.
    rig.world.Step(25);
    EXPECT_TRUE(s.canActivateHoverBoard);
    EXPECT_FALSE(s.hoverBoardDuplicate->activeSelf());
}

TEST(BossGraph, TheBeatingBumpsOnEveryBlow) {
    MovementRig rig;
    Testing::AnimationEventLog& log = Record(*Boss().animator, {"EnableAssBeatingByBoss"});
    Boss().TriggerAttack();
    // The beating clip lasts 60 frames, so 120 steps cover two rounds with two blows each, four
    // events from a single trigger.
    rig.world.Step(120);
    EXPECT_EQ(log.Count("EnableAssBeatingByBoss"), 4) << "two blows a second";
    // The vibration flag on the boss is raised by the real receiver, not by the recorder.
    EXPECT_TRUE(rig.boss->isAssBeatingVibrationActive);
}
