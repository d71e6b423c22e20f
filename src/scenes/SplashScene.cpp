#include "scenes/SplashScene.h"

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/FocusFrameTemplate.h"
#include "scenes/GameContent.h"
#include "scenes/GameInterface.h"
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

// Over every canvas of the game scene, which loads behind it.
constexpr int kSplashSortingOrder = 100;

}  // namespace

void BuildSplashScene(Platform::World& world) {
    // The remote's focus is needed from the first screen on and stays for the game's.
    BuildFocusController(world);
    Platform::Canvas* canvas = FittedCanvas(world, "Splash", kSplashSortingOrder);
    // The start-up removes the splash by destroying this object, so everything
    // the splash shows lives under it.
    Platform::GameObject& splash = *canvas->gameObject();
    auto* controller = splash.AddComponent<SplashController>();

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

    controller->notice =
        UIFactory::CreateRect(splash, "Consent Notice", UIPlace::Fill())->gameObject();
    controller->notice->SetActive(false);
}

}  // namespace Vellicor::Scenes
