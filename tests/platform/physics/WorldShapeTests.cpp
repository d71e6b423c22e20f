// The shape math under queries and contacts, checked against brute force.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/physics/WorldShape.h"

using namespace Platform;

namespace {

class Shapes : public ::testing::Test {
  protected:
    std::mt19937 random{20240601};

    float Uniform(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    }
    Vector3 Point(float reach) {
        return {Uniform(-reach, reach), Uniform(-reach, reach), Uniform(-reach, reach)};
    }
    Quaternion Turn() {
        return Quaternion::Euler(Uniform(0, 360), Uniform(0, 360), Uniform(0, 360));
    }

    WorldShape RandomShape(int kind) {
        switch (kind) {
            case 0:
                return WorldShape::Box(
                    Point(1), Turn(),
                    Vector3(Uniform(0.1f, 2), Uniform(0.1f, 2), Uniform(0.1f, 2)));
            case 1:
                return WorldShape::Sphere(Point(1), Uniform(0.1f, 2));
            default:
                return WorldShape::Capsule(Point(1), Point(1), Uniform(0.1f, 1), Uniform(0, 2));
        }
    }
};

bool Inside(const WorldShape& shape, Vector3 p) {
    return WorldShape::Sphere(p, 0).Overlaps(shape);
}

// Distance from a point to a box, exactly, in the box's frame.
float DistanceToBox(const WorldShape& box, Vector3 p) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        const float excess =
            std::fabs(Vector3::Dot(p - box.center, box.axes[i])) - box.halfExtents[i];
        if (excess > 0)
            sum += excess * excess;
    }
    return std::sqrt(sum);
}

}  // namespace

TEST_F(Shapes, BoxesApartOnlyAlongAnEdgePairAreApart) {
    // Two thin rods crossing like an X, each rolled 45 degrees about its own
    // length: no face separates them, only the cross of their edges (y).
    const WorldShape alongX =
        WorldShape::Box(Vector3::zero, Quaternion::Euler(45, 0, 0), Vector3(5, 0.1f, 0.1f));
    auto alongZAt = [](float y) {
        return WorldShape::Box(Vector3(0, y, 0), Quaternion::Euler(0, 0, 45),
                               Vector3(0.1f, 0.1f, 5));
    };
    // Each reaches 0.1 sqrt(2) along y.
    EXPECT_FALSE(alongX.Overlaps(alongZAt(0.30f)));
    EXPECT_FALSE(alongZAt(0.30f).Overlaps(alongX));
    EXPECT_TRUE(alongX.Overlaps(alongZAt(0.27f)));
}

TEST_F(Shapes, CapsulesAgainstBoxesMatchASampledSegment) {
    // The segment's distance to the box, sampled finely, is at most one sample
    // step above the true one; radii just either side of it decide the overlap.
    for (int n = 0; n < 300; ++n) {
        const WorldShape box =
            WorldShape::Box(Point(1), Turn(),
                            Vector3(Uniform(0.1f, 1.5f), Uniform(0.1f, 1.5f), Uniform(0.1f, 1.5f)));
        const Vector3 center = Point(3), axis = Point(1);
        const float half = Uniform(0, 2.5f);
        const Vector3 a = center - axis.normalized() * half, b = center + axis.normalized() * half;
        constexpr int kSamples = 4000;
        float sampled = INFINITY;
        for (int i = 0; i <= kSamples; ++i) {
            sampled =
                std::min(sampled, DistanceToBox(box, Vector3::Lerp(a, b, float(i) / kSamples)));
        }
        const float step = (b - a).magnitude() / kSamples;
        const WorldShape reaching = WorldShape::Capsule(center, axis, sampled + 2e-3f, half);
        EXPECT_TRUE(reaching.Overlaps(box)) << n;
        EXPECT_TRUE(box.Overlaps(reaching)) << n;
        if (sampled - step > 3e-3f) {
            const WorldShape shy = WorldShape::Capsule(center, axis, sampled - step - 2e-3f, half);
            EXPECT_FALSE(box.Overlaps(shy)) << n;
        }
    }
}

TEST_F(Shapes, RoundShapesOverlapByTheirSegmentsDistance) {
    struct Case {
        Vector3 a0, a1;
        float ra;
        Vector3 b0, b1;
        float rb;
        bool overlaps;
    };
    const Case cases[] = {
        {{0, -1, 0}, {0, 1, 0}, 0.5f, {1.05f, -1, 0}, {1.05f, 1, 0}, 0.5f, false},  // parallel
        {{0, -1, 0}, {0, 1, 0}, 0.5f, {0.95f, -1, 0}, {0.95f, 1, 0}, 0.5f, true},
        {{0, -1, 0}, {0, 1, 0}, 0.5f, {-3, 0, 1.05f}, {3, 0, 1.05f}, 0.5f, false},  // crossing
        {{0, -1, 0}, {0, 1, 0}, 0.5f, {-3, 0, 0.95f}, {3, 0, 0.95f}, 0.5f, true},
        {{0, -1, 0}, {0, 1, 0}, 0.5f, {0, 2.05f, 0}, {0, 2.05f, 0}, 0.5f, false},  // a sphere over
                                                                                   // the cap
        {{0, -1, 0}, {0, 1, 0}, 0.5f, {0, 1.95f, 0}, {0, 1.95f, 0}, 0.5f, true},
        {{0, 0, 0}, {0, 0, 0}, 1.0f, {0, 0, 2.05f}, {0, 0, 2.05f}, 1.0f, false},  // two spheres
        {{0, 0, 0}, {0, 0, 0}, 1.0f, {0, 0, 1.95f}, {0, 0, 1.95f}, 1.0f, true},
    };
    auto shape = [](Vector3 p, Vector3 q, float r) {
        const Vector3 mid = (p + q) * 0.5f;
        const float half = (q - p).magnitude() * 0.5f;
        return half == 0 ? WorldShape::Sphere(mid, r) : WorldShape::Capsule(mid, q - p, r, half);
    };
    for (const Case& c : cases) {
        const WorldShape a = shape(c.a0, c.a1, c.ra), b = shape(c.b0, c.b1, c.rb);
        EXPECT_EQ(a.Overlaps(b), c.overlaps) << c.b0 << " " << c.b1;
        EXPECT_EQ(b.Overlaps(a), c.overlaps) << c.b0 << " " << c.b1;
    }
}

TEST_F(Shapes, RaysEnterWhereTheSurfaceIs) {
    // For every kind: just before a reported hit the ray is outside, just after
    // it inside, and the normal faces the ray; a ray that reports no hit never
    // passes inside within its length.
    int hits = 0;
    for (int n = 0; n < 600; ++n) {
        const WorldShape shape = RandomShape(n % 3);
        const Vector3 origin = Point(6);
        if (Inside(shape, origin))
            continue;
        const Vector3 toward = (shape.center + Point(1.5f) - origin).normalized();
        float distance = 0;
        Vector3 normal;
        if (shape.Raycast(origin, toward, 20.0f, distance, normal)) {
            ++hits;
            EXPECT_FALSE(Inside(shape, origin + toward * (distance - 1e-3f))) << n;
            EXPECT_LE(Vector3::Dot(normal, toward), 1e-4f) << n;
            EXPECT_NEAR(normal.magnitude(), 1.0f, 1e-4f) << n;
            // Grazing hits may leave the shape at once; a head-on one goes in.
            if (Vector3::Dot(normal, toward) < -0.2f) {
                EXPECT_TRUE(Inside(shape, origin + toward * (distance + 1e-3f))) << n;
            }
        } else {
            for (int i = 0; i <= 400; ++i) {
                ASSERT_FALSE(Inside(shape, origin + toward * (20.0f * i / 400)))
                    << n << " at " << i;
            }
        }
        // From inside, just past the entry, there is no hit on this shape.
        if (shape.Raycast(origin, toward, 20.0f, distance, normal) &&
            Vector3::Dot(normal, toward) < -0.2f) {
            float again = 0;
            EXPECT_FALSE(
                shape.Raycast(origin + toward * (distance + 1e-3f), toward, 20.0f, again, normal))
                << n;
        }
    }
    EXPECT_GT(hits, 250);
}

TEST_F(Shapes, BoundsEncloseEveryShape) {
    // The broad phase trusts the bounds: no point of a shape may lie outside them.
    for (int n = 0; n < 300; ++n) {
        const WorldShape shape = RandomShape(n % 3);
        const Bounds b = shape.bounds();
        for (int i = 0; i < 1000; ++i) {
            const Vector3 p = b.center + Vector3::Scale(b.extents * 1.2f, Point(1));
            if (Inside(shape, p)) {
                ASSERT_TRUE(b.Contains(p)) << n;
            }
        }
    }
}
