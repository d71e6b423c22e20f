#include "scenes/PlayerTemplate.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "progress/CharacterInfo.h"
#include "runner/PlayerAnimationController.h"
#include "runner/PlayerCollisionManager.h"
#include "runner/PlayerMagnetTrigger.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/KeepInView.h"

namespace Vellicor::Scenes {

namespace {

Platform::GameObject* Part(Platform::GameObject& parent, const char* name, bool shown) {
    Platform::GameObject* part = parent.CreateChild(name);
    part->SetActive(shown);
    return part;
}

// The runner's capsule stands 1.8 high on its feet. Sliding shrinks it to
// 1.8 / 3.2 = 0.56 (centre 0.28), which passes under a slide obstacle whose
// lower edge sits 1.0 above the floor.
constexpr float kCapsuleHeight = PlayerStatsManager::kCapsuleHeight;
constexpr float kCapsuleRadius = PlayerStatsManager::kCapsuleRadius;

// The pieces the runner carries are authored around the joint they ride on.
Platform::MeshRenderer* Dress(Platform::GameObject& part, const char* model,
                              Platform::Vector3 at = Platform::Vector3::zero) {
    auto* renderer = part.AddComponent<Platform::MeshRenderer>();
    renderer->model = model;
    renderer->center = at;
    return renderer;
}

void BuildPlayer(Platform::GameObject& root) {
    root.SetTag("Player");
    auto* capsule = root.AddComponent<Platform::CapsuleCollider>();
    capsule->SetHeight(kCapsuleHeight);
    capsule->SetRadius(kCapsuleRadius);
    capsule->SetCenter(Platform::Vector3(0.0f, kCapsuleHeight / 2.0f, 0.0f));
    capsule->isTrigger = true;
    root.AddComponent<Platform::Rigidbody>();
    auto* stats = root.AddComponent<PlayerStatsManager>();
    root.AddComponent<PlayerMovementController>();
    root.AddComponent<PlayerCollisionManager>();
    root.AddComponent<PlayerAnimationController>();
    root.AddComponent<KeepInView>();

    // The first character's model, its pieces in the record: the showcase
    // dresses the runner as the saved character when it wakes.
    Platform::GameObject* model = root.CreateChild("Character Model");
    model->transform()->SetLocalPosition(Platform::Vector3(0.0f, 0.1f, 0.0f));
    CharacterTemplates::Build(CharacterTemplates::kFirstRunner, *model);
    const auto& info = *model->GetComponent<CharacterInfo>();
    stats->playerModelTransform = model->transform();
    stats->paperTowel = info.paperRoll;
    stats->collectionEffect = info.collectionGlow;
    stats->magnetModel = info.magnet;
    stats->employeeShoe = info.employeeShoe;
    stats->powerShoeLeft = info.powerShoeLeft;
    stats->powerShoeRight = info.powerShowRight;
    stats->JetpackModel = info.jetpack;
    stats->hoverBoardModel = info.hoverboard;

    stats->playerShadow = Part(root, "Shadow", true);
    // The board the mount and dismount clips show in the ridden one's place.
    stats->hoverBoardDuplicate = Part(root, "Hover Board Duplicate", false);
    stats->hoverBoardDuplicate->transform()->SetLocalPosition(Platform::Vector3(0.0f, 0.08f, 0.0f));
    Dress(*stats->hoverBoardDuplicate, "Hover Board");
    // The board's crash: a burst that plays each time it is switched on.
    stats->hoverParticle = Part(root, "Hover Particle", false);
    stats->hoverParticle->transform()->SetLocalPosition(Platform::Vector3(0.0f, 0.2f, 0.0f));
    stats->hoverParticle->AddComponent<Platform::ParticleSystem>()->duration = 0.6f;
    // The magnet's catch volume spans the three lanes above the floor and
    // reaches well ahead, so coins fly in from every lane before the runner
    // is level with them.
    stats->magnet = Part(root, "Magnet", false);
    stats->magnet->transform()->SetLocalPosition(Platform::Vector3(0.0f, 1.6f, 3.0f));
    auto* catchVolume = stats->magnet->AddComponent<Platform::BoxCollider>();
    catchVolume->SetSize(Platform::Vector3(9.0f, 3.0f, 12.0f));
    catchVolume->isTrigger = true;
    stats->magnet->AddComponent<PlayerMagnetTrigger>();
    // A thrown roll leaves the right hand, which the throw swings back over the shoulder.
    stats->throwPoint = CharacterTemplates::ThrowPointOf(*model);
}

}  // namespace

const Platform::Template& PlayerTemplate() {
    static const Platform::Template recipe{"Player", true, &BuildPlayer};
    return recipe;
}

}  // namespace Vellicor::Scenes
