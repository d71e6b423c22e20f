#pragma once

#include <cstdint>

#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform {

/*
 * A collider's shape as it stands in the world: an oriented box, a sphere, or a
 * capsule (a segment swept by a radius). Ray casts, overlap queries and
 * trigger contacts all work on these; surfaces that touch count as overlapping.
 */
struct WorldShape {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule };

    Kind kind = Kind::Sphere;
    Vector3 center;
    // The box's axes in the world; axes[1] is also the capsule's axis.
    Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    Vector3 halfExtents;       // box
    float radius = 0.0f;       // sphere and capsule
    float halfSegment = 0.0f;  // capsule: from its centre to either cap's centre

    static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
    static WorldShape Sphere(Vector3 center, float radius);
    static WorldShape Capsule(Vector3 center, Vector3 axis, float radius, float halfSegment);

    // The world-aligned box around the shape.
    Bounds bounds() const;
    // False when any number is NaN or infinite; such a shape takes part in nothing.
    bool IsFinite() const;
    // Where a ray with a unit direction first enters the shape, no farther than
    // maxDistance. A ray that starts inside does not hit.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                 Vector3& normal) const;
    bool Overlaps(const WorldShape& other) const;
};

}  // namespace Platform
