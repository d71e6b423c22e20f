// The focus frame: an orange outline, 45 units clear of the control it
// surrounds, drawn over every canvas of the game but the splash.
#include "scenes/FocusFrameTemplate.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "scenes/InterfaceLook.h"
#include "ui/shell/DefaultSelectable.h"
#include "ui/shell/SelectedUIControlller.h"

namespace Vellicor::Scenes {

namespace {

using Platform::GameObject;
using Platform::UIPlace;
using Platform::Vector2;

// Over the menu and the run, under the splash (which raises it over its
// consent notice while that asks).
constexpr int kFrameSortingOrder = 51;
constexpr float kLine = 10.0f;

void Edge(GameObject& border, const char* name, Vector2 anchorMin, Vector2 anchorMax,
          Vector2 size) {
    Platform::Image* edge = Platform::UIFactory::CreateImage(
        border, name, UIPlace{anchorMin, anchorMax, {0.5f, 0.5f}, Vector2::zero, size},
        Look::kAccent, kLine / 2);
    edge->raycastTarget = false;
}

Platform::Template FocusFrameTemplate() {
    Platform::Template t;
    t.name = "Selection UI";
    t.active = false;
    t.build = [](GameObject& root) {
        root.AddComponent<Platform::RectTransform>();
        root.AddComponent<Platform::Canvas>()->sortingOrder = kFrameSortingOrder;
        root.AddComponent<FocusFrame>();
        GameObject* border =
            Platform::UIFactory::CreateRect(root, "Border", UIPlace::Fill())->gameObject();
        // Four bars along the border's edges.
        // The top and bottom reach over the sides' ends, so the corners close.
        Edge(*border, "Top", {0, 1}, {1, 1}, {2 * kLine, 2 * kLine});
        Edge(*border, "Bottom", {0, 0}, {1, 0}, {2 * kLine, 2 * kLine});
        Edge(*border, "Left", {0, 0}, {0, 1}, {2 * kLine, 0});
        Edge(*border, "Right", {1, 0}, {1, 1}, {2 * kLine, 0});
    };
    return t;
}

}  // namespace

void BuildFocusController(Platform::World& world) {
    GameObject* holder = world.CreateGameObject("Selected UI Controller");
    holder->SetActive(false);
    auto* focus = holder->AddComponent<SelectedUIControlller>();
    focus->selectionUI = FocusFrameTemplate();
    holder->SetActive(true);
}

}  // namespace Vellicor::Scenes
