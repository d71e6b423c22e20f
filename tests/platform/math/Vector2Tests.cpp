// Includes only Vector2.h on purpose: the conversion to and from Vector3 must work with it alone.
#include "platform/math/Vector2.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

static_assert(Vector2::right + Vector2::up == Vector2::one, "constants are usable at compile time");

TEST(Vector2, ConvertsToAndFromVector3) {
    const Vector2 flat = Vector3{1, 2, 3};
    EXPECT_EQ(flat, Vector2(1, 2));
    const Vector3 raised = Vector2{4, 5};
    EXPECT_EQ(raised, Vector3(4, 5, 0));
}

TEST(Vector2, EqualityUsesTheSquaredDistance) {
    EXPECT_EQ(Vector2(0, 0), Vector2(9e-6f, 0));
    EXPECT_NE(Vector2(0, 0), Vector2(0, 1.1e-5f));
    EXPECT_NE(Vector2(0, 0), Vector2(8e-6f, 8e-6f));  // each part small, the distance not
}

TEST(Vector2, MoveTowardsNeverOvershootsAndAngleIsInDegrees) {
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 1), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 10), Vector2(3, 4));
    EXPECT_EQ(Vector2::MoveTowards({1, 1}, {1, 1}, 1), Vector2(1, 1));
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right, Vector2::up), 90);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right, Vector2::left), 180);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::zero, Vector2::up), 0);
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 3), Vector2(2, 4));
    EXPECT_EQ(Vector2(0, 1e-6f).normalized(), Vector2::zero);
}

}  // namespace
}  // namespace Platform
