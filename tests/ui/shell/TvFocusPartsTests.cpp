// The focus's small scene parts: a scroll view keeps only the buttons inside
// its viewport interactable, a TV-only canvas, and the home panel's
// default-taking control.
#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIFactory.h"
#include "ui/shell/TvFocusParts.h"

using Platform::UIPlace;

TEST(ScrollFixForTv, OnlyButtonsWhosePointIsInsideTheViewportStayInteractable) {
    Platform::World world;
    Platform::Canvas* canvas = Platform::UIFactory::CreateCanvas(world, "C", 0, {1000, 1000}, 0);
    Platform::RectTransform* viewRect = Platform::UIFactory::CreateRect(
        *canvas->gameObject(), "View", UIPlace::At({0.5f, 0.5f}, {0, 0}, {400, 400}));
    Platform::GameObject& view = *viewRect->gameObject();
    // The view stays inactive while its components are added and wired, so ScrollFixForTv has
    // scrollRect, mask and content set before activation sets it going.
    view.SetActive(false);
    auto* scroll = view.AddComponent<Platform::ScrollRect>();
    Platform::RectTransform* viewport = Platform::UIFactory::CreateRect(view, "Viewport",
                                                                        UIPlace::Fill());
    Platform::GameObject& content =
        *Platform::UIFactory::CreateRect(*viewport->gameObject(), "Content", UIPlace::Fill())
             ->gameObject();
    // Pivots at the centre: inside, half outside with its point inside, and out.
    Platform::Button* in = Platform::UIFactory::CreateButton(
        content, "In", UIPlace::At({0.5f, 0.5f}, {0, 0}, {100, 50}), "IN", 30, {});
    // The viewport fills the 400 high view, so it reaches 200 above the centre. This button spans
    // 165 to 215: its top sticks out by 15, but its centre point at 190 is inside, and the point
    // decides.
    Platform::Button* half = Platform::UIFactory::CreateButton(
        content, "Half", UIPlace::At({0.5f, 0.5f}, {0, 190}, {100, 50}), "HALF", 30, {});
    Platform::Button* out = Platform::UIFactory::CreateButton(
        content, "Out", UIPlace::At({0.5f, 0.5f}, {0, 260}, {100, 50}), "OUT", 30, {});
    // The point sits exactly on the limit of 200, which pins the comparison at the top edge as a
    // strict one.
    Platform::Button* edge = Platform::UIFactory::CreateButton(
        content, "Edge", UIPlace::At({0.5f, 0.5f}, {0, 200}, {100, 50}), "EDGE", 30, {});
    auto* fix = view.AddComponent<Vellicor::ScrollFixForTv>();
    fix->scrollRect = scroll;
    fix->mask = viewport;
    fix->content = &content;
    view.SetActive(true);
    world.Step();
    EXPECT_TRUE(in->interactable);
    EXPECT_TRUE(half->interactable);
    EXPECT_FALSE(out->interactable);
    EXPECT_FALSE(edge->interactable) << "the top edge is outside";
    // The list holds all four buttons, the two switched off included, so being outside the
    // viewport does not drop a button from it.
    EXPECT_EQ(fix->buttons.size(), 4u);
}

TEST(TV_UI_Selector, ItsCanvasShowsOnATvAlone) {
    for (const bool tv : {false, true}) {
        // The model has to be set before the component is added, because the canvas is checked
        // right after AddComponent with no frame stepped between.
        Platform::Device::SetModel(tv ? "Amazon AFTMM" : "Pixel 7");
        Platform::World world;
        Platform::Canvas* canvas =
            Platform::UIFactory::CreateCanvas(world, "Tv Help", 0, {1920, 1080}, 1);
        canvas->gameObject()->AddComponent<Vellicor::TV_UI_Selector>();
        EXPECT_EQ(canvas->enabled(), tv);
        // The device model is static and outlives the world, so each pass puts it back before the
        // next pass or test.
        Platform::Device::Reset();
    }
}

TEST(SetDefaultButton, TakesTheSelectionWhileHomeIsTheTopPanel) {
    Testing::FlowScene f;
    Testing::FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    f.world.Step(2);
    Platform::Button* other = Platform::UIFactory::CreateButton(
        *f.ui().HomeStuff, "Other", UIPlace::At({0.5f, 0.1f}, {0, 0}, {200, 100}), "X", 40, {});
    // Adding SetDefaultButton to an inactive object leaves the activation two lines down as the
    // moment that takes the selection; no frame is stepped before the check.
    other->gameObject()->SetActive(false);
    other->gameObject()->AddComponent<Vellicor::SetDefaultButton>();
    other->gameObject()->SetActive(true);
    EXPECT_EQ(Platform::EventSystem::current->currentSelectedGameObject(), other->gameObject());
    // Over another panel it leaves the selection alone.
    f.ui().SettingsButtonPressed(false);
    f.world.Step();
    // Whatever is selected with the settings open is recorded rather than named, so the check
    // holds whichever control that is.
    Platform::GameObject* selected = Platform::EventSystem::current->currentSelectedGameObject();
    // Switching off and on repeats exactly what took the selection above; only the top panel
    // differs this time.
    other->gameObject()->SetActive(false);
    other->gameObject()->SetActive(true);
    EXPECT_EQ(Platform::EventSystem::current->currentSelectedGameObject(), selected);
}
