/*
 * Switching a body on or off makes the colliders at and below its object look up their body again;
 * enabling may create the scene.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"

namespace Platform {

void Rigidbody::OnEnable() {
    Physics::SceneOf(*gameObject()->world()).RefreshBody(*gameObject());
}

void Rigidbody::OnDisable() {
    if (PhysicsScene* scene = gameObject()->world()->FindModule<PhysicsScene>()) {
        scene->RefreshBody(*gameObject());
    }
}

}  // namespace Platform
