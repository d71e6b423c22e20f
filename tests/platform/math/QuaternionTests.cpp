/*
 * Checks rotations by what they do to directions and by how they combine. One group ties Euler
 * angles to axis rotations and back again, another builds rotations from directions, and a third
 * blends between two of them. Products apply their right-hand side first, which the expected
 * values rely on throughout. A quaternion and its negative are the same rotation, so the blending
 * and angle tests include that pair. Degenerate input, such as zero vectors or a zero quaternion,
 * must still give a usable rotation.
 */
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Platform {
namespace {

// Euler angles apply roll, then pitch, then yaw.
TEST(Quaternion, EulerAppliesRollThenPitchThenYaw) {
    struct Case {
        Vector3 euler, point, expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        // Pitch before yaw: forward pitches to down, which yaw leaves alone.
        {{90, 90, 0}, Vector3::forward, Vector3::down},
        // Roll before yaw: up rolls to left, which yaw turns to forward.
        {{0, 90, 90}, Vector3::up, Vector3::forward},
        // Roll before pitch: up rolls to left, which pitch leaves alone.
        {{90, 0, 90}, Vector3::up, Vector3::left},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Quaternion::Euler(c.euler) * c.point, c.expected) << c.euler << " * " << c.point;
    }
}

TEST(Quaternion, EulerIsYawTimesPitchTimesRoll) {
    const Vector3 angles[] = {{30, 45, 60}, {-20, 170, 10}, {75, -130, -45}};
    for (const Vector3& e : angles) {
        // The leftmost factor acts last, so this product rolls, then pitches, then yaws.
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) *
                                    Quaternion::AngleAxis(e.x, Vector3::right) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward);
        EXPECT_EQ(Quaternion::Euler(e), composed) << e;
    }
}

TEST(Quaternion, EulerAnglesRoundTripWithinTheRange) {
    // The pitches stay short of straight up or down, where yaw and roll could no longer be told
    // apart.
    const Vector3 angles[] = {
        {0, 0, 0},       {10, 20, 30}, {-45, 170, -60}, {89, 10, 20},
        {-89, 200, 300}, {30, -90, 0}, {0, 359.5f, 0},  {60, 720, -720},
    };
    for (const Vector3& e : angles) {
        const Vector3 result = Quaternion::Euler(e).eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(result[axis], 0.0f) << e;
            EXPECT_LT(result[axis], 360.0f) << e;
            // Results come back from 0 up to 360, so -45 returns as 315 and 720 as 0. Comparing by
            // the shortest turn makes these count as equal.
            EXPECT_NEAR(Mathf::DeltaAngle(e[axis], result[axis]), 0, 0.01f)
                << e << " -> " << result;
        }
    }
}

// At a pitch of 90 degrees either way, yaw and roll turn about the same axis, so the original
// three angles cannot be recovered. The roll is given as 0 and the yaw takes up both: (90, 30, 20)
// is the same rotation as (90, 10, 0), and (-90, 30, 20) the same as (-90, 50, 0).
TEST(Quaternion, EulerAnglesAtStraightUpOrDownKeepTheRotation) {
    const Vector3 angles[] = {{90, 30, 20}, {-90, 30, 20}, {90, 0, 0}, {270, 45, 0}};
    for (const Vector3& e : angles) {
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 result = q.eulerAngles();
        EXPECT_EQ(Quaternion::Euler(result), q) << e << " -> " << result;
        EXPECT_FLOAT_EQ(result.z, 0) << e;
    }
}

TEST(Quaternion, LookRotationFacesTheDirectionAndKeepsUp) {
    struct Case {
        Vector3 forward, up;
    };
    // Neither vector needs unit length, and up need not be at right angles to forward. The row
    // with {0, 0, 3} has an up other than the world's.
    const Case cases[] = {
        {Vector3::forward, Vector3::up}, {Vector3::right, Vector3::up},
        {Vector3::back, Vector3::up},    {{1, 1, 1}, Vector3::up},
        {{0, 2, 1}, Vector3::up},        {Vector3::right, {0, 0, 3}},
        {{0, -1, -1}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_EQ(q * Vector3::forward, c.forward.normalized()) << c.forward << " up " << c.up;
        // Forward wins over up: the part of up that lies along forward is removed, and what is
        // left is where the rotated up must point.
        EXPECT_EQ(q * Vector3::up, Vector3::ProjectOnPlane(c.up, c.forward).normalized())
            << c.forward << " up " << c.up;
    }
}

TEST(Quaternion, LookRotationDegenerateInputs) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Looking along the up vector: no plane to keep, but forward still lands.
    const Quaternion q = Quaternion::LookRotation(Vector3::up, Vector3::up);
    EXPECT_EQ(q * Vector3::forward, Vector3::up);
    // Unit length shows that the fallback is a proper rotation, not zeros or NaN from an empty
    // cross product.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    struct Case {
        Vector3 from, to;
    };
    // For opposite directions the cross product is zero and many half turns would do, so the check
    // is where the direction lands, not which axis was chosen. The last row differs in length
    // alone and needs no turn.
    const Case cases[] = {
        {Vector3::forward, Vector3::right},
        {Vector3::up, {1, 1, 0}},
        {Vector3::forward, Vector3::back},
        {Vector3::right, Vector3::left},
        {{0, 0, 2}, {0, 0, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized())
            << c.from << " -> " << c.to;
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, SlerpEndsMidpointAndClamping) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 1), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Slerp(a, b, -1), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2), b);
    // Past the end the turn carries on at the same rate: twice 90 degrees is 180.
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0));
    // -b is the same rotation; the blend still takes the short way.
    const Quaternion minusB{-b.x, -b.y, -b.z, -b.w};
    // Blending the raw parts towards -b would go the long way round, so the sign has to be matched
    // first.
    EXPECT_EQ(Quaternion::Slerp(a, minusB, 0.5f), Quaternion::Euler(0, 45, 0));

    // Uneven angles: the midpoint sits halfway in angle.
    const Quaternion c = Quaternion::Euler(10, 20, 30), d = Quaternion::Euler(-40, 150, 5);
    const Quaternion mid = Quaternion::Slerp(c, d, 0.5f);
    // Both halves are measured, because a point off the arc could be right for one of them and
    // wrong for the other.
    EXPECT_NEAR(Quaternion::Angle(c, mid), Quaternion::Angle(c, d) / 2, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(mid, d), Quaternion::Angle(c, d) / 2, 0.05f);
}

TEST(Quaternion, LerpIsNormalizedAndClamped) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    const Quaternion mid = Quaternion::Lerp(a, b, 0.5f);
    // Averaging the parts of these two gives a length of about 0.92, so without normalizing, the
    // square would be near 0.85.
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-5f);
    EXPECT_EQ(mid, Quaternion::Euler(0, 45, 0));  // symmetric, so equal to the slerp here
    EXPECT_EQ(Quaternion::Lerp(a, b, 3), b);
    EXPECT_EQ(Quaternion::Lerp(a, b, -3), a);
}

TEST(Quaternion, AngleAndRotateTowards) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0, 180, 0)), 180, 1e-3f);
    // A turn of 270 degrees is 90 the other way, and the angle is the smaller one, so it never
    // exceeds 180.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0, 270, 0)), 90, 1e-3f);
    EXPECT_FLOAT_EQ(Quaternion::Angle(b, {-b.x, -b.y, -b.z, -b.w}), 0);

    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30, 1e-2f);
    // The step is larger than the 90 degrees that remain, so it stops at the target instead of
    // overshooting.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 500), b);
}

TEST(Quaternion, InverseUndoesAndComposesInOrder) {
    const Quaternion q = Quaternion::Euler(20, -70, 45);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
    const Vector3 p{1, 2, 3};
    // The point is turned and turned back. The brackets matter, as they force two separate
    // rotations of the point.
    EXPECT_EQ(Quaternion::Inverse(q) * (q * p), p);
    const Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
    // The right-hand rotation applies first.
    EXPECT_EQ((yaw * pitch) * Vector3::forward, yaw * (pitch * Vector3::forward));
    // A zero quaternion has no length to divide by, so identity stands in for it.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
}

TEST(Quaternion, PrintsWithFiveDecimals) {
    std::ostringstream out;
    out << Quaternion::identity;
    // The parts print in the order x, y, z, w, so the 1 of the identity comes last.
    EXPECT_EQ(out.str(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

}  // namespace
}  // namespace Platform
