/*
 * Builds the menu and in-run interface from templates and switches between them. Start finds the
 * two canvases, creates the panels, binds the buttons and then requeues the gifts left in the
 * save; later steps use what earlier ones made, so the order matters. BackToMainMenu and
 * ChangeUIOnRun swap the canvases, and the first ends by opening a waiting reward or achievement.
 * The shared uIPopupState decides which canvas a gift popup opens on, while pauseType picks the
 * panel that SetPauseUI opens and ResetPauseUI closes.
 */
#include "ui/shell/UIManager.h"

#include <algorithm>
#include <optional>

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "flow/ReferenceManager.h"
#include "flow/ScoreManager.h"
#include "platform/app/SceneManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/AchievementManager.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "progress/Levels.h"
#include "progress/DailySpinManager.h"
#include "progress/RewardManager.h"
#include "progress/WordManager.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "runner/ThrowRoll.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/RaterController.h"
#include "ui/screens/AchievementsItemUI.h"
#include "ui/screens/DailyChallengesUIController.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/screens/GoalsUIController.h"
#include "ui/screens/HoverboardPopupUI.h"
#include "ui/screens/PopupGiftUIController.h"
#include "ui/screens/ShopUIController.h"
#include "ui/screens/ToiletpaperPopupUI.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/Icons.h"
#include "ui/shell/PauseUIController.h"
#include "ui/shell/DefaultSelectable.h"
#include "ui/shell/SelectedUIControlller.h"

namespace Vellicor {

namespace {

// Binds `action` to the button once, whatever it carried of it before.
void BindOnce(Platform::Button* button, const Platform::Action& action) {
    if (button == nullptr)
        return;
    // Removing by key first means that pausing several times leaves one listener for the action,
    // not one per pause. Listeners under other keys stay.
    button->onClick.Remove(action.key);
    button->onClick.Add(action.key, action.call);
}

void ClearListeners(Platform::Button* button) {
    if (button != nullptr)
        button->onClick.RemoveAll();
}

void SetShown(Platform::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

template <class T>
T* ComponentOn(Platform::GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

Platform::Button* ButtonAt(Platform::GameObject* root, std::string_view path) {
    if (root == nullptr)
        return nullptr;
    // The path is made of child names below the root, so renaming a child in a template makes this
    // return null and leaves the button unbound.
    Platform::Transform* found = root->transform()->Find(path);
    return found != nullptr ? found->gameObject()->GetComponent<Platform::Button>() : nullptr;
}

void Click() {
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
}

GameData* Saved() {
    // Points into the manager's own data: writes through it change the live save at once, but
    // reach storage only when the data is saved. Null while there is no manager, which callers
    // have to test.
    return GameDataManager::instance != nullptr ? &GameDataManager::instance->gameData : nullptr;
}

// The panel's default control becomes `control`, which takes the selection.
void MakeDefault(Platform::GameObject* panel, Platform::GameObject* control) {
    // Two separate effects: the stored default is what the panel can return to later, and the call
    // below moves the selection now. A panel without the component still gets the second.
    if (auto* stacked = ComponentOn<DefaultSelectable>(panel))
        stacked->defaultButtonObject = control;
    SelectedUIControlller::UpdatedSelectionToEventSystem(control);
}

// Today's word of the word hunt; without the hunt (or a word) there is none,
// and the hunt counts as under way.
std::optional<std::string> TodaysWord() {
    const Word* word = WordManager::instance != nullptr ? WordManager::instance->TodaysWord()
                                                        : nullptr;
    // The text is copied out, so a routine can keep it across frames without holding on to the
    // manager's record.
    return word != nullptr ? std::optional<std::string>(word->words) : std::nullopt;
}

// Whether today's daily reward waits (unlocked, or waiting for a video).
bool DailyRewardWaiting() {
    return RewardManager::instance != nullptr &&
           RewardManager::instance->IfAlreadyCollectedDailyRewards();
}

// Brings the achievements up to date and tells whether one is reached and not
// collected.
bool AchievementWaiting() {
    AchievementManager* achievements = AchievementManager::instance;
    if (achievements == nullptr)
        return false;
    // Refreshed before the question is asked, so that progress made in the run just ended counts.
    achievements->UpdateAllAchievementProgress();
    return achievements->IfAnyAchievementUnlocked();
}

// The canvas that a gift popup opens on in each screen context; a context
// outside the known ones opens it on the menu's, so that it never stands
// unseen at the head of the queue.
Platform::Transform* GiftCanvas(const UIManager& ui) {
    // Read at the moment a gift is queued. The popup stays on the canvas chosen then, even if the
    // state changes while it waits its turn.
    switch (ui.uIPopupState) {
        case UIPopupState::HoverboardPopup:
        case UIPopupState::ToiletpaperPopup:
        case UIPopupState::GameEndPanelPopup:
        case UIPopupState::DoubleCoin:
        case UIPopupState::MissionPopupCoin:
        case UIPopupState::MissionPopupGem:
        case UIPopupState::WordAutoRewardCollectPopup:
        case UIPopupState::LevelReward3X:
            return ui.inGameCanvas;
        default:
            return ui.menuCanvas;
    }
}

// The picture of a reward type, from the prize wheel's manager (which holds the
// reward-type icons); the placeholder, with an error, for a type they lack.
const char* GiftIcon(RewardType type) {
    return DailySpinManager::RewardTypeIcon(type);
}

}  // namespace

// Rolls made at the start for the run's throws.
constexpr std::size_t kKeptRolls = 2;

// The first manager to wake becomes the instance; a later one does not replace it. The video
// handler is registered under this object, and OnDestroy clears it with the same owner, because
// the callback captures the object's pointer.
void UIManager::Awake() {
    if (instance == nullptr)
        instance = this;
    FindAdBlocker();
    // A doubled gift's video pays the popup at the head of the queue.
    AdController::SetRewardHandler(AdRewards::Free2X, this, [this] {
        // The queue may have emptied by the time the video ends, and then there is no popup to
        // pay.
        if (!giftItems.empty())
            giftItems.front()->GiftFor2XVideoItem();
    });
}

void UIManager::FindAdBlocker() {
    adLoadingCanvas = Platform::GameObject::Find("Canvas Blocker For Ads");
    SetShown(adLoadingCanvas, false);
}

// The canvases have to be found before the panels are made, since they become the panels' parents,
// and the panels have to exist before their buttons are looked up.
void UIManager::Start() {
    if (Platform::GameObject* menu = Platform::GameObject::Find("Overlay Menu Canvas"))
        menuCanvas = menu->transform();
    if (Platform::GameObject* run = Platform::GameObject::Find("Overlay In Game Canvas"))
        inGameCanvas = run->transform();
    MenuUiTemplateInstantiate();
    InGameUiTemplateInstantiate();
    NavigationButtonsAddEvents();
    SingleButtonsAddEvents();
    // Set before the stored gifts are shown, because GiftCanvas reads it: gifts restored at the
    // start open on the menu canvas.
    uIPopupState = UIPopupState::MainMenuPopup;
    ShowPendingGifts();
    // Two rolls fly at most at once (a second thrown while the first sends
    // the boss away): made now, a throw in a run allocates nothing.
    if (ReferenceManager::instance != nullptr && ReferenceManager::instance->throwable != nullptr) {
        rolls_.reserve(kKeptRolls);
        for (std::size_t i = 0; i < kKeptRolls; ++i) {
            Platform::GameObject* roll =
                Platform::Instantiate(*ReferenceManager::instance->throwable);
            // Being inactive is what marks a roll as free for LaunchRoll.
            roll->SetActive(false);
            rolls_.push_back(roll);
        }
    }
}

void UIManager::OnDestroy() {
    AdController::ClearRewardHandler(AdRewards::Free2X, this);
    // Only the registered instance clears the pointer, so destroying a second manager does not
    // unregister the first.
    if (instance == this)
        instance = nullptr;
}

// --- Creating the panels ---------------------------------------------------------

void UIManager::CreatePanel(const Platform::Template& recipe, Platform::Transform* canvas,
                            bool shown, Platform::GameObject*& field) {
    // A template without a build function is optional: the field is left as it was, and later code
    // meets it through null tests.
    if (!recipe.build)
        return;
    field = Platform::Instantiate(recipe, canvas, false);
    field->SetActive(shown);
}

// Creates the menu panels hidden; BackToMainMenu and the navigation handlers show them later.
// Fields are filled here once, so panels are switched on and off afterwards rather than built
// again.
void UIManager::MenuUiTemplateInstantiate() {
    CreatePanel(templates.HomeStuff, menuCanvas, false, HomeStuff);
    CreatePanel(templates.DailyChallengesPanel, menuCanvas, false, DailyChallengesPanel);
    CreatePanel(templates.ShopPanel, menuCanvas, false, ShopPanel);
    // No rewarded video is offered on a TV: the shop's rewards tab loses its
    // video offers and its social row moves up.
    if (SelectedUIControlller::AmazonTvChecker()) {
        // Works on the shop panel just made, so this block has to stay after its creation.
        if (ShopUIController* shop = ComponentOn<ShopUIController>(ShopPanel)) {
            if (shop->rewardsPanel_content != nullptr)
                shop->rewardsPanel_content->SetOffsetMin(Platform::Vector2::zero);
            SetShown(shop->rewardsPanel_freebies, false);
            SetShown(shop->rewardsPanel_freebies_hover_roll, false);
            if (shop->rewardsPanel_social != nullptr)
                shop->rewardsPanel_social->anchoredPosition = Platform::Vector2(0.0f, -600.0f);
        }
    }
    CreatePanel(templates.GoalsPanel, menuCanvas, false, GoalsPanel);
    CreatePanel(templates.SettingsPanel, menuCanvas, false, SettingsPanel);
    CreatePanel(templates.LeaderboardPanel, menuCanvas, false, LeaderboardPanel);
    CreatePanel(templates.SpinnerPanel, menuCanvas, false, SpinnerPanel);
    CreatePanel(templates.CharacterPanel, menuCanvas, false, CharacterPanel);
    CreatePanel(templates.MenuHeader, menuCanvas, false, MenuHeader);
    // The bar's animator plays only while it is on.
    CreatePanel(templates.NavigationButtons, menuCanvas, true, NavigationButtons);
    if (NavigationButtons != nullptr) {
        navigationButton_anim = NavigationButtons->GetComponent<Platform::UIAnimator>();
        if (navigationButton_anim != nullptr)
            navigationButton_anim->Play("HomeButton_anim");
        // Hidden again once the home animation has been started: the bar was created visible for
        // that step alone.
        NavigationButtons->SetActive(false);
    }
    CreatePanel(templates.TvRemote, menuCanvas, false, TvRemote);
    CreatePanel(templates.RatePopup, menuCanvas, false, RatePopup);
    CreatePanel(templates.VaultPopup, menuCanvas, false, VaultPopup);
    CreatePanel(templates.ExitPanel, menuCanvas, false, ExitPanel);
}

// Several run panels are created visible, yet the player sees them only while the in-game canvas
// itself is shown.
void UIManager::InGameUiTemplateInstantiate() {
    CreatePanel(templates.AbilityHolder, inGameCanvas, true, AbilityHolder);
    CreatePanel(templates.LevelProgression, inGameCanvas, true, LevelProgression);
    CreatePanel(templates.ThrowingButton, inGameCanvas, true, ThrowingButton);
    if (auto* thrower = ComponentOn<Platform::Button>(ThrowingButton)) {
        // The controller is looked up at each press, not captured, so the button keeps working if
        // the player object is replaced and does nothing while there is none.
        thrower->onClick.Add([] {
            if (PlayerMovementController::instance != nullptr)
                PlayerMovementController::instance->Throw();
        });
    }
    SetShown(ThrowingButton, false);
    CreatePanel(templates.GameEndPanelHeader, inGameCanvas, false, GameEndPanelHeader);
    gameOverUIWaitTimer = ComponentOn<GameOverUIWaitTimer>(GameEndPanelHeader);
    CreatePanel(templates.InGameMenuHeader, inGameCanvas, true, InGameMenuHeader);
    CreatePanel(templates.WordCollectPopup, inGameCanvas, false, WordCollectPopup);
    // The slots are children of the word popup, so they can be made only when it exists. Without a
    // slot template the array keeps its entries as they were, and ShowWordCollectAndDeactive skips
    // null ones.
    if (WordCollectPopup != nullptr && templates.letterSlot.build) {
        for (Platform::GameObject*& slot : WordCharItem) {
            slot =
                Platform::Instantiate(templates.letterSlot, WordCollectPopup->transform(), false);
            slot->SetActive(false);
        }
    }
    CreatePanel(templates.PausePanel, inGameCanvas, false, PausePanel);
    CreatePanel(templates.LevelStatusUIPanel, inGameCanvas, false, LevelStatusUIPanel);
    CreatePanel(templates.HoverboardPopup, inGameCanvas, false, HoverboardPopup);
    CreatePanel(templates.ToiletpaperPopup, inGameCanvas, false, ToiletpaperPopup);
    CreatePanel(templates.CoinGemPopup, inGameCanvas, false, CoinGemPopup);
    CreatePanel(templates.CanvasBlocker, inGameCanvas, false, canvasBlocker);
}

void UIManager::NavigationButtonsAddEvents() {
    if (NavigationButtons == nullptr)
        return;
    // Each handler is bound with true, so a press makes the click sound. OpenWaitingPanel calls
    // the daily and goals handlers with false to open the same panels silently.
    homeButton = ButtonAt(NavigationButtons, "Buttons/Home Button");
    dailyChallengeButtton = ButtonAt(NavigationButtons, "Buttons/Daily Challenge Button");
    shopButton = ButtonAt(NavigationButtons, "Buttons/Shop Button");
    missionsButton = ButtonAt(NavigationButtons, "Buttons/Missions Button");
    settingsButton = ButtonAt(NavigationButtons, "Buttons/Settings Button");
    if (homeButton != nullptr)
        homeButton->onClick.Add([this] { HomeButtonPressed(true); });
    if (dailyChallengeButtton != nullptr)
        dailyChallengeButtton->onClick.Add([this] { DailyChallengesButtonPressed(true); });
    if (shopButton != nullptr)
        shopButton->onClick.Add([this] { ShopButtonPressed(true); });
    if (missionsButton != nullptr)
        missionsButton->onClick.Add([this] { MissionsButtonPressed(true); });
    if (settingsButton != nullptr)
        settingsButton->onClick.Add([this] { SettingsButtonPressed(true); });
    // Kept hidden: how a TV user reaches the remote's help is not settled.
    controllerInfoButton = ButtonAt(NavigationButtons, "Controller Info Button");
    if (controllerInfoButton != nullptr)
        controllerInfoButton->gameObject()->SetActive(false);
}

// The main-menu state binds the play button on each entry; nothing is added here.
void UIManager::SingleButtonsAddEvents() {
    // Needs the home panel, so it has to run after MenuUiTemplateInstantiate; without that panel
    // the button is null.
    playButton = ButtonAt(HomeStuff, "Home Stuff Popup/Start Run Button");
}

// --- The navigation bar -------------------------------------------------------------

void UIManager::SwitchMenuPanel(const char* event, bool buttonSound,
                                std::initializer_list<Platform::GameObject*> hidden,
                                Platform::GameObject* shown, const char* animatorState) {
    // The event is logged on every call, including the silent ones made by the program, so it
    // counts openings and not just presses. The old panels are hidden before the new one is shown,
    // and the bar's animation follows last.
    AnalyticsManager::LogEvent(event);
    if (buttonSound)
        Click();
    for (Platform::GameObject* panel : hidden)
        SetShown(panel, false);
    SetShown(shown, true);
    if (navigationButton_anim != nullptr)
        navigationButton_anim->Play(animatorState);
}

void UIManager::HomeButtonPressed(bool buttonSound) {
    // Hides the leaderboard and the spinner as well as the tabs; the other tab handlers leave
    // those two as they are.
    SwitchMenuPanel("Button_Pressed____Home", buttonSound,
                    {DailyChallengesPanel, ShopPanel, GoalsPanel, SettingsPanel, LeaderboardPanel,
                     SpinnerPanel},
                    HomeStuff, "HomeButton_anim");
}

// Does the steps of SwitchMenuPanel itself and then adds the scroll, which is set after the panel
// is shown.
void UIManager::DailyChallengesButtonPressed(bool buttonSound) {
    AnalyticsManager::LogEvent("Button_Pressed____Daily_Challenge");
    if (buttonSound)
        Click();
    for (Platform::GameObject* panel : {HomeStuff, ShopPanel, GoalsPanel, SettingsPanel})
        SetShown(panel, false);
    SetShown(DailyChallengesPanel, true);
    // The calendar scrolls to today.
    DailyChallengesUIController* daily = DailyChallengesUIController::instance;
    // All three have to be there: the controller, its scroll view and the manager that computes
    // the position. Otherwise the panel opens where it last stood.
    if (daily != nullptr && daily->dailyRewardScroll != nullptr && RewardManager::instance != nullptr)
        daily->dailyRewardScroll->SetVerticalNormalizedPosition(
            RewardManager::instance->CalculateScolingPosition());
    if (navigationButton_anim != nullptr)
        navigationButton_anim->Play("DailyChallenge_anim");
}

void UIManager::ShopButtonPressed(bool buttonSound) {
    AnalyticsManager::LogEvent("Button_Pressed____Shop");
    if (buttonSound)
        Click();
    // Puts the state back to the menu, so that a gift queued from the shop opens on the menu
    // canvas and not on the one of an earlier run popup.
    if (instance != nullptr)
        instance->uIPopupState = UIPopupState::MainMenuPopup;
    for (Platform::GameObject* panel : {HomeStuff, DailyChallengesPanel, GoalsPanel, SettingsPanel})
        SetShown(panel, false);
    SetShown(ShopPanel, true);
    if (ShopUIController* shop = ShopUIController::instance) {
        if (shop->scrollRectOfStore != nullptr)
            shop->scrollRectOfStore->SetVerticalNormalizedPosition(1.0f);
    }
    if (navigationButton_anim != nullptr)
        navigationButton_anim->Play("ShopButton_anim");
}

void UIManager::MissionsButtonPressed(bool buttonSound) {
    SwitchMenuPanel("Button_Pressed____Goals", buttonSound,
                    {HomeStuff, DailyChallengesPanel, ShopPanel, SettingsPanel}, GoalsPanel,
                    "MissionButton_anim");
}

void UIManager::SettingsButtonPressed(bool buttonSound) {
    SwitchMenuPanel("Button_Pressed____Settings", buttonSound,
                    {HomeStuff, DailyChallengesPanel, ShopPanel, GoalsPanel}, SettingsPanel,
                    "SettingsButton_anim");
}

// --- Menu and run modes -----------------------------------------------------------------

void UIManager::SetCanvasShown(Platform::Transform* canvas, bool shown, bool tv) {
    // On a TV the whole canvas object is switched along with its Canvas component; elsewhere only
    // the component changes and the objects under it stay active. The object goes on before the
    // component is enabled, and off after it is disabled.
    if (canvas == nullptr)
        return;
    if (shown && tv)
        canvas->gameObject()->SetActive(true);
    if (auto* component = canvas->gameObject()->GetComponent<Platform::Canvas>())
        component->SetEnabled(shown);
    if (!shown && tv)
        canvas->gameObject()->SetActive(false);
}

// The menu canvas is shown before its panels are filled and the in-game canvas is hidden after, so
// one of the two is up throughout. The device test is made once and passed to both calls.
void UIManager::BackToMainMenu() {
    const bool tv = SelectedUIControlller::AmazonTvChecker();
    // The rate prompt counts this return and may ask.
    if (RaterController::instance != nullptr)
        RaterController::instance->CheckAndShowRater();
    SetCanvasShown(menuCanvas, true, tv);
    SetShown(HomeStuff, true);
    if (auto* home = ComponentOn<HomeUIController>(HomeStuff)) {
        home->ShowButtonsWithPlay();
        home->UpdateLevelText();
    }
    SetShown(NavigationButtons, true);
    if (navigationButton_anim != nullptr)
        navigationButton_anim->Play("HomeButton_anim");
    SetShown(MenuHeader, true);
    SetCanvasShown(inGameCanvas, false, tv);
    if (AudioManager* audio = AudioManager::instance) {
        // The two music sources change volume in opposite directions, the run's going down as the
        // menu's comes up.
        audio->AudioSourceDecreaseCoroutineStarter(audio->bgGamePlayMusic);
        audio->AudioSourceIncreaseCoroutineStarter(audio->bgMainMenuMusic);
    }
    // Has to come before OpenWaitingPanel, which may replace it with the daily reward or
    // achievement state; set afterwards, it would wipe that out.
    uIPopupState = UIPopupState::MainMenuPopup;
    OpenWaitingPanel();
}

// At most one panel opens: the character panel, the daily panel (today's
// reward or the finished word's gift) or, over the daily panel, the goals
// panel for an achievement.
void UIManager::OpenWaitingPanel() {
    const GameData* saved = Saved();
    if (saved == nullptr)
        return;
    // Copied before any panel opens, so the tests below all use the same level.
    const int level = saved->levelData.currentLevel;
    const std::optional<std::string> word = TodaysWord();
    // The hunt is under way while fewer letters are found than the word has: for a four-letter
    // word, an index of 3 takes this branch and 4 goes on to the gift.
    if (!word || saved->wordCountIndex < static_cast<int>(word->size())) {
        // Offered once, on a return at level 2. The preference is written before the panel opens,
        // so a program closed at that point does not offer it again. On that return the daily
        // reward is passed over.
        if (level == 2 && Platform::PlayerPrefs::GetInt(kShowedCharacterPanel, 0) == 0) {
            Platform::PlayerPrefs::SetInt(kShowedCharacterPanel, 1);
            if (auto* home = ComponentOn<HomeUIController>(HomeStuff))
                home->CharacterPanelButtonPressed();
        } else if (DailyRewardWaiting() && level != 1) {
            uIPopupState = UIPopupState::MainMenuDailyReward;
            DailyChallengesButtonPressed(false);
            // Today's day takes the focus, and gets it back after a panel over it.
            const DailyChallengesUIController* calendar = DailyChallengesUIController::instance;
            // Used as an index into the calendar's buttons and so tested at both ends: a negative
            // day, or one past the last button, leaves the selection alone.
            const int day = saved->lastDailyReward;
            if (calendar != nullptr && day >= 0 &&
                static_cast<std::size_t>(day) < calendar->dailyRewardGetButtons.size() &&
                calendar->dailyRewardGetButtons[static_cast<std::size_t>(day)] != nullptr)
                MakeDefault(DailyChallengesPanel,
                            calendar->dailyRewardGetButtons[static_cast<std::size_t>(day)]
                                ->gameObject());
        }
    } else if (saved->wordGiftCollected) {
        Platform::Log::Info("Already word gift collected!");
    } else {
        // The word is complete and its gift still waits, so the daily panel opens with the gift's
        // collect button selected, whatever the level.
        uIPopupState = UIPopupState::MainMenuDailyReward;
        DailyChallengesButtonPressed(false);
        if (const DailyChallengesUIController* calendar = DailyChallengesUIController::instance;
            calendar != nullptr && calendar->wordRewardCollectButton != nullptr)
            SelectedUIControlller::UpdatedSelectionToEventSystem(
                calendar->wordRewardCollectButton->gameObject());
    }
    // AchievementWaiting stands first because it also updates the progress, which should happen at
    // every level. The panel itself opens from level 6 on, and it hides a daily panel opened
    // above.
    if (AchievementWaiting() && level > 5) {
        uIPopupState = UIPopupState::MainMenuAchievement;
        MissionsButtonPressed(false);
        // On its awards tab, with the reached achievement's collect button selected.
        if (GoalsUIController* goals = GoalsUIController::instance) {
            // Runs the tab's own listeners as a press would, so the awards tab is opened by the
            // same code as for the player.
            if (goals->awardsButton != nullptr)
                goals->awardsButton->onClick.Invoke();
            const auto* list = goals->achievementSets != nullptr
                                   ? goals->achievementSets->GetComponent<AchievementsItemUI>()
                                   : nullptr;
            // The manager is used without a test because AchievementWaiting returned true, which
            // it cannot do without one.
            const int reached = AchievementManager::instance->achievementUnlockedNumber;
            if (list != nullptr && reached >= 0 &&
                static_cast<std::size_t>(reached) < list->collectButtons.size() &&
                list->collectButtons[static_cast<std::size_t>(reached)] != nullptr) {
                MakeDefault(GoalsPanel,
                            list->collectButtons[static_cast<std::size_t>(reached)]->gameObject());
            }
        }
    } else {
        // Also reached when an achievement waits but the level is 5 or lower, since the panel
        // stays closed then too.
        OnNoAchievementShown();
    }
}

// Shows the home panel with its play button alone, without header or navigation bar.
// BackToMainMenu undoes this with ShowButtonsWithPlay.
void UIManager::HideUIForTutorial() {
    const bool tv = SelectedUIControlller::AmazonTvChecker();
    SetCanvasShown(menuCanvas, true, tv);
    SetCanvasShown(inGameCanvas, false, tv);
    SetShown(MenuHeader, false);
    SetShown(NavigationButtons, false);
    SetShown(HomeStuff, true);
    if (auto* home = ComponentOn<HomeUIController>(HomeStuff)) {
        home->HideButtonsExceptPlay();
        home->UpdateLevelText();
    }
}

void UIManager::ChangeUIOnRun() {
    const bool tv = SelectedUIControlller::AmazonTvChecker();
    SetCanvasShown(inGameCanvas, true, tv);
    // Passes false for the TV even on one: the menu object has to stay active until the bar's
    // animator has been rebound below, and is switched off after that.
    SetCanvasShown(menuCanvas, false, false);
    if (tv) {
        if (navigationButton_anim != nullptr)
            navigationButton_anim->Rebind();
        if (menuCanvas != nullptr)
            menuCanvas->gameObject()->SetActive(false);
    }
    // The click is played here for the start of a run, so a caller need not add its own.
    if (AudioManager* audio = AudioManager::instance) {
        audio->SoundPlay(audio->buttonClick);
        audio->MusicChangeMainMenuToGamePlay();
    }
}

void UIManager::RestartGame() {
    // Reloads the scene that is active now, found by its name, so a restart does not depend on a
    // fixed scene number.
    Platform::SceneManager& scenes = Platform::SceneManager::Of(Platform::World::Current());
    scenes.Load(scenes.BuildIndexOf(scenes.activeSceneName()));
}

void UIManager::AutoPlay() {
    if (Levels::instance != nullptr)
        Levels::instance->OnSceneLoad();
}

// --- The pause interface --------------------------------------------------------------

void UIManager::SetPauseUI(const Platform::Action& resume, const Platform::Action& mainMenu) {
    // pauseType has to be set before this call and left unchanged until ResetPauseUI, which uses
    // it to find the panel to close. The buttons are bound on each opening, because closing strips
    // their listeners.
    switch (pauseType) {
        case PauseType::PauseButton:
        case PauseType::BackButton:
            SetShown(PausePanel, true);
            if (auto* pause = ComponentOn<PauseUIController>(PausePanel)) {
                BindOnce(pause->resumeButton, resume);
                BindOnce(pause->backToHomeButton, mainMenu);
            }
            break;
        case PauseType::HoverBoardBuy:
            SetShown(HoverboardPopup, true);
            // The two shop popups also set the popup state, so that a gift earned in them opens on
            // the in-game canvas. The plain pause panel leaves the state alone.
            uIPopupState = UIPopupState::HoverboardPopup;
            if (auto* popup = ComponentOn<HoverboardPopupUI>(HoverboardPopup))
                BindOnce(popup->closeButton, resume);
            break;
        case PauseType::ToiletPaperBuy:
            SetShown(ToiletpaperPopup, true);
            uIPopupState = UIPopupState::ToiletpaperPopup;
            if (auto* popup = ComponentOn<ToiletpaperPopupUI>(ToiletpaperPopup))
                BindOnce(popup->closeButton, resume);
            break;
        default:
            break;
    }
}

// The reverse of SetPauseUI. It removes every listener on the buttons, not just the ones bound
// there, so a listener added by other code does not survive a pause.
void UIManager::ResetPauseUI() {
    switch (pauseType) {
        case PauseType::PauseButton:
        case PauseType::BackButton:
            if (auto* pause = ComponentOn<PauseUIController>(PausePanel)) {
                ClearListeners(pause->resumeButton);
                ClearListeners(pause->backToHomeButton);
            }
            SetShown(PausePanel, false);
            break;
        case PauseType::HoverBoardBuy:
            if (auto* popup = ComponentOn<HoverboardPopupUI>(HoverboardPopup))
                ClearListeners(popup->closeButton);
            SetShown(HoverboardPopup, false);
            break;
        case PauseType::ToiletPaperBuy:
            if (auto* popup = ComponentOn<ToiletpaperPopupUI>(ToiletpaperPopup))
                ClearListeners(popup->closeButton);
            SetShown(ToiletpaperPopup, false);
            break;
        default:
            break;
    }
}

// --- The throw ---------------------------------------------------------------------------

void UIManager::LaunchRoll(const Platform::Template& roll, const Platform::Transform& from) {
    // Takes the first kept roll that is not flying. If both starting rolls are in the air, a third
    // is made and kept too, so the pool grows to the largest number ever needed at once.
    for (Platform::GameObject* kept : rolls_) {
        // Whether the roll was destroyed is asked first, so that its active state is not read from
        // a dead object.
        if (!kept->isDestroyed() && !kept->activeSelf()) {
            // Placed before it is switched on, so the roll does not appear for a moment where its
            // last flight ended.
            kept->transform()->SetPositionAndRotation(from.position(), from.rotation());
            kept->SetActive(true);
            return;
        }
    }
    rolls_.push_back(Platform::Instantiate(roll, from.position(), from.rotation()));
}

// Pays for the throw and launches the roll. Without a save, player stats or session nothing
// happens, and the button stays as it was.
void UIManager::ThrowingItems() {
    GameData* saved = Saved();
    const PlayerStatsManager* stats = PlayerStatsManager::instance;
    const Platform::Template* roll =
        ReferenceManager::instance != nullptr ? ReferenceManager::instance->throwable : nullptr;
    if (saved == nullptr || stats == nullptr || GameSession::instance == nullptr)
        return;
    const GameSessionData& session = GameSession::instance->gsData;
    // Shared by both ways of paying. A missing template or starting point launches nothing,
    // without stopping the steps that follow.
    auto launch = [this, roll](const Platform::Transform* from) {
        if (roll != nullptr && from != nullptr)
            LaunchRoll(*roll, *from);
    };
    // Coins are used only when the rolls have run out in a started session. With no rolls and 499
    // coins the throw is refused and the button stays; with 500 it goes ahead and leaves 0.
    if (saved->resource.totalToiletPaperRolls <= 0 && session.hasGameSessionStarted) {
        // Without a roll the throw costs coins; short of them nothing happens.
        if (saved->resource.totalCoins < 500)
            return;
        launch(stats->thisTransform);
        // The price has to equal the limit tested above, or the balance could fall below zero.
        Ledger::Change(Currency::Coins, -500, LedgerReason::RollThrown);
    } else {
        launch(stats->throwPoint != nullptr ? stats->throwPoint->transform() : nullptr);
        // Outside the running state the throw is free: the roll flies and the button hides, but
        // nothing is deducted and no mission or achievement counts it.
        if (session.gameSessionState != GameSessionState::Running) {
            SetShown(ThrowingButton, false);
            return;
        }
        Ledger::Change(Currency::ToiletPaperRolls, -1, LedgerReason::RollThrown);
        // Called after the deduction, so it works from the new number of rolls.
        if (ThrowRoll::instance != nullptr)
            ThrowRoll::instance->UpdateAmount();
    }
    // Reached by throws paid in coins as well as in rolls, so both count towards missions and
    // achievements.
    saved->missionResource.UseToiletPaperRoll += 1;
    saved->achievementResource.UseToiletPaperRoll += 1;
    SetShown(ThrowingButton, false);
}

// --- The death interface ---------------------------------------------------------------

void UIManager::OnDying(const Platform::Action& action) {
    // The panel waits for the routine's delay, while scoring is paused right away, so the score
    // stands still during those two seconds.
    StartCoroutine(TriggerDeathUI(action));
    if (ScoreManager::instance != nullptr)
        ScoreManager::instance->PauseScoring();
}

// Takes the action by value: the routine outlives the call that started it, and a reference to the
// caller's action could be gone by the time the delay ends.
Platform::Routine UIManager::TriggerDeathUI(Platform::Action action) {
    co_await Platform::Seconds(2.0f);
    if (UIManager::instance != nullptr)
        SetShown(UIManager::instance->GameEndPanelHeader, true);
    // Stored once the delay is over. Until then ContinueGameAfterDeath would still run the action
    // of the previous death.
    onDeathContinueAction = std::move(action);
    if (GameManager::instance != nullptr)
        GameManager::instance->isDyingPanelActive = true;
}

// The action stays for a later call; the next death replaces it.
void UIManager::ContinueGameAfterDeath() {
    if (onDeathContinueAction)
        onDeathContinueAction();
}

// --- The word popup ---------------------------------------------------------------------

void UIManager::ShowWordCollectPopup() {
    // The word is fixed here and handed over by value, so the popup shows one word throughout.
    // With no word today it is empty, and the popup stands without letters until it closes.
    StartCoroutine(ShowWordCollectAndDeactive(TodaysWord().value_or(std::string())));
}

// The popup has four letter slots: a longer word shows its first four letters.
Platform::Routine UIManager::ShowWordCollectAndDeactive(std::string word) {
    SetShown(WordCollectPopup, true);
    const GameData* saved = Saved();
    // A local copy of the number of letters found, counted down as slots are coloured. With 2
    // found, the first two letters take the collected colour and the rest the other one; the save
    // is not changed.
    int found = saved != nullptr ? saved->wordCountIndex : 0;
    std::size_t slot = 0;
    for (const char letter : word) {
        if (slot >= WordCharItem.size())
            break;
        Platform::GameObject* item = WordCharItem[slot];
        if (item != nullptr) {
            item->SetActive(true);
            if (auto* text = item->GetComponentInChildren<Platform::Text>()) {
                text->text.assign(1, letter);
                if (found >= 1) {
                    text->color = letterCollectedColor;
                    --found;
                } else {
                    text->color = letterNotCollectedColor;
                }
            }
        }
        // Counted even for a missing slot, so each letter keeps its own place. The wait below
        // makes the letters appear one per frame.
        ++slot;
        co_await Platform::NextFrame();
    }
    co_await Platform::Seconds(4.0f);
    // All slots are hidden, not just the ones used, so a shorter word next time does not show old
    // letters.
    for (Platform::GameObject* item : WordCharItem)
        SetShown(item, false);
    SetShown(WordCollectPopup, false);
}

// --- The gift queue ----------------------------------------------------------------------

// Written to the save as it is queued, so that it outlives the program; Collect
// takes it out again as it credits.
void UIManager::DemoGift(RewardType giftType, const std::string& giftText, int giftAmount,
                         bool doubleOption, LedgerReason reason) {
    PendingGift gift{1, giftType, giftText, giftAmount, doubleOption};
    GameData* saved = Saved();
    if (saved != nullptr) {
        // Gives the new gift an id above all waiting ones: with 1 and 3 in the save it becomes 4,
        // and with none it stays 1. Ids freed by collected gifts may be used again.
        for (const PendingGift& waiting : saved->pendingGifts)
            gift.id = std::max(gift.id, waiting.id + 1);
        saved->pendingGifts.push_back(gift);
    }
    QueueGiftPopup(gift, reason);
    // Runs even when QueueGiftPopup returned early for want of a template, so the gift is stored
    // and can be shown at a later start.
    if (saved != nullptr)
        GameDataManager::instance->SaveGameData();
}

void UIManager::QueueGiftPopup(const PendingGift& gift, LedgerReason reason) {
    if (!templates.giftPopup.build) {
        Platform::Log::Error("Gift popup: the scene has no gift template; ", gift.giftText,
                             " waits in the save");
        return;
    }
    Platform::GameObject* popup =
        Platform::Instantiate(templates.giftPopup, GiftCanvas(*this), false);
    hasPopedUpGift = true;
    // Decided before this popup joins the queue: the first one shows at once, and later ones wait
    // hidden until RemoveGiftItem reaches them.
    popup->SetActive(giftItems.empty());
    auto* controller = popup->GetComponent<PopupGiftUIController>();
    giftItems.push_back(controller);
    // Ties the popup to its entry in the save, so that the right gift can be found there when it
    // is collected.
    controller->pendingId = gift.id;
    controller->creditReason = reason;
    controller->rewardType = gift.rewardType;
    if (controller->giftText != nullptr)
        controller->giftText->text = gift.giftText;
    if (controller->giftImage != nullptr)
        controller->giftImage->sprite = GiftIcon(gift.rewardType);
    controller->giftAmount = gift.giftAmount;
    controller->doubleOptionEnabled = gift.doubleOption;
    if (controller->giftPopUpAnim != nullptr)
        controller->giftPopUpAnim->Play("GiftPopup-anim");
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->rewardCollection);
}

// A restored gift shows as it was queued, without its granter's steps again.
void UIManager::ShowPendingGifts() {
    // Adds nothing to the save, as these gifts are already in it; going through DemoGift would
    // store each one a second time.
    const GameData* saved = Saved();
    if (saved == nullptr)
        return;
    // The loop walks the saved list itself, so QueueGiftPopup must not add to or remove from that
    // list.
    for (const PendingGift& gift : saved->pendingGifts)
        QueueGiftPopup(gift);
}

void UIManager::RemoveGiftItem(PopupGiftUIController* item) {
    // Takes the popup out of the queue but does not destroy it. An item that is not queued is
    // ignored.
    std::erase(giftItems, item);
    if (giftItems.empty())
        return;
    PopupGiftUIController* next = giftItems.front();
    // The next popup was created hidden, so its opening animation is started again now that it can
    // be seen.
    next->gameObject()->SetActive(true);
    if (next->giftPopUpAnim != nullptr)
        next->giftPopUpAnim->Play("GiftPopup-anim");
}

}  // namespace Vellicor
