// Delayed calls of a component's members.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "support/Probe.h"

using Platform::GameObject;
using Platform::World;

namespace {

// Keeps the frame number of each call instead of a plain count, so the tests can tell when a call
// came as well as how often.
struct Pooled : Testing::Probe {
    std::vector<std::int64_t> resets;
    std::vector<std::int64_t> others;
    void ResetObject() { resets.push_back(Platform::Time::frameCount()); }
    void Other() { others.push_back(Platform::Time::frameCount()); }
};

}  // namespace

TEST(Invoke, ZeroDelayReachesASwitchedOffObjectInTheNextFrame) {
    World world;
    auto* p = world.CreateGameObject("piece")->AddComponent<Pooled>();
    auto* disabled = world.CreateGameObject("other")->AddComponent<Pooled>();
    world.Step();  // frame 1
    p->Invoke(&Pooled::ResetObject, 0.0f);
    p->gameObject()->SetActive(false);  // returned to the pool right after
    // The second case switches off the component and not its object; neither may hold back a
    // pending call.
    disabled->Invoke(&Pooled::ResetObject, 0.0f);
    disabled->SetEnabled(false);
    EXPECT_TRUE(p->resets.empty()) << "never inside the call";
    world.Step();
    EXPECT_EQ(p->resets, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(disabled->resets, (std::vector<std::int64_t>{2}));
    world.Step(3);
    // Three more frames bring no repeat: a call is used up once made.
    EXPECT_EQ(p->resets.size(), 1u);
}

TEST(Invoke, ZeroDelayFromAnUpdateWaitsForTheNextFrame) {
    World world;
    auto* p = world.CreateGameObject("piece")->AddComponent<Pooled>();
    // Delayed calls run after the updates of a frame, so one made here could still be served in
    // frame 2. It must wait for frame 3.
    p->onUpdate = [p] {
        if (Platform::Time::frameCount() == 2)
            p->Invoke(&Pooled::ResetObject, 0.0f);
    };
    world.Step(3);
    EXPECT_EQ(p->resets, (std::vector<std::int64_t>{3}));
}

TEST(Invoke, DelayIsPlainGameTime) {
    World world;
    auto* p = world.CreateGameObject("piece")->AddComponent<Pooled>();
    p->Invoke(&Pooled::ResetObject, 0.25f);  // at time 0
    // 14 frames are about 0.233 s, just short of the delay.
    world.Step(14);
    EXPECT_TRUE(p->resets.empty());
    world.Step();  // 15 frames = 0.25 s
    EXPECT_EQ(p->resets, (std::vector<std::int64_t>{15}));
}

TEST(Invoke, DroppedWhenTheComponentIsDestroyed) {
    struct Counted : Platform::Component {
        // Points to a counter outside the component, so a call can still be counted after the
        // component is gone.
        int* calls = nullptr;
        void Call() { ++*calls; }
    };
    for (const float delay : {0.0f, 0.1f}) {
        for (const bool wholeObject : {true, false}) {
            SCOPED_TRACE(testing::Message() << "delay " << delay << ", object " << wholeObject);
            World world;
            int calls = 0;
            GameObject* o = world.CreateGameObject("piece");
            auto* c = o->AddComponent<Counted>();
            c->calls = &calls;
            c->Invoke(&Counted::Call, delay);
            if (wholeObject) {
                world.Destroy(o);
            } else {
                world.Destroy(c);
            }
            // Asked before the next step, while the component is still in memory: Destroy drops
            // the pending calls at once, not when the object is finally removed.
            EXPECT_FALSE(c->IsInvoking());
            // Ten frames are about 0.167 s, which is longer than the 0.1 s delay.
            world.Step(10);  // past the delay, and past the memory going (ASan sees a late call)
            EXPECT_EQ(calls, 0);
            // Destroying only the component leaves its object in the world.
            EXPECT_EQ(world.objectCount(), wholeObject ? 0u : 1u);
        }
    }
}

TEST(Invoke, CancelByMemberOrAll) {
    World world;
    auto* p = world.CreateGameObject("piece")->AddComponent<Pooled>();
    p->Invoke(&Pooled::ResetObject, 0.0f);
    p->Invoke(&Pooled::Other, 0.0f);
    EXPECT_TRUE(p->IsInvoking(&Pooled::ResetObject));
    p->CancelInvoke(&Pooled::ResetObject);
    EXPECT_FALSE(p->IsInvoking(&Pooled::ResetObject));
    EXPECT_TRUE(p->IsInvoking(&Pooled::Other));
    world.Step();
    EXPECT_TRUE(p->resets.empty());
    EXPECT_EQ(p->others.size(), 1u);

    p->Invoke(&Pooled::ResetObject, 0.0f);
    p->Invoke(&Pooled::Other, 0.0f);
    // Without an argument both pending calls are cancelled, so the one entry in others is still
    // that of the first round.
    p->CancelInvoke();
    world.Step();
    EXPECT_TRUE(p->resets.empty());
    EXPECT_EQ(p->others.size(), 1u);
}

// A call through an interface the component implements, as the pool asks of
// whatever responder a piece names.
struct Resettable {
    // The interface has no tie to Component; a class such as Piece joins the two by inheriting
    // from both.
    virtual ~Resettable() = default;
    virtual void ResetObject() = 0;
};
struct Piece : Platform::Component, Resettable {
    int resets = 0;
    void ResetObject() override { ++resets; }
};

TEST(Invoke, ReachesAMemberDeclaredOnAnInterface) {
    World world;
    auto* piece = world.CreateGameObject("piece")->AddComponent<Piece>();
    // Through this pointer the static type no longer mentions Resettable, so the way to the
    // interface has to be found from the actual object at run time.
    Platform::Component* responder = piece;
    responder->Invoke(&Resettable::ResetObject, 0.0f);
    world.Step();
    EXPECT_EQ(piece->resets, 1);
}
