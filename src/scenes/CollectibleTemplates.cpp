#include "scenes/CollectibleTemplates.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "progress/Alphabet.h"
#include "track/Coin.h"
#include "track/CoinResetter.h"
#include "track/CoinRotationController.h"
#include "track/ObjectName.h"
#include "track/Poolable.h"
#include "track/Rotate.h"

namespace Vellicor::Scenes {

namespace {

using Platform::GameObject;
using Platform::Material;
using Platform::Vector3;

void MakePoolable(GameObject& root, ObjectType type, ObjectName name) {
    auto* poolable = root.AddComponent<Poolable>();
    poolable->thisObjectType = type;
    poolable->thisObjectName = name;
}

void Dress(GameObject& object, const char* model, const Platform::MaterialPtr& material) {
    auto* renderer = object.AddComponent<Platform::MeshRenderer>();
    renderer->model = model;
    renderer->SetMaterial(material);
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
    GameObject* model = coin.CreateChild("Model");
    Dress(*model, "Coin", Material::Shared("Coin"));
    coin.AddComponent<Coin>();
    return model;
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

struct PowerUp {
    ObjectName name;
    const char* tag;  // what the runner's contact rules look for
    const char* model;
};

// Each in its own colour and shape: a red horseshoe, blue boot, green "2X"
// badge and orange twin tank.
constexpr PowerUp kPowerUps[] = {
    {ObjectName::Magnet, "Magnet", "Magnet Power-up"},
    {ObjectName::Boots, "Boots", "Boots Power-up"},
    {ObjectName::_2X, "2X", "2X Power-up"},
    {ObjectName::Jetpack, "Jetpack", "Jetpack Power-up"},
};

// Power-ups turn where they stand, so they catch the eye among the coins.
void BuildPowerUp(GameObject& root, const PowerUp& powerUp) {
    root.SetTag(powerUp.tag);
    AddPickUpVolume(root, 0.6f);
    GameObject* model = root.CreateChild("Model");
    Dress(*model, powerUp.model, Material::Shared("Power-up"));
    model->AddComponent<Rotate>();
    MakePoolable(root, ObjectType::PowerUp, powerUp.name);
}

// The carrier holds the letter pick-up as its child, which the word hunt
// shows and hides: the tile, and the pictures of today's next letter on it.
void BuildAlphabet(GameObject& root) {
    GameObject* letter = root.CreateChild("Letter");
    auto* volume = letter->AddComponent<Platform::BoxCollider>();
    volume->SetSize(Vector3(0.9f, 0.9f, 0.4f));
    volume->isTrigger = true;
    Dress(*letter, "Letter Tile", Material::Shared("Letter"));
    auto* pickUp = letter->AddComponent<Alphabet>();
    pickUp->parentObject = &root;
    pickUp->alphabetSpriteRenderer =
        letter->CreateChild("Letter Face")->AddComponent<Platform::SpriteRenderer>();
    pickUp->alphabetSpriteRendererBackground =
        letter->CreateChild("Letter Backing")->AddComponent<Platform::SpriteRenderer>();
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
