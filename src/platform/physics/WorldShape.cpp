/*
 * Builds world shapes and answers the two questions asked of them: where a ray first enters one,
 * and whether two overlap. The public methods pick a helper by kind. Pairs with a box are solved
 * in that box's frame, where it is axis-aligned and centred at the origin; the remaining pairs
 * reduce to the distance between two segments. Overlap tests with a sphere or capsule compare
 * squared distances with squared radii, so they need no square roots.
 */
#include "platform/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// Widens the box-box axis tests a little, so that edges lying nearly parallel
// (a zero cross product) cannot report a separation that is only rounding.
constexpr float kAxisSlack = 1e-6f;

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A sphere's halfSegment stays 0, so both cap centres fall on its centre and it can go through the
// capsule code unchanged.
Vector3 CapA(const WorldShape& s) {
    return s.center - s.axes[1] * s.halfSegment;
}
Vector3 CapB(const WorldShape& s) {
    return s.center + s.axes[1] * s.halfSegment;
}

// Coordinates of a world point along the box's own axes, from its centre.
Vector3 InBox(const WorldShape& box, Vector3 p) {
    // Plain dot products give coordinates only while the axes are perpendicular unit vectors, so
    // Box needs a unit rotation. Lengths then survive the change of frame, and radii can be
    // compared there directly.
    const Vector3 d = p - box.center;
    return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]),
            Vector3::Dot(d, box.axes[2])};
}

float SqrDistanceToBox(Vector3 local, Vector3 half) {
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Only the part beyond the face counts, so a point inside or on the box gets 0. With half
        // extents (1, 1, 1), the point (3, 0, 2) exceeds by 2 and 1, giving 4 + 1 = 5.
        const float excess = std::fabs(local[i]) - half[i];
        if (excess > 0.0f)
            sum += excess * excess;
    }
    return sum;
}

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float length2 = ab.sqrMagnitude();
    // Coinciding ends would make the division below 0 / 0.
    if (length2 <= 0.0f)
        return a;
    return a + ab * std::clamp(Vector3::Dot(p - a, ab) / length2, 0.0f, 1.0f);
}

// Closest points of two segments (Ericson, Real-Time Collision Detection 5.1.9).
float SqrDistanceSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    constexpr float kTiny = 1e-12f;
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    // Segments shrunk to points are handled apart, because e and a are divisors below. Two spheres
    // end here, with the squared distance of their centres.
    if (a <= kTiny && e <= kTiny)
        return r.sqrMagnitude();
    if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments give a zero denominator; any s will do as a start, since t is then
            // derived from it and s corrected if t leaves its range.
            s = denom > 0.0f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped to an end of the second segment, the earlier s is no longer the
            // closest, so it is solved again for that fixed end.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

// Squared distance from a segment to a box centred at the origin, both in the
// box's frame. Between the points where the segment crosses a face plane the
// distance is one quadratic, so each stretch has a closed-form minimum.
float SqrDistanceSegmentBox(Vector3 a, Vector3 b, Vector3 half) {
    const Vector3 d = b - a;
    // Room for both ends and two face planes on each of three axes: 2 + 3 * 2 = 8.
    float cuts[8] = {0.0f, 1.0f};
    int count = 2;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f)
            continue;
        for (float face : {-half[i], half[i]}) {
            const float t = (face - a[i]) / d[i];
            // Crossings at or beyond the ends are dropped, because 0 and 1 are already in the
            // list.
            if (t > 0.0f && t < 1.0f)
                cuts[count++] = t;
        }
    }
    std::sort(cuts, cuts + count);
    float best = std::min(SqrDistanceToBox(a, half), SqrDistanceToBox(b, half));
    for (int k = 0; k + 1 < count; ++k) {
        const float t0 = cuts[k], t1 = cuts[k + 1];
        // A segment through an edge or corner of the planes crosses two or more of them at once,
        // leaving a stretch of no length.
        if (t1 <= t0)
            continue;
        // No face plane is crossed within a stretch, so its midpoint tells for the whole of it
        // which axes lie outside the box and on which side.
        const float mid = 0.5f * (t0 + t1);
        float curvature = 0.0f, slope = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float x = a[i] + d[i] * mid;
            if (x > half[i]) {
                slope += d[i] * (a[i] - half[i]);
            } else if (x < -half[i]) {
                slope += d[i] * (a[i] + half[i]);
            } else {
                continue;
            }
            curvature += d[i] * d[i];
        }
        // The squared distance here is curvature * t² + 2 * slope * t plus a constant, lowest at
        // -slope / curvature. Zero curvature means it doesn't change along the stretch, so t0
        // serves. For half extents of 1 and a segment from (-3, 2, 0) to (3, 2, 0), the cuts are
        // 0, 1/3, 2/3 and 1; the ends give 5, and the first stretch has slope -12 and curvature
        // 36, so t = 1/3 and the result is 1.
        const float t = curvature > 0.0f ? std::clamp(-slope / curvature, t0, t1) : t0;
        best = std::min(best, SqrDistanceToBox(a + d * t, half));
        if (best == 0.0f)
            break;
    }
    return best;
}

// Separating axes of two oriented boxes (Ericson, 4.4.1).
bool BoxesOverlap(const WorldShape& A, const WorldShape& B) {
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // R holds B's axes as seen from A. The slack goes into AbsR only, so it enlarges the
            // projected radii and leaves the centre distance exact.
            R[i][j] = Vector3::Dot(A.axes[i], B.axes[j]);
            AbsR[i][j] = std::fabs(R[i][j]) + kAxisSlack;
        }
    }
    const Vector3 tv = InBox(A, B.center);
    const float t[3] = {tv.x, tv.y, tv.z};
    const float a[3] = {A.halfExtents.x, A.halfExtents.y, A.halfExtents.z};
    const float b[3] = {B.halfExtents.x, B.halfExtents.y, B.halfExtents.z};

    // A's three face normals: the boxes are apart when the centre distance along one exceeds the
    // sum of both projected half sizes. The strict comparison lets touching boxes overlap.
    for (int i = 0; i < 3; ++i) {
        const float rb = b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2];
        if (std::fabs(t[i]) > a[i] + rb)
            return false;
    }
    // The same test along B's face normals, with the centre offset turned from A's frame onto each
    // of them.
    for (int j = 0; j < 3; ++j) {
        const float ra = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + b[j])
            return false;
    }
    // The nine edge-edge axes A[i] x B[j].
    for (int i = 0; i < 3; ++i) {
        // A cross product with A[i] has no part along A[i], so only the other two axes of A enter
        // the sums; the same holds for B[j].
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
            const float rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
            if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb)
                return false;
        }
    }
    return true;
}

// The first argument must be a box, as its kind is not checked here; Overlaps swaps the pair when
// needed.
bool BoxOverlaps(const WorldShape& box, const WorldShape& other) {
    switch (other.kind) {
        case WorldShape::Kind::Box:
            return BoxesOverlap(box, other);
        case WorldShape::Kind::Sphere:
            return SqrDistanceToBox(InBox(box, other.center), box.halfExtents) <=
                   other.radius * other.radius;
        case WorldShape::Kind::Capsule:
            return SqrDistanceSegmentBox(InBox(box, CapA(other)), InBox(box, CapB(other)),
                                         box.halfExtents) <= other.radius * other.radius;
    }
    return false;
}

bool RayBox(const WorldShape& box, Vector3 origin, Vector3 direction, float maxDistance,
            float& distance, Vector3& normal) {
    const Vector3 o = InBox(box, origin);
    float nearest = -Mathf::Infinity, farthest = Mathf::Infinity;
    int faceAxis = -1;
    float faceSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float d = Vector3::Dot(direction, box.axes[i]);
        const float h = box.halfExtents[i];
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, and otherwise they set no limit.
        if (std::fabs(d) < 1e-12f) {
            if (std::fabs(o[i]) > h)
                return false;
            continue;
        }
        const float t1 = (-h - o[i]) / d, t2 = (h - o[i]) / d;
        const float in = std::min(t1, t2), out = std::max(t1, t2);
        // The ray is inside the box only after entering all three pairs of faces, so the latest
        // entry counts, and its axis gives the face hit. From (0, 0, -5) along +z towards a box
        // with half extents of 1 at the origin, z gives entry 4 and exit 6, and the normal is -z.
        if (in > nearest) {
            nearest = in;
            faceAxis = i;
            faceSign = d > 0.0f ? -1.0f : 1.0f;
        }
        farthest = std::min(farthest, out);
        if (nearest > farthest)
            return false;
    }
    // A negative entry means the origin is inside (or the box lies behind).
    if (faceAxis < 0 || nearest < 0.0f || nearest > maxDistance)
        return false;
    distance = nearest;
    normal = box.axes[faceAxis] * faceSign;
    return true;
}

// Entry distance of a ray into a sphere whose surface the origin is not inside.
bool RaySphereEntry(Vector3 origin, Vector3 direction, Vector3 center, float radius, float& t) {
    const Vector3 m = origin - center;
    const float b = Vector3::Dot(m, direction);
    const float c = m.sqrMagnitude() - radius * radius;
    // Gives up early when the origin is inside, or outside and heading away.
    if (c < 0.0f || (c > 0.0f && b > 0.0f))
        return false;
    const float disc = b * b - c;
    if (disc < 0.0f)
        return false;
    // The smaller root is the entry, given a unit direction. From a point on the surface it is -b
    // - |b|: 0 when heading inwards, which counts as a hit, and negative when heading outwards.
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

bool RayCapsule(const WorldShape& s, Vector3 origin, Vector3 direction, float maxDistance,
                float& distance, Vector3& normal) {
    const Vector3 a = CapA(s), b = CapB(s);
    const float r2 = s.radius * s.radius;
    // Must come before the part tests: an origin inside the side but outside both end spheres
    // would otherwise report a hit on a sphere's surface within the capsule.
    if ((origin - ClosestOnSegment(origin, a, b)).sqrMagnitude() < r2)
        return false;

    // The capsule is the union of its side (a finite cylinder) and two end
    // spheres; the ray enters it where it first enters any of them.
    float best = Mathf::Infinity;
    float t = 0.0f;
    if (RaySphereEntry(origin, direction, a, s.radius, t))
        best = std::min(best, t);
    if (RaySphereEntry(origin, direction, b, s.radius, t))
        best = std::min(best, t);
    const Vector3 ba = b - a, oa = origin - a;
    const float baba = ba.sqrMagnitude();
    if (baba > 0.0f) {
        const float bard = Vector3::Dot(ba, direction), baoa = Vector3::Dot(ba, oa);
        // These are the coefficients of k2 * t² + 2 * k1 * t + k0 = 0 for the endless cylinder
        // around the axis, all scaled by baba to avoid normalizing ba.
        const float k2 = baba - bard * bard;
        const float k1 = baba * Vector3::Dot(oa, direction) - baoa * bard;
        const float k0 = baba * oa.sqrMagnitude() - baoa * baoa - r2 * baba;
        const float disc = k1 * k1 - k2 * k0;
        // k2 falls to zero as the ray becomes parallel to the axis; such a ray can enter from
        // outside only through an end sphere, already tested above.
        if (k2 > 1e-12f * baba && disc >= 0.0f) {
            const float side = (-k1 - std::sqrt(disc)) / k2;
            const float along = baoa + side * bard;
            // The position along the axis is scaled by baba too, so 0 to baba spans the segment.
            // Entries outside that range lie on the endless cylinder but not on the capsule's
            // side.
            if (side >= 0.0f && along >= 0.0f && along <= baba)
                best = std::min(best, side);
        }
    }
    if (best > maxDistance)
        return false;
    distance = best;
    const Vector3 point = origin + direction * best;
    // Measuring from the nearest axis point gives the right normal on the side and on both ends
    // without recording which part was hit.
    normal = (point - ClosestOnSegment(point, a, b)).normalized();
    return true;
}

}  // namespace

WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.axes[0] = rotation * Vector3::right;
    s.axes[1] = rotation * Vector3::up;
    s.axes[2] = rotation * Vector3::forward;
    // Negative half extents, as a mirrored size could give, would turn the face and separation
    // tests inside out.
    s.halfExtents = Abs(halfExtents);
    return s;
}

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = std::fabs(radius);
    return s;
}

WorldShape WorldShape::Capsule(Vector3 center, Vector3 axis, float radius, float halfSegment) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.center = center;
    // The axis is made unit length so that halfSegment alone sets the distance to the cap centres.
    s.axes[1] = axis.normalized();
    s.radius = std::fabs(radius);
    s.halfSegment = std::fabs(halfSegment);
    return s;
}

Bounds WorldShape::bounds() const {
    Vector3 extents;
    switch (kind) {
        case Kind::Box:
            // Each world axis sums the reach of all three box axes. A cube with half extents of 1,
            // turned 45 degrees about z, reaches about 1.41 in x and y and 1 in z.
            extents = Abs(axes[0]) * halfExtents.x + Abs(axes[1]) * halfExtents.y +
                      Abs(axes[2]) * halfExtents.z;
            break;
        case Kind::Sphere:
            extents = Vector3(radius, radius, radius);
            break;
        case Kind::Capsule:
            extents = Abs(axes[1]) * halfSegment + Vector3(radius, radius, radius);
            break;
    }
    return Bounds(center, extents * 2.0f);
}

bool WorldShape::IsFinite() const {
    return Finite(center) && Finite(axes[0]) && Finite(axes[1]) && Finite(axes[2]) &&
           Finite(halfExtents) && std::isfinite(radius) && std::isfinite(halfSegment);
}

// On a miss, distance and normal are left as the caller had them.
bool WorldShape::Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                         Vector3& normal) const {
    switch (kind) {
        case Kind::Box:
            return RayBox(*this, origin, direction, maxDistance, distance, normal);
        case Kind::Sphere: {
            float t = 0.0f;
            if (!RaySphereEntry(origin, direction, center, radius, t) || t > maxDistance) {
                return false;
            }
            distance = t;
            normal = (origin + direction * t - center).normalized();
            return true;
        }
        case Kind::Capsule:
            return RayCapsule(*this, origin, direction, maxDistance, distance, normal);
    }
    return false;
}

bool WorldShape::Overlaps(const WorldShape& other) const {
    if (kind == Kind::Box)
        return BoxOverlaps(*this, other);
    if (other.kind == Kind::Box)
        return BoxOverlaps(other, *this);
    // Spheres are capsules without a segment.
    const float reach = radius + other.radius;
    // Two spheres of radius 1 and 2 with centres 3 apart compare 9 with 9, and so overlap by
    // touching.
    return SqrDistanceSegments(CapA(*this), CapB(*this), CapA(other), CapB(other)) <= reach * reach;
}

}  // namespace Platform
