/*
 * Checks an axis-aligned box and the ray cast against it. Most cases use one constant box and
 * tables of inputs with expected results, chosen at faces, edges and just beyond them. A box is
 * given by its centre and full size, so the constant one spans -1 to 1 in x and y and 9 to 11 in
 * z. Growing a box is tested on a local one, step by step, each step building on the last.
 */
#include "platform/math/Bounds.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

// A 2 x 2 x 2 box ten units ahead.
const Bounds kBox{{0, 0, 10}, {2, 2, 2}};

TEST(Bounds, ContainsCountsTheFacesAsInside) {
    struct Case {
        Vector3 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0, 10}, true},      {{1, 1, 11}, true},    {{1, 0, 10}, true},
        {{1.01f, 0, 10}, false}, {{0, 0, 8.9f}, false}, {{0, -2, 10}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kBox.Contains(c.point), c.inside) << c.point;
}

TEST(Bounds, IntersectsWhenOverlappingOrTouching) {
    struct Case {
        Bounds other;
        bool intersects;
    };
    // With a centre of 2.1 and a size of 2 the other box starts at x = 1.1, a gap of 0.1 from the
    // face at 1.
    const Case cases[] = {
        {{{0, 0, 10}, {0.5f, 0.5f, 0.5f}}, true},  // inside
        {{{1.5f, 0, 10}, {1, 1, 1}}, true},        // overlapping
        {{{2, 0, 10}, {2, 2, 2}}, true},           // touching faces
        {{{2.1f, 0, 10}, {2, 2, 2}}, false},
        {{{0, 0, 0}, {2, 2, 2}}, false},  // apart along one axis only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kBox.Intersects(c.other), c.intersects) << c.other.center;
        // Asked both ways round, since the answer must not depend on which box is the receiver.
        EXPECT_EQ(c.other.Intersects(kBox), c.intersects) << c.other.center;
    }
}

TEST(Bounds, IntersectRayGivesTheDistanceToTheFirstFace) {
    struct Case {
        Ray ray;
        bool hit;
        float distance;
    };
    // Distances are in world units, not multiples of the given direction: (0, 0, 5) still gives 9,
    // not 1.8. The last row moves 2 in x and 2 in z to reach the edge at (-1, 0, 9), which is the
    // square root of 8.
    const Case cases[] = {
        {{{0, 0, 0}, {0, 0, 5}}, true, 9},  // unnormalized direction
        {{{-5, 0, 10}, {1, 0, 0}}, true, 4},
        {{{0, 0, 10}, {0, 1, 0}}, true, 0},           // origin inside
        {{{1, 0, 0}, {0, 0, 1}}, true, 9},            // along a face plane
        {{{-5, 0, 9}, {1, 0, 0}}, true, 4},           // along the near face
        {{{0, 0, 20}, {0, 0, 1}}, false, 0},          // box behind
        {{{0, 3, 0}, {0, 0, 1}}, false, 0},           // parallel, outside the slab
        {{{0, 0, 0}, {1, 0, 1}}, false, 0},           // passes beside
        {{{-3, 0, 7}, {1, 0, 1}}, true, 2.8284271f},  // enters through an edge
    };
    for (const Case& c : cases) {
        // Starts at a value no hit can have, so a hit that failed to write the distance would be
        // noticed. After a miss the distance is not checked.
        float distance = -1;
        EXPECT_EQ(kBox.IntersectRay(c.ray, distance), c.hit) << c.ray.origin << c.ray.direction;
        EXPECT_EQ(kBox.IntersectRay(c.ray), c.hit) << c.ray.origin << c.ray.direction;
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.ray.origin << c.ray.direction;
        }
    }
}

TEST(Bounds, EncapsulateExpandAndClosestPoint) {
    // A box of zero size still holds its centre point, so the origin stays inside as the box
    // grows.
    Bounds b{{0, 0, 0}, {0, 0, 0}};
    b.Encapsulate(Vector3{2, -1, 4});
    EXPECT_EQ(b.min(), Vector3(0, -1, 0));
    EXPECT_EQ(b.max(), Vector3(2, 0, 4));
    b.Encapsulate(Bounds{{-1, 0, 0}, {2, 2, 2}});
    EXPECT_EQ(b.min(), Vector3(-2, -1, -1));
    EXPECT_EQ(b.max(), Vector3(2, 1, 4));
    // Expand adds to the full size, not to each side: (4, 2, 5) becomes (6, 4, 7).
    b.Expand(2);
    EXPECT_EQ(b.size(), Vector3(6, 4, 7));

    EXPECT_EQ(kBox.ClosestPoint({0, 0, 0}), Vector3(0, 0, 9));
    EXPECT_EQ(kBox.ClosestPoint({0.5f, 0, 10}), Vector3(0.5f, 0, 10));
    // The nearest point of the box is (1, 0, 11), so the square is 2 * 2 + 2 * 2 = 8.
    EXPECT_FLOAT_EQ(kBox.SqrDistance({3, 0, 13}), 8);
    EXPECT_FLOAT_EQ(kBox.SqrDistance({0, 0, 10}), 0);
}

TEST(Ray, NormalizesItsDirection) {
    const Ray ray{{1, 2, 3}, {0, 0, 4}};
    EXPECT_EQ(ray.direction, Vector3::forward);
    EXPECT_EQ(ray.GetPoint(2), Vector3(1, 2, 5));
}

}  // namespace
}  // namespace Platform
