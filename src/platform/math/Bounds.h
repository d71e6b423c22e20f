#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace Platform {

// A world-aligned box. Faces count as inside, so boxes that touch intersect.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    void SetSize(Vector3 size) { extents = size * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& bounds);
    // Grows the size (not the extents) by the amount.
    void Expand(float amount) { Expand(Vector3{amount, amount, amount}); }
    void Expand(Vector3 amount) { extents += amount * 0.5f; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& bounds) const;
    bool IntersectRay(const Ray& ray) const;
    // Distance along the ray to the first face it meets; 0 when the origin is inside.
    bool IntersectRay(const Ray& ray, float& distance) const;

    // The point itself when inside.
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const;
};

}  // namespace Platform
