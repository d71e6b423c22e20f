// Ray casts: nearest hit, filters, rays from inside, reach, normals, and
// colliders that move, are resized or are switched off.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsKit.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"

using namespace Platform;
using PhysicsKit::AddBox;
using PhysicsKit::Place;

namespace {

// Compares by distance, since hit points and normals carry rounding from turns and square roots; a
// NaN counts as not near.
bool Near(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    return (a - b).magnitude() < tolerance;
}

// Must stay equal to the number of the layer named "Ground", because the ground ray test puts the
// floor on this layer and finds it by that name.
constexpr int kGround = 8;

// gtest builds a new fixture for each test, so each one starts with an empty world and no
// colliders left over from the last.
class Raycasts : public ::testing::Test {
  protected:
    World world;
};

}  // namespace

TEST_F(Raycasts, NearestHitWinsWhateverTheOrderTheyJoined) {
    // The farther box joins first, so a search that stopped at the first collider in joining order
    // would give the wrong one.
    GameObject* far = Place(world, "Far", {0, 0, 30});
    AddBox(far, {4, 4, 2});
    GameObject* near = Place(world, "Near", {0, 0, 10});
    AddBox(near, {4, 4, 2});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3::forward, &hit));
    EXPECT_EQ(hit.collider, near->GetComponent<Collider>());
    EXPECT_EQ(hit.transform, near->transform());
    EXPECT_FLOAT_EQ(hit.distance, 9.0f);
    EXPECT_TRUE(Near(hit.point, Vector3(0, 0, 9)));
    EXPECT_TRUE(Near(hit.normal, Vector3::back));

    // Backwards from beyond both: the far one is nearer now.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 100), Vector3::back, &hit));
    EXPECT_EQ(hit.collider->gameObject(), far);
    // The far box spans z 29 to 31, so from 100 its face is 69 away; the near one would be at 89.
    EXPECT_FLOAT_EQ(hit.distance, 69.0f);
}

TEST_F(Raycasts, TheGroundRayOfTheRunner) {
    // The runner's check: from 3 above its feet straight down, 3.05 long,
    // against "Ground" only; a coin trigger and a wall above the floor are not ground.
    GameObject* floor = Place(world, "Floor", {0, -0.5f, 0});
    floor->SetLayer(kGround);
    AddBox(floor, {10, 1, 10});
    GameObject* coin = Place(world, "Coin", {0, 1, 0});
    coin->AddComponent<SphereCollider>()->isTrigger = true;
    const LayerMask ground = LayerMask::GetMask("Ground");

    RaycastHit hit;
    // The floor's top is at y 0 and the ray ends at 3 - 3.05 = -0.05, just inside it. The coin at
    // y 1 lies on the way but is on another layer, so the mask drops it.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 3, 0), Vector3::down, 3.05f, ground, &hit));
    EXPECT_EQ(hit.collider->gameObject(), floor);
    EXPECT_TRUE(Near(hit.point, Vector3(0, 0, 0)));
    EXPECT_TRUE(Near(hit.normal, Vector3::up));
    // Standing 0.1 above the floor the ray still reaches it; 0.1 higher it does not.
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 3.04f, 0), Vector3::down, 3.05f, ground));
    // From 3.1 the ray ends at y 0.05, above the floor's top.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 3.1f, 0), Vector3::down, 3.05f, ground));
    // With every layer the coin is in the way.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 3, 0), Vector3::down, 3.05f, Physics::AllLayers, &hit));
    EXPECT_EQ(hit.collider->gameObject(), coin);
}

TEST_F(Raycasts, LayerMasksAndTheIgnoreRaycastLayer) {
    struct Case {
        int layer;
        int mask;
        // When true the call passes no mask at all, and the mask column is ignored.
        bool defaultMask;
        bool hits;
    };
    // Layer 31 is worth its own row because its bit is the sign bit of an int mask.
    const Case cases[] = {
        {0, Physics::AllLayers, false, true},
        {kGround, 1 << kGround, false, true},
        {kGround, 1 << 0, false, false},
        {0, 0, false, false},
        {2, 0, true, false},                   // "Ignore Raycast" is left out by default...
        {2, Physics::AllLayers, false, true},  // ...but not when named
        {5, 0, true, true},
        {31, 0, true, true},
    };
    GameObject* wall = Place(world, "Wall", {0, 0, 5});
    AddBox(wall, {2, 2, 2});
    for (const Case& c : cases) {
        // One wall is moved from layer to layer, so this also needs a change of layer to reach the
        // very next ray.
        wall->SetLayer(c.layer);
        const bool hit = c.defaultMask
                             ? Physics::Raycast(Vector3::zero, Vector3::forward)
                             : Physics::Raycast(Vector3::zero, Vector3::forward, 100.0f, c.mask);
        EXPECT_EQ(hit, c.hits) << "layer " << c.layer << " mask " << c.mask;
    }
}

TEST_F(Raycasts, TriggersAreHitUnlessLeftOut) {
    GameObject* trigger = Place(world, "Trigger", {0, 0, 5});
    AddBox(trigger, {2, 2, 2}, true);
    GameObject* wall = Place(world, "Wall", {0, 0, 10});
    AddBox(wall, {2, 2, 2});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, &hit));
    EXPECT_EQ(hit.collider->gameObject(), trigger);
    // The last argument leaves triggers out, so the ray goes on through the nearer box to the
    // wall.
    ASSERT_TRUE(
        Physics::Raycast(Vector3::zero, Vector3::forward, 100.0f, Physics::AllLayers, &hit, false));
    EXPECT_EQ(hit.collider->gameObject(), wall);
    // A reach of 7 passes the trigger's face at 4 but not the wall's at 9, so with triggers left
    // out nothing is hit.
    EXPECT_FALSE(
        Physics::Raycast(Vector3::zero, Vector3::forward, 7.0f, Physics::AllLayers, false));
}

TEST_F(Raycasts, ARayFromInsideAColliderPassesThroughIt) {
    GameObject* shell = Place(world, "Shell", {0, 0, 0});
    GameObject* behind = Place(world, "Behind", {0, 0, 20});
    AddBox(behind, {2, 2, 2});
    // A failed ASSERT leaves only this lambda, so the shapes after it are still checked.
    auto check = [&](const char* shape) {
        RaycastHit hit;
        // The start is off centre yet inside all three shapes. One that reported its own far side,
        // such as the box's at z 1.5, would hide the object behind, whose face is at 19.
        ASSERT_TRUE(Physics::Raycast(Vector3(0, 0.2f, 0.3f), Vector3::forward, &hit)) << shape;
        EXPECT_EQ(hit.collider->gameObject(), behind) << shape;
        // From outside the same shell is hit.
        ASSERT_TRUE(Physics::Raycast(Vector3(0, 0.2f, -10), Vector3::forward, &hit)) << shape;
        EXPECT_EQ(hit.collider->gameObject(), shell) << shape;
    };
    auto* box = AddBox(shell, {3, 3, 3});
    check("box");
    // Each shape is switched off before the next is added; otherwise the old one could answer for
    // the new.
    box->SetEnabled(false);
    shell->AddComponent<SphereCollider>()->SetRadius(1.5f);
    check("sphere");
    shell->GetComponent<SphereCollider>()->SetEnabled(false);
    auto* capsule = shell->AddComponent<CapsuleCollider>();
    capsule->SetRadius(1.0f);
    capsule->SetHeight(4.0f);
    check("capsule");
}

TEST_F(Raycasts, MaxDistanceAndBadInput) {
    GameObject* wall = Place(world, "Wall", {0, 0, 10});
    AddBox(wall, {2, 2, 2});
    // The wall's face is at z 9. The reach is inclusive: exactly 9 hits, 8.99 does not.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, 8.99f));
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, 9.0f));
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 5)));  // direction is normalized
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::back));
    // Input that makes no usable ray is a plain miss: no direction, a negative or NaN reach, or a
    // NaN origin. NaN needs care of its own, since a test such as reach < 0 is false for it.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::zero));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, -1.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, std::nanf("")));
    EXPECT_FALSE(Physics::Raycast(Vector3(std::nanf(""), 0, 0), Vector3::forward));
}

TEST_F(Raycasts, TiltedBoxGivesTheSlopeNormal) {
    // A stair: a long box pitched 30 degrees up toward +z.
    GameObject* stair = Place(world, "Stair", {0, 0, 0});
    // A positive turn about x tips +z downwards in these left-handed axes, so raising it takes a
    // negative angle.
    stair->transform()->SetEulerAngles(Vector3(-30, 0, 0));
    AddBox(stair, {4, 0.2f, 20});

    RaycastHit hit;
    // The ray comes down at z 5, away from the pivot, where the height depends on the slope: 5 *
    // tan(30) + 0.1 / cos(30), about 3.00. The 0.1 is half the thickness, measured square to the
    // slope, so straight up it counts for more.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 5), Vector3::down, &hit));
    const Vector3 slopeUp = Quaternion::Euler(-30, 0, 0) * Vector3::up;
    EXPECT_TRUE(Near(hit.normal, slopeUp)) << hit.normal;
    // The normal leans back from the rise by the pitch, so it stands 90 + 30 degrees from +z.
    EXPECT_NEAR(Vector3::Angle(hit.normal, Vector3::forward), 120.0f, 1e-3f);
    // The top face rises tan(30) per unit of z.
    EXPECT_NEAR(hit.point.y,
                5 * std::tan(30 * Mathf::Deg2Rad) + 0.1f / std::cos(30 * Mathf::Deg2Rad), 1e-4f);
}

TEST_F(Raycasts, SphereAndCapsuleNormalsPointOutOfTheSurface) {
    GameObject* ball = Place(world, "Ball", {0, 0, 10});
    ball->AddComponent<SphereCollider>()->SetRadius(2.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(1, 0, 0), Vector3::forward, &hit));
    // The ray passes 1 beside the centre of a ball of radius 2, so it meets the surface sqrt(4 -
    // 1) before z 10. The normal is the offset from the centre divided by the radius.
    EXPECT_TRUE(Near(hit.point, Vector3(1, 0, 10 - std::sqrt(3.0f))));
    EXPECT_TRUE(Near(hit.normal, Vector3(1, 0, -std::sqrt(3.0f)) / 2.0f));

    GameObject* pole = Place(world, "Pole", {0, 0, 30});
    auto* capsule = pole->AddComponent<CapsuleCollider>();
    capsule->SetRadius(1.0f);
    // The height includes the caps: the straight side runs from y -2 to 2, and the caps reach -3
    // and 3. A ray at y 1.5 therefore meets the side, and starting it at z 20 leaves the ball
    // behind it.
    capsule->SetHeight(6.0f);
    // The side, then the top cap from above, then a ray along the axis from below.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 1.5f, 20), Vector3::forward, &hit));
    EXPECT_TRUE(Near(hit.point, Vector3(0, 1.5f, 29)));
    EXPECT_TRUE(Near(hit.normal, Vector3::back));
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 30), Vector3::down, &hit));
    EXPECT_TRUE(Near(hit.point, Vector3(0, 3, 30)));
    EXPECT_TRUE(Near(hit.normal, Vector3::up));
    ASSERT_TRUE(Physics::Raycast(Vector3(0.5f, -10, 30), Vector3::up, &hit));
    // Half a unit off the axis, the bottom cap, centred at y -2, is met sqrt(1 - 0.25) below its
    // centre, at about -2.87 and not at the tip.
    EXPECT_NEAR(hit.point.y, -2 - std::sqrt(0.75f), 1e-4f);
}

TEST_F(Raycasts, ResizingTheCapsuleChangesHitsAtOnce) {
    // The runner's slide makes its capsule low and thin and then restores it.
    GameObject* runner = Place(world, "Runner", {0, 0, 0});
    auto* capsule = runner->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2.0f);
    capsule->SetCenter(Vector3(0, 1, 0));
    const Vector3 headHeight(-5, 1.8f, 0);
    EXPECT_TRUE(Physics::Raycast(headHeight, Vector3::right));
    PhysicsKit::FixedStep(world);  // no longer new to the scene

    // The new height, 0.625, is just under the new diameter, about 0.667, so the capsule becomes a
    // ball centred at y 0.3125. Its top is near 0.65, far below the ray at 1.8.
    capsule->SetHeight(2.0f / 3.2f);
    capsule->SetRadius(0.5f / 1.5f);
    capsule->SetCenter(Vector3(0, 1.0f / 3.2f, 0));
    EXPECT_FALSE(Physics::Raycast(headHeight, Vector3::right));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(-5, 1.0f / 3.2f, 0), Vector3::right, &hit));
    // This ray runs through the ball's centre, so it meets the surface one radius out.
    EXPECT_NEAR(hit.point.x, -0.5f / 1.5f, 1e-4f);

    capsule->SetHeight(2.0f);
    capsule->SetRadius(0.5f);
    capsule->SetCenter(Vector3(0, 1, 0));
    EXPECT_TRUE(Physics::Raycast(headHeight, Vector3::right));
    EXPECT_NEAR(capsule->bounds().max().y, 2.0f, 1e-5f);
}

TEST_F(Raycasts, CollidersAreFoundWhereTheirTransformsAreNow) {
    // Moving an object, its level container, or re-parenting it: the next ray sees it.
    GameObject* level = Place(world, "Level 1", {0, 0, 0});
    GameObject* wall = Place(world, "Wall", {0, 0, 10}, level->transform());
    AddBox(wall, {2, 2, 2});
    RaycastHit hit;
    // Gives the z of the hit, or -1 for a miss; none of the hits expected below lies at -1.
    auto hitZ = [&](Vector3 from) {
        return Physics::Raycast(from, Vector3::forward, &hit) ? hit.point.z : -1.0f;
    };
    EXPECT_FLOAT_EQ(hitZ({0, 0, 0}), 9.0f);

    wall->transform()->SetLocalPosition(Vector3(0, 0, 40));
    EXPECT_FLOAT_EQ(hitZ({0, 0, 0}), 39.0f);
    level->transform()->Translate(Vector3(0, 0, -100), Space::World);  // the floating-origin move
    // The wall is now at -100 + 40 = -60, with its face at -61. From z 0 it lies behind the ray,
    // so the next check is a miss.
    EXPECT_FLOAT_EQ(hitZ({0, 0, -100}), -61.0f);
    EXPECT_FLOAT_EQ(hitZ({0, 0, 0}), -1.0f);

    GameObject* other = Place(world, "Level 2", {0, 0, 500});
    // Passing false keeps the local position of 40 rather than the place in the world, so the wall
    // jumps to 500 + 40, with its face at 539.
    wall->transform()->SetParent(other->transform(), false);
    EXPECT_FLOAT_EQ(hitZ({0, 0, 0}), 539.0f);
    other->transform()->SetLocalScale(Vector3(1, 1, 3));  // the wall is now 6 deep
    // The parent's scale stretches the offset as well as the box: 40 * 3 = 120, less half of the
    // new depth of 6.
    EXPECT_FLOAT_EQ(hitZ({0, 0, 0}), 500 + 120 - 3.0f);
}

TEST_F(Raycasts, SwitchedOffCollidersAreNotHit) {
    GameObject* wall = Place(world, "Wall", {0, 0, 10});
    auto* box = AddBox(wall, {2, 2, 2});
    // The component and its object have separate switches, and either one alone must hide the
    // collider from the next ray.
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward));
    wall->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
    wall->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward));
    Destroy(wall);  // marked at once, gone at the end of the frame
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
    world.Step();
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
    // The misses above could come from a collider that is merely skipped; the count shows that the
    // scene has let it go.
    EXPECT_EQ(Physics::SceneOf(world).colliderCount(), 0u);
}

TEST_F(Raycasts, LongRaysAcrossTheTrackAndLongColliders) {
    // Boxes every 10 units along 2 km, and one floor longer than the broad
    // phase lets a cell list hold.
    for (int i = 1; i <= 200; ++i) {
        GameObject* o = Place(world, "Box " + std::to_string(i), {0, 5, i * 10.0f});
        AddBox(o, {1, 1, 1});
    }
    GameObject* floor = Place(world, "Floor", {0, -0.5f, 1000});
    // The floor spans z 0 to 2000 with its top at y 0, so the level rays at y 5 never meet it.
    AddBox(floor, {4, 1, 2000});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 1234), Vector3::forward, &hit));
    // From 1234 the box ahead is at 1240, with its face at 1239.5; looking back, the one at 1230
    // shows its far face, 1230.5.
    EXPECT_FLOAT_EQ(hit.point.z, 1239.5f);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 1234), Vector3::back, &hit));
    EXPECT_FLOAT_EQ(hit.point.z, 1230.5f);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, -500), Vector3::forward, &hit));
    // The start lies 500 before anything in the scene, so the search has to cross that empty
    // stretch to reach the first box.
    EXPECT_FLOAT_EQ(hit.point.z, 9.5f);
    // Slanting down through many cells onto the long floor.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 3, 0), Vector3(0, -1, 100), &hit));
    EXPECT_EQ(hit.collider->gameObject(), floor);
    // The ray falls 1 for each 100 along z, so from y 3 it lands at 300, staying below the boxes,
    // whose undersides are at 4.5. At so shallow an angle a tiny error in height grows a
    // hundredfold along z, hence the wider tolerance.
    EXPECT_NEAR(hit.point.z, 300.0f, 1e-2f);
    // Past the end of both the boxes and the floor, a ray without a limit must still come to an
    // end and report a miss.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 2100), Vector3::forward));
}
