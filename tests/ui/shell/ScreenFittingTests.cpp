// Fitting the interface to the device: the canvases' orientation and match,
// the panel that clears a display cut-out, and the scroll view raised on tall
// screens.
#include <gtest/gtest.h>

#include <string>

#include "flow/FlowScene.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "ui/screens/ShopUIController.h"
#include "ui/shell/AdjustScroll.h"
#include "ui/shell/CanvasResulationChecker.h"
#include "ui/shell/NotchSupport.h"

using Platform::Screen;
using Platform::ScreenOrientation;

namespace {

// Puts the screen and the device back as they were.
struct ScreenState {
    ScreenState() : width(Screen::width()), height(Screen::height()) { Reset(); }
    ~ScreenState() {
        Screen::SetResolution(width, height);
        Reset();
    }
    static void Reset() {
        Screen::SetSafeAreaHeight(-1.0f);
        Screen::SetOrientation(ScreenOrientation::Portrait);
        Screen::autorotateToPortrait = Screen::autorotateToPortraitUpsideDown = true;
        Screen::autorotateToLandscapeLeft = Screen::autorotateToLandscapeRight = true;
        Platform::Device::Reset();
    }
    int width, height;
};

}  // namespace

TEST(CanvasResulationChecker, ATvIsLandscapeElsewhereTheWindowsShapeDecidesTheMatch) {
    const struct {
        const char* model;
        int width, height;
        float match;
        ScreenOrientation asked;
        bool portraitTurns, landscapeTurns;
    } cases[] = {
        {"Amazon AFTMM", 1920, 1080, 1.0f, ScreenOrientation::LandscapeLeft, false, true},
        {"amazon aftmm", 1080, 1920, 1.0f, ScreenOrientation::LandscapeLeft, false, true},
        // The maker without a TV prefix is a phone: held upright.
        {"Amazon Fire Phone", 1080, 1920, 0.5f, ScreenOrientation::Portrait, true, false},
        {"Pixel 7", 1080, 1920, 0.5f, ScreenOrientation::Portrait, true, false},
        // A desktop window keeps its shape: a wide one follows the landscape rule.
        {"Pixel 7", 1280, 720, 1.0f, ScreenOrientation::Portrait, true, false},
        {"Pixel 7", 720, 1280, 0.5f, ScreenOrientation::Portrait, true, false},
    };
    for (const auto& c : cases) {
        ScreenState kept;
        Screen::SetResolution(c.width, c.height);
        Platform::Device::SetModel(c.model);
        Platform::World world;
        Platform::Canvas* canvas =
            Platform::UIFactory::CreateCanvas(world, "Canvas", 0, {1920, 1080}, 0.25f);
        canvas->gameObject()->AddComponent<Vellicor::CanvasResulationChecker>();
        const auto* scaler = canvas->gameObject()->GetComponent<Platform::CanvasScaler>();
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.model << " " << c.width;
        EXPECT_EQ(Screen::requestedOrientation(), c.asked) << c.model;
        EXPECT_EQ(Screen::autorotateToPortrait, c.portraitTurns) << c.model;
        EXPECT_EQ(Screen::autorotateToLandscapeLeft, c.landscapeTurns) << c.model;
    }
}

TEST(NotchSupport, ThePanelsTopClearsTheCutOutAndAScreenWithoutOneLeavesItBe) {
    ScreenState kept;
    Screen::SetResolution(1080, 2340);
    Platform::World world;
    Platform::GameObject* root = world.CreateGameObject("Panel");
    auto* rect = root->AddComponent<Platform::RectTransform>();
    rect->Stretch();
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    root->AddComponent<NotchSupport>();
    world.Step();
    EXPECT_EQ(rect->offsetMin(), Platform::Vector2(10, 20));
    EXPECT_EQ(rect->offsetMax(), Platform::Vector2(-30, -40));

    Screen::SetSafeAreaHeight(2340 - 100);  // 100 pixels of cut-out and bar
    Platform::GameObject* notched = world.CreateGameObject("Notched Panel");
    auto* other = notched->AddComponent<Platform::RectTransform>();
    other->Stretch();
    other->SetOffsetMin({10, 20});
    other->SetOffsetMax({-30, -40});
    notched->AddComponent<NotchSupport>();
    world.Step();
    EXPECT_EQ(other->offsetMin(), Platform::Vector2(10, 0));
    EXPECT_EQ(other->offsetMax(), Platform::Vector2(0, -40 - 135));
}

TEST(AdjustScroll, TallNarrowScreensRaiseTheViewsBottomEdge) {
    const struct {
        float aspect, raise;
    } table[] = {{0.40f, 800}, {0.43f, 800}, {0.45f, 600}, {0.47f, 600}, {0.5f, 450},
                 {0.57f, 450}, {0.6f, 400},  {0.62f, 200}, {0.67f, 200}, {0.75f, 0},
                 {16.0f / 9.0f, 0}};
    for (const auto& c : table)
        EXPECT_EQ(Vellicor::AdjustScroll::RaiseFor(c.aspect), c.raise) << c.aspect;

    ScreenState kept;
    Screen::SetResolution(1080, 2400);  // 0.45
    Platform::World world;
    Platform::GameObject* view = world.CreateGameObject("Scroll View");
    auto* rect = view->AddComponent<Platform::RectTransform>();
    rect->Stretch();
    rect->SetOffsetMin({0, 50});
    view->AddComponent<Vellicor::AdjustScroll>();
    EXPECT_EQ(rect->offsetMin(), Platform::Vector2(0, 650));
}

TEST(AdjustScroll, TheMinimizedRatioDividesByCommonDivisorsAndKeepsItsDivisor) {
    Platform::World world;
    auto* adjust =
        world.CreateGameObject("Scroll View")->AddComponent<Vellicor::AdjustScroll>();
    adjust->width = 1920;
    adjust->height = 1080;
    adjust->SetMinimizedValue();
    EXPECT_EQ(adjust->minimizedWidth, 16);
    EXPECT_EQ(adjust->minimizedHeight, 9);
    EXPECT_EQ(adjust->min, 9);
    EXPECT_EQ(adjust->max, 16);
    const int reached = adjust->dividerCounter;
    adjust->SetMinimizedValue();
    EXPECT_GE(adjust->dividerCounter, reached);
}

// On the real menu: a tall phone's cut-out brings the header's strip and the
// tab screens' tops below it, and an upright screen raises the foot of the
// shop's lists; a screen without a cut-out, or a landscape one, leaves them.
TEST(ScreenFitting, TheMenuClearsACutOutAndTheShopsListsRiseOnTallScreens) {
    ScreenState kept;
    struct Case {
        int width, height;
        float safe;         // the safe area's height, in pixels
        float panelTop;     // the tab panel's and the header's top offset
        float listBottom;   // the shop list's bottom offset
    };
    // 1080 x 2340 is 0.46 wide to its height: its lists rise by 600.
    for (const Case c : {Case{1080, 2340, 2340 - 100, -135, 15 + 600},
                         Case{1080, 2340, 2340, 0, 15 + 600}, Case{1280, 720, 720, 0, 15}}) {
        Screen::SetResolution(c.width, c.height);
        Screen::SetSafeAreaHeight(c.safe);
        Testing::FlowScene f;
        Testing::FlowScene::CharacterPanelSeen();
        f.IntoTheMenu(3);
        f.ui().ShopButtonPressed(false);
        f.world.Step(2);
        const std::string shown = std::to_string(c.width) + "x" + std::to_string(c.height) +
                                  " safe " + std::to_string(static_cast<int>(c.safe));
        const auto* header = f.ui().MenuHeader->GetComponent<Platform::RectTransform>();
        const auto* shop = f.ui().ShopPanel->GetComponent<Platform::RectTransform>();
        EXPECT_FLOAT_EQ(header->offsetMax().y, c.panelTop) << shown;
        EXPECT_FLOAT_EQ(shop->offsetMax().y, c.panelTop) << shown;
        // The strip's top (window pixels from the bottom) below the cut-out.
        const Platform::Rect strip = header->transform()->Find("Strip")->gameObject()
                                         ->GetComponent<Platform::RectTransform>()->worldRect();
        EXPECT_LE(strip.yMax(), c.safe + 0.5f) << shown;
        const auto* list =
            Vellicor::ShopUIController::instance->storePanel->GetComponent<Platform::RectTransform>();
        EXPECT_FLOAT_EQ(list->offsetMin().y, c.listBottom) << shown;
    }
}
