// The run's power-up row at the lower left: the ability holder, with its
// item template and the pictures of each power-up's item (sprite names:
// "Magnet", "Jetpack", "2X", "Boots" and "Hoverboard" for the icons, "Ability
// Icon Background", "Ability Bar Background" and "Ability Bar" for the rest;
// without their pictures each item is a rounded square with the icon's name).
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "runner/AbilityController.h"
#include "runner/AbilityUIItem.h"
#include "scenes/InterfaceLook.h"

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

Platform::Template AbilityHolderTemplate() {
    const float width = 5 * kItemWidth + 4 * kItemGap;
    return Look::BarTemplate(
        "Ability Holder",
        [](GameObject& holder) {
            auto* row = holder.AddComponent<Platform::HorizontalLayoutGroup>();
            row->spacing = kItemGap;
            row->childAlignment = TextAnchor::LowerLeft;
            auto* abilities = holder.AddComponent<AbilityController>();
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
        },
        At(0, 0, 40, 40, width, kItemHeight));
}

}  // namespace Vellicor::Scenes
