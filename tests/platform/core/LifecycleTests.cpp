// The lifecycle of components: Awake, OnEnable, Start, OnDisable, OnDestroy.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/core/World.h"
#include "support/Probe.h"

using Platform::GameObject;
using Platform::Template;
using Platform::World;
using Testing::Journal;
using Testing::Probe;

namespace {

Probe* AddProbe(GameObject* o, Journal& j, std::string label) {
    return o->AddComponent<Probe>(&j, std::move(label));
}

}  // namespace

TEST(Lifecycle, ObjectsSwitchedOnTogetherAwakeAndEnableBeforeAnyStart) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* parent = world.CreateGameObject("parent");
    parent->SetActive(false);
    GameObject* child = parent->CreateChild("child");
    AddProbe(parent, j, "a");
    AddProbe(parent, j, "b");
    AddProbe(child, j, "c");
    EXPECT_TRUE(j.empty()) << "nothing runs while the parent is inactive";

    parent->SetActive(true);
    EXPECT_EQ(j,
              (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}))
        << "inside the call, components in order, then children";

    world.Step();
    EXPECT_EQ(Testing::Only(j, "Start"), (Journal{"a.Start", "b.Start", "c.Start"}));
}

TEST(Lifecycle, AwakeAndOnEnableRunInsideAddComponentOnAnActiveObject) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* o = world.CreateGameObject("o");
    AddProbe(o, j, "p");
    EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable"}));
}

TEST(Lifecycle, TemplateStoredInactiveRunsNothingUntilSwitchedOn) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    Template recipe{"Piece", false, [&j](GameObject& root) {
                        AddProbe(&root, j, "root");
                        AddProbe(root.CreateChild("inner"), j, "inner");
                    }};
    GameObject* piece = world.Instantiate(recipe);
    GameObject* placed =
        world.Instantiate(recipe, Platform::Vector3(0, 0, 5), Platform::Quaternion::identity);
    world.Step(3);
    EXPECT_FALSE(piece->activeSelf());
    EXPECT_FALSE(placed->activeSelf());
    EXPECT_TRUE(j.empty());

    piece->SetActive(true);
    EXPECT_EQ(j, (Journal{"root.Awake", "root.OnEnable", "inner.Awake", "inner.OnEnable"}));
}

TEST(Lifecycle, ActiveTemplateAwakensInsideInstantiateAfterItsBuilderHasRun) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    int valueSeenInAwake = 0;
    struct Holder : Probe {
        int value = 0;
    };
    Template recipe{"Thing", true, [&](GameObject& root) {
                        auto* h = root.AddComponent<Holder>();
                        h->journal = &j;
                        h->label = "h";
                        h->onAwake = [h, &valueSeenInAwake] { valueSeenInAwake = h->value; };
                        h->value = 7;  // a scene value set after the component was added
                    }};
    world.Instantiate(recipe);
    EXPECT_EQ(j, (Journal{"h.Awake", "h.OnEnable"}));
    EXPECT_EQ(valueSeenInAwake, 7);
}

TEST(Lifecycle, SwitchingAParentOffAndOnReachesActiveDescendantsOnly) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* parent = world.CreateGameObject("parent");
    GameObject* on = parent->CreateChild("on");
    GameObject* off = parent->CreateChild("off");
    AddProbe(parent, j, "p1");
    AddProbe(parent, j, "p2");
    AddProbe(on, j, "on");
    off->SetActive(false);
    AddProbe(off, j, "off");
    j.clear();

    parent->SetActive(false);
    EXPECT_EQ(j, (Journal{"p1.OnDisable", "p2.OnDisable", "on.OnDisable"}))
        << "components in order, then children";
    EXPECT_FALSE(on->activeInHierarchy());
    EXPECT_TRUE(on->activeSelf());

    j.clear();
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"p1.OnEnable", "p2.OnEnable", "on.OnEnable"}));
    EXPECT_FALSE(off->activeInHierarchy());
}

TEST(Lifecycle, ReparentingUnderAnInactiveParentSwitchesOff) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* shelf = world.CreateGameObject("shelf");
    shelf->SetActive(false);
    GameObject* item = world.CreateGameObject("item");
    AddProbe(item, j, "item");
    j.clear();
    item->transform()->SetParent(shelf->transform());
    EXPECT_EQ(j, (Journal{"item.OnDisable"}));
    item->transform()->SetParent(nullptr);
    EXPECT_EQ(j, (Journal{"item.OnDisable", "item.OnEnable"}));
}

TEST(Lifecycle, ObjectSwitchedOffInsideOnEnableEndsUpOff) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* o = world.CreateGameObject("o");
    o->SetActive(false);
    Probe* first = AddProbe(o, j, "first");
    AddProbe(o, j, "second");
    AddProbe(o->CreateChild("child"), j, "child");
    first->onEnable = [o] { o->SetActive(false); };

    o->SetActive(true);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_EQ(j, (Journal{"first.Awake", "first.OnEnable", "first.OnDisable"}));
    world.Step();
    EXPECT_EQ(Testing::Only(j, "Start"), Journal{});
}

TEST(Lifecycle, ComponentEnabledByASiblingsAwakeAwakesBeforeItsOnEnable) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* o = world.CreateGameObject("o");
    o->SetActive(false);
    Probe* first = AddProbe(o, j, "first");
    Probe* second = AddProbe(o, j, "second");
    second->SetEnabled(false);
    first->onAwake = [second] { second->SetEnabled(true); };
    o->SetActive(true);
    EXPECT_EQ(j, (Journal{"first.Awake", "second.Awake", "second.OnEnable", "first.OnEnable"}));
}

// A child that leaves its parent from inside a hook must not make the parent's
// switch skip the next child.
TEST(Lifecycle, ChildLeavingInsideAHookDoesNotHideItsSibling) {
    for (const bool switchingOn : {true, false}) {
        SCOPED_TRACE(switchingOn ? "switching on" : "switching off");
        Journal j;  // outlives the world, whose teardown still reports
        World world;
        GameObject* parent = world.CreateGameObject("parent");
        GameObject* leaver = parent->CreateChild("leaver");
        GameObject* sibling = parent->CreateChild("sibling");
        if (switchingOn)
            parent->SetActive(false);
        Probe* l = leaver->AddComponent<Probe>();
        Probe* s = AddProbe(sibling, j, "sibling");
        (switchingOn ? l->onEnable : l->onDisable) = [leaver] {
            leaver->transform()->SetParent(nullptr);
        };
        world.Step();
        j.clear();
        parent->SetActive(switchingOn);
        EXPECT_EQ(j, switchingOn ? (Journal{"sibling.Awake", "sibling.OnEnable"})
                                 : (Journal{"sibling.OnDisable"}));
        const int updates = s->updates;
        world.Step();
        EXPECT_EQ(s->updates, updates + (switchingOn ? 1 : 0));
    }
}

TEST(Lifecycle, StartRunsBeforeTheFirstFixedUpdateAndUpdate) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    AddProbe(world.CreateGameObject("o"), j, "p");
    world.Step(2);  // the second 1/60 s frame holds the first fixed step
    EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate",
                          "p.FixedUpdate", "p.Update", "p.LateUpdate"}));

    // Switched on between frames: started at the top of a frame that holds a fixed step.
    Journal k;
    World other;
    AddProbe(other.CreateGameObject("q"), k, "q");
    other.StepSeconds(0.02);
    EXPECT_EQ(k, (Journal{"q.Awake", "q.OnEnable", "q.Start", "q.FixedUpdate", "q.Update",
                          "q.LateUpdate"}));
}

TEST(Lifecycle, ComponentSwitchedOnMidFrameStepsOnlyAfterItsStart) {
    struct Case {
        const char* what;
        double frameSeconds;  // of the frame in which `late` is switched on
        bool inFixedUpdate;
    };
    for (const Case& c : {Case{"in an Update", 1.0 / 60.0, false},
                          Case{"in the first of two fixed steps", 0.04, true}}) {
        SCOPED_TRACE(c.what);
        Journal j;  // outlives the world, whose teardown still reports
        World world;
        GameObject* late = world.CreateGameObject("late");
        late->SetActive(false);
        AddProbe(late, j, "late");
        auto* trigger = world.CreateGameObject("trigger")->AddComponent<Probe>();
        std::function<void()> switchOn = [late] { late->SetActive(true); };
        (c.inFixedUpdate ? trigger->onFixedUpdate : trigger->onUpdate) = [&switchOn] {
            if (switchOn)
                std::exchange(switchOn, nullptr)();
        };
        world.StepSeconds(0.0);  // starts the trigger
        world.StepSeconds(c.frameSeconds);
        world.Step();
        ASSERT_GE(j.size(), 3u);
        EXPECT_EQ(Journal(j.begin(), j.begin() + 3),
                  (Journal{"late.Awake", "late.OnEnable", "late.Start"}));
    }
}

TEST(Lifecycle, StartWaitsUntilTheComponentIsActiveAndEnabledAtAStartPass) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* o = world.CreateGameObject("pooled");
    Probe* p = AddProbe(o, j, "p");
    o->SetActive(false);  // switched off right after creation, as the pool does
    world.Step(3);
    EXPECT_EQ(Testing::Only(j, "Start"), Journal{});

    o->SetActive(true);
    p->SetEnabled(false);
    world.Step();
    EXPECT_EQ(Testing::Only(j, "Start"), Journal{});
    p->SetEnabled(true);
    world.Step();
    EXPECT_EQ(Testing::Only(j, "Start"), Journal{"p.Start"});
}

TEST(Lifecycle, ComponentEnabledDuringAFixedStepStartsBeforeTheUpdatePhase) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* late = world.CreateGameObject("late");
    late->SetActive(false);
    AddProbe(late, j, "late");
    Probe* trigger = AddProbe(world.CreateGameObject("trigger"), j, "trigger");
    trigger->onFixedUpdate = [late] { late->SetActive(true); };
    world.Step(2);
    const auto from = std::find(j.begin(), j.end(), "late.Awake");
    ASSERT_NE(from, j.end());
    EXPECT_EQ(Journal(from, j.end()),
              (Journal{"late.Awake", "late.OnEnable", "late.Start", "trigger.Update", "late.Update",
                       "trigger.LateUpdate", "late.LateUpdate"}));
}

TEST(Lifecycle, DisabledComponentAndInactiveObjectGetNoSteps) {
    struct Case {
        const char* what;
        void (*act)(Probe*);
    };
    for (const Case& c :
         {Case{"component disabled", [](Probe* p) { p->SetEnabled(false); }},
          Case{"object switched off", [](Probe* p) { p->gameObject()->SetActive(false); }},
          Case{"parent switched off",
               [](Probe* p) { p->transform()->parent()->gameObject()->SetActive(false); }}}) {
        SCOPED_TRACE(c.what);
        World world;
        Probe* p = world.CreateGameObject("parent")->CreateChild("o")->AddComponent<Probe>();
        world.Step(2);
        c.act(p);
        const int fixed = p->fixedUpdates, updates = p->updates, late = p->lateUpdates;
        world.Step(6);
        EXPECT_EQ(p->fixedUpdates, fixed);
        EXPECT_EQ(p->updates, updates);
        EXPECT_EQ(p->lateUpdates, late);
    }
}

TEST(Lifecycle, DisabledComponentAwakesWithItsObjectButIsNeitherEnabledNorDisabled) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* o = world.CreateGameObject("o");
    o->SetActive(false);
    AddProbe(o, j, "p")->SetEnabled(false);
    o->SetActive(true);
    EXPECT_EQ(j, Journal{"p.Awake"});
    o->SetActive(false);
    o->SetActive(true);
    world.Step();
    EXPECT_EQ(j, Journal{"p.Awake"});
}

TEST(Lifecycle, DisablingAComponentRunsOnDisableAndStopsItsSteps) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    Probe* p = AddProbe(world.CreateGameObject("o"), j, "p");
    world.Step();
    p->SetEnabled(false);
    EXPECT_EQ(j.back(), "p.OnDisable");
    const int updates = p->updates;
    world.Step(3);
    EXPECT_EQ(p->updates, updates);
    p->SetEnabled(true);
    EXPECT_EQ(j.back(), "p.OnEnable");
    world.Step();
    EXPECT_EQ(p->updates, updates + 1);
    EXPECT_EQ(Testing::Only(j, "Start").size(), 1u) << "Start runs once";
}

TEST(Lifecycle, ComponentsStepByPriorityThenByFirstEnable) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* o = world.CreateGameObject("o");
    o->SetActive(false);
    auto add = [&](const char* label, int priority) {
        Probe* p = AddProbe(o, j, label);
        p->priority = priority;
        return p;
    };
    add("late", 10);
    Probe* b = add("b", 0);
    add("early", -5);
    Probe* a = add("a", 0);
    b->SetEnabled(false);  // b is first enabled after a
    o->SetActive(true);
    b->SetEnabled(true);
    world.Step();
    EXPECT_EQ(Testing::Only(j, "Update"),
              (Journal{"early.Update", "a.Update", "b.Update", "late.Update"}));
    // Switching off and on again does not change the order.
    a->SetEnabled(false);
    a->SetEnabled(true);
    j.clear();
    world.Step();  // holds a fixed step
    EXPECT_EQ(Testing::Only(j, "Update"),
              (Journal{"early.Update", "a.Update", "b.Update", "late.Update"}));
    EXPECT_EQ(Testing::Only(j, "FixedUpdate"),
              (Journal{"early.FixedUpdate", "a.FixedUpdate", "b.FixedUpdate", "late.FixedUpdate"}));

    // The first enable counts, not the Start: c is enabled before d but starts after it.
    GameObject* other = world.CreateGameObject("other");
    Probe* c = AddProbe(other, j, "c");
    c->SetEnabled(false);
    AddProbe(other, j, "d");
    world.Step();
    c->SetEnabled(true);
    j.clear();
    world.Step();
    EXPECT_EQ(Testing::Only(j, "Update"), (Journal{"early.Update", "a.Update", "b.Update",
                                                   "c.Update", "d.Update", "late.Update"}));
}

// Switched off a frame before, b has left the dispatch; switched on again by an
// earlier component it still steps in that pass, while one behind does not.
TEST(Lifecycle, SwitchedBackOnInAPassAComponentStepsThereOnlyIfItsTurnIsAhead) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* o = world.CreateGameObject("o");
    Probe* a = AddProbe(o, j, "a");
    Probe* b = AddProbe(o, j, "b");
    Probe* c = AddProbe(o, j, "c");
    Probe* d = AddProbe(world.CreateGameObject("other"), j, "d");
    world.Step();
    b->SetEnabled(false);
    d->gameObject()->SetActive(false);
    world.Step();

    a->onUpdate = [&] {
        b->SetEnabled(true);
        c->SetEnabled(false);
        d->gameObject()->SetActive(true);
    };
    c->onUpdate = [&] { a->SetEnabled(true); };
    d->onUpdate = [&] {
        a->SetEnabled(false);
        a->SetEnabled(true);
    };
    j.clear();
    world.Step();
    EXPECT_EQ(Testing::Only(j, "Update"), (Journal{"a.Update", "b.Update", "d.Update"}));

    a->onUpdate = nullptr;
    d->onUpdate = nullptr;
    c->SetEnabled(true);
    j.clear();
    world.Step();
    EXPECT_EQ(Testing::Only(j, "Update"), (Journal{"a.Update", "b.Update", "c.Update", "d.Update"}))
        << "each back in its place";
}

TEST(Lifecycle, DestroyedObjectGetsNoFurtherStepsAndIsGoneAtTheEndOfTheFrame) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* victim = world.CreateGameObject("victim");
    Probe* killer = AddProbe(world.CreateGameObject("killer"), j, "killer");
    Probe* v = AddProbe(victim, j, "victim");
    AddProbe(victim->CreateChild("inner"), j, "inner");
    world.Step();
    j.clear();
    killer->onUpdate = [&] { world.Destroy(victim); };
    v->onLateUpdate = [&] { ADD_FAILURE() << "stepped after Destroy"; };
    world.Step();  // frame 2 holds a fixed step, before the destruction
    std::erase_if(j, [](const std::string& line) { return line.ends_with("FixedUpdate"); });
    EXPECT_EQ(j, (Journal{"killer.Update", "killer.LateUpdate", "victim.OnDisable",
                          "victim.OnDestroy", "inner.OnDisable", "inner.OnDestroy"}));
    EXPECT_EQ(world.Find("victim"), nullptr);
    EXPECT_EQ(world.objectCount(), 1u);
}

TEST(Lifecycle, DestroyAfterSecondsWaitsThenDestroys) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* o = world.CreateGameObject("timed");
    AddProbe(o, j, "p");
    world.Destroy(o, 0.5f);
    world.Step(29);
    EXPECT_NE(world.Find("timed"), nullptr);
    world.Step();  // 30 frames = 0.5 s
    EXPECT_EQ(j.back(), "p.OnDestroy");
    EXPECT_EQ(world.objectCount(), 0u);

    // Gone before its time: the timed destroy is forgotten (ASan sees any later touch).
    GameObject* early = world.CreateGameObject("early");
    world.Destroy(early, 0.1f);
    world.DestroyImmediate(early);
    world.Step(10);
    EXPECT_EQ(world.objectCount(), 0u);
}

// Hooks that run while a hierarchy goes may move or destroy its members; what
// goes must be cut from what stays (ASan sees any dangling link).
TEST(Lifecycle, HierarchyChangedByItsOwnDestructionHooksLeavesNothingDangling) {
    enum class Change { MoveOut, DestroyAtOnce, MoveIn };
    for (const Change change : {Change::MoveOut, Change::DestroyAtOnce, Change::MoveIn}) {
        SCOPED_TRACE(static_cast<int>(change));
        Journal j;  // outlives the world, whose teardown still reports
        World world;
        GameObject* pool = world.CreateGameObject("pool");
        GameObject* parent = world.CreateGameObject("parent");
        GameObject* first = parent->CreateChild("first");
        Probe* f = first->AddComponent<Probe>();
        Probe* second = AddProbe(parent->CreateChild("second"), j, "second");
        switch (change) {
            case Change::MoveOut:  // into the pool, on the way out
                f->onDisable = [first, pool] { first->transform()->SetParent(pool->transform()); };
                break;
            case Change::DestroyAtOnce:
                f->onDestroy = [&world, first] { world.DestroyImmediate(first); };
                break;
            case Change::MoveIn:  // the pool under a child that has already gone
                second->onDestroy = [first, pool] {
                    pool->transform()->SetParent(first->transform());
                };
                break;
        }
        world.Step();
        j.clear();
        world.Destroy(parent);
        world.Step();
        EXPECT_EQ(j, (Journal{"second.OnDisable", "second.OnDestroy"}));
        EXPECT_EQ(pool->transform()->childCount(), 0);
        EXPECT_EQ(pool->transform()->parent(), nullptr);
        EXPECT_EQ(world.objectCount(), 1u);
        pool->transform()->SetPosition(Platform::Vector3(1, 0, 0));
        world.Step();
    }
}

TEST(Lifecycle, DestroyImmediateRunsTheHooksInsideTheCall) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* parent = world.CreateGameObject("parent");
    GameObject* o = parent->CreateChild("o");
    AddProbe(o, j, "p");
    world.DestroyImmediate(o);
    EXPECT_EQ(j.back(), "p.OnDestroy");
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_EQ(world.Find("o"), nullptr);
}

TEST(Lifecycle, DestroyingOneComponentKeepsItsObject) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* o = world.CreateGameObject("o");
    Probe* gone = AddProbe(o, j, "gone");
    AddProbe(o, j, "kept");
    world.Step();
    world.Destroy(gone);
    EXPECT_EQ(o->GetComponent<Probe>()->label, "kept");
    world.Step();
    EXPECT_EQ(o->componentCount(), 1u);
    EXPECT_NE(world.Find("o"), nullptr);
}

TEST(Lifecycle, NeverAwokenObjectIsDestroyedWithoutHooks) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    GameObject* o = world.CreateGameObject("dormant");
    o->SetActive(false);
    AddProbe(o, j, "p");
    world.Destroy(o);
    world.Step();
    EXPECT_TRUE(j.empty());
}
