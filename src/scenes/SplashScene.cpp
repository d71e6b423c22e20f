#include "scenes/SplashScene.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/FocusFrameTemplate.h"
#include "scenes/GameContent.h"
#include "scenes/GameInterface.h"
#include "scenes/InterfaceLook.h"
#include "ui/shell/DefaultSelectable.h"
#include "ui/shell/SplashController.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;
using Platform::UIFactory;
using Platform::UIPlace;

constexpr Color kBackground{0.09f, 0.11f, 0.17f, 1.0f};
constexpr Color kTrack{0.20f, 0.22f, 0.30f, 1.0f};
constexpr Color kFill{1.0f, 0.58f, 0.12f, 1.0f};
constexpr Color kRefusal{1.0f, 0.72f, 0.45f, 1.0f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kPanel{0.13f, 0.16f, 0.24f, 1.0f};
constexpr Color kDarkText{0.10f, 0.07f, 0.03f, 1.0f};
constexpr Color kLink{0.55f, 0.78f, 1.0f, 1.0f};
constexpr Color kLinkBack{0.18f, 0.22f, 0.32f, 1.0f};
constexpr const char* kBold = "DejaVuSans-Bold";

constexpr const char* kNoticeText =
    "Vellicor keeps your progress on this device and sends anonymous play "
    "statistics (levels reached, scores, purchases) to improve the game. Ads "
    "may be shown between runs. Accept to agree and start playing.";

// Over every canvas of the game scene, which loads behind it.
constexpr int kSplashSortingOrder = 100;

// The consent notice over the whole splash, hidden until the controller shows
// it: its backdrop takes every press meant for what lies under it.
Platform::GameObject* BuildConsentNotice(Platform::GameObject& splash,
                                        SplashController& controller) {
    Platform::GameObject* notice =
        UIFactory::CreateRect(splash, "Consent Notice", UIPlace::Fill())->gameObject();
    notice->SetActive(false);
    UIFactory::CreateImage(*notice, "Dim", UIPlace::Fill(), kDim);
    // Upright the canvas is 1080 units across: a narrower, taller box.
    const bool upright = Look::Upright();
    const float wide = upright ? 920.0f : 1100.0f;
    Platform::GameObject& box =
        *UIFactory::CreateImage(*notice, "Box",
                                UIPlace::At({0.5f, 0.5f}, {0, 0},
                                            upright ? Platform::Vector2(1000, 800) : Platform::Vector2(1240, 700)),
                                kPanel, 40.0f)
             ->gameObject();
    Platform::Text* title = UIFactory::CreateText(
        box, "Title", UIPlace::At({0.5f, 1.0f}, {0, -50}, {wide, 90}), "YOUR PRIVACY", 64);
    title->font = kBold;
    UIFactory::CreateText(box, "Text",
                          UIPlace::At({0.5f, 1.0f}, {0, -160}, {wide, upright ? 340.0f : 240.0f}),
                          kNoticeText, 40, Platform::TextAnchor::UpperCenter);
    Platform::Button* link =
        UIFactory::CreateButton(box, "Privacy Policy Link",
                                UIPlace::At({0.5f, 0.0f}, {0, 230}, {520, 90}), "Privacy Policy",
                                40, kLinkBack, kLink);
    link->onClick.AddPersistent(&controller, &SplashController::PrivacyLink);
    Platform::Button* accept = UIFactory::CreateButton(
        box, "Accept Button", UIPlace::At({0.5f, 0.0f}, {0, 60}, {520, 130}), "ACCEPT", 64,
        kFill, kDarkText);
    accept->onClick.AddPersistent(&controller, &SplashController::GiveConsent);
    // A panel of the focus stack, so that a TV's remote finds Accept at once.
    notice->AddComponent<DefaultSelectable>()->defaultButtonObject = accept->gameObject();
    return notice;
}

}  // namespace

void BuildSplashScene(Platform::World& world) {
    // The remote's focus is needed from the first screen on and stays for the game's.
    BuildFocusController(world);
    Platform::Canvas* canvas = FittedCanvas(world, "Splash", kSplashSortingOrder);
    // The start-up removes the splash by destroying this object, so everything
    // the splash shows lives under it.
    Platform::GameObject& splash = *canvas->gameObject();
    auto* controller = splash.AddComponent<SplashController>();
    // The notice's presses, until the game scene's own event system takes over.
    splash.AddComponent<Platform::EventSystem>();

    UIFactory::CreateImage(splash, "Background", UIPlace::Fill(), kBackground);
    UIFactory::CreateText(splash, "Title", UIPlace::At({0.5f, 0.6f}, {0, 0}, {1200, 200}),
                          "VELLICOR", 140);
    // Content that the start-up refused: the splash says why where the bar
    // would be, and loads nothing.
    if (const std::string& refusal = GameContent::refusal(); !refusal.empty()) {
        controller->contentRefused = true;
        UIFactory::CreateText(splash, "Content Refused",
                              UIPlace::At({0.5f, 0.33f}, {0, 0}, {1500, 70}),
                              "The game's content cannot be loaded", 52,
                              Platform::TextAnchor::MiddleCenter, kRefusal);
        UIFactory::CreateText(splash, "Content Problem",
                              UIPlace::At({0.5f, 0.2f}, {0, 0}, {1600, 150}), refusal, 30);
        return;
    }
    const UIPlace bar = UIPlace::At({0.5f, 0.3f}, {0, 0}, {900, 36});
    UIFactory::CreateImage(splash, "Loading Bar Track", bar, kTrack, 18);
    Platform::Image* fill = UIFactory::CreateImage(splash, "Loading Bar", bar, kFill, 18);
    fill->type = Platform::Image::Type::Filled;
    fill->SetFillAmount(0.0f);
    controller->loadingBar = fill;
    controller->loadPercentage = UIFactory::CreateText(
        splash, "Load Percentage", UIPlace::At({0.5f, 0.3f}, {0, -70}, {400, 60}), "", 40);

    controller->notice = BuildConsentNotice(splash, *controller);
}

}  // namespace Vellicor::Scenes
