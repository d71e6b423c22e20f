#include "scenes/CharacterTemplates.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/PosedModel.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "progress/CharacterInfo.h"
#include "runner/AnimationHelper.h"
#include "scenes/BossPoseCues.h"
#include "scenes/CharacterModel.h"
#include "scenes/RunnerPoseCues.h"

namespace Vellicor::Scenes {

namespace {

// A playable character's template: its name in the catalogue, the body it
// wears (assets/Models/) and what its CharacterInfo says of it.
struct RunnerLook {
    const char* name;
    const char* body;
    const char* characterName;
    Gender gender;
};
constexpr RunnerLook kRunners[] = {
    {"Characters/Runner 001", "Runner", "Maya", Gender::Female},
    {"Characters/Runner 002", "Runner Theo", "Theo", Gender::Male},
    {"Characters/Runner 003", "Runner Priya", "Priya", Gender::Female},
    {"Characters/Runner 004", "Runner Bruno", "Bruno", Gender::Male},
};

struct BossLook {
    const char* name;
    const char* body;
};
constexpr BossLook kBosses[] = {
    {"Characters/Boss Male", "Boss"},
    {"Characters/Boss Female", "Boss Female"},
};

Platform::GameObject* Part(Platform::GameObject& parent, const char* name, bool shown) {
    Platform::GameObject* part = parent.CreateChild(name);
    part->SetActive(shown);
    return part;
}

// The pieces the runner carries are authored around the joint they ride on.
void Draw(Platform::GameObject& part, const char* model,
          Platform::Vector3 at = Platform::Vector3::zero) {
    auto* renderer = part.AddComponent<Platform::MeshRenderer>();
    renderer->model = model;
    renderer->center = at;
}

// The model carries the animator, the receiver of its clip events and the
// jointed body the animator poses; the pieces ride on its joints ("Left
// Hand", "Right Hand", "Back", "Left Foot", "Right Foot"), the board under
// its soles.
void BuildRunner(Platform::GameObject& model, const RunnerLook& look) {
    auto* animator = model.AddComponent<Platform::Animator>();
    animator->SetController("Runner");
    model.AddComponent<AnimationHelper>();
    model.AddComponent<RunnerPoseCues>();
    auto* info = model.AddComponent<CharacterInfo>();
    info->characterName = look.characterName;
    info->gender = look.gender;
    info->modelObject = &model;
    info->charactermodel = &model;
    info->animator = animator;

    Platform::PosedModel& body = *CharacterModel::Dress(model, look.body);
    info->paperRoll = CharacterModel::Attach(body, "Left Hand", "Paper Towel", false);
    Draw(*info->paperRoll, "Paper Roll", Platform::Vector3(0.0f, -0.06f, 0.05f));
    // The pick-up glow starts over each time it is switched on.
    info->collectionGlow = Part(model, "Collection Effect", false);
    info->collectionGlow->AddComponent<Platform::ParticleSystem>()->duration = 0.5f;
    // A thrown roll leaves the right hand, which the throw swings back over
    // the shoulder; the runner takes it from the model it wears.
    CharacterModel::Attach(body, "Right Hand", CharacterTemplates::kThrowPoint, true);
    info->magnet = CharacterModel::Attach(body, "Right Hand", "Magnet Model", false);
    Draw(*info->magnet, "Magnet", Platform::Vector3(0.0f, -0.06f, 0.02f));
    // The body wears its own shoes; the power shoes are drawn over them.
    info->employeeShoe = Part(model, "Employee Shoe", true);
    info->powerShoeLeft = CharacterModel::Attach(body, "Left Foot", "Power Shoe Left", false);
    Draw(*info->powerShoeLeft, "Power Shoe");
    info->powerShowRight = CharacterModel::Attach(body, "Right Foot", "Power Shoe Right", false);
    Draw(*info->powerShowRight, "Power Shoe");
    info->jetpack = CharacterModel::Attach(body, "Back", "Jetpack Model", false);
    Draw(*info->jetpack, "Jetpack");
    // The puff at the nozzles when the flight ends.
    Platform::GameObject* puff = info->jetpack->CreateChild("Jetpack Puff");
    puff->transform()->SetLocalPosition(Platform::Vector3(0.0f, -0.38f, -0.08f));
    auto* puffBurst = puff->AddComponent<Platform::ParticleSystem>();
    puffBurst->playOnAwake = false;
    puffBurst->duration = 0.4f;
    // The board sits under the feet: the model rises by its thickness while it rides.
    info->hoverboard = Part(model, "Hover Board Model", false);
    info->hoverboard->transform()->SetLocalPosition(Platform::Vector3(0.0f, -0.12f, 0.0f));
    Draw(*info->hoverboard, "Hover Board");
}

// Larger and darker than the runner, in a suit: it reads as a threat from the
// run camera, which draws it see-through while it stands in the way.
void BuildBoss(Platform::GameObject& model, const BossLook& look) {
    model.AddComponent<Platform::Animator>()->SetController("Boss");
    model.AddComponent<AnimationHelper>();
    model.AddComponent<BossPoseCues>();
    CharacterModel::Dress(model, look.body);
}

}  // namespace

const Platform::TemplateRegistry& CharacterTemplates::All() {
    static const Platform::TemplateRegistry registry = [] {
        Platform::TemplateRegistry made;
        for (const RunnerLook& look : kRunners) {
            made.Register({look.name, true,
                           [&look](Platform::GameObject& root) { BuildRunner(root, look); }});
        }
        for (const BossLook& look : kBosses) {
            made.Register(
                {look.name, true, [&look](Platform::GameObject& root) { BuildBoss(root, look); }});
        }
        return made;
    }();
    return registry;
}

bool CharacterTemplates::IsRunner(std::string_view name) {
    for (const RunnerLook& look : kRunners) {
        if (name == look.name)
            return true;
    }
    return false;
}

bool CharacterTemplates::IsBoss(std::string_view name) {
    for (const BossLook& look : kBosses) {
        if (name == look.name)
            return true;
    }
    return false;
}

Platform::GameObject* CharacterTemplates::ThrowPointOf(const Platform::GameObject& model) {
    const auto* body = model.GetComponent<Platform::PosedModel>();
    Platform::Transform* hand = body != nullptr ? body->FindJoint("Right Hand") : nullptr;
    Platform::Transform* point = hand != nullptr ? hand->Find(kThrowPoint) : nullptr;
    return point != nullptr ? point->gameObject() : nullptr;
}

bool CharacterTemplates::Build(std::string_view name, Platform::GameObject& model) {
    const Platform::Template* recipe = All().Find(name);
    if (recipe == nullptr)
        return false;
    recipe->build(model);
    return true;
}

}  // namespace Vellicor::Scenes
