// The focus frame drawn in a window, driven by the keys alone: on a TV the
// frame on the awards list's scrollbar handle as the remote scrolls the list
// down; in an upright window the keyboard's frame on a shop
// card that stood out of sight until the focus came to it. VELLICOR_KEEP_SHOTS
// keeps the pictures.
#include <gtest/gtest.h>

#include <string>

#include "flow/FlowScene.h"
#include "flow/RemoteKeys.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIModule.h"
#include "render/WindowRig.h"
#include "ui/screens/GoalsUIController.h"
#include "ui/screens/ShopUIController.h"
#include "ui/shell/SelectedUIControlller.h"

using Platform::KeyCode;
using Testing::FlowScene;
using Testing::WindowRig;

using Testing::FrameOnSelection;
using Testing::Remote;
using Testing::Selected;

// The scene runs in a block of its own, so the rig and the world are gone before the device model
// and the screen size are put back. Both settings are global and would otherwise carry over into
// later tests.
TEST(TvFocusShots, TheRemoteScrollsTheAwardsToTheirEndFromTheScrollbar) {
    const int width = Platform::Screen::width(), height = Platform::Screen::height();
    // The resolution is set before the scene is built and matches the size given to the rig.
    // Project scales by the default 640 by 360, so this test takes its positions from the
    // interface's rectangles instead.
    Platform::Screen::SetResolution(1280, 720);
    Platform::Device::SetModel("Amazon AFTMM");
    {
        FlowScene f(false);
        WindowRig rig(f.world, 1280, 720);
        ASSERT_TRUE(rig.open);
        Platform::Input::Attach(f.world, &f.input);
        rig.Step(12);
        FlowScene::CharacterPanelSeen();
        f.IntoTheMenu(3);
        rig.Step(190);
        f.ui().MissionsButtonPressed(false);
        rig.Step(2);
        Vellicor::GoalsUIController::instance->awardsButton->onClick.Invoke();
        rig.Step(2);
        // The window's own input gives way to the scripted keys.
        Remote keys{f, true, [&rig] { rig.Step(); }};
        Platform::Scrollbar* bar = nullptr;
        // The panel can hold scrollbars on hidden tabs, so inactive ones are passed over. With
        // several active the last one wins, and with none the pointer stays null and the assertion
        // below stops the test.
        for (auto* b : f.ui().GoalsPanel->GetComponentsInChildren<Platform::Scrollbar>()) {
            if (b->gameObject()->activeInHierarchy())
                bar = b;
        }
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(keys.Reach(bar));
        // Three presses down to 0.7 make a tenth of the list a press, counted from a bar at 1.
        for (int i = 0; i < 3; ++i)
            keys.Key(KeyCode::DownArrow);
        EXPECT_NEAR(bar->value(), 0.7f, 1e-4f);
        keys.Step(2);
        EXPECT_TRUE(FrameOnSelection());
        rig.Shoot("tv-awards-scrolled");
        // At a tenth a press the remaining 0.7 takes seven presses. The limit of twelve ends the
        // loop if the bar gets stuck.
        for (int i = 0; i < 12 && bar->value() > 1e-4f; ++i)
            keys.Key(KeyCode::DownArrow);
        EXPECT_NEAR(bar->value(), 0.0f, 1e-4f);
    }
    Platform::Device::Reset();
    Platform::Screen::SetResolution(width, height);
}

TEST(TvFocusShots, InAnUprightWindowTheKeysBringAShopCardOutOfSightIntoView) {
    const int width = Platform::Screen::width(), height = Platform::Screen::height();
    Platform::Screen::SetResolution(720, 1280);
    {
        FlowScene f(false);
        WindowRig rig(f.world, 720, 1280);
        ASSERT_TRUE(rig.open);
        Platform::Input::Attach(f.world, &f.input);
        rig.Step(12);
        FlowScene::CharacterPanelSeen();
        f.IntoTheMenu(3);
        rig.Step(190);
        f.ui().ShopButtonPressed(false);
        rig.Step(2);
        Remote keys{f, false, [&rig] { rig.Step(); }};
        auto& shop = *Vellicor::ShopUIController::instance;
        // The last coin pack lies furthest along the row. Its centre must start beyond the view's
        // right edge, or the check after the keys would pass without any scrolling.
        const Platform::Button* last = shop.coinPackButton.back();
        const Platform::Rect view = shop.scrollRectOfStore->view()->worldRect();
        EXPECT_GT(last->rectTransform()->worldRect().center().x, view.xMax()) << "out of sight";
        ASSERT_TRUE(keys.Reach(last));
        keys.Step(2);
        // Both rectangles are read again because the scrolling moves the card. The half pixel
        // allows for rounding at the edge.
        EXPECT_LE(last->rectTransform()->worldRect().xMax(),
                  shop.scrollRectOfStore->view()->worldRect().xMax() + 0.5f);
        EXPECT_TRUE(FrameOnSelection());
        rig.Shoot("upright-shop-last-coin-pack");
    }
    Platform::Screen::SetResolution(width, height);
}
