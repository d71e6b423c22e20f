#include "scenes/SplashScene.h"

#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/SplashController.h"

namespace Vellicor::Scenes {

void BuildSplashScene(Platform::World& world) {
    // The start-up removes the splash by destroying this object, so everything
    // the splash shows lives under it.
    Platform::GameObject* splash = world.CreateGameObject("Splash");
    auto* controller = splash->AddComponent<SplashController>();
    Platform::GameObject* canvas = splash->CreateChild("Splash Canvas");

    controller->notice = canvas->CreateChild("Consent Notice");
    controller->notice->SetActive(false);

    auto* bar = canvas->CreateChild("Loading Bar")->AddComponent<Platform::Image>();
    bar->sprite = "Loading Bar";
    bar->SetFillAmount(0.0f);
    controller->loadingBar = bar;
    controller->loadPercentage =
        canvas->CreateChild("Load Percentage")->AddComponent<Platform::Text>();
}

}  // namespace Vellicor::Scenes
