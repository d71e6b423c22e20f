// Collider bounds, the attached body, and shapes that are not finite.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsKit.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"

using namespace Platform;
using PhysicsKit::AddBox;
using PhysicsKit::Place;

namespace {

// Looser than the vector's own ==, because turned and scaled bounds gather rounding. A NaN
// difference compares false and so counts as not near.
bool Near(Vector3 a, Vector3 b) {
    return (a - b).magnitude() < 1e-4f;
}

}  // namespace

TEST(Collider, BoundsFollowTheTransformAndItsParents) {
    World world;
    GameObject* level = Place(world, "Level 1", {0, 0, 100});
    GameObject* obstacle = Place(world, "Obstacle", {1, 0, 0}, level->transform());
    // Place set a world position, which under a parent at z 100 is not the offset wanted here, so
    // the local position is set again.
    obstacle->transform()->SetLocalPosition(Vector3(1, 0, 0));
    auto* box = AddBox(obstacle, {2, 1, 4});
    box->SetCenter(Vector3(0, 0.5f, 0));

    Bounds b = box->bounds();
    EXPECT_TRUE(Near(b.center, Vector3(1, 0.5f, 100)));
    EXPECT_TRUE(Near(b.size(), Vector3(2, 1, 4)));

    // The container moves, turns a quarter and doubles: the centre offset turns and
    // scales with it, and the enclosing box of the turned box swaps x and z.
    level->transform()->SetPosition(Vector3(0, 0, 50));
    level->transform()->SetEulerAngles(Vector3(0, 90, 0));
    level->transform()->SetLocalScale(Vector3(2, 2, 2));
    b = box->bounds();
    // The box centre is (1, 0.5, 0) from the level. Doubled it is (2, 1, 0), the quarter turn
    // takes x to -z, giving (0, 1, -2), and the level's z of 50 makes that 48. The size doubles to
    // (4, 2, 8) before x and z swap.
    EXPECT_TRUE(Near(b.center, Vector3(0, 1, 48))) << b.center;
    EXPECT_TRUE(Near(b.size(), Vector3(8, 2, 4))) << b.size();

    // Turned 45 degrees, a 2 x 2 base encloses in 2 sqrt(2).
    level->transform()->SetEulerAngles(Vector3::zero);
    // With the level straight and unscaled again, only the obstacle's own turn counts in the next
    // check.
    level->transform()->SetLocalScale(Vector3::one);
    box->SetSize(Vector3(2, 1, 2));
    obstacle->transform()->SetLocalEulerAngles(Vector3(0, 45, 0));
    EXPECT_TRUE(Near(box->bounds().size(), Vector3(2 * std::sqrt(2.0f), 1, 2 * std::sqrt(2.0f))));
}

TEST(Collider, CapsuleAndSphereBoundsUseTheLargestScale) {
    World world;
    GameObject* o = Place(world, "Runner", {0, 0, 0});
    o->transform()->SetLocalScale(Vector3(2, 3, 1));
    auto* capsule = o->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2.0f);
    capsule->SetCenter(Vector3(0, 1, 0));
    // Radius by the larger of x and z (1), height by y (6).
    EXPECT_TRUE(Near(capsule->bounds().min(), Vector3(-1, 0, -1)));
    // The centre is scaled as well: y 1 * 3 = 3, so the capsule of height 6 stands from 0 to 6.
    EXPECT_TRUE(Near(capsule->bounds().max(), Vector3(1, 6, 1)));
    // A height below the diameter makes a sphere.
    capsule->SetHeight(0.1f);
    // The scaled height, 0.1 * 3 = 0.3, is less than the diameter of 2, so the diameter is used on
    // all three axes.
    EXPECT_TRUE(Near(capsule->bounds().size(), Vector3(2, 2, 2)));

    auto* sphere = o->AddComponent<SphereCollider>();
    sphere->SetRadius(1.0f);
    // A sphere takes the largest of all three scales, here y: 1 * 3 gives a radius of 3 and a
    // diameter of 6.
    EXPECT_TRUE(Near(sphere->bounds().size(), Vector3(6, 6, 6)));
}

TEST(Collider, TheAttachedBodyIsTheNearestOnItsObjectOrAbove) {
    World world;
    GameObject* runner = Place(world, "Runner", {0, 0, 0});
    GameObject* child = Place(world, "Magnet", {0, 0, 0}, runner->transform());
    GameObject* grandchild = Place(world, "Roll", {0, 0, 0}, child->transform());
    auto* own = runner->AddComponent<CapsuleCollider>();
    auto* childBox = AddBox(child, {1, 1, 1});
    auto* grandchildBox = AddBox(grandchild, {1, 1, 1});
    EXPECT_EQ(own->attachedRigidbody(), nullptr);
    // The body arrives after the colliders, so an answer fixed when a collider joined would still
    // be null.
    auto* body = runner->AddComponent<Rigidbody>();
    EXPECT_EQ(own->attachedRigidbody(), body);
    EXPECT_EQ(childBox->attachedRigidbody(), body);
    auto* childBody = child->AddComponent<Rigidbody>();
    // The grandchild has no body of its own, and the middle object's is nearer than the runner's.
    EXPECT_EQ(grandchildBox->attachedRigidbody(), childBody);
}

TEST(Collider, AShapeThatIsNotFiniteIsLeftOutAndReported) {
    World world;
    Testing::LogRecorder log;
    GameObject* broken = Place(world, "Broken", {0, 0, 10});
    auto* box = AddBox(broken, {2, 2, 2});
    GameObject* wall = Place(world, "Wall", {0, 0, 20});
    AddBox(wall, {2, 2, 2});
    box->SetSize(Vector3(std::nanf(""), 1, 1));
    Physics::SyncColliders();
    // The sync reports the bad shape without waiting for a query, and the message names the object
    // so that it can be found.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Broken"));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, &hit));
    // The broken box stands at z 10, in front of the wall, so a hit on the wall shows that the ray
    // passed over it.
    EXPECT_EQ(hit.collider->gameObject(), wall);
    EXPECT_EQ(Physics::OverlapBox(Vector3(0, 0, 10), Vector3::one).size(), 0u);

    // Infinite scale too; mended, it is hit again.
    box->SetSize(Vector3(2, 2, 2));
    broken->transform()->SetLocalScale(Vector3(INFINITY, 1, 1));
    // A reach of 15 stops short of the wall's face at 19, so only the broken box could answer, and
    // once mended it does, at 9.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, 15.0f));
    broken->transform()->SetLocalScale(Vector3::one);
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, 15.0f));
}

TEST(Collider, EditedBoxesReachQueriesByTheNextFixedStep) {
    World world;
    // Made at the origin and placed by its fields alone, right after it joined.
    auto* box = world.CreateGameObject("Wall")->AddComponent<BoxCollider>();
    box->SetCenter(Vector3(0, 0, 10));
    box->SetSize(Vector3(2, 2, 10));
    const Vector3 from(0, 0, -20);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(from, Vector3::forward, &hit));
    // The box spans z 5 to 15, 25 away from z -20. Moving its centre to 8 puts the face at 3,
    // hence 23 below, and a depth of 2 puts it at 7, hence 27.
    EXPECT_FLOAT_EQ(hit.distance, 25.0f);

    PhysicsKit::FixedStep(world);
    box->SetCenter(Vector3(0, 0, 8));
    // Here a fixed step or an explicit sync follows each later edit; the next test queries with
    // neither in between.
    PhysicsKit::FixedStep(world);
    ASSERT_TRUE(Physics::Raycast(from, Vector3::forward, &hit));
    EXPECT_FLOAT_EQ(hit.distance, 23.0f);
    box->SetSize(Vector3(2, 2, 2));
    Physics::SyncColliders();
    ASSERT_TRUE(Physics::Raycast(from, Vector3::forward, &hit));
    EXPECT_FLOAT_EQ(hit.distance, 27.0f);
}

// Each shape edit through its setter is seen by the next query, however long
// the collider has stood.
TEST(Collider, EditsOfAStandingShapeReachTheNextQuery) {
    World world;
    auto* box = Place(world, "Wall", {0, 0, 10})->AddComponent<BoxCollider>();
    auto* sphere = Place(world, "Coin", {5, 0, 10})->AddComponent<SphereCollider>();
    auto* capsule = Place(world, "Pillar", {-5, 0, 10})->AddComponent<CapsuleCollider>();
    // Runs the world on so that the edits below meet colliders already settled in the scene, not
    // ones that have just joined.
    world.Step(30);
    // Each shape has its own column, at x 0, 5 or -5, so a ray along z can meet only that one. A
    // miss gives -1, which no real distance can be.
    auto distance = [](float x) {
        RaycastHit hit;
        return Physics::Raycast(Vector3(x, 0, 0), Vector3::forward, &hit) ? hit.distance : -1.0f;
    };
    EXPECT_FLOAT_EQ(distance(0), 9.5f);

    box->SetSize(Vector3(1, 1, 4));
    // Half the depth of 4 comes off the centre at 10, leaving 8; moving the centre on by 1 then
    // gives 9.
    EXPECT_FLOAT_EQ(distance(0), 8.0f);
    box->SetCenter(Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(distance(0), 9.0f);
    sphere->SetRadius(2.0f);
    EXPECT_FLOAT_EQ(distance(5), 8.0f);
    sphere->SetCenter(Vector3(0, 0, -1));
    EXPECT_FLOAT_EQ(distance(5), 7.0f);
    capsule->SetRadius(1.5f);
    EXPECT_FLOAT_EQ(distance(-5), 8.5f);
    capsule->SetHeight(0.5f);  // a sphere now, raised by nothing
    capsule->SetCenter(Vector3(0, 3, 0));
    // The height of 0.5 is below the diameter of 3, so this is a ball of radius 1.5. Centred at y
    // 3 it reaches down only to 1.5, and the ray at y 0 passes beneath.
    EXPECT_EQ(distance(-5), -1.0f);
}
