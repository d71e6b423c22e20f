// Trigger contacts after each fixed step: when pairs count, when enter and exit
// fire and to whom, switching sides off, handlers that change the world, and
// the floating-origin shift.
#include <gtest/gtest.h>

#include <memory>

#include "PhysicsKit.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"

using namespace Platform;
using PhysicsKit::AddBox;
using PhysicsKit::ContactLog;
using PhysicsKit::FixedStep;
using PhysicsKit::Place;
using Testing::Journal;

namespace {

struct Mover : Component {
    Vector3 perStep;
    void FixedUpdate() override { transform()->Translate(perStep, Space::World); }
};

// The runner as the game builds it: a trigger capsule and a Rigidbody marker.
GameObject* MakeRunner(World& world, Journal* journal, Vector3 at) {
    GameObject* runner = Place(world, "Runner", at);
    runner->SetTag("Player");
    auto* capsule = runner->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2.0f);
    capsule->SetCenter(Vector3(0, 1, 0));
    capsule->isTrigger = true;
    runner->AddComponent<Rigidbody>();
    runner->AddComponent<ContactLog>(journal);
    return runner;
}

// A unit box standing on the ground (y 0..1).
GameObject* MakeBlock(World& world, Journal* journal, const std::string& name, float z,
                      bool trigger = false) {
    GameObject* block = Place(world, name, {0, 0.5f, z});
    AddBox(block, {1, 1, 1}, trigger);
    block->AddComponent<ContactLog>(journal);
    return block;
}

class Triggers : public ::testing::Test {
  protected:
    Journal journal;  // outlives the world, whose unloading still reports exits
    World world;

    // The journal lines added by one more fixed step.
    Journal StepAndTake() {
        const std::size_t before = journal.size();
        FixedStep(world);
        return Journal(journal.begin() + static_cast<std::ptrdiff_t>(before), journal.end());
    }
};

}  // namespace

TEST_F(Triggers, EnterInTheFirstOverlappingStepExitInTheFirstStepAfter) {
    GameObject* runner = MakeRunner(world, &journal, {0, 0, 0});
    runner->AddComponent<Mover>()->perStep = Vector3(0, 0, 0.5f);
    MakeBlock(world, &journal, "Obstacle", 3.0f);  // z 2.5..3.5

    Journal timeline;
    for (int step = 1; step <= 12; ++step) {
        for (const std::string& line : StepAndTake()) {
            timeline.push_back(std::to_string(step) + " " + line);
        }
    }
    // The capsule (radius 0.5) first touches the box at z 2 and last at z 4.
    EXPECT_EQ(timeline, (Journal{"4 Runner.Enter(Obstacle)", "4 Obstacle.Enter(Runner)",
                                 "9 Runner.Exit(Obstacle)", "9 Obstacle.Exit(Runner)"}));
}

TEST_F(Triggers, PairsNeedATriggerAndABody) {
    struct Side {
        bool trigger;
        bool body;
    };
    struct Case {
        Side a, b;
        bool events;
    };
    const Case cases[] = {
        {{true, true}, {false, false}, true},    // the runner and a solid obstacle
        {{false, true}, {true, false}, true},    // a moving solid into a trigger volume
        {{true, true}, {true, false}, true},     // the runner and a coin
        {{true, true}, {true, true}, true},      // the runner and the boss
        {{false, true}, {false, false}, false},  // no trigger
        {{false, true}, {false, true}, false},  {{true, false}, {true, false}, false},  // no body
        {{true, false}, {false, false}, false},
    };
    for (const Case& c : cases) {
        Journal lines;
        World caseWorld;
        GameObject* a = MakeBlock(caseWorld, &lines, "A", 0.0f, c.a.trigger);
        GameObject* b = MakeBlock(caseWorld, &lines, "B", 0.5f, c.b.trigger);
        if (c.a.body)
            a->AddComponent<Rigidbody>();
        if (c.b.body)
            b->AddComponent<Rigidbody>();
        FixedStep(caseWorld);
        FixedStep(caseWorld);  // a standing overlap raises nothing more
        b->transform()->SetPosition(Vector3(0, 0.5f, 5));
        FixedStep(caseWorld);
        const Journal expected =
            c.events ? Journal{"A.Enter(B)", "B.Enter(A)", "A.Exit(B)", "B.Exit(A)"} : Journal{};
        EXPECT_EQ(lines, expected) << "A trigger " << c.a.trigger << " body " << c.a.body
                                   << ", B trigger " << c.b.trigger << " body " << c.b.body;
    }
}

TEST_F(Triggers, CollidersOfOneObjectDoNotTouchEachOther) {
    GameObject* runner = MakeRunner(world, &journal, {0, 0, 0});
    AddBox(runner, {1, 1, 1}, true);
    EXPECT_TRUE(StepAndTake().empty());
    EXPECT_EQ(Physics::SceneOf(world).contactCount(), 0u);
}

TEST_F(Triggers, SwitchingASideOffSendsExitToTheOtherSideOnly) {
    enum class Off {
        Deactivate,
        DisableCollider,
        DestroyBetweenFrames,
        DestroyInUpdate,
        DestroyImmediate,
        DisableRigidbody
    };
    struct Case {
        const char* name;
        Off off;
        bool onRunner;         // else on the obstacle
        Journal whenSwitched;  // lines at the switch itself
        Journal nextStep;
    };
    const Case cases[] = {
        {"deactivate obstacle", Off::Deactivate, false, {"Runner.Exit(Obstacle)"}, {}},
        {"deactivate runner", Off::Deactivate, true, {"Obstacle.Exit(Runner)"}, {}},
        {"disable obstacle collider", Off::DisableCollider, false, {"Runner.Exit(Obstacle)"}, {}},
        {"disable runner collider", Off::DisableCollider, true, {"Obstacle.Exit(Runner)"}, {}},
        {"destroy obstacle", Off::DestroyBetweenFrames, false, {}, {"Runner.Exit(Obstacle)"}},
        {"destroy runner", Off::DestroyBetweenFrames, true, {}, {"Obstacle.Exit(Runner)"}},
        {"destroy obstacle in Update", Off::DestroyInUpdate, false, {"Runner.Exit(Obstacle)"}, {}},
        {"destroy obstacle at once", Off::DestroyImmediate, false, {"Runner.Exit(Obstacle)"}, {}},
        {"disable the rigidbody",
         Off::DisableRigidbody,
         true,
         {},
         {"Runner.Exit(Obstacle)", "Obstacle.Exit(Runner)"}},
    };
    for (const Case& c : cases) {
        Journal lines;
        World caseWorld;
        GameObject* runner = MakeRunner(caseWorld, &lines, {0, 0, 0});
        GameObject* obstacle = MakeBlock(caseWorld, &lines, "Obstacle", 0.5f);
        GameObject* target = c.onRunner ? runner : obstacle;
        FixedStep(caseWorld);
        ASSERT_EQ(lines.size(), 2u) << c.name;
        lines.clear();

        switch (c.off) {
            case Off::Deactivate:
                target->SetActive(false);
                break;
            case Off::DisableCollider:
                target->GetComponent<Collider>()->SetEnabled(false);
                break;
            case Off::DestroyBetweenFrames:
                caseWorld.Destroy(target);
                break;
            case Off::DestroyInUpdate: {
                // After the frame's fixed steps: the exit comes with OnDisable.
                auto* probe = caseWorld.CreateGameObject("Probe")->AddComponent<Testing::Probe>();
                probe->onUpdate = [&caseWorld, &target] {
                    caseWorld.Destroy(target);
                    target = nullptr;
                };
                caseWorld.StepTicks(Time::kFixedStepTicks / 2);
                break;
            }
            case Off::DestroyImmediate:
                caseWorld.DestroyImmediate(target);
                break;
            case Off::DisableRigidbody:
                target->GetComponent<Rigidbody>()->SetEnabled(false);
                break;
        }
        EXPECT_EQ(lines, c.whenSwitched) << c.name;
        lines.clear();
        FixedStep(caseWorld);
        FixedStep(caseWorld);
        EXPECT_EQ(lines, c.nextStep) << c.name;
        EXPECT_EQ(Physics::SceneOf(caseWorld).contactCount(), 0u) << c.name;
    }
}

TEST_F(Triggers, ASideSwitchedBackOnEntersAgain) {
    MakeRunner(world, &journal, {0, 0, 0});
    GameObject* coin = MakeBlock(world, &journal, "Coin", 0.5f, true);
    FixedStep(world);
    coin->SetActive(false);
    coin->SetActive(true);
    journal.clear();
    EXPECT_EQ(StepAndTake(), (Journal{"Runner.Enter(Coin)", "Coin.Enter(Runner)"}));
}

TEST_F(Triggers, AChildsColliderBelongsToTheBodyAboveItAndReportsToItselfOnly) {
    // The runner's magnet: a child trigger box, wider than the runner's capsule.
    GameObject* runner = MakeRunner(world, &journal, {0, 0, 0});
    GameObject* magnet = Place(world, "Magnet", {0, 1, 0}, runner->transform());
    AddBox(magnet, {6, 2, 6}, true);
    magnet->AddComponent<ContactLog>(&journal);
    GameObject* coin = MakeBlock(world, &journal, "Coin", 2.5f, true);  // beyond the capsule

    // It finds the coin the runner's body finds, never the runner itself, and
    // the runner hears nothing of it.
    EXPECT_EQ(StepAndTake(), (Journal{"Magnet.Enter(Coin)", "Coin.Enter(Magnet)"}));
    coin->transform()->SetPosition(Vector3(0, 0.5f, 0.5f));  // into the capsule too
    EXPECT_EQ(StepAndTake(), (Journal{"Runner.Enter(Coin)", "Coin.Enter(Runner)"}));
    coin->transform()->SetPosition(Vector3(0, 0.5f, 2.5f));
    EXPECT_EQ(StepAndTake(), (Journal{"Runner.Exit(Coin)", "Coin.Exit(Runner)"}));

    // Without the runner's body the magnet belongs to no body and touches no coin.
    runner->GetComponent<Rigidbody>()->SetEnabled(false);
    EXPECT_EQ(StepAndTake(), (Journal{"Magnet.Exit(Coin)", "Coin.Exit(Magnet)"}));
    runner->GetComponent<Rigidbody>()->SetEnabled(true);
    EXPECT_EQ(StepAndTake(), (Journal{"Magnet.Enter(Coin)", "Coin.Enter(Magnet)"}));

    // A child with a body of its own is another body: it meets the runner.
    magnet->AddComponent<Rigidbody>();
    EXPECT_EQ(StepAndTake(), (Journal{"Runner.Enter(Magnet)", "Magnet.Enter(Runner)"}));
}

TEST_F(Triggers, AChildSwitchedOnUnderABodyFindsItsBody) {
    GameObject* runner = MakeRunner(world, &journal, {0, 0, 0});
    GameObject* magnet = Place(world, "Magnet", {0, 1, 0}, runner->transform());
    magnet->SetActive(false);
    AddBox(magnet, {6, 2, 6}, true);
    magnet->AddComponent<ContactLog>(&journal);
    MakeBlock(world, &journal, "Coin", 2.5f, true);
    EXPECT_TRUE(StepAndTake().empty());
    magnet->SetActive(true);  // registered after the coin now, so heard after it
    EXPECT_EQ(StepAndTake(), (Journal{"Coin.Enter(Magnet)", "Magnet.Enter(Coin)"}));
}

TEST_F(Triggers, TheFloatingOriginShiftRaisesNothing) {
    GameObject* origin = Place(world, "Spawn Origin", {0, 0, 0});
    GameObject* level = Place(world, "Level 1", {0, 0, 100}, origin->transform());
    MakeBlock(world, &journal, "Obstacle", 0.0f)->transform()->SetParent(level->transform(), false);
    GameObject* coin = MakeBlock(world, &journal, "Coin", 101.0f, true);
    coin->transform()->SetParent(level->transform(), true);
    GameObject* runner = MakeRunner(world, &journal, {0, 0, 100.5f});
    FixedStep(world);
    ASSERT_EQ(journal.size(), 4u);
    journal.clear();

    // Shifted inside a fixed step, level container first, the runner last.
    auto* shifter = world.CreateGameObject("Shifter")->AddComponent<Testing::Probe>();
    shifter->onFixedUpdate = [&] {
        if (world.fixedStepCount() != 2)
            return;
        level->transform()->Translate(Vector3(0, 0, -100), Space::World);
        runner->transform()->Translate(Vector3(0, 0, -100), Space::World);
    };
    FixedStep(world);
    FixedStep(world);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Physics::SceneOf(world).contactCount(), 2u);
    EXPECT_NEAR(runner->transform()->position().z, 0.5f, 1e-5f);

    runner->transform()->SetPosition(Vector3(0, 0, 50));
    FixedStep(world);
    EXPECT_EQ(journal.size(), 4u);
}

// The game moves everything back and says so; in the same fixed step one
// object moves on its own before the shift and one after the notice.
TEST_F(Triggers, AWorldShiftCarriesEveryShapeAndMissesNoOtherMoveOfItsStep) {
    GameObject* origin = Place(world, "Spawn Origin", {0, 0, 0});
    GameObject* level = Place(world, "Level 1", {0, 0, 100}, origin->transform());
    for (int i = 0; i < 50; ++i)
        AddBox(Place(world, "Wall", {3, 0.5f, 100.0f + static_cast<float>(i)}, level->transform()),
               {1, 1, 1});
    MakeBlock(world, &journal, "Coin", 101.0f, true)->transform()->SetParent(level->transform());
    GameObject* runner = MakeRunner(world, &journal, {0, 0, 100.5f});
    GameObject* early = MakeBlock(world, &journal, "Early", 130.0f, true);
    GameObject* late = MakeBlock(world, &journal, "Late", 140.0f, true);
    FixedStep(world);
    ASSERT_EQ(journal.size(), 2u);
    journal.clear();

    auto* game = world.CreateGameObject("Game")->AddComponent<Testing::Probe>();
    game->onFixedUpdate = [&] {
        if (world.fixedStepCount() != 2)
            return;
        early->transform()->SetPosition(Vector3(0, 0.5f, 100.5f));
        const Vector3 shift(0, 0, -100);
        for (GameObject* o : {level, runner, early, late})
            o->transform()->Translate(shift, Space::World);
        world.NotifyWorldShifted(shift);
        late->transform()->SetPosition(Vector3(0, 0.5f, 0.5f));  // pulled in by a magnet
    };
    FixedStep(world);
    EXPECT_EQ(journal, (Journal{"Runner.Enter(Early)", "Early.Enter(Runner)", "Runner.Enter(Late)",
                                "Late.Enter(Runner)"}))
        << "the standing pair raises nothing";
    EXPECT_EQ(Physics::SceneOf(world).contactCount(), 3u);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(3, 0.5f, -10), Vector3::forward, &hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_EQ(Physics::OverlapBox(Vector3(3, 0.5f, 24.5f), Vector3(0.4f, 0.4f, 25)).size(), 50u);
    EXPECT_EQ(Physics::OverlapBox(Vector3(3, 0.5f, 124.5f), Vector3(0.4f, 0.4f, 25)).size(), 0u);

    // Moves after the shift are read as ever.
    runner->transform()->SetPosition(Vector3(0, 0, 50));
    FixedStep(world);
    EXPECT_EQ(journal.size(), 10u);
}

// Over hundreds of shifts, a shape that no query looked at in between is still
// where the world has it when one does.
TEST_F(Triggers, ShapesStayWithTheWorldOverAnHourOfShifts) {
    GameObject* level = Place(world, "Level 1", {0, 0, 0});
    AddBox(Place(world, "Wall", {0, 0.5f, 30}, level->transform()), {1, 1, 1});
    AddBox(Place(world, "Far Wall", {0, 0.5f, 90}, level->transform()), {1, 1, 1});
    const Vector3 shift(0, 0, -100);
    RaycastHit hit;
    for (int i = 1; i <= 600; ++i) {
        level->transform()->Translate(shift, Space::World);
        world.NotifyWorldShifted(shift);
        if (i % 97 == 0) {
            const Vector3 from(0, 0.5f, -100.0f * static_cast<float>(i));
            ASSERT_TRUE(Physics::Raycast(from, Vector3::forward, 40.0f, ~0, &hit)) << i;
            EXPECT_NEAR(hit.distance, 29.5f, 1e-3f) << i;
        }
    }
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0.5f, 60.0f - 60000.0f), Vector3::forward, &hit));
    EXPECT_NEAR(hit.distance, 29.5f, 1e-3f);
    EXPECT_EQ(hit.collider->name(), "Far Wall");
}

TEST_F(Triggers, AStepsEventsComeExitsFirstThenByRegistration) {
    GameObject* runner = MakeRunner(world, &journal, {0, 0, 0});
    MakeBlock(world, &journal, "A", 0.0f, true);
    MakeBlock(world, &journal, "C", 20.5f, true);  // joins before B, stands beyond it
    MakeBlock(world, &journal, "B", 19.5f, true);
    FixedStep(world);
    journal.clear();
    runner->transform()->SetPosition(Vector3(0, 0, 20));
    EXPECT_EQ(StepAndTake(), (Journal{"Runner.Exit(A)", "A.Exit(Runner)", "Runner.Enter(C)",
                                      "C.Enter(Runner)", "Runner.Enter(B)", "B.Enter(Runner)"}));
}

TEST_F(Triggers, HandlersThatSwitchOffOrDestroyASide) {
    enum class Act { SwitchOff, Destroy };
    struct Case {
        const char* name;
        bool runnerFirst;  // joined the scene first
        bool coinActs;     // else the runner acts on the coin
        Act act;
        Journal step1, step2;
    };
    const Case cases[] = {
        // A coin picked up: it switches itself off on contact.
        {"coin off, runner first",
         true,
         true,
         Act::SwitchOff,
         {"Runner.Enter(Coin)", "Coin.Enter(Runner)", "Runner.Exit(Coin)"},
         {}},
        {"coin off, coin first", false, true, Act::SwitchOff, {"Coin.Enter(Runner)"}, {}},
        // A power-up: the runner's rule switches it off, before it hears a thing.
        {"runner switches coin off",
         true,
         false,
         Act::SwitchOff,
         {"Runner.Enter(Coin)", "Runner.Exit(Coin)"},
         {}},
        {"runner switches coin off, coin first",
         false,
         false,
         Act::SwitchOff,
         {"Coin.Enter(Runner)", "Runner.Enter(Coin)", "Runner.Exit(Coin)"},
         {}},
        // A destroyed side hears nothing more; the other's exit comes when it
        // goes at the end of the frame.
        {"coin destroys itself",
         true,
         true,
         Act::Destroy,
         {"Runner.Enter(Coin)", "Coin.Enter(Runner)", "Runner.Exit(Coin)"},
         {}},
        {"runner destroys coin",
         true,
         false,
         Act::Destroy,
         {"Runner.Enter(Coin)", "Runner.Exit(Coin)"},
         {}},
        {"coin destroys itself, coin first", false, true, Act::Destroy, {"Coin.Enter(Runner)"}, {}},
    };
    for (const Case& c : cases) {
        Journal lines;
        World caseWorld;
        GameObject* runner = nullptr;
        GameObject* coin = nullptr;
        if (c.runnerFirst)
            runner = MakeRunner(caseWorld, &lines, {0, 0, 0});
        coin = MakeBlock(caseWorld, &lines, "Coin", 0.5f, true);
        if (!c.runnerFirst)
            runner = MakeRunner(caseWorld, &lines, {0, 0, 0});
        GameObject* actor = c.coinActs ? coin : runner;
        actor->GetComponent<ContactLog>()->onEnter = [&, target = coin](Collider&) {
            if (c.act == Act::SwitchOff) {
                target->SetActive(false);
            } else {
                caseWorld.Destroy(target);
            }
        };
        FixedStep(caseWorld);
        EXPECT_EQ(lines, c.step1) << c.name;
        lines.clear();
        FixedStep(caseWorld);
        FixedStep(caseWorld);
        EXPECT_EQ(lines, c.step2) << c.name;
    }
}

TEST_F(Triggers, HandlersMayMakeAndQueryCollidersWhileEventsGoOut) {
    MakeRunner(world, &journal, {0, 0, 0});
    GameObject* a = MakeBlock(world, &journal, "A", 0.0f, true);
    bool hit = false;
    a->GetComponent<ContactLog>()->onEnter = [&](Collider&) {
        // A fresh trigger on the runner, and a ray that reaches it but not A.
        MakeBlock(world, &journal, "Spawned", -0.7f, true);
        hit = Physics::Raycast(Vector3(0, 0.5f, -5), Vector3::forward, 3.9f);
    };
    EXPECT_EQ(StepAndTake(), (Journal{"Runner.Enter(A)", "A.Enter(Runner)"}));
    EXPECT_TRUE(hit);
    EXPECT_EQ(StepAndTake(), (Journal{"Runner.Enter(Spawned)", "Spawned.Enter(Runner)"}));
}

// Switched on inside a fixed step, a coin hears the runner's contact from that
// step's contact pass, before the start pass after the fixed steps runs its Start.
TEST_F(Triggers, AnObjectSwitchedOnInAFixedStepHearsContactsBeforeItsStart) {
    MakeRunner(world, &journal, {0, 0, 10});
    GameObject* coin = Place(world, "Coin", {0, 1, 10.5f});
    coin->SetActive(false);
    AddBox(coin, {1, 1, 1}, true);
    coin->AddComponent<ContactLog>(&journal);
    auto* hooks = coin->AddComponent<Testing::Probe>(&journal, "Coin");
    auto* spawner = world.CreateGameObject("Spawner")->AddComponent<Testing::Probe>();
    spawner->onFixedUpdate = [&] { coin->SetActive(true); };
    FixedStep(world);
    EXPECT_EQ(journal,
              (Journal{"Coin.Awake", "Coin.OnEnable", "Runner.Enter(Coin)", "Coin.Enter(Runner)",
                       "Coin.Start", "Coin.Update", "Coin.LateUpdate"}));
    EXPECT_EQ(hooks->fixedUpdates, 0);
}

TEST_F(Triggers, SwitchedOffComponentsStillHearContacts) {
    // As in the original engine: a handler may switch its own component on.
    MakeRunner(world, &journal, {0, 0, 0});
    GameObject* gate = MakeBlock(world, &journal, "Gate", 0.5f, true);
    gate->GetComponent<ContactLog>()->SetEnabled(false);
    EXPECT_EQ(StepAndTake(), (Journal{"Runner.Enter(Gate)", "Gate.Enter(Runner)"}));
}

TEST_F(Triggers, TwoFixedStepsInOneFrameEachLookForContacts) {
    GameObject* runner = MakeRunner(world, &journal, {0, 0, -10});
    runner->AddComponent<Mover>()->perStep = Vector3(0, 0, 5);
    MakeBlock(world, &journal, "Obstacle", -5.0f);
    world.StepTicks(2 * Time::kFixedStepTicks);  // z -5 (enter), then 0 (exit)
    EXPECT_EQ(journal, (Journal{"Runner.Enter(Obstacle)", "Obstacle.Enter(Runner)",
                                "Runner.Exit(Obstacle)", "Obstacle.Exit(Runner)"}));
}
