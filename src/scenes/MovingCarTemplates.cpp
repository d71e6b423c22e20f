#include "scenes/MovingCarTemplates.h"

#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/ModelParts.h"
#include "track/MovingObstacleTrigger.h"
#include "track/MovingObstacleV2.h"
#include "track/ObjectName.h"
#include "track/Obstacle.h"
#include "track/Poolable.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::PrimitiveShape;
using Platform::Vector3;

struct Car {
    ObjectName name;
    Color body;
    Color roof;
};

constexpr Car kCars[] = {
    {ObjectName::DynamicPoliceCar, {0.92f, 0.92f, 0.95f}, {0.15f, 0.25f, 0.75f}},
    {ObjectName::DynamicPrivateCarRed, {0.80f, 0.12f, 0.12f}, {0.55f, 0.08f, 0.08f}},
    {ObjectName::DynamicPrivateCarYellow, {0.95f, 0.80f, 0.15f}, {0.70f, 0.58f, 0.10f}},
};

void BuildCar(GameObject& root, const Car& car) {
    // Their own material: a moving car is not given back the obstacles'
    // opaque one when it returns, so the camera must never fade it.
    const auto paint = Platform::Material::Shared("Car Paint");

    GameObject* body = root.CreateChild("Car");
    body->SetTag("Obstacle");
    body->AddComponent<Platform::Rigidbody>();
    auto* collider = body->AddComponent<Platform::BoxCollider>();
    collider->SetCenter(Vector3(0.0f, 0.8f, 0.0f));
    collider->SetSize(Vector3(2.0f, 1.6f, 4.2f));
    auto* marker = body->AddComponent<Obstacle>();
    marker->parentObject = &root;
    ModelParts::Add(*body, PrimitiveShape::Box, Vector3(0.0f, 0.55f, 0.0f),
                    Vector3(2.0f, 0.8f, 4.2f), car.body, paint);
    ModelParts::Add(*body, PrimitiveShape::Box, Vector3(0.0f, 1.25f, 0.3f),
                    Vector3(1.7f, 0.6f, 2.2f), car.roof, paint);
    for (const float x : {-0.7f, 0.7f}) {
        ModelParts::Add(*body, PrimitiveShape::Box, Vector3(x, 0.6f, -2.11f),
                        Vector3(0.4f, 0.2f, 0.05f), Color(1.0f, 0.97f, 0.80f), paint);
    }

    GameObject* volume = root.CreateChild("Trigger");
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
    mover->moveDirection = MoveDirection::Backward;

    auto* poolable = root.AddComponent<Poolable>();
    poolable->thisObjectType = ObjectType::DynamicObstacle;
    poolable->thisObjectName = car.name;
    poolable->responder = mover;
}

}  // namespace

void RegisterMovingCarTemplates(Platform::TemplateRegistry& registry) {
    for (const Car& car : kCars) {
        registry.Register({std::string(Platform::NameOf(car.name)), false,
                           [&car](GameObject& root) { BuildCar(root, car); }});
    }
}

}  // namespace Vellicor::Scenes
