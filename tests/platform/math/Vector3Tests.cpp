/*
 * Pins down the float vector's arithmetic through its public interface: equality, cross product,
 * normalizing, interpolation, stepping, angles, projections and printing. Vector results are
 * compared with the vector's own ==, which allows a small distance, so the first test, which fixes
 * how wide that allowance is, underlies the others. The tests share no state and can run in any
 * order.
 */
#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace Platform {
namespace {

TEST(Vector3, EqualityUsesTheSquaredDistance) {
    struct Case {
        Vector3 offset;
        bool equal;
    };
    // The rows bracket a limit near 1e-5 on the length of the difference: 9e-6 is equal and 1.1e-5
    // is not. The last offset is 6e-6 * sqrt(3) long, about 1.04e-5, so it just fails.
    const Case cases[] = {
        {{1e-6f, 0, 0}, true},
        {{0, 9e-6f, 0}, true},
        {{0, 0, 1.1e-5f}, false},
        {{6e-6f, 6e-6f, 6e-6f}, false},  // each part small, the distance not
    };
    // A zero base keeps the offsets exact; added to a coordinate such as 1000, 9e-6 would round
    // away.
    const Vector3 base{0, 0, 0};
    for (const Case& c : cases) {
        EXPECT_EQ(base == base + c.offset, c.equal) << c.offset;
        EXPECT_EQ(base != base + c.offset, !c.equal) << c.offset;
    }
}

TEST(Vector3, AxesAreLeftHanded) {
    // The order of the operands matters: swapped, the product points the other way.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
}

TEST(Vector3, NormalizedGivesZeroForTinyVectors) {
    EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    Vector3 v{0, 0, 0};
    v.Normalize();
    EXPECT_FALSE(std::isnan(v.x));
}

TEST(Vector3, LerpClampsItsFraction) {
    const Vector3 a{0, 0, 0}, b{2, 4, 6};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), Vector3(4, 8, 12));
}

TEST(Vector3, MoveTowardsNeverOvershoots) {
    const Vector3 target{0, 0, 10};
    Vector3 position{0, 0, 0};
    // Steps of 3 reach z 3, 6 and 9; the fourth must land on 10, not 12.
    for (int step = 0; step < 4; ++step)
        position = Vector3::MoveTowards(position, target, 3);
    EXPECT_EQ(position, target);
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, target, 3), Vector3(0, 0, 3));
    // Already there: no division by a zero distance.
    EXPECT_EQ(Vector3::MoveTowards(target, target, 3), target);
    EXPECT_EQ(Vector3::MoveTowards(target, target, 0), target);
}

TEST(Vector3, AngleIsInDegreesAndNeverNaN) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    const Case cases[] = {
        {Vector3::right, Vector3::up, 90},
        {Vector3::forward, Vector3::back, 180},
        {{1, 0, 1}, Vector3::forward, 45},
        {{0.1f, 0.2f, 0.3f}, {0.1f, 0.2f, 0.3f}, 0},  // rounding may put the cosine past 1
        {Vector3::zero, Vector3::up, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-3f) << c.from << " " << c.to;
    }
}

TEST(Vector3, ProjectionsAndClampMagnitude) {
    const Vector3 v{1, 2, 3};
    // The axis need not be of unit length: the dot product 10 over the squared length 25, times 5,
    // gives 2.
    EXPECT_EQ(Vector3::Project(v, {0, 5, 0}), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, {0, 5, 0}), Vector3(1, 0, 3));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ClampMagnitude({0, 0, 10}, 2), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 0, 1}, 2), Vector3(0, 0, 1));
    // A negative limit gives zero, not a vector flipped to (0, 0, -2).
    EXPECT_EQ(Vector3::ClampMagnitude({0, 0, 1}, -2), Vector3::zero);
}

TEST(Vector3, PrintsWithTwoDecimals) {
    std::ostringstream out;
    out << Vector3{1, -2.5f, 1.0f / 3.0f};
    EXPECT_EQ(out.str(), "(1.00, -2.50, 0.33)");
}

}  // namespace
}  // namespace Platform
