#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/physics/WorldShape.h"

namespace Platform {

class PhysicsScene;
class Rigidbody;

/*
 * The base of the collider components. A collider takes part in ray casts,
 * overlap queries and trigger contacts while it is active and enabled: it joins
 * its world's physics scene in OnEnable and leaves it in OnDisable, so a
 * switched-off object is neither hit nor touched.
 *
 * The shape is read from the public fields and the transform. The physics scene
 * notices transform changes at once. Edits of the shape fields reach ray casts
 * and overlaps at once for capsules, for colliders whose object carries a
 * Rigidbody and for colliders switched on since the last fixed step (so one can
 * be added and then sized); a box or sphere that has stood longer is re-read at
 * the next fixed step, or at Physics::SyncColliders.
 */
class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger = false;

    // The world-aligned box around the shape, as the transform places it now.
    Bounds bounds() const { return worldShape().bounds(); }
    // The Rigidbody on the collider's own object, or null.
    Rigidbody* attachedRigidbody() const;
    // The shape in the world: position, rotation and scale of the transform.
    virtual WorldShape worldShape() const = 0;

    void OnEnable() final;
    void OnDisable() final;

  protected:
    Collider() = default;

    // The fields the shape is made of, so that the scene can spot edits.
    struct ShapeFields {
        Vector3 center;
        Vector3 size;
        float radius = 0.0f;
        float height = 0.0f;
        bool operator==(const ShapeFields&) const = default;
    };
    virtual ShapeFields shapeFields() const = 0;
    // Every edit of a shape field lands here, so the scene can tell what changed.
    void MarkShapeChanged() {}

  private:
    friend class PhysicsScene;
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;

    PhysicsScene* scene_ = nullptr;  // set while registered
    std::uint32_t slot_ = kNoSlot;
};

}  // namespace Platform
