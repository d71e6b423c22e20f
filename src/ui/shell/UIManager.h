#pragma once

#include "platform/core/Action.h"
#include "platform/core/Component.h"
#include "ui/shell/PauseType.h"
#include "ui/shell/UIPopupState.h"

namespace Platform {
class Button;
class GameObject;
class Transform;
}  // namespace Platform

namespace Vellicor {

class GameOverUIWaitTimer;

/*
 * The interface's spine: the panels of the menu canvas and of the in-run
 * canvas (the scene sets the references), and the switches between them that
 * the run flow asks for.
 *
 * - Menu mode (BackToMainMenu, or HideUIForTutorial before the tutorial: the
 *   home panel with Play alone): the menu canvas drawn, the in-run canvas not.
 *   Run mode (ChangeUIOnRun): the other way round. On a TV the canvases'
 *   objects are switched together with them.
 * - The pause interface that `pauseType` names: the pause panel, or the buy
 *   popup of a hoverboard or a roll, with the paused state's actions bound to
 *   its buttons once each; ResetPauseUI takes every listener off them again.
 * - The death interface: scoring pauses at once, and two seconds later the
 *   continue panel shows, keeps the dying state's continue action and lets
 *   the dying state poll its countdown (isDyingPanelActive).
 */
class UIManager : public Platform::Component {
  public:
    static inline UIManager* instance = nullptr;

    Platform::Button* playButton = nullptr;
    Platform::GameObject* HomeStuff = nullptr;
    Platform::GameObject* ExitPanel = nullptr;
    Platform::GameObject* AbilityHolder = nullptr;
    Platform::GameObject* ThrowingButton = nullptr;
    Platform::GameObject* GameEndPanelHeader = nullptr;
    Platform::GameObject* InGameMenuHeader = nullptr;
    Platform::GameObject* PausePanel = nullptr;
    Platform::GameObject* LevelStatusUIPanel = nullptr;
    Platform::GameObject* HoverboardPopup = nullptr;
    Platform::GameObject* ToiletpaperPopup = nullptr;
    Platform::GameObject* adLoadingCanvas = nullptr;
    Platform::Transform* menuCanvas = nullptr;
    Platform::Transform* inGameCanvas = nullptr;
    GameOverUIWaitTimer* gameOverUIWaitTimer = nullptr;

    bool hasPopedUpGift = false;
    PauseType pauseType = PauseType::Unset;
    UIPopupState uIPopupState = UIPopupState::Unset;
    Platform::Action onDeathContinueAction;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void BackToMainMenu();
    void HideUIForTutorial();
    void ChangeUIOnRun();

    void SetPauseUI(const Platform::Action& resume, const Platform::Action& mainMenu);
    void ResetPauseUI();

    void OnDying(const Platform::Action& action);
    Platform::Routine TriggerDeathUI(Platform::Action action);
    void ContinueGameAfterDeath();

    // False while there is no interface in the scene.
    static bool GiftPopupShowing() { return instance != nullptr && instance->hasPopedUpGift; }

  private:
    // Draws the canvas (its component) or not; on a TV its object follows.
    static void SetCanvasShown(Platform::Transform* canvas, bool shown, bool tv);
};

}  // namespace Vellicor
