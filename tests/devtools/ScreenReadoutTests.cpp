// The screens a player sees and their buttons by name, read from the UI tree:
// a hand-built interface for what makes a screen, and the game's own for what
// a press by name does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/ScreenReadout.h"
#include "flow/FlowScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"

using DevTools::ScreenReadout;
using Platform::UIFactory;
using Platform::UIPlace;
using Testing::FlowScene;
using S = Vellicor::GameStateName;

namespace {

constexpr Platform::Vector2 kReference{1080, 1920};

Platform::GameObject& Panel(Platform::GameObject& canvas, const char* name, bool shown) {
    Platform::GameObject& panel =
        *UIFactory::CreateRect(canvas, name, UIPlace::Fill())->gameObject();
    panel.SetActive(shown);
    return panel;
}

Platform::Button* AddButton(Platform::GameObject& parent, const char* name, float y) {
    return UIFactory::CreateButton(parent, name, UIPlace::At({0.5f, 0.5f}, {0, y}, {400, 150}),
                                   name, 40, Platform::Color::white);
}

}  // namespace

// A canvas of parts alone (a backdrop, a title) is one screen named after it;
// a panel is a screen of its own, a hidden one is none; a button under a
// later sibling's box is shown but cannot be pressed.
TEST(ScreenReadout, PanelsAreScreensAndAButtonUnderAnotherPanelIsShownButNotPressable) {
    Platform::World world;
    Platform::GameObject& splash =
        *UIFactory::CreateCanvas(world, "Splash", 0, kReference, 0.5f)->gameObject();
    UIFactory::CreateImage(splash, "Background", UIPlace::Fill(), Platform::Color::black);
    UIFactory::CreateText(splash, "Title", UIPlace::Fill(), "GAME", 80);
    Platform::GameObject& menu =
        *UIFactory::CreateCanvas(world, "Menu", 1, kReference, 0.5f)->gameObject();
    Platform::GameObject& home = Panel(menu, "Home", true);
    AddButton(home, "Play", 0);
    AddButton(home, "Shop", -400);
    Panel(menu, "Exit", false);
    Platform::GameObject& offer = Panel(menu, "Offer", true);
    UIFactory::CreateImage(offer, "Box", UIPlace::At({0.5f, 0.5f}, {0, -400}, {600, 300}),
                           Platform::Color::white);
    world.Step();

    ScreenReadout screens(world);
    const std::vector<DevTools::ScreenReading> shown = screens.Read();
    EXPECT_EQ(ScreenReadout::Describe(shown), "Splash, Home [Play, Shop*], Offer");
    EXPECT_TRUE(screens.Shows("Offer"));
    EXPECT_FALSE(screens.Shows("Exit"));
    EXPECT_NE(screens.Pressable("Play"), nullptr);
    EXPECT_EQ(screens.Pressable("Shop"), nullptr);
    EXPECT_FALSE(screens.Press("Shop"));
    EXPECT_TRUE(screens.Click("Shop")) << "a click by a tool does not look at what lies over it";
    EXPECT_FALSE(screens.Click("Buy"));
}

TEST(ScreenReadout, NothingIsShownWithoutACanvas) {
    Platform::World world;
    world.Step();
    ScreenReadout screens(world);
    EXPECT_TRUE(screens.Read().empty());
    EXPECT_EQ(ScreenReadout::Describe(screens.Read()), "none");
    EXPECT_EQ(screens.Pressable("Play"), nullptr);
}

// The game's home screen offers play; pressed by name, the run begins. At a
// run's end the level status panel offers its buttons over the home screen,
// whose play button is then shown but not pressable.
TEST(ScreenReadout, TheGamesScreensAreReadAndPressedByName) {
    FlowScene f;
    f.FinishStartUp();
    ASSERT_LT(f.StepUntil(S::GamePreparation), 600);
    ScreenReadout screens(f.world);
    ASSERT_TRUE(f.WaitForPlay());
    ASSERT_NE(screens.Pressable("Start Run Button"), nullptr);
    const std::vector<DevTools::ScreenReading> home = screens.Read();
    ASSERT_FALSE(home.empty());
    EXPECT_EQ(home.front().name, "Home Stuff");
    // Play, the prize wheel's and the character panel's buttons, both vaults
    // and the cross-promotion (remove-ads waits for level 2).
    const std::vector<std::string> names{"Start Run Button",     "Spinner Button",
                                         "Character Button",     "Level Vault Button",
                                         "Premium Vault Button", "Promo Ad Button"};
    ASSERT_EQ(home.front().buttons.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(home.front().buttons[i].name, names[i]);
    EXPECT_TRUE(home.front().buttons[0].pressable);
    EXPECT_TRUE(screens.Press("Start Run Button"));
    f.world.Step();
    EXPECT_EQ(f.current(), S::GameBeginning);

    f.Enter(S::GameEnded);
    f.WaitForEndButtons();
    EXPECT_TRUE(screens.Shows("Level Status Panel"));
    EXPECT_EQ(screens.Pressable("Start Run Button"), nullptr);
    EXPECT_NE(screens.Pressable("Home Button"), nullptr);
    EXPECT_NE(screens.Pressable("Replay Button"), nullptr);
}
