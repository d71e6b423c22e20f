#include "scenes/PlayerTemplate.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/PosedModel.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "runner/AnimationHelper.h"
#include "runner/PlayerAnimationController.h"
#include "runner/PlayerCollisionManager.h"
#include "runner/PlayerMagnetTrigger.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/CharacterModel.h"
#include "scenes/KeepInView.h"
#include "scenes/RunnerPoseCues.h"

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

    // The model carries the animator, the receiver of its clip events and the
    // jointed body the animator poses; the pieces ride on its joints ("Left
    // Hand", "Right Hand", "Back", "Left Foot", "Right Foot"), the board under
    // its soles.
    Platform::GameObject* model = root.CreateChild("Character Model");
    model->transform()->SetLocalPosition(Platform::Vector3(0.0f, 0.1f, 0.0f));
    model->AddComponent<Platform::Animator>()->SetController("Runner");
    model->AddComponent<AnimationHelper>();
    model->AddComponent<RunnerPoseCues>();
    stats->playerModelTransform = model->transform();
    Platform::PosedModel& body = *CharacterModel::Dress(*model, "Runner");
    stats->paperTowel = CharacterModel::Attach(body, "Left Hand", "Paper Towel", false);
    Dress(*stats->paperTowel, "Paper Roll", Platform::Vector3(0.0f, -0.06f, 0.05f));
    // The pick-up glow starts over each time it is switched on.
    stats->collectionEffect = Part(*model, "Collection Effect", false);
    auto* glow = stats->collectionEffect->AddComponent<Platform::ParticleSystem>();
    glow->duration = 0.5f;
    stats->magnetModel = CharacterModel::Attach(body, "Right Hand", "Magnet Model", false);
    Dress(*stats->magnetModel, "Magnet", Platform::Vector3(0.0f, -0.06f, 0.02f));
    // The body wears its own shoes; the power shoes are drawn over them.
    stats->employeeShoe = Part(*model, "Employee Shoe", true);
    stats->powerShoeLeft = CharacterModel::Attach(body, "Left Foot", "Power Shoe Left", false);
    Dress(*stats->powerShoeLeft, "Power Shoe");
    stats->powerShoeRight = CharacterModel::Attach(body, "Right Foot", "Power Shoe Right", false);
    Dress(*stats->powerShoeRight, "Power Shoe");
    stats->JetpackModel = CharacterModel::Attach(body, "Back", "Jetpack Model", false);
    Dress(*stats->JetpackModel, "Jetpack");
    // The puff at the nozzles when the flight ends.
    Platform::GameObject* puff = stats->JetpackModel->CreateChild("Jetpack Puff");
    puff->transform()->SetLocalPosition(Platform::Vector3(0.0f, -0.38f, -0.08f));
    auto* puffBurst = puff->AddComponent<Platform::ParticleSystem>();
    puffBurst->playOnAwake = false;
    puffBurst->duration = 0.4f;
    // The board sits under the feet: the model rises by its thickness while it rides.
    stats->hoverBoardModel = Part(*model, "Hover Board Model", false);
    stats->hoverBoardModel->transform()->SetLocalPosition(Platform::Vector3(0.0f, -0.12f, 0.0f));
    Dress(*stats->hoverBoardModel, "Hover Board");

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
    stats->throwPoint = CharacterModel::Attach(body, "Right Hand", "Throw Point", true);
}

}  // namespace

const Platform::Template& PlayerTemplate() {
    static const Platform::Template recipe{"Player", true, &BuildPlayer};
    return recipe;
}

}  // namespace Vellicor::Scenes
