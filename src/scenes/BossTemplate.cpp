#include "scenes/BossTemplate.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "runner/AIAnimationController.h"
#include "runner/AIMovementController.h"
#include "runner/AnimationHelper.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;
using Platform::PrimitiveShape;
using Platform::Vector3;

// A head taller and a little wider than the runner: from 3 behind, the two
// capsules touch when the gap is down to 0.4 + 0.5.
constexpr float kCapsuleHeight = 2.0f;
constexpr float kCapsuleRadius = 0.5f;

void Shape(Platform::GameObject& model, const char* name, PrimitiveShape shape, Vector3 at,
           Vector3 size, const Platform::MaterialPtr& material) {
    Platform::GameObject* part = model.CreateChild(name);
    part->transform()->SetLocalPosition(at);
    auto* renderer = part->AddComponent<Platform::MeshRenderer>();
    renderer->shape = shape;
    renderer->size = size;
    renderer->castShadow = shape == PrimitiveShape::Capsule;
    renderer->SetSharedMaterial(material);
}

void BuildModel(Platform::GameObject& model) {
    const auto suit = Platform::Material::Shared("Boss Suit", Color(0.22f, 0.23f, 0.27f), false);
    const auto skin = Platform::Material::Shared("Boss Skin", Color(0.91f, 0.74f, 0.62f), false);
    const auto tie = Platform::Material::Shared("Boss Tie", Color(0.70f, 0.10f, 0.12f), false);
    Shape(model, "Legs", PrimitiveShape::Box, {0.0f, 0.45f, 0.0f}, {0.5f, 0.9f, 0.3f}, suit);
    Shape(model, "Body", PrimitiveShape::Capsule, {0.0f, 1.25f, 0.0f}, {0.8f, 0.9f, 0.5f}, suit);
    Shape(model, "Tie", PrimitiveShape::Box, {0.0f, 1.35f, 0.26f}, {0.1f, 0.5f, 0.02f}, tie);
    Shape(model, "Left Arm", PrimitiveShape::Capsule, {-0.5f, 1.2f, 0.0f}, {0.2f, 0.8f, 0.2f},
          suit);
    Shape(model, "Right Arm", PrimitiveShape::Capsule, {0.5f, 1.2f, 0.0f}, {0.2f, 0.8f, 0.2f},
          suit);
    Shape(model, "Head", PrimitiveShape::Sphere, {0.0f, 1.85f, 0.0f}, {0.4f, 0.45f, 0.4f}, skin);
}

void BuildBoss(Platform::GameObject& root) {
    root.SetTag("AI");
    auto* capsule = root.AddComponent<Platform::CapsuleCollider>();
    capsule->SetHeight(kCapsuleHeight);
    capsule->SetRadius(kCapsuleRadius);
    capsule->SetCenter(Vector3(0.0f, kCapsuleHeight / 2.0f, 0.0f));
    root.AddComponent<Platform::Rigidbody>();
    auto* mover = root.AddComponent<AIMovementController>();
    mover->isAssBeatingVibrationActive = true;
    root.AddComponent<AIAnimationController>();

    Platform::GameObject* parent = root.CreateChild("Boss Model Parent");
    Platform::GameObject* model = parent->CreateChild("Boss Model");
    model->AddComponent<Platform::Animator>()->SetController("Boss");
    model->AddComponent<AnimationHelper>();
    BuildModel(*model);
    mover->aiModelParent = parent->transform();
    mover->aiModel = model;
}

}  // namespace

const Platform::Template& BossTemplate() {
    static const Platform::Template recipe{"Boss", true, &BuildBoss};
    return recipe;
}

}  // namespace Vellicor::Scenes
