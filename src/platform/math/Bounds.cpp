/*
 * Implements the box operations on top of the corners that min() and max() derive from center and
 * extents. Growing the box takes the outer corners and hands them to SetMinMax, which turns them
 * back into the stored form. The tests compare corners axis by axis, and SqrDistance builds on
 * ClosestPoint.
 */
#include "platform/math/Bounds.h"

namespace Platform {

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    // Extents come first because the center is measured from them: min 2 and max 6 give extents 2,
    // then center 4.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(Vector3 point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& bounds) {
    SetMinMax(Vector3::Min(min(), bounds.min()), Vector3::Max(max(), bounds.max()));
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
           point.z >= lo.z && point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& bounds) const {
    const Vector3 lo = min(), hi = max();
    const Vector3 otherLo = bounds.min(), otherHi = bounds.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slabs: clip the ray's parameter range against each pair of faces in turn.
    const Vector3 lo = min(), hi = max();
    float rayIn = Mathf::NegativeInfinity;
    float rayOut = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction == 0.0f) {
            // Parallel to these faces: no division, which would give 0 * inf on a face.
            if (origin < lo[axis] || origin > hi[axis])
                return false;
            continue;
        }
        float slabIn = (lo[axis] - origin) / direction;
        float slabOut = (hi[axis] - origin) / direction;
        // A negative direction meets the high face first, so entry and exit trade places.
        if (slabIn > slabOut) {
            const float swap = slabIn;
            slabIn = slabOut;
            slabOut = swap;
        }
        rayIn = Mathf::Max(rayIn, slabIn);
        rayOut = Mathf::Min(rayOut, slabOut);
        // An empty range means the ray leaves one slab before entering another; a negative exit
        // means the box lies behind the origin. `distance` is left unwritten on a miss.
        if (rayIn > rayOut || rayOut < 0.0f)
            return false;
    }
    // For faces at -1 and 1, an origin at -5 with direction 1 enters at 4; from the center the
    // entry is -1, raised to 0.
    distance = Mathf::Max(rayIn, 0.0f);
    return true;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    const Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
            Mathf::Clamp(point.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(Vector3 point) const {
    return (ClosestPoint(point) - point).sqrMagnitude();
}

}  // namespace Platform
