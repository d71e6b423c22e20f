#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace Platform {

// OnDisable has normally taken the collider out before it is freed; this covers
// a collider freed without its hooks. The world frees its modules after its
// objects, so the scene is still there.
Collider::~Collider() {
    if (scene_ != nullptr)
        scene_->Forget(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>())
            return body;
    }
    return nullptr;
}

void Collider::OnEnable() {
    Physics::SceneOf(*gameObject()->world()).Register(*this);
}

void Collider::MarkShapeChanged() {
    if (scene_ != nullptr)
        scene_->MarkChanged(slot_);
}

void Collider::OnDisable() {
    if (scene_ != nullptr)
        scene_->Unregister(*this);
}

}  // namespace Platform
