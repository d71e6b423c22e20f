// The object pool: filling, taking, returning and the recycling resets.
#include <gtest/gtest.h>

#include "platform/core/EnumNames.h"
#include "platform/render/MeshRenderer.h"
#include "track/PoolRig.h"
#include "platform/animation/Animator.h"
#include "track/Coin.h"
#include "track/CoinResetter.h"
#include "track/CoinRotationController.h"
#include "track/PoolableTrack.h"
#include "track/Segment.h"

namespace Vellicor {
namespace {

using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;
using Testing::PoolRig;

// Gives each test a fresh pool rig with three known pieces. Registering a piece only makes its
// template available; a test still chooses through List which pairs the pool holds and how many of
// each, then fills the pool.
class PoolManagerTest : public ::testing::Test, public PoolRig {
  protected:
    PoolManagerTest() {
        AddPiece("Coin", ObjectType::Coin, ObjectName::Coin);
        AddPiece("Magnet", ObjectType::PowerUp, ObjectName::Magnet);
        AddPiece("Boots", ObjectType::PowerUp, ObjectName::Boots);
    }

    // Reads direct children only, in sibling order, so comparing the result checks both which
    // objects exist and the order in which they were made.
    static std::vector<std::string> ChildNames(const Transform* parent) {
        std::vector<std::string> names;
        for (const Transform* child : parent->children())
            names.push_back(child->gameObject()->name());
        return names;
    }
};

// Follows the fill frame by frame. Names are grouped by type in the order the types were first
// listed, so Magnet is made inside the call, Boots in the first step and Coin in the second,
// although Coin was listed before Boots. PowerUp is recorded in the second step, and Coin in the
// third, when the pool becomes ready.
TEST_F(PoolManagerTest, FillBuildsThePoolTreeOneNamePerFrameThenCallsBackOnce) {
    List(ObjectType::PowerUp, ObjectName::Magnet, "Magnet", 2);
    List(ObjectType::Coin, ObjectName::Coin, "Coin", 3);
    List(ObjectType::PowerUp, ObjectName::Boots, "Boots", 0);
    pool->poolDictionary = dictionary;
    int calls = 0;
    pool->PreparePool([&] { ++calls; });
    // The refused call's callback is dropped, not kept for later: had it run too, calls would end
    // at 101 instead of 1.
    pool->PreparePool([&] { calls += 100; });  // refused while the fill runs

    // The first name is made inside the call, one more in each later frame.
    ASSERT_NE(pool->poolRootObject, nullptr);
    EXPECT_TRUE(pool->pooledDictionary.empty());
    world.Step();
    EXPECT_TRUE(pool->pooledDictionary.empty()) << "a type is recorded once all its names are";
    world.Step();
    EXPECT_EQ(pool->pooledDictionary.size(), 1u);
    EXPECT_EQ(pool->poolRootObject->transform()->childCount(), 2) << "the third name's frame";
    EXPECT_FALSE(pool->isPoolReady);
    world.Step();
    EXPECT_TRUE(pool->isPoolReady);
    EXPECT_EQ(calls, 1);
    // Three more frames after the fill show that the callback does not fire again.
    world.Step(3);
    EXPECT_EQ(calls, 1);

    GameObject* root = pool->poolRootObject;
    EXPECT_EQ(root->name(), "Pool Root");
    EXPECT_EQ(root->transform()->position(), Vector3(-500, 0, -500));
    EXPECT_EQ(world.FindObjectsOfType<PoolManager>().size(), 1u);
    EXPECT_EQ(ChildNames(root->transform()), (std::vector<std::string>{"PowerUp", "Coin"}));
    const Transform* powerUps = root->transform()->GetChild(0);
    EXPECT_EQ(ChildNames(powerUps), (std::vector<std::string>{"Magnet", "Boots"}));
    EXPECT_EQ(powerUps->GetChild(0)->childCount(), 2);
    // Boots was listed with a count of 0, yet it still gets its own parent object and an empty
    // queue, which the pool needs in order to grow the pair later.
    EXPECT_EQ(powerUps->GetChild(1)->childCount(), 0);
    EXPECT_EQ(root->transform()->GetChild(1)->GetChild(0)->childCount(), 3);
    EXPECT_EQ(pool->objectTypeObjects.at(ObjectType::Coin),
              root->transform()->GetChild(1)->gameObject());
    EXPECT_EQ(pool->pooledParentDictionary.at(ObjectType::PowerUp).at(ObjectName::Boots),
              powerUps->GetChild(1)->gameObject());

    // Idle instances are both switched off and flagged idle. The two are separate states, as an
    // instance that has been taken but not placed is switched off without being idle.
    PoolQueue<Poolable>& coins = Idle(ObjectType::Coin, ObjectName::Coin);
    ASSERT_EQ(coins.size(), 3u);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        EXPECT_FALSE(coins[i]->gameObject()->activeSelf());
        EXPECT_TRUE(coins[i]->isIdle());
    }
    EXPECT_TRUE(Idle(ObjectType::PowerUp, ObjectName::Boots).empty());
}

// The idle list is a queue: taken from the front, returned to the back. With first, second and
// third listed, taking two leaves third alone; returning first and then second gives third, first,
// second.
TEST_F(PoolManagerTest, TakesTheInstanceIdleLongestAndListsReturnsAtTheBack) {
    List(ObjectType::Coin, ObjectName::Coin, "Coin", 3);
    Fill();
    PoolQueue<Poolable>& coins = Idle(ObjectType::Coin, ObjectName::Coin);
    Poolable* first = coins[0];
    Poolable* second = coins[1];
    Poolable* third = coins[2];

    Poolable* taken = pool->GetObject(ObjectType::Coin, ObjectName::Coin);
    EXPECT_EQ(taken, first);
    EXPECT_FALSE(taken->gameObject()->activeSelf()) << "handed out switched off";
    // Taking an instance does not move it. It stays under its pair's object next to the idle ones
    // until the caller gives it a parent and switches it on.
    EXPECT_EQ(taken->transform()->parent(), coins[0]->transform()->parent());
    Poolable* placed = Place(ObjectType::Coin, ObjectName::Coin, track->transform());
    EXPECT_EQ(placed, second);
    Return(first);
    Return(placed);
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_EQ(coins[0], third);
    EXPECT_EQ(coins[1], first);
    EXPECT_EQ(coins[2], second);
    EXPECT_EQ(second->transform()->localPosition(), Vector3::zero) << "parked at its pair's object";
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

// A pair that runs dry makes a new instance on demand. The new one goes straight to the caller and
// is not listed, since listing it at once would let the next take hand out an object already in
// use.
TEST_F(PoolManagerTest, AnEmptyPairGrowsAndListsTheNewInstanceOnlyWhenItComesBack) {
    List(ObjectType::PowerUp, ObjectName::Boots, "Boots", 0);
    List(ObjectType::Coin, ObjectName::Coin, "Coin", 1);
    Fill();
    PoolQueue<Poolable>& boots = Idle(ObjectType::PowerUp, ObjectName::Boots);
    GameObject* parent = pool->pooledParentDictionary.at(ObjectType::PowerUp).at(ObjectName::Boots);

    Poolable* a = Place(ObjectType::PowerUp, ObjectName::Boots, track->transform());
    Poolable* b = Place(ObjectType::PowerUp, ObjectName::Boots, track->transform());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(boots.empty());
    EXPECT_EQ(a->thisObjectName, ObjectName::Boots);
    Return(a);
    Return(b);
    EXPECT_EQ(boots.size(), 2u);
    // Both grown instances are parked under the pair's object on return, just like those made by
    // the fill.
    EXPECT_EQ(parent->transform()->childCount(), 2);
    // Boots a was returned before b, so it is at the front and is taken first.
    EXPECT_EQ(pool->GetObject(ObjectType::PowerUp, ObjectName::Boots), a);

    // A coin pair that ran dry grows too, and keeps its largest number.
    Poolable* c1 = Place(ObjectType::Coin, ObjectName::Coin, track->transform());
    Poolable* c2 = Place(ObjectType::Coin, ObjectName::Coin, track->transform());
    Return(c1);
    Return(c2);
    EXPECT_EQ(Idle(ObjectType::Coin, ObjectName::Coin).size(), 2u);
}

// A second return must not list the instance twice, or two later takes would hand out the same
// object. It is tried on one that has just come back and on one that was not taken at all.
TEST_F(PoolManagerTest, ReturningAnIdleInstanceChangesNothing) {
    List(ObjectType::Coin, ObjectName::Coin, "Coin", 2);
    Fill();
    PoolQueue<Poolable>& coins = Idle(ObjectType::Coin, ObjectName::Coin);
    Poolable* piece = Place(ObjectType::Coin, ObjectName::Coin, track->transform());
    Return(piece);
    // The count is read after the proper return, which switches the piece off once, so only the
    // repeated returns could raise it.
    const int disables = PoolRig::Recorder(piece)->disables;
    pool->SendToPool(piece);
    pool->SendToPool(coins[0]);
    EXPECT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[1], piece);
    EXPECT_EQ(PoolRig::Recorder(piece)->disables, disables) << "not switched off again";
    // The cast selects the Poolable version of SendToPool, as a bare nullptr carries no type to
    // choose by. A null instance is accepted and ignored.
    pool->SendToPool(static_cast<Poolable*>(nullptr));
}

// The piece is still switched off and under its pair's object when it comes back. The pool
// therefore can't judge idleness by either of those, or it would ignore this return and lose the
// instance.
TEST_F(PoolManagerTest, AnInstanceTakenAndGivenBackUnplacedIsListedAgain) {
    List(ObjectType::Coin, ObjectName::Coin, "Coin", 1);
    Fill();
    Poolable* piece = pool->GetObject(ObjectType::Coin, ObjectName::Coin);
    pool->SendToPool(piece);
    EXPECT_EQ(Idle(ObjectType::Coin, ObjectName::Coin).size(), 1u);
    EXPECT_EQ(pool->GetObject(ObjectType::Coin, ObjectName::Coin), piece);
}

TEST_F(PoolManagerTest, APairThePoolDoesNotHoldLogsAndGivesNoObject) {
    List(ObjectType::Coin, ObjectName::Coin, "Coin", 1);
    Fill();
    // Clearing the log first ensures that the messages found below come from the two failed takes
    // and not from the fill.
    log.Clear();
    EXPECT_EQ(pool->GetObject(ObjectType::Obstacle, ObjectName::Sofa), nullptr);
    // The two misses fail at different levels: Obstacle is missing as a type, while Coin is a
    // known type without the name Magnet. Both must log the pair and give null instead of growing
    // one.
    EXPECT_EQ(pool->GetObject(ObjectType::Coin, ObjectName::Magnet), nullptr);
    EXPECT_TRUE(log.Contains("Obstacle and Sofa has not been added to the dictionary."))
        << log.AllText();
    EXPECT_TRUE(log.Contains("Coin and Magnet has not been added to the dictionary."));
}

// A return only queues the reset, and the next frame runs it. The recorder notes the frame number
// of each reset, so comparing with a list of one entry checks both the frame and that it ran just
// once.
TEST_F(PoolManagerTest, TheQueuedResetRunsOnceTheInstanceIsIdle) {
    List(ObjectType::Coin, ObjectName::Coin, "Coin", 1);
    Fill();
    world.Step();  // the fill's own resets are done
    Poolable* piece = Place(ObjectType::Coin, ObjectName::Coin, track->transform());
    Testing::ResetRecorder* recorder = PoolRig::Recorder(piece);
    recorder->resets.clear();
    Return(piece);
    EXPECT_TRUE(recorder->resets.empty()) << "queued, not run inside the return";
    world.Step();
    EXPECT_EQ(recorder->resets, (std::vector<std::int64_t>{world.frameCount()}));
    EXPECT_FALSE(piece->gameObject()->activeSelf());
}

// With a single coin listed, the next take must give the same piece while its reset is still
// waiting. If that reset ran now, it would disturb a piece already placed on the track.
TEST_F(PoolManagerTest, HandingAnInstanceOutAgainCancelsItsQueuedReset) {
    List(ObjectType::Coin, ObjectName::Coin, "Coin", 1);
    Fill();
    world.Step();
    Poolable* piece = Place(ObjectType::Coin, ObjectName::Coin, track->transform());
    Testing::ResetRecorder* recorder = PoolRig::Recorder(piece);
    recorder->resets.clear();
    Return(piece);
    EXPECT_EQ(Place(ObjectType::Coin, ObjectName::Coin, track->transform()), piece);
    // Two frames leave room for a reset that is late as well as one due in the next frame.
    world.Step(2);
    EXPECT_TRUE(recorder->resets.empty());
    EXPECT_TRUE(piece->gameObject()->activeSelf());
}

// Shared materials are compared by identity, so the test asks for the very opaque material object
// to come back, not one that merely looks the same.
TEST_F(PoolManagerTest, ReturnedObstaclesGetTheOpaqueMaterialBackOnFadedRenderersOnly) {
    const auto opaque = Platform::Material::Shared("_Material");
    const auto faded =
        Platform::Material::Shared("_Material Transparent", Platform::Color(1, 1, 1, 0.35f), true);
    const auto floor = Platform::Material::Shared("Floor Brimwold");
    // Both types get the same template of four renderers, so the different outcome for the moving
    // obstacle can only come from its type.
    for (const ObjectType type : {ObjectType::Obstacle, ObjectType::DynamicObstacle}) {
        const auto name =
            type == ObjectType::Obstacle ? ObjectName::Sofa : ObjectName::DynamicPoliceCar;
        const std::string recipe = std::string(Platform::NameOf(name));
        // Type and name are captured by value because the recipe runs later, during the fill, when
        // the loop's variables are gone.
        templates.Register({recipe, false, [type, name](GameObject& root) {
                                auto* poolable = root.AddComponent<Poolable>();
                                poolable->thisObjectType = type;
                                poolable->thisObjectName = name;
                                root.AddComponent<Platform::MeshRenderer>();
                                root.CreateChild("Part")->AddComponent<Platform::MeshRenderer>();
                                root.CreateChild("Other")->AddComponent<Platform::MeshRenderer>();
                                GameObject* hidden = root.CreateChild("Hidden");
                                hidden->AddComponent<Platform::MeshRenderer>();
                                hidden->SetActive(false);
                            }});
        List(type, name, recipe, 1);
    }
    Fill();

    const auto fadeAndReturn = [&](ObjectType type, ObjectName name) {
        Poolable* blocker = Place(type, name, track->transform());
        // Passing true includes switched-off children, so index 3 exists. The order is root, Part,
        // Other, Hidden.
        auto renderers = blocker->GetComponentsInChildren<Platform::MeshRenderer>(true);
        renderers[0]->SetMaterial(faded);
        renderers[1]->SetMaterial(faded);
        renderers[2]->SetMaterial(floor);
        renderers[3]->SetMaterial(faded);  // switched off: not looked at
        Return(blocker);
        // The renderers stay usable after the return, because the pool parks the object instead of
        // destroying it.
        return renderers;
    };
    const auto obstacle = fadeAndReturn(ObjectType::Obstacle, ObjectName::Sofa);
    EXPECT_EQ(obstacle[0]->sharedMaterial(), opaque);
    EXPECT_EQ(obstacle[1]->sharedMaterial(), opaque);
    // This renderer had a material that is not the faded one. A reset that painted every renderer
    // opaque would wipe out its floor material here.
    EXPECT_EQ(obstacle[2]->sharedMaterial(), floor);
    EXPECT_EQ(obstacle[3]->sharedMaterial(), faded);
    const auto car = fadeAndReturn(ObjectType::DynamicObstacle, ObjectName::DynamicPoliceCar);
    EXPECT_EQ(car[0]->sharedMaterial(), faded) << "moving obstacles are not treated";
}

// A segment with two baked children in its template, which the pool drops.
void BuildTestSegment(GameObject& root) {
    auto* segment = root.AddComponent<Segment>();
    segment->thisObjectType = ObjectType::Segment;
    segment->thisObjectName = ObjectName::GarageSegment_1;
    auto* poolable = root.AddComponent<Poolable>();
    poolable->thisObjectType = ObjectType::Segment;
    poolable->thisObjectName = ObjectName::GarageSegment_1;
    // The responder links the poolable to its segment, through which the segment takes part in the
    // pool's handling of the instance.
    poolable->responder = segment;
    root.CreateChild("Floor");
    GameObject* holder = root.CreateChild("Holder");
    // One baked coin hangs directly under the root and one a level deeper, so a removal that
    // looked at direct children only would leave the second behind.
    for (GameObject* parent : {&root, holder}) {
        auto* baked = parent->CreateChild("Baked Coin")->AddComponent<Poolable>();
        baked->thisObjectType = ObjectType::Coin;
        baked->thisObjectName = ObjectName::Coin;
    }
}

// Covers both ends of a segment's life: the fill strips the poolables baked into its template, and
// a return sends back the ones placed in it since. Otherwise those pieces would be parked along
// with the segment and be missing from their own queues.
TEST_F(PoolManagerTest, SegmentInstancesLoseTheirBakedChildrenAndGiveBackWhatWasPlacedInThem) {
    templates.Register({"GarageSegment_1", false, &BuildTestSegment});
    List(ObjectType::Segment, ObjectName::GarageSegment_1, "GarageSegment_1", 1);
    List(ObjectType::Coin, ObjectName::Coin, "Coin", 2);
    List(ObjectType::PowerUp, ObjectName::Magnet, "Magnet", 1);
    Fill();
    Poolable* segment = Idle(ObjectType::Segment, ObjectName::GarageSegment_1)[0];
    // The search includes the segment itself, so a count of 1 means that both baked coins are
    // gone.
    EXPECT_EQ(segment->GetComponentsInChildren<Poolable>(true).size(), 1u);
    EXPECT_EQ(segment->transform()->childCount(), 2) << "the floor and the holder stay";

    Place(ObjectType::Segment, ObjectName::GarageSegment_1, track->transform());
    Poolable* coin = Place(ObjectType::Coin, ObjectName::Coin, segment->transform());
    Poolable* collected = Place(ObjectType::Coin, ObjectName::Coin, segment->transform());
    collected->gameObject()->SetActive(false);  // picked up: the spawner returns it later
    // Child 1 is the holder, so the magnet sits one level deeper than the coin and the return has
    // to search the whole tree to find it.
    Poolable* magnet =
        Place(ObjectType::PowerUp, ObjectName::Magnet, segment->transform()->GetChild(1));
    Return(segment);

    EXPECT_EQ(Idle(ObjectType::Segment, ObjectName::GarageSegment_1).size(), 1u);
    EXPECT_TRUE(coin->isIdle());
    EXPECT_TRUE(magnet->isIdle());
    EXPECT_FALSE(collected->isIdle()) << "a switched-off child is not found";
    // Both coins had been taken, so the queue was empty and the returned coin is now its only
    // entry.
    EXPECT_EQ(Idle(ObjectType::Coin, ObjectName::Coin)[0], coin);
    EXPECT_FALSE(segment->gameObject()->activeSelf());

    // The queued reset empties it once more, finding nothing.
    world.Step();
    // Still 1: the reset neither lists the first coin again nor picks up the collected one, which
    // stays out until someone returns it.
    EXPECT_EQ(Idle(ObjectType::Coin, ObjectName::Coin).size(), 1u);
    EXPECT_FALSE(segment->gameObject()->activeSelf());
}

// The pool makes a coin group asleep: its lists have room for what its first
// switch-on will list, yet nothing of the group has run (it wakes when first
// handed out, as every pooled piece does), and then fills them in place.
TEST_F(PoolManagerTest, APooledGroupHasRoomForItsListsAndStillWakesOnlyWhenHandedOut) {
    templates.Register({"Coin Group", false, [](GameObject& root) {
                            auto* poolable = root.AddComponent<Poolable>();
                            poolable->thisObjectType = ObjectType::Coin;
                            poolable->thisObjectName = ObjectName::Coin;
                            root.AddComponent<CoinResetter>();
                            root.AddComponent<CoinRotationController>();
                            for (int i = 0; i < 5; ++i) {
                                GameObject* coin = root.CreateChild("Coin");
                                // The coins stand 2 apart at z = 0, 2, 4, 6 and 8, so the last
                                // original position checked below is (0, 0, 8).
                                coin->transform()->SetLocalPosition(Vector3(0, 0, 2.0f * i));
                                coin->AddComponent<Coin>();
                                coin->AddComponent<Platform::Animator>();
                            }
                        }});
    List(ObjectType::Coin, ObjectName::Coin, "Coin Group", 1);
    Fill();
    Poolable* idle = Idle(ObjectType::Coin, ObjectName::Coin)[0];
    auto* resetter = idle->GetComponent<CoinResetter>();
    auto* rotation = idle->GetComponent<CoinRotationController>();
    EXPECT_TRUE(resetter->coins.empty() && resetter->originalPositions.empty()) << "not awake";
    EXPECT_TRUE(rotation->animators.empty());
    // These are hard checks because the address comparison depends on them: with room for fewer
    // than 5 entries, a list would have to move its storage while filling.
    ASSERT_GE(resetter->coins.capacity(), 5u);
    ASSERT_GE(resetter->originalPositions.capacity(), 5u);
    ASSERT_GE(rotation->animators.capacity(), 5u);
    // The storage addresses are noted before the group wakes. Finding the same ones afterwards
    // shows that no list was reallocated at the first hand-out, which would cost time during play.
    const void* rooms[] = {resetter->coins.data(), resetter->originalPositions.data(),
                           rotation->animators.data()};

    Poolable* placed = Place(ObjectType::Coin, ObjectName::Coin, track->transform());
    ASSERT_EQ(placed, idle);
    EXPECT_EQ(resetter->coins.size(), 5u);
    EXPECT_EQ(resetter->originalPositions.at(4), Vector3(0, 0, 8));
    EXPECT_EQ(rotation->animators.size(), 5u);
    EXPECT_EQ(resetter->coins.data(), rooms[0]) << "filled in the room made by the pool";
    EXPECT_EQ(resetter->originalPositions.data(), rooms[1]);
    EXPECT_EQ(rotation->animators.data(), rooms[2]);
}

// The fill is stopped after its first name, which was made inside the PreparePool call. The
// half-filled pool must stay unready however many frames pass, and stopping or resetting it again
// must be harmless.
TEST_F(PoolManagerTest, StoppingTheFillLeavesThePoolUnready) {
    List(ObjectType::Coin, ObjectName::Coin, "Coin", 1);
    List(ObjectType::PowerUp, ObjectName::Magnet, "Magnet", 1);
    pool->poolDictionary = dictionary;
    pool->PreparePool();
    pool->StopPoolPreparation();
    EXPECT_FALSE(pool->poolRoutine);
    world.Step(3);
    EXPECT_FALSE(pool->isPoolReady);
    pool->StopPoolPreparation();  // nothing left to stop
    pool->ResetPool();
    EXPECT_FALSE(pool->isPoolReady);
}

// Adding a second pool replaces the instance at once. Destroying that one sets the instance to
// null and does not go back to the first pool, though it still exists, so callers have to expect
// null.
TEST_F(PoolManagerTest, TheLastPoolMadeIsTheInstance) {
    EXPECT_EQ(PoolManager::instance, pool);
    auto* second = world.CreateGameObject("Second")->AddComponent<PoolManager>();
    EXPECT_EQ(PoolManager::instance, second);
    world.Destroy(second->gameObject());
    world.Step();
    EXPECT_EQ(PoolManager::instance, nullptr);
}

// The track variant keeps its own dictionary and its own take and return. Unlike the ordinary
// fill, it needs no world step: the coroutine makes both coins within StartCoroutine, and an empty
// callback is allowed.
TEST_F(PoolManagerTest, TheTrackVariantFillsAtOnceAndParksWithoutSwitchingOff) {
    templates.Register({"Track Coin", false, [](GameObject& root) {
                            auto* poolable = root.AddComponent<PoolableTrack>();
                            poolable->thisObjectType = ObjectType::Coin;
                            poolable->thisObjectName = ObjectName::Coin;
                        }});
    List(ObjectType::Coin, ObjectName::Coin, "Track Coin", 2);
    pool->poolDictionary = dictionary;
    pool->StartCoroutine(pool->PrepareTrackPool({}));
    EXPECT_TRUE(pool->isPoolReady) << "every name in one step";
    PoolQueue<PoolableTrack>& coins =
        pool->pooledTrackDictionary.at(ObjectType::Coin).at(ObjectName::Coin);
    ASSERT_EQ(coins.size(), 2u);
    PoolableTrack* piece = pool->GetTrackObject(ObjectType::Coin, ObjectName::Coin);
    // The piece is placed by hand, with a parent and switched on, so that the return has an active
    // object to deal with.
    piece->transform()->SetParent(track->transform());
    piece->gameObject()->SetActive(true);
    pool->SendToPool(piece);
    EXPECT_EQ(coins.size(), 2u);
    // An ordinary instance would be switched off by now. A track piece is listed again yet stays
    // active, so its active state says nothing about whether it is in use.
    EXPECT_TRUE(piece->gameObject()->activeSelf());
    EXPECT_EQ(pool->GetTrackObject(ObjectType::Obstacle, ObjectName::Sofa), nullptr);
}

}  // namespace
}  // namespace Vellicor
