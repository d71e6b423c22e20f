// The TV remote's focus and the desktop keyboard over the real game scene: the
// arrows, Tab and Return alone reach and press every button of every panel,
// the panel stack gives each opened panel its default control and the panel
// below it its default back, and on a TV the focus frame stands on the
// selected control in every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/services/Device.h"
#include "platform/ui/AdOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PurchaseConfirmPanel.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIModule.h"
#include "platform/core/Clock.h"
#include "progress/DailySpinManager.h"
#include "ui/screens/ShopUIController.h"
#include "ui/screens/SpinUIController.h"
#include "ui/shell/CharacterUIController.h"
#include "ui/shell/DefaultSelectable.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/PauseUIController.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/StandInPanel.h"
#include "flow/RemoteKeys.h"

using Platform::Button;
using Platform::GameObject;
using Platform::KeyCode;
using Platform::MoveDirection;
using Platform::Selectable;
using Testing::FlowScene;
using Testing::FrameOnSelection;
using Testing::NameOf;
using Testing::Remote;
using Testing::Selected;
using Vellicor::SelectedUIControlller;
using Vellicor::UIManager;
using S = Vellicor::GameStateName;

namespace {

Button* ButtonIn(GameObject* panel, const char* name) {
    for (Button* b : panel->GetComponentsInChildren<Button>()) {
        if (b->name() == name)
            return b;
    }
    return nullptr;
}

// Whole inside its scroll view's window when it lies in one: where the
// list has scrolled the focus to.
bool InSight(FlowScene& f, const Button* b) {
    if (!Platform::UIModule::For(f.world).IsShown(*b->rectTransform()))
        return false;
    const Platform::Rect r = b->rectTransform()->worldRect();
    for (const Platform::Transform* t = b->transform()->parent(); t != nullptr; t = t->parent()) {
        const auto* list = t->gameObject()->GetComponent<Platform::ScrollRect>();
        if (list == nullptr)
            continue;
        const Platform::RectTransform* view =
            list->viewport != nullptr ? list->viewport : list->rectTransform();
        const Platform::Rect v = view->worldRect();
        if (r.xMin() < v.xMin() - 0.5f || r.xMax() > v.xMax() + 0.5f ||
            r.yMin() < v.yMin() - 0.5f || r.yMax() > v.yMax() + 0.5f)
            return false;
    }
    return true;
}

// A stand-in's close, or a finished screen's "Close Button".
Button* CloseOf(GameObject* panel) {
    if (const auto* standIn = panel->GetComponent<Vellicor::StandInPanel>())
        return standIn->closeButton;
    return ButtonIn(panel, "Close Button");
}

bool VideoPlaying(FlowScene& f) {
    for (const Platform::AdOverlay* ad : f.world.FindObjectsOfType<Platform::AdOverlay>()) {
        if (ad->rewardedVideo() != nullptr && ad->rewardedVideo()->activeInHierarchy())
            return true;
    }
    return false;
}

// Presses every button the panel shows with the remote, one at a time, those
// that a press shows (a tab's rows) too, rows out of sight included: each is
// scrolled into sight as the focus reaches it. The number pressed.
int PressEveryButton(FlowScene& f, Remote& remote, GameObject* panel) {
    std::vector<const Button*> pressed;
    for (bool more = true; more;) {
        more = false;
        // The deepest first: a tab's rows before the buttons of the next tabs.
        std::vector<Button*> waiting;
        for (Button* b : panel->GetComponentsInChildren<Button>()) {
            if (b->gameObject()->activeInHierarchy() && b->IsInteractable() &&
                std::find(pressed.begin(), pressed.end(), b) == pressed.end())
                waiting.push_back(b);
        }
        const auto depth = [](const Button* b) {
            int d = 0;
            for (const Platform::Transform* t = b->transform(); t != nullptr; t = t->parent())
                ++d;
            return d;
        };
        std::stable_sort(waiting.begin(), waiting.end(),
                         [&](const Button* a, const Button* b) { return depth(a) > depth(b); });
        for (Button* b : waiting) {
            pressed.push_back(b);
            if (b->name() == "Reset Game Data Button" || b->name() == "Start Run Button")
                continue;  // they leave the menu: pressed on their own elsewhere
            int clicks = 0;
            b->onClick.Add([&clicks] { ++clicks; });
            GameObject* top = SelectedUIControlller::instance->ReturnTopPanel();
            const ::testing::AssertionResult done = remote.Reach(b);
            EXPECT_TRUE(done) << panel->name();
            if (!done)
                return static_cast<int>(pressed.size());
            EXPECT_TRUE(InSight(f, b)) << b->name() << " reached out of sight";
            if (remote.tv) {
                EXPECT_TRUE(FrameOnSelection()) << b->name();
            }
            remote.Key(remote.tv ? KeyCode::RemoteCenter : KeyCode::Return);
            EXPECT_EQ(clicks, 1) << b->name();
            // A video the press started plays to its end; a popup the press
            // opened is closed (a gift, with no close, is collected).
            remote.Step(5);
            for (int i = 0; i < 60 && VideoPlaying(f); ++i)
                remote.Step(30);
            // The store's sheet is answered with the keys too: cancelled.
            for (Platform::PurchaseConfirmPanel* sheet :
                 f.world.FindObjectsOfType<Platform::PurchaseConfirmPanel>()) {
                if (!sheet->isShowing())
                    continue;
                EXPECT_TRUE(remote.Press(ButtonIn(sheet->panel(),
                                                  Platform::PurchaseConfirmPanel::kCancelButtonName)))
                    << b->name();
                remote.Step(5);
            }
            const bool opened = SelectedUIControlller::instance->ReturnTopPanel() != top;
            for (int i = 0; i < 3 && SelectedUIControlller::instance->ReturnTopPanel() != top;
                 ++i) {
                remote.Step(70);  // a wheel's close shows a second after it opens
                GameObject* popup = SelectedUIControlller::instance->ReturnTopPanel();
                const Button* close = popup != nullptr ? CloseOf(popup) : nullptr;
                if (close != nullptr && close->gameObject()->activeInHierarchy())
                    EXPECT_TRUE(remote.Press(close)) << popup->name();
                else
                    remote.Key(remote.tv ? KeyCode::RemoteCenter : KeyCode::Return);
                remote.Step(120);
            }
            EXPECT_EQ(SelectedUIControlller::instance->ReturnTopPanel(), top) << b->name();
            // The popup gone, its panel's default has the focus back.
            if (opened && top != nullptr) {
                const auto* stacked = top->GetComponent<Vellicor::DefaultSelectable>();
                EXPECT_EQ(Selected(), stacked->defaultButtonObject) << "after " << b->name();
            }
            more = true;  // what the press showed is looked for again
            break;
        }
    }
    return static_cast<int>(pressed.size());
}


class OnATv : public ::testing::Test {
  protected:
    // A television's screen is wide.
    OnATv() {
        Platform::Device::SetModel("Amazon AFT TV");
        Platform::Screen::SetResolution(1920, 1080);
    }
    ~OnATv() override {
        Platform::Screen::SetResolution(width_, height_);
        Platform::Device::Reset();
    }

  private:
    int width_ = Platform::Screen::width();
    int height_ = Platform::Screen::height();
};

}  // namespace

// The game's first intro hides Play while the runner's opening plays: the
// frame waits on another of the home panel's buttons and comes to Play as it
// shows.
TEST_F(OnATv, TheMenuOpensWithPlayInTheFrame) {
    FlowScene f;
    Remote remote{f, true};
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    remote.Step(3);
    EXPECT_FALSE(f.PlayPressable());
    EXPECT_NE(Selected(), nullptr);
    EXPECT_NE(Selected(), f.ui().playButton->gameObject());
    EXPECT_TRUE(FrameOnSelection());
    ASSERT_TRUE(f.WaitForPlay());
    remote.Step(1);
    EXPECT_EQ(Selected(), f.ui().playButton->gameObject());
    EXPECT_TRUE(FrameOnSelection());
    EXPECT_EQ(SelectedUIControlller::instance->ReturnTopPanel(), f.ui().HomeStuff);
}

// Every button of the menu's screens, each reached and pressed by the remote
// from the screen it is on, and the closing of a popup gives Play back.
TEST_F(OnATv, TheRemoteReachesAndPressesEveryButtonOfEveryMenuPanel) {
    FlowScene f;
    Remote remote{f, true};
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    ASSERT_TRUE(f.WaitForPlay());
    remote.Step(3);
    UIManager& ui = f.ui();
    auto* home = ui.HomeStuff->GetComponent<Vellicor::HomeUIController>();

    // The popups from home: each opens with its close button in the frame,
    // and its close brings Play back into it.
    for (Button* opener : {home->dailySpinnerButton, home->characterPanelButton}) {
        ASSERT_TRUE(remote.Press(opener));
        remote.Step(70);  // the wheel's close comes a second after it opens
        GameObject* top = SelectedUIControlller::instance->ReturnTopPanel();
        ASSERT_NE(top, nullptr);
        ASSERT_NE(CloseOf(top), nullptr) << top->name();
        // A stand-in opens on its close; a finished screen on its own default.
        if (top->GetComponent<Vellicor::StandInPanel>() != nullptr) {
            EXPECT_EQ(Selected(), CloseOf(top)->gameObject()) << top->name();
        } else {
            ASSERT_NE(Selected(), nullptr);
            EXPECT_TRUE(Selected()->transform()->IsChildOf(top->transform())) << top->name();
        }
        ASSERT_TRUE(remote.Press(CloseOf(top)));
        remote.Step(70);  // and it shrinks away before it goes
        EXPECT_TRUE(ui.HomeStuff->activeInHierarchy());
        EXPECT_EQ(Selected(), ui.playButton->gameObject()) << "after " << top->name();
    }

    // The navigation bar's tabs, and every button each tab shows.
    for (Button* tab : {ui.dailyChallengeButtton, ui.shopButton, ui.missionsButton,
                        ui.settingsButton, ui.homeButton}) {
        ASSERT_TRUE(remote.Press(tab)) << tab->name();
        for (GameObject* panel : {ui.ShopPanel, ui.SettingsPanel, ui.DailyChallengesPanel,
                                  ui.GoalsPanel}) {
            if (panel->activeInHierarchy()) {
                EXPECT_GT(PressEveryButton(f, remote, panel), 2) << panel->name();
            }
        }
    }
    EXPECT_TRUE(ui.HomeStuff->activeInHierarchy());
    EXPECT_EQ(Selected(), ui.playButton->gameObject());

    // The header's shortcuts open the shop.
    for (const char* name : {"Coin Gem Shop Button", "Hoverboard Toilet Paper Shop Button"}) {
        ASSERT_TRUE(remote.Press(ButtonIn(ui.MenuHeader, name)));
        EXPECT_TRUE(ui.ShopPanel->activeInHierarchy()) << name;
        ASSERT_TRUE(remote.Press(ui.homeButton));
    }

    // Every other button of the home panel, each popup it opens answered.
    EXPECT_GT(PressEveryButton(f, remote, ui.HomeStuff), 4);
    EXPECT_TRUE(ui.HomeStuff->activeInHierarchy());
}

// From the menu through a run with the remote alone: play, the back key
// pauses, Resume goes on, and the level's end offers its buttons to the remote.
TEST_F(OnATv, ARunIsPlayedFromTheMenuWithTheRemoteAlone) {
    FlowScene f;
    Remote remote{f, true};
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    ASSERT_TRUE(f.WaitForPlay());
    remote.Step(3);
    remote.Key(KeyCode::RemoteCenter);
    EXPECT_EQ(f.current(), S::GameBeginning);
    f.EndOpeningSweep();
    f.StepUntil(S::GameRunning);
    ASSERT_EQ(f.current(), S::GameRunning);
    remote.Step(30);
    remote.Key(KeyCode::Escape);  // the remote's back key
    remote.Step(2);
    ASSERT_TRUE(f.ui().PausePanel->activeInHierarchy());
    auto* pause = f.ui().PausePanel->GetComponent<Vellicor::PauseUIController>();
    EXPECT_EQ(Selected(), pause->resumeButton->gameObject());
    ASSERT_TRUE(remote.Press(pause->resumeButton));
    remote.Step(5);
    EXPECT_FALSE(f.ui().PausePanel->activeInHierarchy());

    // The run ends: the level status panel's buttons take the remote.
    f.Enter(S::GameEnded);
    f.WaitForEndButtons();
    remote.Step(2);
    auto* status = Vellicor::LevelStatusUIController::instance;
    ASSERT_TRUE(status->gameOverHomeButton->IsInteractable());
    // Both end buttons: the focus is on the second, Replay.
    EXPECT_EQ(Selected(), status->gameOverReplyButton->gameObject());
    ASSERT_TRUE(remote.Press(status->gameOverHomeButton));
    remote.Step(60);
    EXPECT_TRUE(f.ui().HomeStuff->activeInHierarchy());
    EXPECT_EQ(Selected(), f.ui().playButton->gameObject());
}

// The stack as panels open over each other: closing the top gives the one
// below its default back; closing one under the top leaves the selection.
TEST_F(OnATv, ThePanelStackGivesTheDefaultBackAsPanelsClose) {
    FlowScene f;
    Remote remote{f, true};
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    ASSERT_TRUE(f.WaitForPlay());
    remote.Step(3);
    UIManager& ui = f.ui();
    SelectedUIControlller& focus = *SelectedUIControlller::instance;
    const auto defaultOf = [](GameObject* panel) {
        return panel->GetComponent<Vellicor::DefaultSelectable>()->defaultButtonObject;
    };
    ui.VaultPopup->SetActive(true);
    GameObject* vaultDefault = defaultOf(ui.VaultPopup);
    ASSERT_NE(vaultDefault, nullptr);
    EXPECT_EQ(Selected(), vaultDefault);
    ui.ExitPanel->SetActive(true);
    EXPECT_EQ(focus.ReturnTopPanel(), ui.ExitPanel);
    GameObject* exitDefault = defaultOf(ui.ExitPanel);
    ASSERT_NE(exitDefault, nullptr);
    EXPECT_EQ(Selected(), exitDefault);
    ui.VaultPopup->SetActive(false);  // not the top: the selection stays
    EXPECT_EQ(Selected(), exitDefault);
    ui.VaultPopup->SetActive(true);
    ui.ExitPanel->SetActive(true);
    ui.ExitPanel->SetActive(false);
    EXPECT_EQ(Selected(), vaultDefault);
    // The default switched off meanwhile: the panel's first active button takes its place.
    Button* other = Platform::UIFactory::CreateButton(
        *ui.VaultPopup, "Other Button", Platform::UIPlace::At({0.5f, 0.2f}, {0, 0}, {300, 120}),
        "OTHER", 40, Platform::Color::white);
    ui.ExitPanel->SetActive(true);
    vaultDefault->SetActive(false);
    ui.ExitPanel->SetActive(false);
    auto* vault = ui.VaultPopup->GetComponent<Vellicor::DefaultSelectable>();
    EXPECT_EQ(vault->defaultButtonObject, other->gameObject());
    EXPECT_EQ(Selected(), other->gameObject());
    remote.Step(2);
}

// A gift popup's collect button takes the focus; collected, the popup goes
// with the frame on it, and the next focus (Play again) makes a new frame.
TEST_F(OnATv, TheFrameIsMadeAgainAfterItsControlGoes) {
    FlowScene f;
    Remote remote{f, true};
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    ASSERT_TRUE(f.WaitForPlay());
    remote.Step(3);
    SelectedUIControlller& focus = *SelectedUIControlller::instance;
    f.ui().DemoGift(Vellicor::RewardType::CoinPack, "100 Coins", 100, false);
    remote.Step(3);
    GameObject* collect = Selected();
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->name(), "Collect Button");
    EXPECT_TRUE(FrameOnSelection());
    remote.Key(KeyCode::RemoteCenter);
    remote.Step(120);  // the popup closes a second later and goes
    EXPECT_TRUE(f.ui().giftItems.empty());
    EXPECT_EQ(Selected(), f.ui().playButton->gameObject());
    EXPECT_NE(focus.selectionUIInstance, nullptr);
    EXPECT_TRUE(FrameOnSelection());
}

// On the desktop the keyboard reaches every button as the remote does: the
// first key only gives the focus to the screen's default, Tab moves on in
// reading order, Return presses, and the mouse keeps working beside it.
TEST(DesktopKeyboard, TheFirstKeyGivesTheFocusToPlayAndTheKeysPressTheButtons) {
    FlowScene f;
    Remote keys{f, false};
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    ASSERT_TRUE(f.WaitForPlay());
    keys.Step(3);
    // The menu opens with Play selected and no frame shown.
    EXPECT_EQ(Selected(), f.ui().playButton->gameObject());
    const GameObject* hidden = SelectedUIControlller::instance->selectionUIInstance;
    EXPECT_TRUE(hidden == nullptr || !hidden->activeInHierarchy());
    for (KeyCode first : {KeyCode::RightArrow, KeyCode::Tab, KeyCode::Return}) {
        Platform::EventSystem::current->SetSelectedGameObject(nullptr);
        keys.Key(first);
        EXPECT_EQ(Selected(), f.ui().playButton->gameObject()) << static_cast<int>(first);
        EXPECT_NE(f.current(), S::GameBeginning);
        EXPECT_TRUE(FrameOnSelection());
    }
    // Tab visits every control of the screen once before it comes back.
    std::vector<std::string> seen;
    for (int i = 0; i < 20 && (seen.empty() || Selected() != f.ui().playButton->gameObject());
         ++i) {
        seen.push_back(NameOf(Selected()));
        keys.Key(KeyCode::Tab);
    }
    EXPECT_EQ(Selected(), f.ui().playButton->gameObject());
    EXPECT_GE(seen.size(), 8u);

    ASSERT_TRUE(keys.Press(f.ui().settingsButton));
    EXPECT_TRUE(f.ui().SettingsPanel->activeInHierarchy());
    // A click takes the keyboard's frame away and works as always.
    f.Press(f.ui().homeButton);
    keys.Step(2);
    EXPECT_TRUE(f.ui().HomeStuff->activeInHierarchy());
    const GameObject* frame = SelectedUIControlller::instance->selectionUIInstance;
    EXPECT_TRUE(frame == nullptr || !frame->activeInHierarchy());
    // The next key shows the focus on Home's default again, pressing nothing.
    keys.Key(KeyCode::Return);
    EXPECT_EQ(Selected(), f.ui().playButton->gameObject());
    EXPECT_NE(f.current(), S::GameBeginning);
    EXPECT_TRUE(FrameOnSelection());
    ASSERT_TRUE(keys.Press(f.ui().playButton));
    EXPECT_EQ(f.current(), S::GameBeginning);
}

// The lists whose rows hold no button (the awards, the leaderboard) scroll
// from their scrollbar: the remote reaches it, the frame rides its handle
// (reaching past it on both sides), and its arrows bring the list's end into
// sight; from it the arrows go back to the list's screen.
TEST_F(OnATv, TheRemoteScrollsAListToItsEndFromItsScrollbar) {
    FlowScene f;
    Remote remote{f, true};
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    remote.Step(3);
    UIManager& ui = f.ui();
    ASSERT_TRUE(remote.Press(ui.missionsButton));
    ASSERT_TRUE(remote.Press(ButtonIn(ui.GoalsPanel, "Awards Button")));
    auto* home = ui.HomeStuff->GetComponent<Vellicor::HomeUIController>();
    for (GameObject* panel : {ui.GoalsPanel, ui.LeaderboardPanel}) {
        if (panel == ui.LeaderboardPanel) {
            ASSERT_TRUE(remote.Press(ui.homeButton));
            home->LeaderboardButtonPressed();
            remote.Step(40);
        }
        Platform::Scrollbar* bar = nullptr;
        for (auto* b : panel->GetComponentsInChildren<Platform::Scrollbar>()) {
            if (b->gameObject()->activeInHierarchy())
                bar = b;
        }
        ASSERT_NE(bar, nullptr) << panel->name() << ": a list longer than its view shows its bar";
        ASSERT_TRUE(remote.Reach(bar)) << panel->name();
        EXPECT_TRUE(FrameOnSelection());
        const auto* frame =
            SelectedUIControlller::instance->selectionUIInstance->GetComponent<Platform::RectTransform>();
        EXPECT_FLOAT_EQ(frame->offsetMin().x, -20.0f);
        EXPECT_FLOAT_EQ(frame->offsetMax().x, 20.0f);
        EXPECT_FLOAT_EQ(bar->value(), 1.0f) << "the list starts at its top";
        for (int i = 0; i < 12 && bar->value() > 1e-4f; ++i)
            remote.Key(KeyCode::DownArrow);
        EXPECT_NEAR(bar->value(), 0.0f, 1e-4f) << panel->name();
        EXPECT_EQ(Selected(), bar->gameObject());
        EXPECT_TRUE(FrameOnSelection()) << "the frame moves with the handle";
        remote.Key(KeyCode::LeftArrow);
        ASSERT_NE(Selected(), nullptr);
        EXPECT_NE(Selected(), bar->gameObject());
        EXPECT_TRUE(Selected()->transform()->IsChildOf(panel->transform())) << NameOf(Selected());
    }
}

// In an upright window the shop's cards reach past the tab's right edge: the
// arrows reach and Return presses every one, the tab scrolling sideways to
// show each as the focus comes to it.
TEST(DesktopKeyboard, InAnUprightWindowEveryCardOfTheShopIsReachedAndShownAsTheFocusComesToIt) {
    const int width = Platform::Screen::width(), height = Platform::Screen::height();
    Platform::Screen::SetResolution(720, 1280);
    {
        FlowScene f;
        Remote keys{f, false};
        FlowScene::CharacterPanelSeen();
        f.IntoTheMenu(3);
        keys.Step(3);
        ASSERT_TRUE(keys.Press(f.ui().shopButton));
        // Some cards stand out of sight as the shop opens.
        int outOfSight = 0;
        for (Button* b : f.ui().ShopPanel->GetComponentsInChildren<Button>()) {
            if (b->gameObject()->activeInHierarchy() && !InSight(f, b))
                ++outOfSight;
        }
        EXPECT_GT(outOfSight, 3);
        EXPECT_GT(PressEveryButton(f, keys, f.ui().ShopPanel), 20);
        EXPECT_TRUE(FrameOnSelection());
    }
    Platform::Screen::SetResolution(width, height);
}

namespace {

// Where the screens put the focus for the remote and the keyboard: a shop tab
// on its first control, the wheel with nothing to spin on its close (and Play
// again once it has closed), the character panel on its select button when
// an arrow hides at an end of the list. (On a TV a focus left on a hidden
// control would fall back to the panel's default; the keyboard's would not.)
void TheScreensPutTheFocusWhereTheKeysGoOnFrom(bool tv) {
    FlowScene f;
    Remote remote{f, tv};
    const KeyCode press = tv ? KeyCode::RemoteCenter : KeyCode::Return;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    ASSERT_TRUE(f.WaitForPlay());
    remote.Step(3);
    UIManager& ui = f.ui();

    ASSERT_TRUE(remote.Press(ui.shopButton));
    auto& shop = *Vellicor::ShopUIController::instance;
    for (Button* tab : {shop.boostsButton, shop.rewardsButton, shop.storeButton}) {
        ASSERT_TRUE(remote.Press(tab)) << tab->name();
        const GameObject* shown = tab == shop.boostsButton    ? shop.boostsPanel
                                  : tab == shop.rewardsButton ? shop.rewardsPanel
                                                              : shop.storePanel;
        ASSERT_TRUE(shown->activeInHierarchy());
        EXPECT_EQ(Selected(), Vellicor::DefaultSelectable::FirstActiveButton(*shown))
            << tab->name();
    }

    // The free spin spent: the wheel opens with no spin to offer, on its close.
    ASSERT_TRUE(remote.Press(ui.homeButton));
    f.saved().nextDailySpinTime = Platform::Clock::UtcNow() + Platform::TimeSpan::FromHours(3);
    f.saved().unUsedAdSpinAmount = 0;
    Vellicor::DailySpinManager::instance->freeSpinAvailable = false;
    auto* home = ui.HomeStuff->GetComponent<Vellicor::HomeUIController>();
    ASSERT_TRUE(remote.Press(home->dailySpinnerButton));
    remote.Step(70);
    auto& wheel = *Vellicor::SpinUIController::instance;
    EXPECT_FALSE(wheel.spinButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(Selected(), wheel.spinCloseButton->gameObject());
    remote.Key(press);
    remote.Step(70);
    EXPECT_FALSE(ui.SpinnerPanel->activeInHierarchy());
    EXPECT_EQ(Selected(), ui.playButton->gameObject()) << "the focus returns to the menu";

    // The character list's ends: the arrow hides and the select button takes
    // the focus, and is the panel's default from then on.
    ASSERT_TRUE(remote.Press(home->characterPanelButton));
    remote.Step(3);
    auto* panel = ui.CharacterPanel->GetComponent<Vellicor::CharacterUIController>();
    ASSERT_TRUE(remote.Press(panel->leftButton));  // to the first character
    EXPECT_FALSE(panel->leftButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(Selected(), panel->characterSelectButton->gameObject());
    EXPECT_EQ(ui.CharacterPanel->GetComponent<Vellicor::DefaultSelectable>()->defaultButtonObject,
              panel->characterSelectButton->gameObject());
    for (int i = 0; i < 6 && panel->rightButton->gameObject()->activeInHierarchy(); ++i)
        ASSERT_TRUE(remote.Press(panel->rightButton));
    EXPECT_FALSE(panel->rightButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(Selected(), panel->characterSelectButton->gameObject());
}

}  // namespace

TEST_F(OnATv, TheScreensPutTheFocusWhereTheRemoteGoesOnFrom) {
    TheScreensPutTheFocusWhereTheKeysGoOnFrom(true);
}

TEST(DesktopKeyboard, TheScreensPutTheFocusWhereTheKeysGoOnFrom) {
    TheScreensPutTheFocusWhereTheKeysGoOnFrom(false);
}
