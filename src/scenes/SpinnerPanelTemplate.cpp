// The prize wheel, opened from the home panel: the wheel with its slots'
// amounts and pictures, the pointer over its top, a ring of lights round it,
// and beside it the countdown to the next free spin, the spin button (with its
// video badge) and Close. The box pops in ("DailySpinPopup-anim") and shrinks
// away on Close ("DailySpinPopup-anim-rev").
#include "scenes/PanelTemplates.h"

#include <cmath>

#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/SpinnerData.h"
#include "scenes/InterfaceLook.h"
#include "ui/screens/LoadingCircle.h"
#include "ui/screens/SpinUIController.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

namespace {

using namespace Look;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::UIAnimatedProperty;
using Platform::UIFactory;

constexpr float kWheelSize = 600.0f;
constexpr int kLights = 20;
constexpr float kPi = 3.14159265f;

// Slot i stands at i slot-angles counter-clockwise from the top, reading
// outward, so that the wheel brings it under the pointer by turning back as far.
void BuildSlots(GameObject& wheel, SpinUIController& popup, LoadingCircle& circle) {
    const auto data = Platform::Resources::Load<SpinnerData>(SpinnerData::kPath);
    const std::vector<Spin>* slots = data ? data->Slots() : nullptr;
    const int count = slots != nullptr ? static_cast<int>(slots->size()) : 0;
    for (int i = 0; i < count; ++i) {
        circle.prize.push_back(i);
        const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(count);
        const float radians = degrees * kPi / 180.0f;
        const float r = kWheelSize * 0.32f;
        Platform::RectTransform* slot = UIFactory::CreateRect(
            wheel, "Slot " + std::to_string(i),
            Centred(-r * std::sin(radians), r * std::cos(radians), 130, 170));
        slot->localRotationZ = degrees;
        popup.spinItem_Image.push_back(
            Icon(*slot->gameObject(), "Icon", At(0.5f, 1, 0, 0, 84, 84), Icons::kGift));
        Platform::Text* amount = UIFactory::CreateText(*slot->gameObject(), "Amount",
                                                       At(0.5f, 0, 0, 16, 130, 60), "", 44);
        amount->font = kBold;
        popup.spinItem_Text.push_back(amount);
    }
}

void BuildLights(GameObject& rim, SpinUIController& popup) {
    const float r = kWheelSize * 0.5f + 34.0f;
    for (int i = 0; i < kLights; ++i) {
        const float radians = 2.0f * kPi * static_cast<float>(i) / kLights;
        Platform::Image* light =
            Icon(rim, ("Light " + std::to_string(i)).c_str(),
                 Centred(r * std::sin(radians), r * std::cos(radians), 44, 44), Icons::kLightOff);
        popup.lights.push_back(light);
    }
    popup.lightON = Icons::kLightOn;
    popup.lightOFF = Icons::kLightOff;
}

}  // namespace

Platform::Template SpinnerPanelTemplate() {
    return PanelTemplate("Spinner Panel", [](GameObject& root) {
        auto* popup = root.AddComponent<SpinUIController>();
        Platform::Image* dim = Dim(root);
        // Side by side on a wide screen; on an upright one the wheel stands
        // over its side column, the whole under the header's two rows.
        const bool upright = Upright();
        GameObject* box = upright ? Box(root, 1000, 1600, 0, -130) : Box(root, 1500, 840, 0, -70);

        Platform::RectTransform* rim = UIFactory::CreateRect(
            *box, "Wheel Rim",
            upright ? At(0.5f, 1, 0, -(kWheelSize * 0.5f + 120), kWheelSize, kWheelSize)
                    : At(0, 0.5f, 60 + kWheelSize * 0.5f + 40, 0, kWheelSize, kWheelSize));
        // The rim is centred by its own anchor: at the box's left (or top), moved in.
        rim->pivot = {0.5f, 0.5f};
        Platform::Image* face = Icon(*rim->gameObject(), "Wheel", Centred(0, 0, kWheelSize,
                                                                          kWheelSize),
                                     Icons::kWheelFace);
        auto* circle = face->gameObject()->AddComponent<LoadingCircle>();
        BuildSlots(*face->gameObject(), *popup, *circle);
        BuildLights(*rim->gameObject(), *popup);
        Icon(*rim->gameObject(), "Pointer", At(0.5f, 1, 0, 40, 90, 90), Icons::kWheelPointer);

        GameObject& side =
            *UIFactory::CreateRect(*box, "Side",
                                   upright ? At(0.5f, 0, 0, 20, 560, 800)
                                           : At(1, 0.5f, -60, 0, 560, 800))
                 ->gameObject();
        Title(side, "PRIZE WHEEL", 64, 30);
        UIFactory::CreateText(side, "Hint", At(0.5f, 1, 0, -150, 540, 100),
                              "A free spin every 6 hours", kBodyText, TextAnchor::MiddleCenter,
                              kMutedText);
        popup->spinCountDownText = UIFactory::CreateText(side, "Countdown",
                                                         At(0.5f, 0.5f, 0, 40, 540, 70),
                                                         "Next Free 0:0:0", 48);
        popup->spinButton = PlainButton(side, "Spin Button", At(0.5f, 0, 0, 230, 440, 140), kAccent);
        GameObject& spin = *popup->spinButton->gameObject();
        Platform::Text* caption =
            UIFactory::CreateText(spin, "Text", Platform::UIPlace::Fill(),
                                  SpinUIController::kFreeSpinCaption, 56, TextAnchor::MiddleCenter,
                                  kDarkText);
        caption->font = kBold;
        popup->spinButtonAdImage =
            Icon(spin, "Ad Image", At(0, 0.5f, -30, 0, 90, 90), Icons::kVideo)->gameObject();
        popup->spinButtonAdImage->SetActive(false);
        popup->spinCloseButton = UIFactory::CreateButton(side, "Close Button",
                                                         At(0.5f, 0, 0, 60, 360, 120), "CLOSE", 52,
                                                         kSecondary);

        auto* anim = root.AddComponent<Platform::UIAnimator>();
        popup->spinPopUpAnim = anim;
        Platform::RectTransform* frame = box->GetComponent<Platform::RectTransform>();
        const int in = anim->AddState("DailySpinPopup-anim", 0.35f);
        anim->AddTrack(in, frame, UIAnimatedProperty::Scale,
                       {{0.0f, 0.4f}, {0.22f, 1.05f}, {0.35f, 1.0f}});
        anim->AddTrack(in, dim, UIAnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.2f, kDim.a}});
        const int out = anim->AddState("DailySpinPopup-anim-rev", 0.3f);
        anim->AddTrack(out, frame, UIAnimatedProperty::Scale,
                       {{0.0f, 1.0f}, {0.1f, 1.04f}, {0.3f, 0.0f}});
        anim->AddTrack(out, dim, UIAnimatedProperty::Alpha, {{0.0f, kDim.a}, {0.3f, 0.0f}});
    });
}

}  // namespace Vellicor::Scenes
