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
 * The shape is made of the subclass's fields and the transform. The physics
 * scene sees a move of the transform (or of an ancestor) and every edit of the
 * fields, made through the setters, at its next query or contact pass.
 */
class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger = false;

    // The world-aligned box around the shape, as the transform places it now.
    Bounds bounds() const { return worldShape().bounds(); }
    // The Rigidbody on the collider's own object or the nearest above it, or
    // null: the body whose contacts the collider takes part in.
    Rigidbody* attachedRigidbody() const;
    // The shape in the world: position, rotation and scale of the transform.
    virtual WorldShape worldShape() const = 0;

    void OnEnable() final;
    void OnDisable() final;

  protected:
    Collider() = default;

    // Every edit of a shape field lands here, so the scene can tell what changed.
    void MarkShapeChanged();

  private:
    friend class PhysicsScene;
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;

    PhysicsScene* scene_ = nullptr;  // set while registered
    std::uint32_t slot_ = kNoSlot;
};

}  // namespace Platform
