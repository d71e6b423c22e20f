// Box overlap queries: what overlaps, in which order, with masks, rotated boxes
// and the other shapes.
#include <gtest/gtest.h>

#include "PhysicsKit.h"
#include "platform/physics/Physics.h"

using namespace Platform;
using PhysicsKit::AddBox;
using PhysicsKit::Place;

namespace {

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders)
        names.push_back(c->name());
    return names;
}

}  // namespace

TEST(OverlapBox, ClearingAroundTheRunner) {
    // The revive: a box of one lane to either side, 3 up and down and two
    // seconds of running ahead and behind (speed 12) finds every collider in it.
    World world;
    const float lane = 2.5f, speed = 12.0f;
    GameObject* ahead = Place(world, "Ahead", {0, 0.5f, 23.0f});
    AddBox(ahead, {1, 1, 1});
    GameObject* coin = Place(world, "Coin", {lane, 1, -10});
    coin->AddComponent<SphereCollider>()->isTrigger = true;
    GameObject* farAhead = Place(world, "Far ahead", {0, 0.5f, 25.0f});
    AddBox(farAhead, {1, 1, 1});
    GameObject* otherLane = Place(world, "Beside", {2 * lane + 1, 0.5f, 0});
    AddBox(otherLane, {1, 1, 1});
    GameObject* above = Place(world, "Above", {0, 3.4f, 0});
    AddBox(above, {1, 1, 1});
    GameObject* high = Place(world, "High", {0, 3.6f, 0});
    AddBox(high, {1, 1, 1});

    const auto found = Physics::OverlapBox(Vector3::zero, Vector3(lane, 3, 2 * speed));
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Ahead", "Coin", "Above"}));
    // Filtered by layer.
    coin->SetLayer(8);
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3::zero, Vector3(lane, 3, 2 * speed),
                                        Quaternion::identity, 1 << 8)),
              (std::vector<std::string>{"Coin"}));
    // Switched off: not found.
    ahead->SetActive(false);
    std::vector<Collider*> reused;
    EXPECT_EQ(Physics::OverlapBox(Vector3::zero, Vector3(lane, 3, 2 * speed), reused), 2u);
}

TEST(OverlapBox, OrientedBoxesAgainstEachShape) {
    // A unit query box (half extents 1) near targets standing at (0, 0, 10),
    // in places where the two bounding boxes meet but the shapes may not.
    struct Case {
        const char* target;
        Vector3 at;
        float yaw;  // of the query box
        bool overlaps;
    };
    const float d = 0.05f;  // a margin either side of touching
    const Case cases[] = {
        // A 2 x 2 x 2 box turned 45 degrees: a diamond reaching sqrt(2) along x.
        {"diamond", {1 + Mathf::Sqrt(2) + d, 0, 10}, 0, false},
        {"diamond", {1 + Mathf::Sqrt(2) - d, 0, 10}, 0, true},
        // Beside its slanted face: the corner (a - 1, a - 1) meets it at a = 1 + sqrt(2) / 2.
        {"diamond", {1 + 0.7071f + d, 0, 10 + 1 + 0.7071f + d}, 0, false},
        {"diamond", {1 + 0.7071f - d, 0, 10 + 1 + 0.7071f - d}, 0, true},
        // Turned alike: apart once the offset along their axes passes 2.
        {"diamond", {2 * Mathf::Sqrt(2) + d, 0, 10}, 45, false},
        {"diamond", {2 * Mathf::Sqrt(2) - d, 0, 10}, 45, true},
        // A capsule of radius 1 from y -2 to 2: its side, and its top cap near the
        // box's corner, which meets it at a = 1 + 1 / sqrt(3).
        {"capsule", {2 + d, 0, 10}, 0, false},
        {"capsule", {2 - d, 0, 10}, 0, true},
        {"capsule", {1.5774f + d, 1 + 1.5774f + d, 10 + 1.5774f + d}, 0, false},
        {"capsule", {1.5774f - d, 1 + 1.5774f - d, 10 + 1.5774f - d}, 0, true},
        // A sphere of radius 1 near the box's corner.
        {"sphere", {1.5774f + d, 1.5774f + d, 10 + 1.5774f + d}, 0, false},
        {"sphere", {1.5774f - d, 1.5774f - d, 10 + 1.5774f - d}, 0, true},
    };
    World world;
    GameObject* diamond = Place(world, "diamond", {0, 0, 10});
    diamond->transform()->SetEulerAngles(Vector3(0, 45, 0));
    AddBox(diamond, {2, 2, 2});
    GameObject* capsule = Place(world, "capsule", {0, 0, 10});
    capsule->AddComponent<CapsuleCollider>()->SetHeight(4.0f);
    capsule->GetComponent<CapsuleCollider>()->SetRadius(1.0f);
    GameObject* sphere = Place(world, "sphere", {0, 0, 10});
    sphere->AddComponent<SphereCollider>()->SetRadius(1.0f);

    for (const Case& c : cases) {
        for (GameObject* o : {diamond, capsule, sphere})
            o->SetActive(o->name() == c.target);
        const auto found = Physics::OverlapBox(c.at, Vector3::one, Quaternion::Euler(0, c.yaw, 0));
        EXPECT_EQ(!found.empty(), c.overlaps) << c.target << " " << c.at << " yaw " << c.yaw;
    }
}
