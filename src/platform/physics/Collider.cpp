#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace Platform {

// Only the world's own teardown frees a registered collider (it runs no
// hooks); the scene is freed after the objects, so it is still there.
Collider::~Collider() {
    if (scene_ != nullptr)
        scene_->Forget(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponent<Rigidbody>();
}

void Collider::OnEnable() {
    Physics::SceneOf(*gameObject()->world()).Register(*this);
}

void Collider::OnDisable() {
    if (scene_ != nullptr)
        scene_->Unregister(*this);
}

}  // namespace Platform
