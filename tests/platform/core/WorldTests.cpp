// Searches, templates and transforms of the world.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "support/Probe.h"

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Space;
using Platform::Template;
using Platform::Vector3;
using Platform::World;

namespace {

// Carries nothing; it gives the searches a component type that exists just where a test puts it.
struct Marker : Platform::Component {};

// Compares squared distance, so 1e-8 means that points closer than 0.0001 count as equal. The
// bound is absolute: it leaves room for float rounding at the coordinates of about 100 used here,
// but would not at much larger ones.
bool Near(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 1e-8f;
}

}  // namespace

TEST(World, SearchesSeeActiveObjectsUnlessAskedOtherwise) {
    World world;
    GameObject* a = world.CreateGameObject("Spawn Origin");
    a->SetTag("Player");
    a->AddComponent<Marker>();
    GameObject* b = world.CreateGameObject("Hidden");
    b->SetTag("Player");
    b->AddComponent<Marker>();
    // Same tag and component as a, so being switched off is the one thing that can keep it out of
    // the tag and type searches.
    b->SetActive(false);

    EXPECT_EQ(world.Find("Spawn Origin"), a);
    EXPECT_EQ(world.Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    EXPECT_EQ(world.FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Marker>(true).size(), 2u);
    a->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(Platform::FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(Platform::FindObjectOfType<Marker>(true), a->GetComponent<Marker>());
}

// Freed objects leave holes that later frames close; searches keep the order
// the objects were made in throughout.
TEST(World, SearchesKeepTheCreationOrderAcrossDestroyedObjects) {
    World world;
    std::vector<GameObject*> made;
    auto make = [&] {
        // The name is built before the push, so it equals the index the object gets: made[6] is
        // called "6". made does not shrink, so its entries for freed objects dangle and must not
        // be dereferenced.
        made.push_back(world.CreateGameObject(std::to_string(made.size())));
        made.back()->AddComponent<Marker>();
        made.back()->SetTag("Piece");
    };
    auto order = [&] {
        std::string out;
        for (const Marker* m : world.FindObjectsOfType<Marker>())
            out += m->name() + " ";
        return out;
    };
    for (int i = 0; i < 12; ++i)
        make();
    world.Destroy(made[1]);
    world.Destroy(made[4]);
    world.Step();
    EXPECT_EQ(order(), "0 2 3 5 6 7 8 9 10 11 ");
    // Six more go, which makes eight of twelve against four left. The object made next is named 12
    // and must come last, not in a hole further forward.
    for (int i : {0, 2, 3, 5, 7, 9})
        world.Destroy(made[static_cast<std::size_t>(i)]);
    world.Step();  // more holes than objects: closed up
    make();
    EXPECT_EQ(order(), "6 8 10 11 12 ");
    EXPECT_EQ(world.FindWithTag("Piece"), made[6]);
    EXPECT_EQ(world.FindGameObjectsWithTag("Piece").back(), made[12]);
    EXPECT_EQ(world.objectCount(), 5u);
}

TEST(World, ComponentsInChildrenSelfFirstThenDepthFirst) {
    World world;
    GameObject* root = world.CreateGameObject("root");
    GameObject* left = root->CreateChild("left");
    GameObject* leftInner = left->CreateChild("leftInner");
    GameObject* right = root->CreateChild("right");
    // m1 is two levels down on the left, m2 one level down on the right. Depth first finds m1
    // first; a search level by level would find m2.
    auto* m1 = leftInner->AddComponent<Marker>();
    auto* m2 = right->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m1);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{m1, m2}));
    left->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m2);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m1);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{m2}));
    auto* own = root->AddComponent<Marker>();
    // A second marker on the root, so the full list is own, this one, m1, m2, and m1 sits at index
    // 2.
    root->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponent<Marker>(), own) << "the first in component order";
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), own);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).front(), own);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).at(2), m1);
    EXPECT_EQ(leftInner->GetComponentInParent<Marker>(), m1);

    // Into a list the caller keeps, emptied first.
    std::vector<Marker*> kept{m1, m1, m1, m1, m1};
    // Five old entries go in and three come out, so the list is emptied and not added to. m1 is
    // missing because left, above it, is still switched off.
    root->GetComponentsInChildren(kept);
    EXPECT_EQ(kept, (std::vector<Marker*>{own, root->GetComponents<Marker>()[1], m2}));
    own->GetComponentsInChildren(kept, true);
    EXPECT_EQ(kept.size(), 4u);
}

TEST(World, InstantiateKeepsTheLocalPoseUnderItsParentOrPlacesItInTheWorld) {
    World world;
    GameObject* level = world.CreateGameObject("Level 1");
    level->transform()->SetPosition(Vector3(0, 0, 100));
    // The recipe sets a local pose on the root it is given. Under the level at z 100 that puts the
    // first instance at 3 + 100 = 103.
    Template recipe{"Coin", true, [](GameObject& root) {
                        root.transform()->SetLocalPosition(Vector3(1, 2, 3));
                        root.CreateChild("Mesh");
                    }};
    GameObject* local = world.Instantiate(recipe, level->transform());
    EXPECT_TRUE(Near(local->transform()->position(), Vector3(1, 2, 103)));
    EXPECT_EQ(local->name(), "Coin");
    EXPECT_NE(local->transform()->Find("Mesh"), nullptr);

    // The position given here is a world position and replaces the recipe's local one; under the
    // level, local z becomes 5 - 100 = -95.
    GameObject* placed =
        world.Instantiate(recipe, Vector3(5, 0, 5), Quaternion::identity, level->transform());
    EXPECT_TRUE(Near(placed->transform()->position(), Vector3(5, 0, 5)));
    EXPECT_TRUE(Near(placed->transform()->localPosition(), Vector3(5, 0, -95)));
}

TEST(Transform, WorldPoseComposesThroughParents) {
    World world;
    GameObject* parent = world.CreateGameObject("parent");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale(Vector3(2, 2, 2));
    GameObject* child = parent->CreateChild("child");
    child->transform()->SetLocalPosition(Vector3(0, 0, 1));
    // Yawing 90 degrees turns forward into right; the scale doubles the offset.
    EXPECT_TRUE(Near(child->transform()->position(), Vector3(12, 0, 0)));
    EXPECT_TRUE(Near(child->transform()->forward(), Vector3::right));

    // The way back: the offset of 4 along world z is 4 to the left of the yawed parent, and halved
    // by the scale it gives -2.
    child->transform()->SetPosition(Vector3(10, 0, 4));
    EXPECT_TRUE(Near(child->transform()->localPosition(), Vector3(-2, 0, 0)));
    EXPECT_TRUE(
        Near(parent->transform()->InverseTransformPoint(Vector3(12, 0, 0)), Vector3(0, 0, 1)));
}

TEST(Transform, SetParentKeepsTheWorldPoseOrTheLocalPose) {
    World world;
    GameObject* origin = world.CreateGameObject("Spawn Origin");
    origin->transform()->SetPosition(Vector3(0, 0, 50));
    GameObject* a = world.CreateGameObject("a");
    a->transform()->SetPosition(Vector3(1, 0, 60));
    // Keeps the world pose by default, so local z becomes 60 - 50 = 10. With false, as for b, the
    // local 60 stays and world z becomes 60 + 50 = 110.
    a->transform()->SetParent(origin->transform());
    EXPECT_TRUE(Near(a->transform()->position(), Vector3(1, 0, 60)));
    EXPECT_TRUE(Near(a->transform()->localPosition(), Vector3(1, 0, 10)));

    GameObject* b = world.CreateGameObject("b");
    b->transform()->SetPosition(Vector3(1, 0, 60));
    b->transform()->SetParent(origin->transform(), false);
    EXPECT_TRUE(Near(b->transform()->position(), Vector3(1, 0, 110)));

    EXPECT_EQ(origin->transform()->GetChild(0), a->transform());
    EXPECT_EQ(origin->transform()->GetChild(1), b->transform());
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(origin->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
}

TEST(Transform, CannotBecomeAChildOfItsOwnDescendant) {
    World world;
    Testing::LogRecorder capture;
    GameObject* a = world.CreateGameObject("a");
    GameObject* b = a->CreateChild("b");
    // Accepting this would close a loop, and a walk up through parent() would not end. The call is
    // refused with one error and a stays a root.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(capture.Count(Platform::LogLevel::Error), 1);
}

TEST(Transform, TranslateInOwnOrWorldAxes) {
    World world;
    GameObject* o = world.CreateGameObject("o");
    o->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // Moves along the object's own axes by default; after the yaw its forward is world right, so
    // the step goes into x.
    o->transform()->Translate(Vector3(0, 0, 1));
    EXPECT_TRUE(Near(o->transform()->position(), Vector3(1, 0, 0)));
    o->transform()->Translate(Vector3(0, 0, 1), Space::World);
    EXPECT_TRUE(Near(o->transform()->position(), Vector3(1, 0, 1)));
    EXPECT_TRUE(Near(o->transform()->right(), Vector3(0, 0, -1)));
}

namespace {

using Platform::Transform;

// The world pose worked out again from the local poses, step by step.
Vector3 ComposedPoint(const Transform* t, Vector3 p) {
    // Scale, then rotation, then offset, one level at a time up to the root. This also holds for a
    // turned child under an uneven scale, whose shear cannot be folded into a single position,
    // rotation and scale.
    for (; t != nullptr; t = t->parent())
        p = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), p);
    return p;
}

// Going up, the parent's rotation is multiplied on from the left, so the leaf's own acts first on
// a vector.
Quaternion ComposedRotation(const Transform* t) {
    Quaternion q = Quaternion::identity;
    for (; t != nullptr; t = t->parent())
        q = t->localRotation() * q;
    return q;
}

}  // namespace

// The leaf's pose is read (and cached) before each change, so a change that
// failed to reach it would leave the old pose behind.
TEST(Transform, CachedPosesFollowEveryChangeAboveThem) {
    World world;
    GameObject* root = world.CreateGameObject("Level");
    GameObject* other = world.CreateGameObject("Other Level");
    other->transform()->SetPosition(Vector3(0, 3, -40));
    GameObject* mid = root->CreateChild("Segment");
    GameObject* leaf = mid->CreateChild("Coin");
    root->transform()->SetPosition(Vector3(0, 0, 100));
    mid->transform()->SetLocalPosition(Vector3(1, 0, 20));
    mid->transform()->SetLocalEulerAngles(Vector3(0, 30, 0));
    leaf->transform()->SetLocalPosition(Vector3(0, 1, 2));
    leaf->transform()->SetLocalScale(Vector3(1, 2, 1));

    // The changes build on one another: they touch root, middle and leaf, and move the middle
    // object to another tree and then to none. Reordering them alters the poses the later ones
    // start from.
    const std::vector<std::function<void()>> changes = {
        [&] { root->transform()->SetLocalPosition(Vector3(0, 0, 0)); },
        [&] { root->transform()->SetLocalRotation(Quaternion::Euler(10, 0, 5)); },
        [&] { root->transform()->SetLocalScale(Vector3(2, 1, 3)); },
        [&] { mid->transform()->SetPosition(Vector3(4, 4, 4)); },
        [&] { mid->transform()->Rotate(Vector3(0, 45, 0)); },
        [&] { root->transform()->Translate(Vector3(0, 0, -100), Space::World); },
        [&] { mid->transform()->SetParent(other->transform(), false); },
        [&] { mid->transform()->SetParent(nullptr, true); },
        [&] { leaf->transform()->SetLocalEulerAngles(Vector3(0, 0, 90)); },
    };
    // Off the origin on all three axes, so an error in rotation or scale moves the result; the
    // origin alone would show just the position.
    const Vector3 p(0.5f, -1, 2);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        (void)leaf->transform()->position();
        (void)leaf->transform()->worldToLocalMatrix();
        changes[i]();
        const Transform* t = leaf->transform();
        EXPECT_TRUE(Near(t->position(), ComposedPoint(t, Vector3::zero))) << "change " << i;
        EXPECT_TRUE(Near(t->TransformPoint(p), ComposedPoint(t, p))) << "change " << i;
        EXPECT_EQ(t->rotation(), ComposedRotation(t)) << "change " << i;
        EXPECT_TRUE(Near(t->localToWorldMatrix().MultiplyPoint3x4(p), ComposedPoint(t, p)));
        EXPECT_TRUE(Near(t->InverseTransformPoint(ComposedPoint(t, p)), p)) << "change " << i;
    }
}

TEST(Transform, TheInverseMapsAFlattenedAxisToZero) {
    World world;
    GameObject* shadow = world.CreateGameObject("Shadow");
    shadow->transform()->SetPosition(Vector3(1, 2, 3));
    // Height is scaled to zero. The offset (4, 5, 0) from the shadow's position comes back as (2,
    // 0, 0): x is halved, and y is 0 where a plain division would give infinity.
    shadow->transform()->SetLocalScale(Vector3(2, 0, 1));
    EXPECT_TRUE(
        Near(shadow->transform()->InverseTransformPoint(Vector3(5, 7, 3)), Vector3(2, 0, 0)));
    GameObject* child = shadow->CreateChild("child");
    child->transform()->SetPosition(Vector3(3, 9, 4));
    EXPECT_TRUE(Near(child->transform()->localPosition(), Vector3(1, 0, 1)));
}

// Its parent freed under it, a child that stays stands where its local pose
// puts it, whatever it read before.
TEST(Transform, AChildLeftByAFreedParentStandsAtItsLocalPose) {
    World world;
    GameObject* parent = world.CreateGameObject("parent");
    parent->transform()->SetPosition(Vector3(0, 0, 100));
    GameObject* first = parent->CreateChild("first");
    GameObject* pool = world.CreateGameObject("pool");
    auto* hook = parent->CreateChild("second")->AddComponent<Testing::Probe>();
    hook->onDestroy = [&] {  // under a child that has already gone
        // The world pose is kept here, so under first, at z 100, pool gets local z -100. The check
        // after it reads the pose while first is still the parent.
        pool->transform()->SetParent(first->transform());
        EXPECT_TRUE(Near(pool->transform()->TransformPoint(Vector3::zero), Vector3::zero));
    };
    world.Destroy(parent);
    world.Step();
    // first is freed along with its parent. pool becomes a root, and its local z of -100 is now
    // its world position, not the zero read in the hook.
    EXPECT_EQ(pool->transform()->parent(), nullptr);
    EXPECT_TRUE(Near(pool->transform()->TransformPoint(Vector3::zero), Vector3(0, 0, -100)));
}
