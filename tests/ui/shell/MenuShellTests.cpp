// The menu's shell over the real game scene: the panels the UI manager's start
// creates, the navigation bar and the home header pressed as a player presses
// them, the return to the menu, the pause panel's own buttons, the throw and
// the word popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/app/InputScriptSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/services/Device.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "services/AudioManager.h"
#include "support/LedgerCheck.h"
#include "support/RecordingAudioBackend.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/screens/ShopUIController.h"
#include "ui/shell/CharacterUIController.h"
#include "ui/shell/HomeHeaderUIController.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/PauseUIController.h"
#include "ui/screens/SpinUIController.h"
#include "ui/shell/StandInPanel.h"

using Platform::Button;
using Platform::GameObject;
using Testing::FlowScene;
using Vellicor::Currency;
using Vellicor::UIManager;
using Vellicor::UIPopupState;
using S = Vellicor::GameStateName;

namespace {

using Panel = GameObject* UIManager::*;

// The menu panels in the canvas's order, then the in-run panels with whether
// the start step leaves them shown.
const std::vector<Panel> kMenuPanels{&UIManager::HomeStuff,     &UIManager::DailyChallengesPanel,
                                     &UIManager::ShopPanel,     &UIManager::GoalsPanel,
                                     &UIManager::SettingsPanel, &UIManager::LeaderboardPanel,
                                     &UIManager::SpinnerPanel,  &UIManager::CharacterPanel,
                                     &UIManager::MenuHeader,    &UIManager::NavigationButtons,
                                     &UIManager::TvRemote,      &UIManager::RatePopup,
                                     &UIManager::VaultPopup,    &UIManager::ExitPanel};
// The order counts as much as the flags: the start test expects each panel to have a higher
// sibling index than the one listed before it. Gaps between the indexes are allowed, so a child
// that is not listed does no harm.
const std::vector<std::pair<Panel, bool>> kRunPanels{
    {&UIManager::AbilityHolder, true},    {&UIManager::LevelProgression, true},
    {&UIManager::ThrowingButton, false},  {&UIManager::GameEndPanelHeader, false},
    {&UIManager::InGameMenuHeader, true}, {&UIManager::WordCollectPopup, false},
    {&UIManager::PausePanel, false},      {&UIManager::LevelStatusUIPanel, false},
    {&UIManager::HoverboardPopup, false}, {&UIManager::ToiletpaperPopup, false},
    {&UIManager::CoinGemPopup, false}};

// A linear search among the parent's children, so the object must have a parent. The index
// restarts with each parent and can only be compared between siblings.
int SiblingIndex(const GameObject* object) {
    const auto& siblings = object->transform()->parent()->children();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), object->transform()) -
                            siblings.begin());
}

// A canvas can be hidden by its object or by its Canvas component, so both must be on. A check of
// one alone would miss the other way of hiding.
bool Drawn(const Platform::Transform* canvas) {
    return canvas->gameObject()->activeSelf() &&
           canvas->gameObject()->GetComponent<Platform::Canvas>()->enabled();
}

// With no events yet it gives an empty string, so a comparison with an event name fails in the
// ordinary way instead of calling back() on an empty list.
std::string LastEvent(const FlowScene& f) {
    const auto events = f.analytics.Names("engine");
    return events.empty() ? std::string() : events.back();
}

// Takes a list and not the scene, so that a test can count in a snapshot it has already taken.
// Names must match in full.
int Count(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

// Works while the panel is hidden too, but HomeStuff must already have been created, which the
// scene's start sees to.
Vellicor::HomeUIController& Home(FlowScene& f) {
    return *f.ui().HomeStuff->GetComponent<Vellicor::HomeUIController>();
}

// True picks the coin and gem shortcut, false the hoverboard and toilet paper one. The button is
// looked up afresh at each call, so the tests keep no pointer to it.
Button* Shortcut(FlowScene& f, bool coinGem) {
    const auto* header = f.ui().MenuHeader->GetComponent<Vellicor::HomeHeaderUIController>();
    return coinGem ? header->coinGemShopButton : header->hoverboardToiletPaperShopButton;
}

}  // namespace

TEST(MenuShell, TheStartCreatesEveryPanelOnceUnderItsCanvasAsListedHiddenOrShown) {
    FlowScene f;
    UIManager& ui = f.ui();
    // Starts at -1 so that a first panel at index 0 passes the greater-than check.
    int last = -1;
    for (Panel panel : kMenuPanels) {
        GameObject* made = ui.*panel;
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->transform()->parent(), ui.menuCanvas) << made->name();
        EXPECT_GT(SiblingIndex(made), last) << made->name() << " draws over the ones before it";
        last = SiblingIndex(made);
        EXPECT_FALSE(made->activeSelf()) << made->name();
    }
    // Indexes are counted per canvas, so the in-run panels start over; keeping the last menu index
    // would fail them for no reason.
    last = -1;
    for (const auto& [panel, shown] : kRunPanels) {
        GameObject* made = ui.*panel;
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->transform()->parent(), ui.inGameCanvas) << made->name();
        EXPECT_GT(SiblingIndex(made), last) << made->name();
        last = SiblingIndex(made);
        EXPECT_EQ(made->activeSelf(), shown) << made->name();
    }
    // The letter slots hang from the word popup and not from the canvas, so they are checked apart
    // from the panel lists.
    for (GameObject* slot : ui.WordCharItem) {
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->transform()->parent(), ui.WordCollectPopup->transform());
        EXPECT_FALSE(slot->activeSelf());
    }
    EXPECT_EQ(ui.uIPopupState, UIPopupState::MainMenuPopup);
    EXPECT_EQ(ui.gameOverUIWaitTimer,
              ui.GameEndPanelHeader->GetComponent<Vellicor::GameOverUIWaitTimer>());
    EXPECT_EQ(ui.playButton->name(), "Start Run Button");
    for (Button* b : {ui.homeButton, ui.dailyChallengeButtton, ui.shopButton, ui.missionsButton,
                      ui.settingsButton})
        ASSERT_NE(b, nullptr);
    // The button is created on this device too and merely left hidden, so code may rely on the
    // pointer and has only to switch it.
    ASSERT_NE(ui.controllerInfoButton, nullptr);
    EXPECT_FALSE(ui.controllerInfoButton->gameObject()->activeSelf());
    ASSERT_NE(ui.navigationButton_anim, nullptr);

    // Never made again: a while later each canvas holds the same children.
    const std::size_t menuChildren = ui.menuCanvas->children().size();
    f.IntoTheMenu();
    // Entering the menu and then sixty more frames give a repeated start or a late creation time
    // to add children, which the count taken before would reveal.
    f.world.Step(60);
    EXPECT_EQ(ui.menuCanvas->children().size(), menuChildren);
}

TEST(MenuShell, TheMenuShowsHomeWithTheHeaderAndTheBarOnHome) {
    FlowScene f;
    f.IntoTheMenu(3);
    ASSERT_EQ(f.current(), S::GamePreparation);
    UIManager& ui = f.ui();
    EXPECT_TRUE(Drawn(ui.menuCanvas));
    for (Panel panel : kMenuPanels) {
        // Exactly these three of the listed panels may be on. Comparing with a flag, and not only
        // checking the three, also catches a panel that should have stayed hidden.
        const bool shown = panel == &UIManager::HomeStuff || panel == &UIManager::MenuHeader ||
                           panel == &UIManager::NavigationButtons;
        EXPECT_EQ((ui.*panel)->activeSelf(), shown) << (ui.*panel)->name();
    }
    EXPECT_EQ(ui.navigationButton_anim->currentState(), "HomeButton_anim");
    EXPECT_EQ(Home(f).currentLevelText->text, "Lvl 3");
    EXPECT_FALSE(Home(f).leaderboardButton->gameObject()->activeSelf())
        << "hidden on every return to the menu";
    EXPECT_TRUE(Home(f).dailySpinnerButton->IsInteractable());
    EXPECT_TRUE(Home(f).characterPanelButton->IsInteractable());
    EXPECT_EQ(Home(f).characterPanelButtonText->text, "Pick Me!");
}

TEST(MenuShell, TheTutorialsHomeIsPlayAlone) {
    FlowScene f;
    // The two flags are set by hand in place of the track's planning, and the single step after
    // them takes the flow to GamePreparation.
    f.spawn().isTutorial = true;  // as the track plans a fresh save's first level
    f.spawn().isStartingAreaSet = true;
    f.world.Step();
    ASSERT_EQ(f.current(), S::GamePreparation);
    EXPECT_TRUE(f.ui().HomeStuff->activeSelf());
    EXPECT_FALSE(f.ui().MenuHeader->activeSelf());
    EXPECT_FALSE(f.ui().NavigationButtons->activeSelf());
    // The home panel itself is on here, so its side buttons must each be switched off by their own
    // flags.
    EXPECT_FALSE(Home(f).dailySpinnerButton->gameObject()->activeSelf());
    EXPECT_FALSE(Home(f).characterPanelButton->gameObject()->activeSelf());
    EXPECT_TRUE(f.WaitForPlay()) << "Play, once the runner's opening has shown it";
}

// --- The navigation bar ---------------------------------------------------------------------

namespace {

// The button and the panel are pointers to members because the table is built before any scene
// exists. Each test applies them to the UIManager of its own scene.
struct NavCase {
    const char* name;
    Button* UIManager::*button;
    Panel panel;
    const char* event;
    const char* state;
};

// The fixture only carries the parameter. Each test builds its own scene, so no tab is left open
// from one case to the next.
class NavigationBar : public ::testing::TestWithParam<NavCase> {};

}  // namespace

// From another tab, the button shows its panel alone of the five, sends its
// event, clicks and marks itself on the bar.
TEST_P(NavigationBar, EachButtonShowsItsPanelAloneSendsItsEventAndMarksItself) {
    const NavCase& c = GetParam();
    Testing::ScopedRecordingAudio audio;
    FlowScene f;
    f.IntoTheMenu();
    UIManager& ui = f.ui();
    // The test first goes to another tab, so that the tested button has something to change. This
    // matters most for Home, which the menu already opens on. Settings is the usual detour, and
    // Shop replaces it when Settings itself is tested.
    Button* other = c.button == &UIManager::settingsButton ? ui.shopButton : ui.settingsButton;
    f.Press(other);
    f.world.Step(2);
    // Drops the click of the detour press, so the first sound below is the tested button's.
    audio->calls.clear();
    f.Press(ui.*c.button);
    f.world.Step(2);
    for (Panel tab : {&UIManager::HomeStuff, &UIManager::DailyChallengesPanel,
                      &UIManager::ShopPanel, &UIManager::GoalsPanel, &UIManager::SettingsPanel})
        EXPECT_EQ((ui.*tab)->activeSelf(), tab == c.panel) << (ui.*tab)->name();
    EXPECT_TRUE(ui.MenuHeader->activeSelf());
    EXPECT_TRUE(ui.NavigationButtons->activeSelf());
    const auto events = f.analytics.Names("engine");
    // The event log is not cleared, but the detour sends a different name. For Home, a count of 1
    // also means that entering the menu sent no such event.
    EXPECT_EQ(Count(events, c.event), 1);
    EXPECT_EQ(ui.navigationButton_anim->currentState(), c.state);
    EXPECT_EQ(audio->Started().front(), "buttonClick");
}

// The first field becomes the end of the test's name, so it must be unique and made of letters or
// digits. The names do not always agree across a row: missionsButton opens GoalsPanel and sends
// the Goals event, but plays MissionButton_anim.
INSTANTIATE_TEST_SUITE_P(
    Buttons, NavigationBar,
    ::testing::Values(NavCase{"Home", &UIManager::homeButton, &UIManager::HomeStuff,
                              "Button_Pressed____Home", "HomeButton_anim"},
                      NavCase{"Daily", &UIManager::dailyChallengeButtton,
                              &UIManager::DailyChallengesPanel, "Button_Pressed____Daily_Challenge",
                              "DailyChallenge_anim"},
                      NavCase{"Shop", &UIManager::shopButton, &UIManager::ShopPanel,
                              "Button_Pressed____Shop", "ShopButton_anim"},
                      NavCase{"Goals", &UIManager::missionsButton, &UIManager::GoalsPanel,
                              "Button_Pressed____Goals", "MissionButton_anim"},
                      NavCase{"Settings", &UIManager::settingsButton, &UIManager::SettingsPanel,
                              "Button_Pressed____Settings", "SettingsButton_anim"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavigationBarRules, OnlyHomeClosesTheLeaderboardAndTheWheel) {
    FlowScene f;
    f.IntoTheMenu();
    UIManager& ui = f.ui();
    // Both panels are switched on directly, since opening them by their buttons would also change
    // the rest of the menu.
    ui.LeaderboardPanel->SetActive(true);
    ui.SpinnerPanel->SetActive(true);
    for (Button* b :
         {ui.dailyChallengeButtton, ui.shopButton, ui.missionsButton, ui.settingsButton}) {
        // Invoke runs the listeners at once, with no frame between. The two panels stay on from
        // one button to the next, so if one button closed them the checks after it would fail as
        // well.
        b->onClick.Invoke();
        EXPECT_TRUE(ui.LeaderboardPanel->activeSelf()) << b->name();
        EXPECT_TRUE(ui.SpinnerPanel->activeSelf()) << b->name();
    }
    // The false argument is the call made by code and not by a press; it must close the two panels
    // all the same.
    ui.HomeButtonPressed(false);
    EXPECT_FALSE(ui.LeaderboardPanel->activeSelf());
    EXPECT_FALSE(ui.SpinnerPanel->activeSelf());
    EXPECT_TRUE(ui.HomeStuff->activeSelf());
}

TEST(NavigationBarRules, CodesHomeSendsTheEventWithoutAClickAndTheShopAlwaysTakesTheMenuContext) {
    Testing::ScopedRecordingAudio audio;
    FlowScene f;
    f.IntoTheMenu();
    UIManager& ui = f.ui();
    // Whatever played on the way into the menu is dropped, so an empty list below means that the
    // call itself made no sound.
    audio->calls.clear();
    ui.HomeButtonPressed(false);
    EXPECT_EQ(LastEvent(f), "Button_Pressed____Home");
    EXPECT_TRUE(audio->Started().empty());
    // The context already stands at MainMenuPopup after the start, so another value is put in
    // first; without it the check after the shop opens could not fail.
    ui.uIPopupState = UIPopupState::MissionPopupCoin;
    ui.ShopButtonPressed(false);
    EXPECT_EQ(ui.uIPopupState, UIPopupState::MainMenuPopup);
    EXPECT_TRUE(ui.ShopPanel->activeSelf());
    const auto* shop = Vellicor::ShopUIController::instance;
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->storePanel->activeSelf()) << "every opening starts on the store tab";
    EXPECT_FALSE(shop->boostsPanel->activeSelf());
    EXPECT_FALSE(shop->rewardsPanel->activeSelf());
}

// A TV offers no rewarded video: the shop's rewards tab loses its video rows
// from its creation on, and its social row hangs 600 below the top.
TEST(MenuShell, OnATvTheShopsRewardsTabHasNoVideoOffers) {
    // The phone pass is the control: the checks compare with the tv flag, so they also fail if the
    // phone loses its video rows or takes the TV layout.
    for (const bool tv : {false, true}) {
        if (tv)
            Platform::Device::SetModel("Amazon AFTMM");
        {
            FlowScene f;
            // The shop is examined without entering the menu or opening the tab, because the
            // layout must already be settled when the scene's start is done.
            const auto* shop = f.ui().ShopPanel->GetComponent<Vellicor::ShopUIController>();
            EXPECT_EQ(shop->rewardsPanel_freebies->activeSelf(), !tv);
            EXPECT_EQ(shop->rewardsPanel_freebies_hover_roll->activeSelf(), !tv);
            EXPECT_EQ(shop->rewardsPanel_social->anchoredPosition == Platform::Vector2(0, -600),
                      tv);
            EXPECT_EQ(shop->rewardsPanel_content->offsetMin() == Platform::Vector2::zero, tv);
        }
        // Reset only after the inner block has destroyed the scene, so that the scene lives its
        // whole life on one device and later tests do not inherit the TV.
        Platform::Device::Reset();
    }
}

// --- The home panel's popups and the return to the menu ------------------------------------

TEST(MenuShell, APopupFromHomeCoversItAndItsCloseBringsHomeBack) {
    FlowScene f;
    f.IntoTheMenu();
    UIManager& ui = f.ui();
    f.Press(Home(f).dailySpinnerButton);
    f.world.Step(2);
    EXPECT_EQ(LastEvent(f), "Button_Pressed____Spinner");
    EXPECT_TRUE(ui.SpinnerPanel->activeSelf());
    EXPECT_FALSE(ui.HomeStuff->activeSelf());
    EXPECT_FALSE(ui.NavigationButtons->activeSelf());
    // The header stays while home and the bar go, so the player still sees the amounts behind the
    // popup.
    EXPECT_TRUE(ui.MenuHeader->activeSelf());
    // The wheel's close shows a second after it opens, and the popup shrinks
    // away for a second after its press.
    f.world.Step(62);
    f.Press(ui.SpinnerPanel->GetComponent<Vellicor::SpinUIController>()->spinCloseButton);
    f.world.Step(64);
    EXPECT_FALSE(ui.SpinnerPanel->activeSelf());
    EXPECT_TRUE(ui.HomeStuff->activeSelf());
    EXPECT_TRUE(ui.NavigationButtons->activeSelf());
    EXPECT_EQ(ui.navigationButton_anim->currentState(), "HomeButton_anim");
    EXPECT_TRUE(f.WaitForPlay()) << "Play, once the runner's opening has shown it";
}

TEST(MenuReturn, AtLevelTwoTheCharacterPanelOpensByItselfOnceAndNeverAgain) {
    FlowScene f;
    // The character panel is deliberately not marked as seen here; with the mark, level 2 would
    // open on home alone, as QuietReturn shows.
    f.IntoTheMenu(2);
    UIManager& ui = f.ui();
    EXPECT_TRUE(ui.CharacterPanel->activeSelf());
    EXPECT_FALSE(ui.HomeStuff->activeSelf());
    EXPECT_FALSE(ui.NavigationButtons->activeSelf());
    // The mark is kept in PlayerPrefs, apart from the game's own save data, and is already written
    // while the panel is still open.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(UIManager::kShowedCharacterPanel), 1);
    // The automatic opening sends the same event as a press on the button, so this event alone
    // does not tell the two apart.
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Button_Pressed____CharacterPanel"), 1);
    f.Press(ui.CharacterPanel->GetComponent<Vellicor::CharacterUIController>()
                ->characterPanelCloseButton);
    f.world.Step(2);
    EXPECT_TRUE(ui.HomeStuff->activeSelf());

    // The level is still 2, so only the mark can keep the panel closed. The event count staying at
    // 1 shows that it was not opened and closed again in between.
    ui.BackToMainMenu();  // the next return at level 2
    f.world.Step();
    EXPECT_FALSE(ui.CharacterPanel->activeSelf());
    EXPECT_TRUE(ui.HomeStuff->activeSelf());
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Button_Pressed____CharacterPanel"), 1);
}

// The parameter is the level at which the menu is entered.
class QuietReturn : public ::testing::TestWithParam<int> {};

// Nothing waits in the save (no daily reward, word gift or achievement yet):
// the menu opens on home alone.
TEST_P(QuietReturn, OpensNoPanelByItself) {
    FlowScene f;
    // Only level 2 needs the mark. The other levels go in without it and must still open nothing,
    // which ties the automatic opening to level 2 and not simply to the first return.
    if (GetParam() == 2)
        FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(GetParam());
    UIManager& ui = f.ui();
    for (Panel panel : kMenuPanels) {
        const bool shown = panel == &UIManager::HomeStuff || panel == &UIManager::MenuHeader ||
                           panel == &UIManager::NavigationButtons;
        EXPECT_EQ((ui.*panel)->activeSelf(), shown) << (ui.*panel)->name();
    }
    EXPECT_EQ(ui.uIPopupState, UIPopupState::MainMenuPopup);
}

INSTANTIATE_TEST_SUITE_P(Levels, QuietReturn, ::testing::Values(2, 3, 6, 40));

// --- The home header --------------------------------------------------------------------------

TEST(HomeHeader, ShowsTheSavedAmountsInShortFormAndAChangeOnceRefreshed) {
    FlowScene f;
    // The amounts are written before the menu is entered, so the header's start reads them.
    // Amounts under a thousand, such as 3 and 999, are shown in full, while 5,000 becomes 5.0K.
    Testing::SetAmount(Currency::Coins, 1'234'567);
    Testing::SetAmount(Currency::Gems, 12'345);
    Testing::SetAmount(Currency::Hoverboards, 5'000);
    Testing::SetAmount(Currency::ToiletPaperRolls, 3);
    f.saved().score.highestScore = 999;
    f.IntoTheMenu();
    f.world.Step();  // the header's start step
    const auto* header = f.ui().MenuHeader->GetComponent<Vellicor::HomeHeaderUIController>();
    EXPECT_EQ(header->totalCoinCountText->text, "1.23M");
    EXPECT_EQ(header->totalGemCountText->text, "0.1M");
    EXPECT_EQ(header->highScoreText->text, "999");
    EXPECT_EQ(header->totalHoverboardText->text, "5.0K");
    EXPECT_EQ(header->totalToiletPaperText->text, "3");

    // The run's coins credited at its end show at once.
    f.score().currenCoin = 766'433;
    f.score().SaveCurrentCoin();
    EXPECT_EQ(header->totalCoinCountText->text, "2.00M");
}

TEST(HomeHeader, ItsShortcutsOpenTheShopsTabs) {
    FlowScene f;
    f.IntoTheMenu();
    // Remembers how long the log was, so that only the events sent after this point are compared.
    const auto before = f.analytics.Names("engine").size();
    f.Press(Shortcut(f, true));
    f.world.Step(2);
    auto events = f.analytics.Names("engine");
    // The whole tail is compared, so number and order count too. Shop_Store belongs in it twice,
    // and dropping either one would fail here.
    EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<long>(before), events.end()),
              (std::vector<std::string>{"Button_Pressed____Home_Header_Coin_Gem",
                                        "Button_Pressed____Shop", "Button_Pressed____Shop_Store",
                                        "Button_Pressed____Shop_Store"}));
    const auto* shop = Vellicor::ShopUIController::instance;
    EXPECT_TRUE(f.ui().ShopPanel->activeSelf());
    EXPECT_TRUE(shop->storePanel->activeSelf());

    // Goes back home by code so that the second shortcut starts with the shop closed, as the first
    // one did.
    f.ui().HomeButtonPressed(false);
    f.Press(Shortcut(f, false));
    f.world.Step(2);
    events = f.analytics.Names("engine");
    EXPECT_EQ(events.back(), "Button_Pressed____Shop_Boost");
    EXPECT_TRUE(shop->boostsPanel->activeSelf());
    EXPECT_FALSE(shop->storePanel->activeSelf());
}

TEST(HomeHeader, WhileAPopupCoversHomeItsShortcutsAreDeadAndComeBackWired) {
    FlowScene f;
    f.IntoTheMenu();
    const auto* header = f.ui().MenuHeader->GetComponent<Vellicor::HomeHeaderUIController>();
    f.Press(Home(f).characterPanelButton);
    f.world.Step(2);
    // The shortcut is shut off in two ways, not interactable here and without a listener below,
    // and its plus sign is hidden as well.
    EXPECT_FALSE(Shortcut(f, true)->IsInteractable());
    EXPECT_FALSE(header->coinGemsPlus->activeSelf());
    EXPECT_FALSE(header->hoverRollsPlus->activeSelf());
    // Invoke calls the listeners directly, whatever the interactable flag says, so a listener left
    // in place would open the shop.
    Shortcut(f, true)->onClick.Invoke();  // unwired: nothing happens
    EXPECT_FALSE(f.ui().ShopPanel->activeSelf());

    f.Press(f.ui()
                .CharacterPanel->GetComponent<Vellicor::CharacterUIController>()
                ->characterPanelCloseButton);
    f.world.Step(2);
    EXPECT_TRUE(header->coinGemsPlus->activeSelf());
    f.Press(Shortcut(f, true));
    f.world.Step(2);
    EXPECT_TRUE(f.ui().ShopPanel->activeSelf());
    // The press after the popup is the only one to count: an event from the dead invoke, or a
    // second listener added on the way back, would make it 2.
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Button_Pressed____Home_Header_Coin_Gem"), 1);
    EXPECT_EQ(Shortcut(f, true)->onClick.Count(), 1) << "one listener a shortcut";
}

// --- The pause panel's own buttons -----------------------------------------------------------

namespace {

// Takes a fresh scene through the opening and a running level into the pause. It returns nothing
// because gtest's ASSERT macros need a void function, and a failed one ends only this helper.
void PausedRun(FlowScene& f) {
    FlowScene::CharacterPanelSeen();
    // The level and the tutorial flags are set before the run begins, so the run starts as an
    // ordinary level 3.
    f.saved().levelData.currentLevel = 3;
    f.saved().levelData.triggerTutorial = false;
    f.spawn().isTutorial = false;
    f.Enter(S::GameBeginning);
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameRunning);
    f.ui().ChangeUIOnRun();
    // exitPaused is the request to pause, and the flow acts on it in the next step. Setting it
    // does not change the state by itself.
    f.gm->exitPaused = true;
    f.world.Step();
    ASSERT_EQ(f.current(), S::GamePaused);
}

// Works whether the panel is shown or hidden, so the tests can also read listener counts and press
// through Invoke.
Vellicor::PauseUIController& Pause(FlowScene& f) {
    return *f.ui().PausePanel->GetComponent<Vellicor::PauseUIController>();
}

}  // namespace

// Home from the pause goes back to the menu once: the paused state's action
// leads to the main-menu state, which lays the menu out; the panel's own
// action only hides the panel.
TEST(PausePanel, HomeReturnsToTheMenuOnce) {
    FlowScene f;
    PausedRun(f);
    EXPECT_EQ(Pause(f).backToHomeButton->onClick.Count(), 2) << "its own, then the paused state's";
    f.Press(Pause(f).backToHomeButton);
    // The return takes two steps. After the first the panel is hidden but the menu is not yet
    // drawn; in the second the main-menu state lays it out and the flow reaches GamePreparation. A
    // single longer wait would hide which of the two did the work.
    f.world.Step();
    EXPECT_FALSE(f.ui().PausePanel->activeSelf());
    EXPECT_FALSE(Drawn(f.ui().menuCanvas)) << "not laid out by the panel";
    f.world.Step();
    EXPECT_EQ(f.current(), S::GamePreparation);
    EXPECT_TRUE(Drawn(f.ui().menuCanvas));
    EXPECT_TRUE(f.ui().HomeStuff->activeSelf());
}

// Alone on its button (shown by the header's own pause, which no state binds),
// the panel's home action lays the menu out itself.
TEST(PausePanel, AloneItsHomeActionLaysTheMenuOut) {
    FlowScene f;
    f.IntoTheMenu();
    // The in-run layout is put up while the flow stays in the menu, so the paused state is never
    // entered and adds no listener of its own.
    f.ui().ChangeUIOnRun();
    Vellicor::InGameHeaderUIController::instance->PauseGame();
    EXPECT_TRUE(f.gm->isPaused);
    ASSERT_TRUE(f.ui().PausePanel->activeSelf());
    // The checks follow with no frame between, so the panel's own action must hide it and draw the
    // menu within this call.
    Pause(f).backToHomeButton->onClick.Invoke();
    EXPECT_FALSE(f.ui().PausePanel->activeSelf());
    EXPECT_TRUE(Drawn(f.ui().menuCanvas));
    // The pause flag is checked only after resume; the home action is not asked to clear it here.
    Pause(f).resumeButton->onClick.Invoke();
    EXPECT_FALSE(f.gm->isPaused);
}

TEST(PausePanel, ItsOwnActionsRunFirstUntilTheFirstResumeTakesThemOff) {
    FlowScene f;
    PausedRun(f);
    // Two listeners: the panel's own, and the one the paused state added on entering.
    EXPECT_EQ(Pause(f).resumeButton->onClick.Count(), 2);
    f.Press(Pause(f).resumeButton);
    f.world.Step(2);
    EXPECT_EQ(f.current(), S::GameRunning);
    EXPECT_FALSE(f.gm->isPaused);
    f.gm->exitPaused = true;
    f.world.Step();
    ASSERT_EQ(f.current(), S::GamePaused);
    // The first resume removed the panel's own action, and the second pause bound the state's
    // again, so one is left. A state that failed to unbind on leaving would show here as a higher
    // count.
    EXPECT_EQ(Pause(f).resumeButton->onClick.Count(), 1) << "the paused state's alone";
    // Home was never pressed in this test, yet its own action is gone too: the first resume takes
    // the panel's actions off both buttons.
    EXPECT_EQ(Pause(f).backToHomeButton->onClick.Count(), 1);
}

// --- The throw -----------------------------------------------------------------------------------

namespace {

// The two After fields are the final amounts, while counted is the increase in the usage counters.
// The from field is read only when a roll was launched, so it may be empty in a row that expects
// none.
struct ThrowCase {
    const char* name;
    int rolls, coins;
    bool paused;  // the release comes while the run is paused
    int rollsAfter, coinsAfter, counted;
    bool launched, buttonHidden;
    const char* from;  // where the roll starts: the throw point or the runner
};

class Throw : public ::testing::TestWithParam<ThrowCase> {};

}  // namespace

TEST_P(Throw, SpendsARollOrFiveHundredCoinsAndCountsIt) {
    const ThrowCase& c = GetParam();
    FlowScene f;
    f.Enter(S::GameBeginning);
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameRunning);
    f.session().hasGameSessionStarted = true;
    // Only the session's state is set to Paused. The flow stays in GameRunning and nothing steps
    // in between, so this is the release arriving during a pause.
    if (c.paused)
        f.session().gameSessionState = Vellicor::GameSessionState::Paused;
    Vellicor::GameData& saved = f.saved();
    Testing::SetAmount(Currency::ToiletPaperRolls, c.rolls);
    Testing::SetAmount(Currency::Coins, c.coins);
    // The mission counter is compared with its value before the throw, while the achievement
    // counter is expected to start from zero in a fresh save.
    const int counted = saved.missionResource.UseToiletPaperRoll;
    // Shown first, since a button that was already hidden could not prove that the throw hides it.
    f.ui().ThrowingButton->SetActive(true);
    // The release is called directly, without the press and the animation; the ThrowButton test
    // covers that path.
    f.ui().ThrowingItems();
    EXPECT_EQ(saved.resource.totalToiletPaperRolls, c.rollsAfter);
    EXPECT_EQ(saved.resource.totalCoins, c.coinsAfter);
    EXPECT_EQ(saved.missionResource.UseToiletPaperRoll - counted, c.counted);
    EXPECT_EQ(saved.achievementResource.UseToiletPaperRoll, c.counted);
    // The roll is found by its object name, so renaming it would break the launch checks here and
    // in ThrowButton.
    const GameObject* roll = GameObject::Find("Paper Roll");
    EXPECT_EQ(roll != nullptr, c.launched);
    EXPECT_EQ(f.ui().ThrowingButton->activeSelf(), !c.buttonHidden);
    if (roll != nullptr) {
        const Platform::Transform* from = std::string(c.from) == "hand"
                                              ? f.stats().throwPoint->transform()
                                              : f.stats().thisTransform;
        // No frame has passed since the release, so the roll must still be exactly where it was
        // created.
        EXPECT_EQ(roll->transform()->position(), from->position());
    }
}

// With no roll left, 700 coins pay the 500 and leave 200, while 499 is one short and nothing
// happens. The paused row spends and counts nothing, but a roll still leaves the hand and the
// button still hides.
INSTANTIATE_TEST_SUITE_P(
    Cases, Throw,
    ::testing::Values(
        ThrowCase{"ARollWhileRunning", 3, 0, false, 2, 0, 1, true, true, "hand"},
        ThrowCase{"NoRollBuysOneForCoins", 0, 700, false, 0, 200, 1, true, true, "runner"},
        ThrowCase{"NoRollAndTooFewCoins", 0, 499, false, 0, 499, 0, false, false, ""},
        ThrowCase{"WhilePausedNothingIsSpent", 3, 0, true, 3, 0, 0, true, true, "hand"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThrowButton, APressThrowsARollAtTheAnimationsRelease) {
    FlowScene f;
    f.Enter(S::GameBeginning);
    f.EndOpeningSweep();
    f.world.Step();
    Testing::SetAmount(Currency::ToiletPaperRolls, 2);
    f.ui().ThrowingButton->SetActive(true);
    f.Press(f.ui().ThrowingButton->GetComponent<Button>());
    // The press only starts the throw; the roll is spent and launched at the release, which must
    // come within these three frames.
    f.world.Step(3);
    // From 2 rolls to 1 together with a single event: one press makes one throw, even with a roll
    // still in hand.
    EXPECT_EQ(f.saved().resource.totalToiletPaperRolls, 1);
    EXPECT_FALSE(f.ui().ThrowingButton->activeSelf());
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Used_PaperRoll"), 1);
    EXPECT_NE(GameObject::Find("Paper Roll"), nullptr);
}

// --- The word popup
// -------------------------------------------------------------------------------

TEST(WordPopup, SpellsTheWordWithTheFoundLettersInTheirColourForFourSeconds) {
    FlowScene f;
    UIManager& ui = f.ui();
    f.ui().ChangeUIOnRun();
    // Three letters count as found, so T, E and A take the collected colour and M the other one.
    f.saved().wordCountIndex = 3;
    // The popup is checked before any frame passes, so the routine must show it before its first
    // wait.
    ui.StartCoroutine(ui.ShowWordCollectAndDeactive("TEAM"));
    EXPECT_TRUE(ui.WordCollectPopup->activeSelf());
    f.world.Step(4);  // one letter a frame
    const std::string word = "TEAM";
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(ui.WordCharItem[i]->activeSelf());
        const auto* letter = ui.WordCharItem[i]->GetComponentInChildren<Platform::Text>();
        EXPECT_EQ(letter->text, word.substr(i, 1));
        EXPECT_EQ(letter->color, i < 3 ? ui.letterCollectedColor : ui.letterNotCollectedColor);
    }
    // A second pick-up within the four seconds: the first routine's end hides
    // the popup while the second still waits.
    f.world.Step(60);
    ui.StartCoroutine(ui.ShowWordCollectAndDeactive("TEAM"));
    // At sixty steps a second the first routine ends after about 240 steps and the second, begun
    // at step 64, after about 304. The check falls at 4 + 60 + 190 = 254, between the two, so the
    // first routine's end is what hides the popup.
    f.world.Step(190);  // past the first routine's four seconds
    EXPECT_FALSE(ui.WordCollectPopup->activeSelf());
    for (GameObject* slot : ui.WordCharItem)
        EXPECT_FALSE(slot->activeSelf());
}

// A TV switches the canvases' objects with their components: its menu works
// as a laptop's does, from the first return on.
TEST(MenuShell, OnATvTheMenusPopupsAndPlayWorkAsElsewhere) {
    // Set before the scene is built, so the canvases are handled the TV way from the start.
    Platform::Device::SetModel("Amazon AFTMM");
    {
        FlowScene f;
        f.IntoTheMenu(2);
        UIManager& ui = f.ui();
        // Checked through the hierarchy and not by the panel's own flag: with the canvas object
        // switched off, the panel could still be on by itself and yet not be visible.
        ASSERT_TRUE(ui.CharacterPanel->activeInHierarchy());
        f.Press(ui.CharacterPanel->GetComponent<Vellicor::CharacterUIController>()
                    ->characterPanelCloseButton);
        f.world.Step(2);
        EXPECT_TRUE(ui.HomeStuff->activeInHierarchy());
        ASSERT_TRUE(f.WaitForPlay());
        // The button is looked up by name among those that can be pressed, the way scripted input
        // finds it; being shown would not be enough.
        EXPECT_NE(Platform::InputScriptSource::PressableButton(f.world, "Start Run Button"),
                  nullptr);
        f.Press(ui.playButton);
        f.world.Step(2);
        EXPECT_EQ(f.current(), S::GameBeginning);
    }
    // Comes after the scene's block has closed, so the TV scene is gone before the device changes
    // back for the tests that follow.
    Platform::Device::Reset();
}
