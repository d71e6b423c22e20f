#include "scenes/BossTemplate.h"

#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/AIAnimationController.h"
#include "runner/AIMovementController.h"
#include "scenes/CharacterTemplates.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Vector3;

// A head taller and a little wider than the runner: from 3 behind, the two
// capsules touch when the gap is down to 0.4 + 0.5.
constexpr float kCapsuleHeight = 2.0f;
constexpr float kCapsuleRadius = 0.5f;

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
    // The first character's boss, until the showcase dresses it as the saved one's.
    Platform::GameObject* model = parent->CreateChild("Boss Model");
    CharacterTemplates::Build(CharacterTemplates::kFirstBoss, *model);
    mover->aiModelParent = parent->transform();
    mover->aiModel = model;
}

}  // namespace

const Platform::Template& BossTemplate() {
    static const Platform::Template recipe{"Boss", true, &BuildBoss};
    return recipe;
}

}  // namespace Vellicor::Scenes
