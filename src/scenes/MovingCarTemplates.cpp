/*
 * Registers one template per entry of kCars, each built by BuildCar under the name of its enum
 * value. The root holds the mover and the pool's component; the body, the trigger volume and the
 * meeting point are separate children. Only the body is given to the mover as its moving part, so
 * the volume and the point don't travel with it.
 */
#include "scenes/MovingCarTemplates.h"

#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "track/MovingObstacleTrigger.h"
#include "track/MovingObstacleV2.h"
#include "track/ObjectName.h"
#include "track/Obstacle.h"
#include "track/Poolable.h"

namespace Vellicor::Scenes {

namespace {

using Platform::GameObject;
using Platform::Vector3;

struct Car {
    ObjectName name;  // also its model's
};

constexpr Car kCars[] = {
    {ObjectName::DynamicPoliceCar},
    {ObjectName::DynamicPrivateCarRed},
    {ObjectName::DynamicPrivateCarYellow},
};

void BuildCar(GameObject& root, const Car& car) {
    // Their own material: a moving car is not given back the obstacles'
    // opaque one when it returns, so the camera must never fade it.
    const auto paint = Platform::Material::Shared("Car Paint");

    GameObject* body = root.CreateChild("Car");
    body->SetTag("Obstacle");
    body->AddComponent<Platform::Rigidbody>();
    auto* collider = body->AddComponent<Platform::BoxCollider>();
    // Half the height, so the box stands on the root's ground level: 0.8 - 1.6 / 2 = 0.
    collider->SetCenter(Vector3(0.0f, 0.8f, 0.0f));
    collider->SetSize(Vector3(2.0f, 1.6f, 4.2f));
    auto* marker = body->AddComponent<Obstacle>();
    // The collider sits on a child, so the marker has to point back to the root, which is the
    // pooled object.
    marker->parentObject = &root;
    // Headlights toward the runner: the model faces -z, the way it drives.
    auto* model = body->AddComponent<Platform::MeshRenderer>();
    model->model = std::string(Platform::NameOf(car.name));
    model->SetMaterial(paint);
    model->castShadow = true;

    GameObject* volume = root.CreateChild("Trigger");
    // Keeps the volume out of ordinary raycasts, which would otherwise meet this wide box before
    // what stands behind it.
    volume->SetLayer(Platform::LayerMask::NameToLayer("Ignore Raycast"));
    auto* area = volume->AddComponent<Platform::BoxCollider>();
    area->SetCenter(Vector3(0.0f, 1.5f, 0.0f));
    area->SetSize(Vector3(7.5f, 3.0f, 1.0f));
    area->isTrigger = true;
    auto* trigger = volume->AddComponent<MovingObstacleTrigger>();

    GameObject* meeting = root.CreateChild("Collision Point");

    auto* mover = root.AddComponent<MovingObstacleV2>();
    mover->movingObject = body->transform();
    mover->collisionPoint = meeting->transform();
    mover->triggerPoint = trigger;
    // Goes with the model's facing -z; turning one without the other would make the car drive in
    // reverse.
    mover->moveDirection = MoveDirection::Backward;

    auto* poolable = root.AddComponent<Poolable>();
    poolable->thisObjectType = ObjectType::DynamicObstacle;
    poolable->thisObjectName = car.name;
    // The mover must exist by now, so this block comes after it.
    poolable->responder = mover;
}

}  // namespace

void RegisterMovingCarTemplates(Platform::TemplateRegistry& registry) {
    for (const Car& car : kCars) {
        // The capture by reference outlives this call because it refers to an element of kCars,
        // which has static storage; a table local to the function would leave it dangling.
        registry.Register({std::string(Platform::NameOf(car.name)), false,
                           [&car](GameObject& root) { BuildCar(root, car); }});
    }
}

}  // namespace Vellicor::Scenes
