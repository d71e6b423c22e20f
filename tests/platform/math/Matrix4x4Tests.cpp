// Matrices: storage order, composition, point and vector transforms, inverses
// and the camera helpers; with Vector4 and Rect.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"

namespace Platform {
namespace {

// The tolerance is absolute and applies to each of the 16 elements, so matrices with large entries
// may need a wider one than the default.
bool Near(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(a.m[i] - b.m[i]) > tolerance)
            return false;
    }
    return true;
}

TEST(Matrix4x4, StoredByColumnsWithTheTranslationLast) {
    const Matrix4x4 t = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::identity, Vector3::one);
    // An element sits at column * 4 + row, so the translation in column 3 takes indices 12 to 14.
    // The call operator takes the row first, as in t(0, 3).
    EXPECT_EQ(t.data()[12], 1.0f);
    EXPECT_EQ(t.data()[13], 2.0f);
    EXPECT_EQ(t.data()[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.GetPosition(), Vector3(1, 2, 3));
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMovesLikeAQuaternion) {
    const Quaternion q = Quaternion::Euler(30, 50, -20);
    const Vector3 pos(4, -1, 7), scale(2, 0.5f, 3), p(1, 2, -3);
    const Matrix4x4 m = Matrix4x4::TRS(pos, q, scale);
    // Scaling comes first: p becomes (2, 1, -9) before it is turned and moved.
    EXPECT_EQ(m.MultiplyPoint3x4(p), pos + q * Vector3::Scale(scale, p));
    EXPECT_EQ(m.MultiplyPoint(p), m.MultiplyPoint3x4(p));
    EXPECT_EQ(m.MultiplyVector(p), q * Vector3::Scale(scale, p)) << "no translation";
    // With w = 0 the translation column is multiplied away, so a direction comes through unmoved.
    EXPECT_EQ(m * Vector4(p, 0), Vector4(m.MultiplyVector(p), 0));

    // (a * b) applies b first.
    const Matrix4x4 a = Matrix4x4::Translate(Vector3(10, 0, 0));
    const Matrix4x4 b = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    // Forward is first turned to (1, 0, 0) and then moved to x = 11. In the other order it is
    // moved to (10, 0, 1) and then turned about the origin, giving (1, 0, -10).
    EXPECT_EQ((a * b).MultiplyPoint3x4(Vector3::forward), Vector3(11, 0, 0));
    EXPECT_EQ((b * a).MultiplyPoint3x4(Vector3::forward), Vector3(1, 0, -10));
    EXPECT_TRUE(Near(a * Matrix4x4::identity, a));
    EXPECT_TRUE(
        Near(Matrix4x4::Scale(Vector3(2, 3, 4)).transpose(), Matrix4x4::Scale(Vector3(2, 3, 4))));
}

TEST(Matrix4x4, InversesUndoTheMatrixAndASingularOneGivesZero) {
    const Matrix4x4 m =
        Matrix4x4::TRS(Vector3(3, -2, 9), Quaternion::Euler(10, 200, 45), Vector3(2, 1, 0.25f));
    EXPECT_TRUE(Near(m * m.inverse(), Matrix4x4::identity));
    EXPECT_TRUE(Near(m.InverseAffine() * m, Matrix4x4::identity));
    EXPECT_TRUE(Near(m.inverse(), m.InverseAffine()));
    // A rotation keeps volume, so the determinant is the product of the scales: 2 * 1 * 0.25 =
    // 0.5.
    EXPECT_NEAR(m.determinant(), 0.5f, 1e-5f);
    // Just the general inverse is tried here, because a projection is not affine: its last row is
    // not (0, 0, 0, 1). The far plane at 1000 spreads the entries widely, hence the looser
    // tolerance.
    const Matrix4x4 p = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
    EXPECT_TRUE(Near(p * p.inverse(), Matrix4x4::identity, 1e-4f));

    // A scale of 0 in y flattens space, so no inverse exists. Both routines answer with the zero
    // matrix instead of infinities.
    const Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
    EXPECT_TRUE(Near(flat.inverse(), Matrix4x4::zero));
    EXPECT_TRUE(Near(flat.InverseAffine(), Matrix4x4::zero));
}

TEST(Matrix4x4, TheCameraLooksAlongPlusZIntoOpenGlClipSpace) {
    const Vector3 eye(0, 5, -10), target(0, 5, 20);
    const Matrix4x4 view = Matrix4x4::LookAt(eye, target);
    EXPECT_EQ(view.MultiplyPoint3x4(eye), Vector3::zero);
    // The target is 30 units from the eye and lands at z = +30. In camera space, what is ahead has
    // a positive z.
    EXPECT_EQ(view.MultiplyPoint3x4(target), Vector3(0, 0, 30));
    EXPECT_EQ(view.MultiplyPoint3x4(eye + Vector3::right), Vector3::right);
    // Looking right turns the world's forward into the camera's left.
    const Matrix4x4 side = Matrix4x4::LookAt(Vector3::zero, Vector3::right);
    EXPECT_EQ(side.MultiplyVector(Vector3::forward), Vector3::left);

    const float near = 0.5f, far = 100.0f, aspect = 2.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(90, aspect, near, far);
    // MultiplyPoint divides by w, so the near plane ends at -1 and the far plane at 1, the depth
    // range OpenGL clips to.
    EXPECT_EQ(p.MultiplyPoint(Vector3(0, 0, near)), Vector3(0, 0, -1));
    EXPECT_EQ(p.MultiplyPoint(Vector3(0, 0, far)), Vector3(0, 0, 1));
    // At 90 degrees the top edge is as far up as it is away; the side edge twice that.
    EXPECT_EQ(p.MultiplyPoint(Vector3(0, 10, 10)).y, 1.0f);
    // With an aspect of 2, the half width at distance 10 is 20.
    EXPECT_EQ(p.MultiplyPoint(Vector3(20, 0, 10)).x, 1.0f);

    const Matrix4x4 o = Matrix4x4::Ortho(0, 1920, 0, 1080, -1, 1);
    // Unlike OpenGL's classic glOrtho, z keeps its direction: the near value -1 maps to -1.
    EXPECT_EQ(o.MultiplyPoint(Vector3(0, 0, -1)), Vector3(-1, -1, -1));
    EXPECT_EQ(o.MultiplyPoint(Vector3(1920, 1080, 1)), Vector3(1, 1, 1));
}

TEST(Vector4, HomogeneousPartsAndApproximateEquality) {
    const Vector4 v(Vector3(1, 2, 3), 1);
    EXPECT_EQ(v.xyz(), Vector3(1, 2, 3));
    // The w parts count as well: 1 + 2 + 3 + 1 = 7.
    EXPECT_FLOAT_EQ(Vector4::Dot(v, Vector4::one), 7.0f);
    EXPECT_EQ(v[3], 1.0f);
    EXPECT_EQ(v[7], 1.0f) << "out of range reads the last part";
    // Equality allows for small rounding differences, here 1e-6 in w.
    EXPECT_EQ(v, Vector4(1, 2, 3, 1 + 1e-6f));
    EXPECT_NE(v, Vector4(1, 2, 3, 0));
}

TEST(Rect, InsideFromTheMinimumUpToButNotIncludingTheMaximum) {
    const Rect r(10, 20, 100, 50);
    EXPECT_EQ(r.min(), Vector2(10, 20));
    EXPECT_EQ(r.max(), Vector2(110, 70));
    EXPECT_EQ(r.center(), Vector2(60, 45));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 110, 70), r);

    struct Case {
        Vector2 point;
        bool inside;
    };
    // Leaving out the maximum edge means that of two rectangles side by side, just one contains a
    // point on the shared border.
    for (const Case& c : {Case{{10, 20}, true}, Case{{109.9f, 69.9f}, true}, Case{{110, 30}, false},
                          Case{{50, 70}, false}, Case{{9.9f, 30}, false}}) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;
    }
    // The other rectangle starts at (100, 60), so they share a corner of 10 by 10.
    EXPECT_TRUE(r.Overlaps(Rect(100, 60, 50, 50)));
    EXPECT_FALSE(r.Overlaps(Rect(110, 20, 10, 10))) << "touching is not overlapping";
    EXPECT_FALSE(r.Overlaps(Rect(0, 0, 10, 20)));
    EXPECT_TRUE(r.Overlaps(Rect(20, 30, 5, 5))) << "one inside the other";
    // A negative size counts from the other side.
    const Rect flipped(110, 70, -100, -50);
    EXPECT_EQ(flipped.min(), r.min());
    EXPECT_TRUE(flipped.Contains(Vector2(50, 40)));
}

}  // namespace
}  // namespace Platform
