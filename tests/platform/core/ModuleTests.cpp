// World modules the world keeps, modules added during a pass, their order and
// passes, and the list of moved transforms that spatial modules read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/core/World.h"
#include "support/Probe.h"

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Transform;
using Platform::TransformChangeFeed;
using Platform::Vector3;
using Platform::World;
using Platform::WorldModule;

namespace {

// Counts BeginFrame and Render calls and reports its own lifetime through a flag the caller owns.
// The destructor writes that flag too, so the flag must outlive the module; a null pointer turns
// the reporting off.
struct Counter : WorldModule {
    explicit Counter(bool* alive = nullptr) : alive(alive) {
        if (alive != nullptr)
            *alive = true;
    }
    ~Counter() override {
        if (alive != nullptr)
            *alive = false;
    }
    bool* alive;
    int begins = 0, renders = 0;
    std::function<void()> onBegin;
    void BeginFrame() override {
        // Counted before the hook runs, so a frame in which the hook removes the module still
        // counts.
        ++begins;
        if (onBegin)
            onBegin();
    }
    void Render() override { ++renders; }
};

// Looks for its world's module while it is freed.
struct Reacher : Platform::Component {
    bool* moduleAlive = nullptr;
    bool* sawModule = nullptr;
    // Needs its object and world to be reachable while the component is being freed. Both pointers
    // must be set before then, as neither is checked for null; moduleAlive is read only if a
    // module was found.
    ~Reacher() override {
        *sawModule = gameObject()->world()->FindModule<Counter>() != nullptr && *moduleAlive;
    }
};

// What a spatial module walks: the moved transforms not under a moved ancestor.
std::vector<Transform*> Moved(World& world, TransformChangeFeed::Reader& reader) {
    // Reading uses up what the reader had pending, so a second call without a move in between
    // gives an empty list. The result is sorted by address, which lets tests compare it without
    // relying on the order of the feed.
    std::vector<Transform*> out;
    TransformChangeFeed& feed = world.transformChanges();
    feed.Read(reader, [&](Transform& t, const Platform::Matrix4x4&) {
        if (!feed.CoveredByAncestor(reader, t))
            out.push_back(&t);
    });
    std::sort(out.begin(), out.end());
    return out;
}

// Puts an expected list in the same address order as Moved. A list of one needs no sorting.
std::vector<Transform*> Sorted(std::vector<Transform*> list) {
    std::sort(list.begin(), list.end());
    return list;
}

}  // namespace

TEST(Modules, AnAdoptedModuleOutlivesEveryObject) {
    // Declared outside the block because the destructors of the module and the component write
    // here while the world is torn down.
    bool alive = false, seen = false;
    {
        World world;
        // The world takes ownership through the unique_ptr and hands back a base reference, hence
        // the cast. The reference is good for as long as the world keeps the module.
        auto& counter = static_cast<Counter&>(world.AdoptModule(std::make_unique<Counter>(&alive)));
        EXPECT_EQ(world.FindModule<Counter>(), &counter);
        auto* reacher = world.CreateGameObject("Runner")->AddComponent<Reacher>();
        reacher->moduleAlive = &alive;
        reacher->sawModule = &seen;
        world.Step();
        EXPECT_EQ(counter.begins, 1);
    }
    // True only if the component's destructor found the module and its flag was still set, so
    // objects are freed before adopted modules.
    EXPECT_TRUE(seen);
    EXPECT_FALSE(alive);
}

TEST(Modules, OneAddedDuringAPassJoinsAtTheNext) {
    World world;
    // Added by raw pointer and declared after the world, so it dies first and has to be removed
    // before the test ends. Its own hook does that in the third frame.
    Counter first;
    Counter* late = nullptr;
    first.onBegin = [&] {
        // The hook runs in every frame until it is replaced; the check keeps it from adopting a
        // second module.
        if (late == nullptr) {
            late = &static_cast<Counter&>(world.AdoptModule(std::make_unique<Counter>()));
        }
    };
    world.AddModule(&first);
    world.Step();
    ASSERT_NE(late, nullptr);
    // Adopted in the middle of BeginFrame, the module misses that pass, but Render comes later in
    // the same frame and already includes it: 0 begins, 1 render.
    EXPECT_EQ(late->begins, 0);
    EXPECT_EQ(late->renders, 1);
    world.Step();
    EXPECT_EQ(late->begins, 1);

    // A module that leaves during a pass does not upset it.
    first.onBegin = [&] { world.RemoveModule(&first); };
    world.Step();
    // The first module removed itself earlier in this same pass, and the one behind it still got
    // its turn.
    EXPECT_EQ(late->begins, 2);
    world.Step();
    // Three frames counted, the third being the one in which it left; the fourth no longer reaches
    // it.
    EXPECT_EQ(first.begins, 3);
}

namespace {

// Writes "<name>.<pass>" for every pass, and the offset of a world shift.
struct PassLog : WorldModule {
    PassLog(Testing::Journal* j, std::string name, int rank = 0)
        : j(j), name(std::move(name)), rank(rank) {}
    Testing::Journal* j;
    std::string name;
    int rank;
    int priority() const override { return rank; }
    void BeginFrame() override { j->push_back(name + ".BeginFrame"); }
    void PreRender() override { j->push_back(name + ".PreRender"); }
    void Render() override { j->push_back(name + ".Render"); }
    void EndFrame() override { j->push_back(name + ".EndFrame"); }
    void OnWorldShifted(Vector3 offset) override {
        // Only z is written, cut to a whole number, so a shift of (0, 0, -100) reads
        // "Shifted(-100)".
        j->push_back(name + ".Shifted(" + std::to_string(static_cast<int>(offset.z)) + ")");
    }
};

}  // namespace

TEST(Modules, RunByPriorityThenByTheOrderAdded) {
    Testing::Journal j;
    World world;
    PassLog audio(&j, "audio", 10), physics(&j, "physics"), layout(&j, "layout"),
        input(&j, "input", -10), animation(&j, "animation");
    // Audio is added first but has rank 10, and input is added last but has rank -10, so the order
    // of adding alone would give a different result. Physics and layout share rank 0 and keep the
    // order in which they were added.
    for (PassLog* m : {&audio, &physics, &layout, &input})
        world.AddModule(m);
    // One added in a pass joins at the next pass, at its own place.
    struct Adder : WorldModule {
        World* world;
        WorldModule* later;
        int priority() const override { return -10; }
        // Adds the module on every BeginFrame, so this test steps the world just once.
        void BeginFrame() override { world->AddModule(later); }
    } adder;
    adder.world = &world;
    adder.later = &animation;
    world.AddModule(&adder);
    world.Step();
    // At rank 0 the animation module would still have had its turn after the adder, at rank -10,
    // yet it is left out of the running pass.
    EXPECT_EQ(Testing::Only(j, "BeginFrame"),
              (Testing::Journal{"input.BeginFrame", "physics.BeginFrame", "layout.BeginFrame",
                                "audio.BeginFrame"}))
        << "in a pass, not yet the one it added";
    // Animation joins behind physics and layout, which have the same rank and were added earlier,
    // and ahead of audio at rank 10.
    EXPECT_EQ(Testing::Only(j, "PreRender"),
              (Testing::Journal{"input.PreRender", "physics.PreRender", "layout.PreRender",
                                "animation.PreRender", "audio.PreRender"}));
    // The modules are locals declared after the world and are destroyed before it, so the world
    // must let go of them first.
    for (PassLog* m : {&audio, &physics, &layout, &input, &animation})
        world.RemoveModule(m);
    world.RemoveModule(&adder);
}

TEST(Modules, PreRenderAndEndFrameCloseTheFrameAndAShiftReachesEveryModule) {
    struct Dying : Platform::Component {
        Testing::Journal* j = nullptr;
        void OnDestroy() override { j->push_back("destruction"); }
    };
    // Outlives the world, because the "late" probe still reports during teardown.
    Testing::Journal j;
    World world;
    PassLog renderer(&j, "renderer"), mixer(&j, "mixer", 5);
    // Added ahead of the renderer, but its priority of 5 against 0 puts it second in every pass.
    world.AddModule(&mixer);
    world.AddModule(&renderer);
    world.CreateGameObject("late")->AddComponent<Testing::Probe>(&j, "late");
    world.Step();
    j.clear();
    GameObject* victim = world.CreateGameObject("victim");
    victim->AddComponent<Dying>()->j = &j;
    // Only marks the object; its OnDestroy runs near the end of the next step, between Render and
    // EndFrame.
    world.Destroy(victim);
    world.Step();
    // Cuts off the fixed steps and updates that come before. If the line were missing, the journal
    // compared would be empty and the check would fail.
    const auto late = std::find(j.begin(), j.end(), "late.LateUpdate");
    EXPECT_EQ(Testing::Journal(late, j.end()),
              (Testing::Journal{"late.LateUpdate", "renderer.PreRender", "mixer.PreRender",
                                "renderer.Render", "mixer.Render", "destruction",
                                "renderer.EndFrame", "mixer.EndFrame"}));

    j.clear();
    // Called outside a step: the modules are told inside the call, in priority order.
    world.NotifyWorldShifted(Vector3(0, 0, -100));
    EXPECT_EQ(j, (Testing::Journal{"renderer.Shifted(-100)", "mixer.Shifted(-100)"}));
    world.RemoveModule(&renderer);
    world.RemoveModule(&mixer);
}

TEST(Modules, MovedTransformsAreListedOnceByTheirTopMostMovedAncestor) {
    World world;
    GameObject* level = world.CreateGameObject("Level 1");
    GameObject* obstacle = world.CreateGameObject("Obstacle", level->transform());
    GameObject* mesh = world.CreateGameObject("Mesh", obstacle->transform());
    GameObject* runner = world.CreateGameObject("Runner");
    // Created after the hierarchy is built, so building it does not show up as moves.
    TransformChangeFeed::Reader reader(world.transformChanges());
    EXPECT_TRUE(Moved(world, reader).empty());

    // Every way to move, one at a time.
    const std::vector<std::function<void(Transform*)>> moves = {
        [](Transform* t) { t->SetLocalPosition(Vector3(1, 0, 0)); },
        [](Transform* t) { t->SetPosition(Vector3(0, 2, 0)); },
        [](Transform* t) { t->SetLocalRotation(Quaternion::Euler(0, 10, 0)); },
        [](Transform* t) { t->SetRotation(Quaternion::Euler(0, 20, 0)); },
        [](Transform* t) { t->SetLocalEulerAngles(Vector3(5, 0, 0)); },
        [](Transform* t) { t->SetLocalScale(Vector3(2, 2, 2)); },
        [](Transform* t) { t->Translate(Vector3(0, 0, 1)); },
        [](Transform* t) { t->Rotate(Vector3(0, 30, 0)); },
        [](Transform* t) { t->LookAt(Vector3(5, 5, 5)); },
        [](Transform* t) { t->SetPositionAndRotation(Vector3(1, 1, 1), Quaternion::identity); },
    };
    for (std::size_t i = 0; i < moves.size(); ++i) {
        moves[i](mesh->transform());
        // The read also clears the reader, so each turn of the loop sees just its own move.
        EXPECT_EQ(Moved(world, reader), std::vector<Transform*>{mesh->transform()}) << "move " << i;
    }

    // A moved container covers what it holds; separate subtrees are listed apart.
    mesh->transform()->SetLocalPosition(Vector3(0, 0, 1));
    level->transform()->Translate(Vector3(0, 0, -100));
    runner->transform()->Translate(Vector3(0, 0, -100));
    // The mesh moved before the level did, yet it is covered, since the level is an ancestor two
    // steps up. The obstacle between them is not listed either.
    EXPECT_EQ(Moved(world, reader), Sorted({level->transform(), runner->transform()}));

    // Re-parenting moves the object, whichever pose it keeps.
    mesh->transform()->SetParent(runner->transform(), false);
    EXPECT_EQ(Moved(world, reader), std::vector<Transform*>{mesh->transform()});
    mesh->transform()->SetSiblingIndex(0);  // not a move
    EXPECT_TRUE(Moved(world, reader).empty());
}

TEST(Modules, ADestroyedTransformLeavesTheMovedList) {
    World world;
    GameObject* a = world.CreateGameObject("A");
    GameObject* b = world.CreateGameObject("B");
    GameObject* c = world.CreateGameObject("C");
    TransformChangeFeed::Reader reader(world.transformChanges());
    a->transform()->SetLocalPosition(Vector3(1, 0, 0));
    b->transform()->SetLocalPosition(Vector3(1, 0, 0));
    c->transform()->SetLocalPosition(Vector3(1, 0, 0));
    // Two ways to go with a move still unread: A waits for the end of the frame, C goes inside the
    // call. Visits receive a Transform reference, so an entry left behind would point to freed
    // memory.
    world.Destroy(a);
    world.DestroyImmediate(c);
    world.Step();  // the memory of A and C goes here
    EXPECT_EQ(Moved(world, reader), std::vector<Transform*>{b->transform()});
}

TEST(Modules, EachReaderOfTheChangeFeedSeesEveryMoveOnceWithThePoseItLeft) {
    World world;
    GameObject* coin = world.CreateGameObject("Coin");
    coin->transform()->SetPosition(Vector3(0, 1, 5));
    EXPECT_EQ(world.transformChanges().entryCount(), 0u) << "nothing is kept without a reader";

    TransformChangeFeed& feed = world.transformChanges();
    // Both readers exist before the next move, and each keeps its own place in the feed.
    TransformChangeFeed::Reader everyFrame(feed), nowAndThen(feed);
    auto read = [&](TransformChangeFeed::Reader& r) {
        std::vector<Vector3> before;
        // The matrix holds the pose the transform had before it moved, not its present one.
        feed.Read(r, [&](Transform& t, const Platform::Matrix4x4& m) {
            EXPECT_EQ(&t, coin->transform());
            before.push_back(m.GetPosition());
        });
        return before;
    };
    coin->transform()->SetPosition(Vector3(0, 1, 6));
    coin->transform()->SetPosition(Vector3(0, 1, 7));
    // Two moves, 5 to 6 to 7, give one visit with the pose before the first of them.
    EXPECT_EQ(read(everyFrame), std::vector<Vector3>{Vector3(0, 1, 5)});
    coin->transform()->SetPosition(Vector3(0, 1, 8));
    // This reader last read at z = 7, so the move to 8 is reported as leaving 7, while the other
    // reader is still owed the pose at 5.
    EXPECT_EQ(read(everyFrame), std::vector<Vector3>{Vector3(0, 1, 7)});
    EXPECT_EQ(read(nowAndThen), std::vector<Vector3>{Vector3(0, 1, 5)}) << "once, from its first";
    EXPECT_TRUE(read(nowAndThen).empty());
    EXPECT_EQ(feed.entryCount(), 0u) << "what both have read is dropped";
}

// A ray cast from a visit reads the feed for the physics scene inside the
// renderer's read; neither loses or repeats a move.
TEST(Modules, AReadMayRunInsideAnotherReadersVisit) {
    World world;
    std::vector<GameObject*> coins;
    for (int i = 0; i < 4; ++i)
        coins.push_back(world.CreateGameObject("Coin"));
    TransformChangeFeed& feed = world.transformChanges();
    TransformChangeFeed::Reader outer(feed), inner(feed);
    for (GameObject* coin : coins)
        coin->transform()->SetPosition(Vector3(0, 1, 2));
    int outerVisits = 0, innerVisits = 0;
    feed.Read(outer, [&](Transform&, const Platform::Matrix4x4&) {
        ++outerVisits;
        // The first outer visit lets the inner reader take all four moves; the three later visits
        // find nothing new for it. The total is therefore 4, not 16, and the outer read still goes
        // on to its remaining coins.
        feed.Read(inner, [&](Transform&, const Platform::Matrix4x4&) { ++innerVisits; });
    });
    EXPECT_EQ(outerVisits, 4);
    EXPECT_EQ(innerVisits, 4);
    EXPECT_EQ(feed.entryCount(), 0u);
}
