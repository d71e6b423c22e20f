// The game scene's panels through the interface toolkit: the run flow's buttons
// pressed as a player presses them, and the placeholder layout readable on a
// laptop and a TV.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/app/Screen.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIModule.h"
#include "scenes/FontCaching.h"
#include "ui/screens/LevelStatusUIController.h"
#include "ui/screens/PopupGiftUIController.h"
#include "ui/screens/ShopUIController.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/SelectedUIControlller.h"

using Platform::Button;
using Platform::GameObject;
using Testing::FlowScene;
using S = Vellicor::GameStateName;

namespace {

// Builds a whole game scene for each test, moves it on one world step at a time and looks at its
// interface from the outside. One group of tests puts the game in a state, presses a button by
// pointer or by Enter, and expects the old state after one step and the new one after two. Another
// opens the panels in turn and measures what the interface module lays out for a given window and
// device. Window size and device model are global, so a guard object sets them before the scene is
// built and puts them back after it is gone.
enum class Press { Pointer, Enter };

// One row of the press table. The button is given as a function and not as a pointer because the
// rows are made before any scene exists; the function is called once the scene has entered `from`.
struct FlowButton {
    const char* name;
    S from;
    Button* (*button)(FlowScene&);
    S to;
};

Button* Play(FlowScene& f) {
    return f.ui().playButton;
}
Button* Pause(FlowScene&) {
    return Vellicor::InGameHeaderUIController::instance->pauseButton;
}
// Serves both end screens: the same button is expected to lead from GameEnded to GameReset, but
// from GameLevelCompleted to GameRunning.
Button* Replay(FlowScene&) {
    return Vellicor::LevelStatusUIController::instance->gameOverReplyButton;
}
Button* Home(FlowScene&) {
    return Vellicor::LevelStatusUIController::instance->gameOverHomeButton;
}

// Each row is combined with each way of pressing, so six rows and two presses give twelve tests.
class FlowButtons : public ::testing::TestWithParam<std::tuple<FlowButton, Press>> {};

}  // namespace

TEST_P(FlowButtons, ThePressGoesThroughTheToolkitAndTheStateFollowsInTheNextFrame) {
    const auto& [c, press] = GetParam();
    FlowScene f;
    f.Enter(c.from);
    // The end screens' buttons pop in some time after their state is entered, so a press has to
    // wait for them.
    if (c.from == S::GameEnded || c.from == S::GameLevelCompleted)
        f.WaitForEndButtons();
    Button* button = c.button(f);
    ASSERT_TRUE(button->IsInteractable()) << "the state shows its button";
    // Input is scripted by frame number. This is read after the waiting above, so that the first
    // Step below is the very frame that gets the press.
    const std::int64_t next = f.world.frameCount() + 1;
    if (press == Press::Pointer) {
        const Platform::Rect at = button->rectTransform()->worldRect();
        // A centre outside the window could not be clicked by a player, so the test stops here
        // instead of failing later on the state.
        ASSERT_TRUE(Platform::Rect(0, 0, static_cast<float>(Platform::Screen::width()),
                                   static_cast<float>(Platform::Screen::height()))
                        .Contains(at.center()));
        f.input.Click(next, at.center());
    } else {
        // The keyboard is already in use (its first key only shows the focus).
        Platform::EventSystem::current->focusShown = true;
        // Return carries no position: the selected object is what it presses, so the selection has
        // to stand before the frame of the tap.
        Platform::EventSystem::current->SetSelectedGameObject(button->gameObject());
        f.input.Tap(next, Platform::KeyCode::Return);
    }
    f.world.Step();  // the press, in the event system's step after the game manager's
    EXPECT_EQ(f.current(), c.from);
    f.world.Step();
    EXPECT_EQ(f.current(), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FlowButtons,
    ::testing::Combine(
        ::testing::Values(FlowButton{"Play", S::GamePreparation, Play, S::GameBeginning},
                          FlowButton{"Pause", S::GameRunning, Pause, S::GamePaused},
                          FlowButton{"ReplayFailedLevel", S::GameEnded, Replay, S::GameReset},
                          FlowButton{"HomeFromFailedLevel", S::GameEnded, Home, S::GamePreparation},
                          FlowButton{"NextLevel", S::GameLevelCompleted, Replay, S::GameRunning},
                          FlowButton{"HomeFromCompletedLevel", S::GameLevelCompleted, Home,
                                     S::GamePreparation}),
        ::testing::Values(Press::Pointer, Press::Enter)),
    [](const ::testing::TestParamInfo<std::tuple<FlowButton, Press>>& info) {
        // Gives names such as "PlayByPointer". The test framework needs them unique and without
        // spaces or punctuation, which limits what a row may be called.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Press::Pointer ? "ByPointer" : "ByEnter");
    });

TEST(GameInterface, APanelOverTheRunTakesThePressesMeantForWhatLiesUnderIt) {
    FlowScene f;
    f.Enter(S::GameEnded);
    // The play button stays on the menu canvas for now, under the level status panel.
    int plays = 0;
    // Counts presses on the button itself, so one that reached it would show even if the game
    // ignored it in this state.
    f.ui().playButton->onClick.Add([&plays] { ++plays; });
    f.input.Click(f.world.frameCount() + 1,
                  f.ui().playButton->rectTransform()->worldRect().center());
    // The first step delivers the click, the second is where a change of state would show.
    f.world.Step(2);
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(f.current(), S::GameEnded);
}

namespace {

struct Window {
    const char* name;
    int width, height;
    const char* model;
};

// Sets the window and the device for one scene, and puts them back.
struct WindowAndDevice {
    // The initialisers run before the body, so the old size is read before the new one is set.
    WindowAndDevice(const Window& w)
        : width(Platform::Screen::width()), height(Platform::Screen::height()) {
        Platform::Screen::SetResolution(w.width, w.height);
        Platform::Device::SetModel(w.model);
    }
    // The size goes back to the saved one, but the model is reset and not restored, so these
    // guards should not be nested.
    ~WindowAndDevice() {
        Platform::Screen::SetResolution(width, height);
        Platform::Device::Reset();
    }
    int width, height;
};

class Readability : public ::testing::TestWithParam<Window> {};

// The start-up's font caching shows the character set far outside the view
// for its first 3 s.
bool FontCaching(const Platform::UIDrawItem& item) {
    // Both conditions count: the same text inside the view, or other text left of it, is still
    // measured.
    return item.text == Vellicor::Scenes::GameCharacterSet() && item.rect.xMax() < 0.0f;
}

}  // namespace

// Readable at a distance: text at least a thirtieth of the window's height,
// buttons at least a twelfth, and everything inside the window.
TEST_P(Readability, EveryPanelFitsTheWindowWithLargeEnoughTextAndButtons) {
    const Window& w = GetParam();
    // Declared before the scene, so the scene is built for this window and, as locals go in
    // reverse order, is destroyed before the old settings return.
    WindowAndDevice window(w);
    FlowScene f;
    const auto h = static_cast<float>(w.height);
    // Allows half a pixel of rounding on each side: a 1280 by 720 window accepts -0.5 to 1280.5
    // across and -0.5 to 720.5 down.
    const Platform::Rect screen(-0.5f, -0.5f, static_cast<float>(w.width) + 1, h + 1);
    // Steps one frame so that what was just opened is laid out, then measures everything drawn,
    // not only the new panel. `shown` serves the failure messages alone.
    auto check = [&](const char* shown) {
        f.world.Step();
        int texts = 0;
        // The TV's focus frame may reach past a control at the window's edge:
        // the panels are measured without it.
        if (auto* focus = Vellicor::SelectedUIControlller::instance;
            focus != nullptr && focus->selectionUIInstance != nullptr) {
            focus->selectionUIInstance->SetActive(false);
            // Laid out again by hand, so that the items read below lack the focus frame without
            // the game moving on a frame.
            Platform::UIModule::For(f.world).Layout();
        }
        for (const Platform::UIDrawItem& item : Platform::UIModule::For(f.world).drawItems()) {
            if (FontCaching(item))
                continue;
            // The rectangles are upright, so two opposite corners inside mean the whole item is
            // inside.
            EXPECT_TRUE(screen.Contains(item.rect.min()) && screen.Contains(item.rect.max()))
                << shown << ": " << item.rect << " " << item.name << item.text;
            if (item.kind == Platform::UIDrawKind::Text) {
                ++texts;
                // The least size is 24 at a height of 720 and 36 at 1080; the small allowance
                // absorbs float rounding.
                EXPECT_GE(item.fontSize, h / 30 - 1e-3f) << shown << ": " << item.text;
            }
        }
        // Without this, a panel that draws no text would pass the loop unmeasured.
        EXPECT_GT(texts, 0) << shown;
        for (Button* b : f.world.FindObjectsOfType<Button>()) {
            // At least 60 high in a 720 window and 90 in a 1080 one.
            EXPECT_GE(b->rectTransform()->worldRect().height, h / 12) << shown << ": " << b->name();
        }
    };
    check("start");
    f.IntoTheMenu(3);
    check("home");
    Vellicor::UIManager& ui = f.ui();
    auto* home = ui.HomeStuff->GetComponent<Vellicor::HomeUIController>();
    const std::vector<std::pair<const char*, std::function<void()>>> menuPanels{
        {"daily", [&] { ui.DailyChallengesButtonPressed(false); }},
        {"shop", [&] { ui.ShopButtonPressed(false); }},
        {"rewards", [&] { Vellicor::ShopUIController::instance->RewardsButtonAction(false); }},
        {"boosts", [&] {
             ui.ShopButtonPressed(false);
             Vellicor::ShopUIController::instance->BoostsButtonAction(false);
         }},
        {"goals", [&] { ui.MissionsButtonPressed(false); }},
        {"settings", [&] { ui.SettingsButtonPressed(false); }},
        {"spinner", [&] { home->SpinnerButtonPressed(); }},
        {"characters", [&] { home->CharacterPanelButtonPressed(); }},
        {"leaderboard", [&] { home->LeaderboardButtonPressed(); }},
        {"exit", [&] { ui.ExitPanel->SetActive(true); }},
        {"vault", [&] { ui.VaultPopup->SetActive(true); }},
        {"rate", [&] { ui.RatePopup->SetActive(true); }},
        {"tv remote", [&] { ui.TvRemote->SetActive(true); }},
        {"gift", [&] { ui.DemoGift(Vellicor::RewardType::GemPack, "Collect 25 Gems!", 25, true); }},
    };
    // Every entry starts from the main menu with these popups switched off by hand, so that one
    // panel does not stay open over the next.
    for (const auto& [name, open] : menuPanels) {
        ui.BackToMainMenu();
        for (GameObject* popup : {ui.LeaderboardPanel, ui.SpinnerPanel, ui.CharacterPanel,
                                  ui.ExitPanel, ui.VaultPopup, ui.RatePopup, ui.TvRemote})
            popup->SetActive(false);
        open();
        f.world.Step(30);  // popped in
        check(name);
    }
    // The gift is the last entry of the table, so its item is still in the list; front() would be
    // undefined on an empty one.
    ui.giftItems.front()->CollectButtonAction();
    f.world.Step(70);
    ui.ChangeUIOnRun();
    f.Enter(S::GameRunning);
    check("run");
    // Switched on directly, without the game entering its paused state, and off again so that the
    // next panel is measured without it.
    f.ui().PausePanel->SetActive(true);
    check("pause");
    f.ui().PausePanel->SetActive(false);
    f.ui().GameEndPanelHeader->SetActive(true);
    check("continue");
    f.ui().GameEndPanelHeader->SetActive(false);
    for (GameObject* popup : {f.ui().HoverboardPopup, f.ui().ToiletpaperPopup, f.ui().CoinGemPopup}) {
        popup->SetActive(true);
        check(popup->name().c_str());
        popup->SetActive(false);
    }
    f.Enter(S::GameEnded);
    f.WaitForEndButtons();  // popped in
    check("level failed");
    f.Enter(S::GameLevelCompleted);
    check("level complete");
}

INSTANTIATE_TEST_SUITE_P(Table, Readability,
                         ::testing::Values(Window{"Laptop", 1280, 720, "Desktop PC"},
                                           Window{"Tv", 1920, 1080, "Amazon AFTMM"}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::string(info.param.name);
                         });

// Checks only that the panels fit; the least text and button sizes are not asked of an upright
// phone.
TEST(GameInterface, APhoneHeldUprightFitsEveryPanelToo) {
    WindowAndDevice window(Window{"Phone", 1080, 1920, "Pixel 7"});
    FlowScene f;
    const Platform::Rect screen(-0.5f, -0.5f, 1081, 1921);
    f.Enter(S::GameRunning);
    for (Platform::GameObject* panel :
         {f.ui().PausePanel, f.ui().GameEndPanelHeader, f.ui().LevelStatusUIPanel}) {
        panel->SetActive(true);
        f.world.Step();
        for (const Platform::UIDrawItem& item : Platform::UIModule::For(f.world).drawItems()) {
            if (FontCaching(item))
                continue;
            EXPECT_TRUE(screen.Contains(item.rect.min()) && screen.Contains(item.rect.max()))
                << panel->name() << ": " << item.rect << " " << item.name << item.text;
        }
        panel->SetActive(false);
    }
}
