#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/math/Color.h"
#include "progress/Ledger.h"
#include "progress/SaveEnumerations.h"
#include "ui/shell/PauseType.h"
#include "ui/shell/UIPopupState.h"

namespace Platform {
class Button;
class GameObject;
class Text;
class Transform;
class UIAnimator;
}  // namespace Platform

namespace Vellicor {

class GameOverUIWaitTimer;
class PopupGiftUIController;
struct PendingGift;

/*
 * The interface's spine. Its start step creates every panel of the two
 * overlay canvases once, from the templates the scene gives it, and leaves
 * each hidden or shown; from then on panels are only switched on and off
 * (gift popups are the one kind made and destroyed as they come and go).
 *
 * - Menu mode (BackToMainMenu, or HideUIForTutorial before the tutorial: the
 *   home panel with Play alone): the menu canvas drawn, the in-run canvas not.
 *   Run mode (ChangeUIOnRun): the other way round. On a TV the canvases'
 *   objects are switched together with them.
 * - The navigation bar's five buttons each show their panel in place of the
 *   others (only Home also closes the leaderboard and the prize wheel).
 * - A return to the menu may open one panel by itself, in this order: the
 *   character panel once at level 2, today's daily reward or the finished
 *   word's gift, then a collectable achievement from level 6 on.
 * - The pause interface that `pauseType` names: the pause panel, or the buy
 *   popup of a hoverboard or a roll, with the paused state's actions bound to
 *   its buttons once each; ResetPauseUI takes every listener off them again.
 * - The death interface: scoring pauses at once, and two seconds later the
 *   continue panel shows, keeps the dying state's continue action and lets
 *   the dying state poll its countdown (isDyingPanelActive).
 * - The gift queue: every reward is paid through a popup whose Collect
 *   credits it. Only the head of the queue shows; the queue is kept in the
 *   save until each gift is collected, so a restart shows what still waited.
 */
class UIManager : public Platform::Component {
  public:
    static inline UIManager* instance = nullptr;

    // The object template of each panel, set by the scene. A template left
    // empty (a test rig) creates nothing and leaves its field as it is.
    struct Templates {
        Platform::Template HomeStuff, DailyChallengesPanel, ShopPanel, GoalsPanel, SettingsPanel,
            LeaderboardPanel, SpinnerPanel, CharacterPanel, MenuHeader, NavigationButtons, TvRemote,
            RatePopup, VaultPopup, ExitPanel;
        Platform::Template AbilityHolder, LevelProgression, ThrowingButton, GameEndPanelHeader,
            InGameMenuHeader, WordCollectPopup, PausePanel, LevelStatusUIPanel, HoverboardPopup,
            ToiletpaperPopup, CoinGemPopup;
        // Over every in-run panel: dims the view and takes every press while
        // the mission tutorial points at a skip button.
        Platform::Template CanvasBlocker;
        Platform::Template letterSlot;  // one of the word popup's WordCharItem
        Platform::Template giftPopup;   // carries a PopupGiftUIController
    };
    Templates templates;
    Platform::Color letterCollectedColor = Platform::Color::white;
    Platform::Color letterNotCollectedColor = Platform::Color::gray;

    // Menu panels, in drawing order.
    Platform::GameObject* HomeStuff = nullptr;
    Platform::GameObject* DailyChallengesPanel = nullptr;
    Platform::GameObject* ShopPanel = nullptr;
    Platform::GameObject* GoalsPanel = nullptr;
    Platform::GameObject* SettingsPanel = nullptr;
    Platform::GameObject* LeaderboardPanel = nullptr;
    Platform::GameObject* SpinnerPanel = nullptr;
    Platform::GameObject* CharacterPanel = nullptr;
    Platform::GameObject* MenuHeader = nullptr;
    Platform::GameObject* NavigationButtons = nullptr;
    Platform::GameObject* TvRemote = nullptr;
    Platform::GameObject* RatePopup = nullptr;
    Platform::GameObject* VaultPopup = nullptr;
    Platform::GameObject* ExitPanel = nullptr;
    // In-run panels, in drawing order.
    Platform::GameObject* AbilityHolder = nullptr;
    Platform::GameObject* LevelProgression = nullptr;
    Platform::GameObject* ThrowingButton = nullptr;
    Platform::GameObject* GameEndPanelHeader = nullptr;
    Platform::GameObject* InGameMenuHeader = nullptr;
    Platform::GameObject* WordCollectPopup = nullptr;
    std::array<Platform::GameObject*, 4> WordCharItem{};
    Platform::GameObject* PausePanel = nullptr;
    Platform::GameObject* LevelStatusUIPanel = nullptr;
    Platform::GameObject* HoverboardPopup = nullptr;
    Platform::GameObject* ToiletpaperPopup = nullptr;
    Platform::GameObject* CoinGemPopup = nullptr;
    Platform::GameObject* canvasBlocker = nullptr;  // "Canvas Blocker"

    Platform::Transform* menuCanvas = nullptr;
    Platform::Transform* inGameCanvas = nullptr;
    Platform::GameObject* adLoadingCanvas = nullptr;
    Platform::UIAnimator* navigationButton_anim = nullptr;
    Platform::Button* homeButton = nullptr;
    Platform::Button* dailyChallengeButtton = nullptr;
    Platform::Button* shopButton = nullptr;
    Platform::Button* missionsButton = nullptr;
    Platform::Button* settingsButton = nullptr;
    Platform::Button* controllerInfoButton = nullptr;
    Platform::Button* playButton = nullptr;
    GameOverUIWaitTimer* gameOverUIWaitTimer = nullptr;

    UIPopupState uIPopupState = UIPopupState::Unset;
    PauseType pauseType = PauseType::Unset;
    Platform::Action onDeathContinueAction;
    // The queued gift popups; the first is the one shown.
    std::vector<PopupGiftUIController*> giftItems;
    // While set the back key does nothing: it stays set while gifts wait.
    bool hasPopedUpGift = false;

    static constexpr const char* kShowedCharacterPanel = "SHOWED_CHARACTER_PANEL";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The parts of the start step, in this order.
    void MenuUiTemplateInstantiate();
    void InGameUiTemplateInstantiate();
    virtual void NavigationButtonsAddEvents();
    void SingleButtonsAddEvents();

    // The navigation bar's panel switches; the bar's own buttons pass true
    // (the click sound), code passes false.
    void HomeButtonPressed(bool buttonSound);
    void DailyChallengesButtonPressed(bool buttonSound);
    void ShopButtonPressed(bool buttonSound);
    void MissionsButtonPressed(bool buttonSound);
    void SettingsButtonPressed(bool buttonSound);

    void BackToMainMenu();
    void HideUIForTutorial();
    void ChangeUIOnRun();
    // Reloads the scene; for binding in the scene, no code calls it.
    void RestartGame();
    // Presses play once the next scene load completes; for binding in the scene.
    void AutoPlay();

    void SetPauseUI(const Platform::Action& resume, const Platform::Action& mainMenu);
    void ResetPauseUI();

    // The runner's throw lets go: a roll, or 500 coins when none is left.
    void ThrowingItems();

    void OnDying(const Platform::Action& action);
    Platform::Routine TriggerDeathUI(Platform::Action action);
    void ContinueGameAfterDeath();

    // A letter of today's word was picked up: the word popup spells it.
    void ShowWordCollectPopup();
    // Shows `word` (at most four letters), the found ones in the found colour,
    // for four seconds.
    Platform::Routine ShowWordCollectAndDeactive(std::string word);

    // Queues a gift popup; the amount is credited when it is collected, with
    // `reason` in the currency ledger.
    void DemoGift(RewardType giftType, const std::string& giftText, int giftAmount,
                  bool doubleOption, LedgerReason reason = LedgerReason::GiftCollected);
    // Takes a closed popup out of the queue and shows the next.
    void RemoveGiftItem(PopupGiftUIController* item);

    // False while there is no interface in the scene.
    static bool GiftPopupShowing() { return instance != nullptr && instance->hasPopedUpGift; }

  protected:
    // The ads' loading blocker, found by name and hidden.
    void FindAdBlocker();
    // A return to the menu that opened no achievement.
    virtual void OnNoAchievementShown() {}

  private:
    // Creates a panel from its template under `canvas`, shown or hidden; an
    // empty template leaves `field` as it is.
    void CreatePanel(const Platform::Template& recipe, Platform::Transform* canvas, bool shown,
                     Platform::GameObject*& field);
    // Draws the canvas (its component) or not; on a TV its object follows.
    static void SetCanvasShown(Platform::Transform* canvas, bool shown, bool tv);
    // The navigation bar's switch: its event, its click, the panels hidden, its
    // own shown, then its animator state.
    void SwitchMenuPanel(const char* event, bool buttonSound,
                         std::initializer_list<Platform::GameObject*> hidden,
                         Platform::GameObject* shown, const char* animatorState);
    // The one panel a return to the menu may open by itself.
    void OpenWaitingPanel();
    // Makes a popup for `gift` at the end of the queue.
    void QueueGiftPopup(const PendingGift& gift,
                        LedgerReason reason = LedgerReason::GiftCollected);
    // The gifts that a previous run left uncollected.
    void ShowPendingGifts();
    // A thrown roll at `from`, switched on: one the load made or a spent one
    // (switched off when its flight ended), a new one when all are flying.
    void LaunchRoll(const Platform::Template& roll, const Platform::Transform& from);

    // The paper rolls made for throws, kept for the next ones.
    std::vector<Platform::GameObject*> rolls_;
};

}  // namespace Vellicor
