// Searches, templates and transforms of the world.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "support/Probe.h"

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Space;
using Platform::Template;
using Platform::Vector3;
using Platform::World;

namespace {

struct Marker : Platform::Component {};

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

TEST(World, ComponentsInChildrenSelfFirstThenDepthFirst) {
    World world;
    GameObject* root = world.CreateGameObject("root");
    GameObject* left = root->CreateChild("left");
    GameObject* leftInner = left->CreateChild("leftInner");
    GameObject* right = root->CreateChild("right");
    auto* m1 = leftInner->AddComponent<Marker>();
    auto* m2 = right->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m1);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{m1, m2}));
    left->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m2);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m1);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{m2}));
    auto* own = root->AddComponent<Marker>();
    root->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponent<Marker>(), own) << "the first in component order";
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), own);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).front(), own);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).at(2), m1);
    EXPECT_EQ(leftInner->GetComponentInParent<Marker>(), m1);

    // Into a list the caller keeps, emptied first.
    std::vector<Marker*> kept{m1, m1, m1, m1, m1};
    root->GetComponentsInChildren(kept);
    EXPECT_EQ(kept, (std::vector<Marker*>{own, root->GetComponents<Marker>()[1], m2}));
    own->GetComponentsInChildren(kept, true);
    EXPECT_EQ(kept.size(), 4u);
}

TEST(World, InstantiateKeepsTheLocalPoseUnderItsParentOrPlacesItInTheWorld) {
    World world;
    GameObject* level = world.CreateGameObject("Level 1");
    level->transform()->SetPosition(Vector3(0, 0, 100));
    Template recipe{"Coin", true, [](GameObject& root) {
                        root.transform()->SetLocalPosition(Vector3(1, 2, 3));
                        root.CreateChild("Mesh");
                    }};
    GameObject* local = world.Instantiate(recipe, level->transform());
    EXPECT_TRUE(Near(local->transform()->position(), Vector3(1, 2, 103)));
    EXPECT_EQ(local->name(), "Coin");
    EXPECT_NE(local->transform()->Find("Mesh"), nullptr);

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
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(capture.Count(Platform::LogLevel::Error), 1);
}

TEST(Transform, TranslateInOwnOrWorldAxes) {
    World world;
    GameObject* o = world.CreateGameObject("o");
    o->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    o->transform()->Translate(Vector3(0, 0, 1));
    EXPECT_TRUE(Near(o->transform()->position(), Vector3(1, 0, 0)));
    o->transform()->Translate(Vector3(0, 0, 1), Space::World);
    EXPECT_TRUE(Near(o->transform()->position(), Vector3(1, 0, 1)));
    EXPECT_TRUE(Near(o->transform()->right(), Vector3(0, 0, -1)));
}
