#include "scenes/PowerUpInterface.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "runner/AbilityController.h"
#include "runner/AbilityUIItem.h"
#include "ui/screens/ShopUIController.h"
#include "ui/shell/UIManager.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::UIFactory;
using Platform::UIPlace;

constexpr Color kItemBack{0.09f, 0.11f, 0.17f, 0.88f};
constexpr Color kIcon{0.93f, 0.93f, 0.95f, 1.0f};
constexpr Color kCaption{0.10f, 0.07f, 0.03f, 1.0f};
constexpr Color kTrack{0.20f, 0.22f, 0.30f, 1.0f};
constexpr Color kFill{0.35f, 0.85f, 0.45f, 1.0f};
constexpr Color kCount{1.0f, 0.58f, 0.12f, 1.0f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kPanel{0.09f, 0.11f, 0.17f, 0.94f};
constexpr Color kSecondary{0.27f, 0.36f, 0.52f, 1.0f};
constexpr const char* kBold = "DejaVuSans-Bold";

// An item: 132 wide, 150 high.
constexpr float kItemWidth = 132.0f;
constexpr float kItemHeight = 150.0f;
constexpr float kItemGap = 14.0f;

UIPlace At(float ax, float ay, float x, float y, float w, float h) {
    return UIPlace::At({ax, ay}, {x, y}, {w, h});
}

// No part of the row takes a press or a swipe meant for the run.
Platform::Image* Picture(GameObject& parent, const char* name, const UIPlace& place, Color color,
                         float corner) {
    Platform::Image* image = UIFactory::CreateImage(parent, name, place, color, corner);
    image->raycastTarget = false;
    return image;
}

void BuildAbilityItem(GameObject& root) {
    UIFactory::Apply(*root.AddComponent<Platform::RectTransform>(),
                     At(0, 0, 0, 0, kItemWidth, kItemHeight));
    auto* item = root.AddComponent<AbilityUIItem>();
    item->IconBackground =
        Picture(root, "Icon Background", At(0.5f, 1, 0, 0, 128, 116), kItemBack, 26);
    GameObject& back = *item->IconBackground->gameObject();
    item->Icon = Picture(back, "Icon", UIPlace::Fill(8), kIcon, 18);
    item->iconCaption =
        UIFactory::CreateText(*item->Icon->gameObject(), "Caption", UIPlace::Fill(2), "", 17,
                              TextAnchor::MiddleCenter, kCaption);
    item->iconCaption->font = kBold;
    item->iconCaption->horizontalOverflow = Platform::Text::HorizontalWrapMode::Overflow;
    item->countText = UIFactory::CreateText(back, "Count", At(1, 1, 8, 12, 56, 40), "", 34,
                                            TextAnchor::MiddleCenter, kCount);
    item->countText->font = kBold;
    item->uiFillerBackground =
        Picture(root, "Filler Background", At(0.5f, 0, 0, 6, 124, 20), kTrack, 10);
    item->uiFiller =
        Picture(*item->uiFillerBackground->gameObject(), "Filler", UIPlace::Fill(), kFill, 10);
    item->uiFiller->type = Platform::Image::Type::Filled;
}

}  // namespace

void BuildAbilityRow(GameObject& canvas, UIManager& ui) {
    const float width = 5 * kItemWidth + 4 * kItemGap;
    GameObject* holder =
        UIFactory::CreateRect(canvas, "Ability Holder", At(0, 0, 40, 40, width, kItemHeight))
            ->gameObject();
    auto* row = holder->AddComponent<Platform::HorizontalLayoutGroup>();
    row->spacing = kItemGap;
    row->childAlignment = TextAnchor::LowerLeft;
    auto* abilities = holder->AddComponent<AbilityController>();
    abilities->abilityUIItem = {"Ability UI Item", true, &BuildAbilityItem};
    abilities->abilityIcons = {{AbilityType::Magnet, "Magnet"},
                               {AbilityType::JetpackLevel, "Jetpack"},
                               {AbilityType::Multiplier_2X_Level, "2X"},
                               {AbilityType::SuperJumpLevel, "Boots"},
                               {AbilityType::Hoverboard, "Hoverboard"}};
    for (const auto& [type, icon] : abilities->abilityIcons) {
        abilities->iconBgColors[type] = "Ability Icon Background";
        abilities->fillerBackgroundColors[type] = "Ability Bar Background";
        abilities->fillerColors[type] = "Ability Bar";
    }
    ui.AbilityHolder = holder;
}

void BuildShopStandIn(GameObject& canvas) {
    GameObject* shop = UIFactory::CreateRect(canvas, "Shop", UIPlace::Fill())->gameObject();
    auto* controller = shop->AddComponent<ShopUIController>();
    GameObject* panel = UIFactory::CreateRect(*shop, "Shop Panel", UIPlace::Fill())->gameObject();
    panel->SetActive(false);
    controller->shopPanel = panel;
    UIFactory::CreateImage(*panel, "Dim", UIPlace::Fill(), kDim);
    GameObject* box =
        UIFactory::CreateImage(*panel, "Box", At(0.5f, 0.5f, 0, 0, 900, 700), kPanel, 40)
            ->gameObject();
    Platform::Text* title =
        UIFactory::CreateText(*box, "Title", At(0.5f, 1, 0, -60, 800, 120), "SHOP", 76);
    title->font = kBold;
    GameObject* store =
        UIFactory::CreateRect(*box, "Store Panel", At(0.5f, 0.5f, 0, 40, 800, 300))->gameObject();
    UIFactory::CreateText(*store, "Store Caption", At(0.5f, 1, 0, 0, 800, 80), "STORE", 52);
    UIFactory::CreateText(*store, "Store Note", At(0.5f, 0, 0, 40, 760, 140),
                          "Coin and gem packs come with the shop.", 40);
    store->SetActive(false);
    controller->storePanel = store;
    controller->closeButton = UIFactory::CreateButton(
        *box, "Shop Close Button", At(0.5f, 0, 0, 80, 480, 140), "CLOSE", 56, kSecondary);
}

}  // namespace Vellicor::Scenes
