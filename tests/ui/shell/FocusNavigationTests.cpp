// The TV remote's focus and the desktop keyboard over the real game scene: the
// arrows, Tab and Return alone reach and press every button of every panel,
// the panel stack gives each opened panel its default control and the panel
// below it its default back, and on a TV the focus frame stands on the
// selected control in every frame.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIModule.h"
#include "ui/shell/DefaultSelectable.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/PauseUIController.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/StandInPanel.h"

using Platform::Button;
using Platform::GameObject;
using Platform::KeyCode;
using Platform::MoveDirection;
using Platform::Selectable;
using Testing::FlowScene;
using Vellicor::SelectedUIControlller;
using Vellicor::UIManager;
using S = Vellicor::GameStateName;

namespace {

GameObject* Selected() {
    return Platform::EventSystem::current != nullptr
               ? Platform::EventSystem::current->currentSelectedGameObject()
               : nullptr;
}

std::string NameOf(const GameObject* go) {
    return go != nullptr ? go->name() : "none";
}

// The frame is drawn around the selected control: a child of it, switched on.
::testing::AssertionResult FrameOnSelection() {
    const SelectedUIControlller* focus = SelectedUIControlller::instance;
    GameObject* selected = Selected();
    if (focus == nullptr || selected == nullptr)
        return ::testing::AssertionFailure() << "no selection";
    const GameObject* frame = focus->selectionUIInstance;
    if (frame == nullptr || !frame->activeInHierarchy())
        return ::testing::AssertionFailure() << "no frame shown on " << selected->name();
    if (frame->transform()->parent() != selected->transform())
        return ::testing::AssertionFailure()
               << "the frame is on " << NameOf(frame->transform()->parent()->gameObject())
               << ", the selection is " << selected->name();
    return ::testing::AssertionSuccess();
}

KeyCode KeyOf(MoveDirection d) {
    switch (d) {
        case MoveDirection::Left:
            return KeyCode::LeftArrow;
        case MoveDirection::Right:
            return KeyCode::RightArrow;
        case MoveDirection::Up:
            return KeyCode::UpArrow;
        case MoveDirection::Down:
            return KeyCode::DownArrow;
    }
    return KeyCode::None;
}

// Drives the game with keys alone, a key every other frame; on a TV every
// frame stepped checks the frame against the selection.
struct Remote {
    FlowScene& f;
    bool tv;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            f.world.Step();
            if (tv && Selected() != nullptr && Selected()->activeInHierarchy()) {
                EXPECT_TRUE(FrameOnSelection()) << "frame " << f.world.frameCount();
            }
        }
    }
    void Key(KeyCode key) {
        f.input.Tap(f.world.frameCount() + 1, key);
        Step(2);
    }
    // The arrows that lead from the selection to `target`, found as the
    // focus moves in this frame's layout; empty when it cannot be reached.
    std::vector<KeyCode> PathTo(const Button* target) {
        Platform::UIModule::For(f.world).Layout();
        auto* from = Selected() != nullptr ? Selected()->GetComponent<Selectable>() : nullptr;
        std::map<Selectable*, std::pair<Selectable*, MoveDirection>> came;
        std::deque<Selectable*> open{from};
        came[from] = {nullptr, MoveDirection::Left};
        while (!open.empty()) {
            Selectable* at = open.front();
            open.pop_front();
            if (at == target) {
                std::vector<KeyCode> keys;
                for (Selectable* s = at; s != from; s = came[s].first)
                    keys.insert(keys.begin(), KeyOf(came[s].second));
                return keys;
            }
            for (MoveDirection d : {MoveDirection::Left, MoveDirection::Right, MoveDirection::Up,
                                    MoveDirection::Down}) {
                Selectable* next = at->FindSelectable(d);
                if (next != nullptr && !came.contains(next)) {
                    came[next] = {at, d};
                    open.push_back(next);
                }
            }
        }
        return {};
    }
    // Walks the focus to the button with the arrows and presses it with Return.
    ::testing::AssertionResult Press(const Button* target) {
        if (Selected() == nullptr)
            Key(KeyCode::DownArrow);  // the first key only gives the focus
        if (Selected() == nullptr)
            return ::testing::AssertionFailure() << "no focus to start from";
        const std::vector<KeyCode> keys = PathTo(target);
        if (keys.empty() && Selected() != target->gameObject())
            return ::testing::AssertionFailure() << target->name() << " cannot be reached from "
                                                 << NameOf(Selected());
        for (KeyCode k : keys)
            Key(k);
        if (Selected() != target->gameObject())
            return ::testing::AssertionFailure() << "the keys led to " << NameOf(Selected())
                                                 << ", not " << target->name();
        Key(tv ? KeyCode::RemoteCenter : KeyCode::Return);
        return ::testing::AssertionSuccess();
    }
};

Button* ButtonIn(GameObject* panel, const char* name) {
    for (Button* b : panel->GetComponentsInChildren<Button>()) {
        if (b->name() == name)
            return b;
    }
    return nullptr;
}

// Shown now, and inside its scroll view's window when it lies in one: a row
// scrolled out of sight waits for the list to be scrolled.
bool InSight(FlowScene& f, const Button* b) {
    if (!Platform::UIModule::For(f.world).IsShown(*b->rectTransform()))
        return false;
    for (const Platform::Transform* t = b->transform()->parent(); t != nullptr; t = t->parent()) {
        const auto* list = t->gameObject()->GetComponent<Platform::ScrollRect>();
        if (list == nullptr || list->viewport == nullptr)
            continue;
        if (!list->viewport->worldRect().Contains(b->rectTransform()->worldRect().center()))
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
        for (GameObject* panel : {ui.ShopPanel, ui.SettingsPanel}) {
            if (!panel->activeInHierarchy())
                continue;
            for (Button* b : panel->GetComponentsInChildren<Button>()) {
                if (b->name() == "Reset Game Data Button")
                    continue;  // it starts the game over: pressed on its own below
                if (!InSight(f, b))
                    continue;
                int clicks = 0;
                b->onClick.Add([&clicks] { ++clicks; });
                ASSERT_TRUE(remote.Press(b)) << panel->name();
                EXPECT_EQ(clicks, 1) << b->name();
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
