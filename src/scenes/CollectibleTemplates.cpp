#include "scenes/CollectibleTemplates.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/ModelParts.h"
#include "track/Coin.h"
#include "track/CoinResetter.h"
#include "track/CoinRotationController.h"
#include "track/ObjectName.h"
#include "track/Poolable.h"
#include "track/Rotate.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Material;
using Platform::PrimitiveShape;
using Platform::Vector3;

void MakePoolable(GameObject& root, ObjectType type, ObjectName name) {
    auto* poolable = root.AddComponent<Poolable>();
    poolable->thisObjectType = type;
    poolable->thisObjectName = name;
}

void AddPickUpVolume(GameObject& object, float radius) {
    auto* volume = object.AddComponent<Platform::SphereCollider>();
    volume->SetRadius(radius);
    volume->isTrigger = true;
}

// Coins stand at the height the runner passes through, facing it. The model
// is the coin's child, so a group can start its spin without switching the
// coin itself on again.
GameObject* AddCoin(GameObject& coin) {
    coin.SetTag("Coin");
    AddPickUpVolume(coin, 0.5f);
    ModelParts::AddTurned(coin, "Model", PrimitiveShape::Cylinder, Vector3::zero,
                          Vector3(90.0f, 0.0f, 0.0f), Vector3(0.7f, 0.08f, 0.7f),
                          Color(1.0f, 0.80f, 0.20f), Material::Shared("Coin"));
    coin.AddComponent<Coin>();
    return coin.transform()->Find("Model")->gameObject();
}

void BuildCoin(GameObject& root) {
    AddCoin(root);
    MakePoolable(root, ObjectType::Coin, ObjectName::Coin);
}

// A coin group: its coins one lane-crossing line, 3 apart along z, from
// `fromX` to `toX` (the same x for a straight line).
struct CoinGroup {
    ObjectName name;
    int coins;
    float fromX, toX;
};

constexpr float kLane = 2.5f;
constexpr float kCoinSpacing = 3.0f;

constexpr CoinGroup kCoinGroups[] = {
    {ObjectName::StraightCoin, 5, 0.0f, 0.0f},
    {ObjectName::StraightCoin_10, 10, 0.0f, 0.0f},
    {ObjectName::CoinLeftToRight, 9, -kLane, kLane},
    {ObjectName::CoinLeftToRight_1, 5, -kLane, 0.0f},
    {ObjectName::CoinLeftToRight_2, 5, 0.0f, kLane},
    {ObjectName::CoinRightToLeft, 9, kLane, -kLane},
    {ObjectName::CoinRightToLeft_1, 5, kLane, 0.0f},
    {ObjectName::CoinRightToLeft_2, 5, 0.0f, -kLane},
};

// The group's root keeps its coins' places and starts their spin, one after
// another, each time it is handed out.
void BuildCoinGroup(GameObject& root, const CoinGroup& group) {
    for (int i = 0; i < group.coins; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(group.coins - 1);
        GameObject* coin = root.CreateChild("Coin " + std::to_string(i + 1));
        coin->transform()->SetLocalPosition(Vector3(group.fromX + (group.toX - group.fromX) * t,
                                                    0.0f, kCoinSpacing * static_cast<float>(i)));
        AddCoin(*coin)->AddComponent<Platform::Animator>()->SetController("Coin");
    }
    root.AddComponent<CoinResetter>();
    root.AddComponent<CoinRotationController>();
    MakePoolable(root, ObjectType::Coin, group.name);
}

void BuildMagnet(GameObject& root) {
    const auto material = Material::Shared("Power-up");
    const Color red(0.9f, 0.15f, 0.15f);
    const Color tip(0.85f, 0.85f, 0.90f);
    for (const float x : {-0.25f, 0.25f}) {
        ModelParts::Add(root, PrimitiveShape::Box, Vector3(x, 0.1f, 0.0f),
                        Vector3(0.18f, 0.55f, 0.18f), red, material);
        ModelParts::Add(root, PrimitiveShape::Box, Vector3(x, 0.45f, 0.0f),
                        Vector3(0.18f, 0.15f, 0.18f), tip, material);
    }
    ModelParts::Add(root, PrimitiveShape::Box, Vector3(0.0f, -0.2f, 0.0f),
                    Vector3(0.68f, 0.18f, 0.18f), red, material);
}

void BuildDoubler(GameObject& root) {
    const auto material = Material::Shared("Power-up");
    ModelParts::AddTurned(root, "Badge", PrimitiveShape::Cylinder, Vector3::zero,
                          Vector3(90.0f, 0.0f, 0.0f), Vector3(0.8f, 0.1f, 0.8f),
                          Color(0.20f, 0.75f, 0.30f), material);
    // "2X" as two white strokes on the badge's face.
    ModelParts::Add(root, PrimitiveShape::Box, Vector3(-0.14f, 0.0f, -0.07f),
                    Vector3(0.16f, 0.34f, 0.02f), Color::white, material);
    ModelParts::Add(root, PrimitiveShape::Box, Vector3(0.14f, 0.0f, -0.07f),
                    Vector3(0.16f, 0.34f, 0.02f), Color::white, material);
}

void BuildBoots(GameObject& root) {
    const auto material = Material::Shared("Power-up");
    const Color blue(0.20f, 0.40f, 0.95f);
    ModelParts::Add(root, PrimitiveShape::Box, Vector3(0.0f, 0.1f, 0.0f),
                    Vector3(0.3f, 0.55f, 0.3f), blue, material);
    ModelParts::Add(root, PrimitiveShape::Box, Vector3(0.0f, -0.12f, -0.15f),
                    Vector3(0.32f, 0.16f, 0.6f), blue, material);
}

void BuildJetpack(GameObject& root) {
    const auto material = Material::Shared("Power-up");
    for (const float x : {-0.18f, 0.18f}) {
        ModelParts::Add(root, PrimitiveShape::Capsule, Vector3(x, 0.0f, 0.0f),
                        Vector3(0.3f, 0.8f, 0.3f), Color(1.0f, 0.55f, 0.10f), material);
    }
}

struct PowerUp {
    ObjectName name;
    const char* tag;  // what the runner's contact rules look for
    void (*model)(GameObject&);
};

constexpr PowerUp kPowerUps[] = {
    {ObjectName::Magnet, "Magnet", &BuildMagnet},
    {ObjectName::Boots, "Boots", &BuildBoots},
    {ObjectName::_2X, "2X", &BuildDoubler},
    {ObjectName::Jetpack, "Jetpack", &BuildJetpack},
};

// Power-ups turn where they stand, so they catch the eye among the coins.
void BuildPowerUp(GameObject& root, const PowerUp& powerUp) {
    root.SetTag(powerUp.tag);
    AddPickUpVolume(root, 0.6f);
    GameObject* model = root.CreateChild("Model");
    powerUp.model(*model);
    model->AddComponent<Rotate>();
    MakePoolable(root, ObjectType::PowerUp, powerUp.name);
}

// The carrier holds the letter pick-up as its child, which the word hunt
// shows and hides.
void BuildAlphabet(GameObject& root) {
    GameObject* letter = root.CreateChild("Letter");
    auto* volume = letter->AddComponent<Platform::BoxCollider>();
    volume->SetSize(Vector3(0.9f, 0.9f, 0.4f));
    volume->isTrigger = true;
    ModelParts::Add(*letter, PrimitiveShape::Box, Vector3::zero, Vector3(0.8f, 0.8f, 0.1f),
                    Color::white, Material::Shared("Letter"));
    MakePoolable(root, ObjectType::Letter, ObjectName::Alphabet);
}

}  // namespace

void RegisterCollectibleTemplates(Platform::TemplateRegistry& registry) {
    registry.Register({"Coin", false, &BuildCoin});
    for (const CoinGroup& group : kCoinGroups) {
        registry.Register({std::string(Platform::NameOf(group.name)), false,
                           [&group](GameObject& root) { BuildCoinGroup(root, group); }});
    }
    for (const PowerUp& powerUp : kPowerUps) {
        registry.Register({std::string(Platform::NameOf(powerUp.name)), false,
                           [&powerUp](GameObject& root) { BuildPowerUp(root, powerUp); }});
    }
    registry.Register({"Alphabet", false, &BuildAlphabet});
}

}  // namespace Vellicor::Scenes
