// The interface manager's services to the run flow: the menu and run modes
// with their music, and the pause interface that the pause's kind names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "flow/GamePausedState.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Device.h"
#include "platform/ui/Canvas.h"
#include "services/AudioManager.h"
#include "support/LedgerCheck.h"
#include "support/RecordingAudioBackend.h"
#include "ui/screens/HoverboardPopupUI.h"
#include "ui/screens/ToiletpaperPopupUI.h"
#include "ui/shell/PauseUIController.h"

using Testing::FlowScene;
using Vellicor::Currency;
using Vellicor::PauseType;
using Vellicor::UIManager;
using Vellicor::UIPopupState;
using S = Vellicor::GameStateName;

namespace {

// Either switch alone hides a canvas, so both must be on. One helper can then judge the TV rows as
// well as the others, where only the canvas component changes.
bool Drawn(const Platform::Transform* canvas) {
    return canvas->gameObject()->activeSelf() &&
           canvas->gameObject()->GetComponent<Platform::Canvas>()->enabled();
}

struct Mode {
    const char* name;
    // A pointer to member lets one test body call each mode on the manager of the scene it has
    // just built.
    void (UIManager::*call)();
    bool menu;
    UIPopupState context;  // Unset: left as it was
    const char* music;     // the music source playing afterwards
};

class UIModes : public ::testing::TestWithParam<std::tuple<Mode, bool>> {};

}  // namespace

TEST_P(UIModes, DrawOneCanvasAndChangeTheMusic) {
    const auto& [m, tv] = GetParam();
    if (tv)
        Platform::Device::SetModel("Amazon AFTMM");
    {
        FlowScene f;
        UIManager& ui = f.ui();
        // The context starts at a value that no row expects to be written. BackToMainMenu must
        // therefore visibly change it to MainMenuPopup, while a row marked Unset passes only if
        // GameEndPanelPopup is still there.
        ui.uIPopupState = UIPopupState::GameEndPanelPopup;
        (ui.*m.call)();
        f.world.Step(40);
        EXPECT_EQ(Drawn(ui.menuCanvas), m.menu);
        EXPECT_EQ(Drawn(ui.inGameCanvas), !m.menu);
        // Off a TV the objects stay on: only the canvas components switch.
        if (!tv) {
            EXPECT_TRUE(ui.menuCanvas->gameObject()->activeSelf());
            EXPECT_TRUE(ui.inGameCanvas->gameObject()->activeSelf());
        }
        // The panels start hidden; the menu modes show the home panel.
        EXPECT_EQ(ui.HomeStuff->activeSelf(), m.menu);
        EXPECT_EQ(ui.uIPopupState,
                  m.context == UIPopupState::Unset ? UIPopupState::GameEndPanelPopup : m.context);
        const Vellicor::AudioManager& audio = *Vellicor::AudioManager::instance;
        // Gameplay music is asked about first, so a menu row passes only if the gameplay music is
        // not playing as well.
        const std::string music = audio.bgGamePlayMusic->isPlaying()   ? "gameplay"
                                  : audio.bgMainMenuMusic->isPlaying() ? "menu"
                                                                       : "none";
        EXPECT_EQ(music, m.music);
    }
    // The scene has already been destroyed with its block, so the TV model holds for its whole
    // life and is then kept from reaching later tests.
    Platform::Device::Reset();
}

// Three modes, each off and on a TV, make six tests.
INSTANTIATE_TEST_SUITE_P(
    Modes, UIModes,
    ::testing::Combine(::testing::Values(Mode{"BackToMainMenu", &UIManager::BackToMainMenu, true,
                                              UIPopupState::MainMenuPopup, "menu"},
                                         // The tutorial's home keeps the music the start-up began.
                                         Mode{"HideUIForTutorial", &UIManager::HideUIForTutorial,
                                              true, UIPopupState::Unset, "menu"},
                                         Mode{"ChangeUIOnRun", &UIManager::ChangeUIOnRun, false,
                                              UIPopupState::Unset, "gameplay"}),
                       ::testing::Bool()),
    [](const auto& info) {
        // Test names must be unique within the suite, so the TV pass of a mode gets a suffix, as
        // in ChangeUIOnRunOnTv.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "OnTv" : "");
    });

TEST(UIManager, ChangingToTheRunClicks) {
    // The recorder is declared before the scene, so it is in place while the scene starts up and
    // is destroyed after it.
    Testing::ScopedRecordingAudio backend;
    FlowScene f;
    // Sounds from the start-up are dropped, so the first one recorded is the first that
    // ChangeUIOnRun starts.
    backend->calls.clear();
    f.ui().ChangeUIOnRun();
    EXPECT_EQ(backend->Started().front(), "buttonClick");
}

// --- The pause interface ----------------------------------------------------------

namespace {

struct PauseUI {
    const char* name;
    PauseType type;
    // Like the resume function below, this is resolved against the manager of the running test, as
    // each test builds a new scene with its own panels.
    Platform::GameObject* UIManager::*panel;
    UIPopupState context;
    // A function rather than a member pointer, because each button belongs to a different
    // component type on its panel.
    Platform::Button* (*resume)(UIManager&);
    int listeners;  // on the resume button while paused: the pause panel has one of its own
};

Platform::Button* PanelResume(UIManager& ui) {
    return ui.PausePanel->GetComponent<Vellicor::PauseUIController>()->resumeButton;
}
Platform::Button* HoverboardClose(UIManager& ui) {
    return ui.HoverboardPopup->GetComponent<Vellicor::HoverboardPopupUI>()->closeButton;
}
Platform::Button* RollClose(UIManager& ui) {
    return ui.ToiletpaperPopup->GetComponent<Vellicor::ToiletpaperPopupUI>()->closeButton;
}

class PauseInterface : public ::testing::TestWithParam<PauseUI> {};

// The run is reached through its opening: the sweep is ended first, and the next frame moves the
// state on to GameRunning. A failed ASSERT returns from this helper only, not from the test that
// called it.
void IntoTheRun(FlowScene& f) {
    f.Enter(S::GameBeginning);
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameRunning);
}

}  // namespace

// Paused twice, each button carries the paused state's action once; the
// resume takes every listener off, hides what it opened and runs on.
TEST_P(PauseInterface, OpensWhatThePausesKindNamesAndItsButtonResumes) {
    const PauseUI& c = GetParam();
    FlowScene f;
    IntoTheRun(f);
    UIManager& ui = f.ui();
    // The two pause panel rows expect this same value back, which shows that they leave the
    // context alone; the two offer rows must overwrite it.
    ui.uIPopupState = UIPopupState::MainMenuPopup;
    for (int pause = 0; pause < 2; ++pause) {
        // The kind must be in place before the step that enters the pause, since it selects which
        // panel opens.
        ui.pauseType = c.type;
        f.gm->exitPaused = true;
        f.world.Step();
        ASSERT_EQ(f.current(), S::GamePaused);
        ASSERT_TRUE((ui.*c.panel)->activeSelf());
        // The second round is the telling one. If the first pause's action were still attached,
        // the pause panel's button would count 3 instead of 2, and an offer's close button 2
        // instead of 1.
        EXPECT_EQ(c.resume(ui)->onClick.Count(), c.listeners);
        EXPECT_EQ(ui.uIPopupState, c.context);
        // Only the first round leaves this way; the second stays paused so that the button can end
        // it below.
        if (pause == 0)
            f.Enter(S::GameRunning);  // left without the resume, as the way home leaves it
    }
    f.Press(c.resume(ui));
    f.world.Step(2);
    EXPECT_EQ(f.current(), S::GameRunning);
    EXPECT_FALSE((ui.*c.panel)->activeSelf());
    // Zero rather than one for the pause panel: the resume takes off the panel's own listener
    // along with the paused state's action.
    EXPECT_EQ(c.resume(ui)->onClick.Count(), 0);
    EXPECT_EQ(ui.pauseType, PauseType::Unset);
    // A speed factor still near zero two frames after the press shows that the run did not pick up
    // at full speed.
    EXPECT_LT(f.gm->globalSpeedFactor, 0.1f) << "the run ramps up again";
}

// The pause button and the back button are separate kinds with the same expectations: both open
// the pause panel. The two purchase kinds each open their own offer and name it in the context.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PauseInterface,
    ::testing::Values(PauseUI{"PauseButton", PauseType::PauseButton, &UIManager::PausePanel,
                              UIPopupState::MainMenuPopup, PanelResume, 2},
                      PauseUI{"BackButton", PauseType::BackButton, &UIManager::PausePanel,
                              UIPopupState::MainMenuPopup, PanelResume, 2},
                      PauseUI{"HoverBoardBuy", PauseType::HoverBoardBuy,
                              &UIManager::HoverboardPopup, UIPopupState::HoverboardPopup,
                              HoverboardClose, 1},
                      PauseUI{"ToiletPaperBuy", PauseType::ToiletPaperBuy,
                              &UIManager::ToiletpaperPopup, UIPopupState::ToiletpaperPopup,
                              RollClose, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PauseInterface, ADoubleTapWithoutHoverboardsOpensTheirOfferAndItsCloseRunsOn) {
    FlowScene f;
    IntoTheRun(f);
    // With none owned, the double tap cannot start a board, which is what turns it into a pause
    // with the offer.
    Testing::SetAmount(Currency::Hoverboards, 0);
    // The tap is booked for the coming frame, so the first of the three steps below receives it.
    f.input.Tap(f.world.frameCount() + 1, Platform::KeyCode::Space);  // one press, two taps
    f.world.Step(3);
    ASSERT_EQ(f.current(), S::GamePaused);
    EXPECT_TRUE(f.ui().HoverboardPopup->activeSelf());
    // The offer takes the place of the pause panel; the two are not opened together.
    EXPECT_FALSE(f.ui().PausePanel->activeSelf());
    f.Press(HoverboardClose(f.ui()));
    f.world.Step(2);
    EXPECT_EQ(f.current(), S::GameRunning);
    EXPECT_FALSE(f.ui().HoverboardPopup->activeSelf());
    EXPECT_EQ(f.ui().uIPopupState, UIPopupState::HoverboardPopup) << "nothing resets the context";
}
