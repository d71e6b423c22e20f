#include "ui/shell/UIManager.h"

#include "flow/GameManager.h"
#include "flow/ScoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "services/AudioManager.h"
#include "ui/screens/HoverboardPopupUI.h"
#include "ui/screens/ToiletpaperPopupUI.h"
#include "ui/shell/PauseUIController.h"
#include "ui/shell/SelectedUIControlller.h"

namespace Vellicor {

namespace {

// Binds `action` to the button once, whatever it carried of it before.
void BindOnce(Platform::Button* button, const Platform::Action& action) {
    if (button == nullptr)
        return;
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

template <class Popup>
Popup* PopupOn(Platform::GameObject* object) {
    return object != nullptr ? object->GetComponent<Popup>() : nullptr;
}

}  // namespace

void UIManager::Awake() {
    if (instance == nullptr)
        instance = this;
    adLoadingCanvas = Platform::GameObject::Find("Canvas Blocker For Ads");
    SetShown(adLoadingCanvas, false);
}

void UIManager::Start() {
    uIPopupState = UIPopupState::MainMenuPopup;
}

void UIManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void UIManager::SetCanvasShown(Platform::Transform* canvas, bool shown, bool tv) {
    if (canvas == nullptr)
        return;
    if (shown && tv)
        canvas->gameObject()->SetActive(true);
    if (auto* component = canvas->gameObject()->GetComponent<Platform::Canvas>())
        component->SetEnabled(shown);
    if (!shown && tv)
        canvas->gameObject()->SetActive(false);
}

void UIManager::BackToMainMenu() {
    const bool tv = SelectedUIControlller::AmazonTvChecker();
    // RaterController::instance->CheckAndShowRater();
    SetCanvasShown(menuCanvas, true, tv);
    SetShown(HomeStuff, true);
    // HomeStuff->GetComponent<HomeUIController>()->ShowButtonsWithPlay();
    // HomeStuff->GetComponent<HomeUIController>()->UpdateLevelText();
    // NavigationButtons->SetActive(true); navigationButton_anim->Play("HomeButton_anim");
    // MenuHeader->SetActive(true);
    SetCanvasShown(inGameCanvas, false, tv);
    if (AudioManager* audio = AudioManager::instance) {
        audio->AudioSourceDecreaseCoroutineStarter(audio->bgGamePlayMusic);
        audio->AudioSourceIncreaseCoroutineStarter(audio->bgMainMenuMusic);
    }
    uIPopupState = UIPopupState::MainMenuPopup;
    // One panel may open by itself, from the save: the character panel once at
    // level 2, today's daily reward, the finished word's gift, then a
    // collectable achievement from level 6 on:
    // HomeStuff->GetComponent<HomeUIController>()->CharacterPanelButtonPressed();
    // DailyChallengesButtonPressed(false) with
    // RewardManager::instance->IfAlreadyCollectedDailyRewards();
    // AchievementManager::instance->UpdateAllAchievementProgress(); MissionsButtonPressed(false);
}

void UIManager::HideUIForTutorial() {
    const bool tv = SelectedUIControlller::AmazonTvChecker();
    SetCanvasShown(menuCanvas, true, tv);
    SetCanvasShown(inGameCanvas, false, tv);
    // MenuHeader->SetActive(false); NavigationButtons->SetActive(false);
    SetShown(HomeStuff, true);
    // HomeStuff->GetComponent<HomeUIController>()->HideButtonsExceptPlay();
    // HomeStuff->GetComponent<HomeUIController>()->UpdateLevelText();
}

void UIManager::ChangeUIOnRun() {
    const bool tv = SelectedUIControlller::AmazonTvChecker();
    SetCanvasShown(inGameCanvas, true, tv);
    SetCanvasShown(menuCanvas, false, false);
    if (tv) {
        // navigationButton_anim->Rebind();
        menuCanvas->gameObject()->SetActive(false);
    }
    if (AudioManager* audio = AudioManager::instance) {
        audio->SoundPlay(audio->buttonClick);
        audio->MusicChangeMainMenuToGamePlay();
    }
}

void UIManager::SetPauseUI(const Platform::Action& resume, const Platform::Action& mainMenu) {
    switch (pauseType) {
        case PauseType::PauseButton:
        case PauseType::BackButton:
            SetShown(PausePanel, true);
            if (auto* pause = PopupOn<PauseUIController>(PausePanel)) {
                BindOnce(pause->resumeButton, resume);
                BindOnce(pause->backToHomeButton, mainMenu);
            }
            break;
        case PauseType::HoverBoardBuy:
            SetShown(HoverboardPopup, true);
            uIPopupState = UIPopupState::HoverboardPopup;
            if (auto* popup = PopupOn<HoverboardPopupUI>(HoverboardPopup))
                BindOnce(popup->closeButton, resume);
            break;
        case PauseType::ToiletPaperBuy:
            SetShown(ToiletpaperPopup, true);
            uIPopupState = UIPopupState::ToiletpaperPopup;
            if (auto* popup = PopupOn<ToiletpaperPopupUI>(ToiletpaperPopup))
                BindOnce(popup->closeButton, resume);
            break;
        default:
            break;
    }
}

void UIManager::ResetPauseUI() {
    switch (pauseType) {
        case PauseType::PauseButton:
        case PauseType::BackButton:
            if (auto* pause = PopupOn<PauseUIController>(PausePanel)) {
                ClearListeners(pause->resumeButton);
                ClearListeners(pause->backToHomeButton);
            }
            SetShown(PausePanel, false);
            break;
        case PauseType::HoverBoardBuy:
            if (auto* popup = PopupOn<HoverboardPopupUI>(HoverboardPopup))
                ClearListeners(popup->closeButton);
            SetShown(HoverboardPopup, false);
            break;
        case PauseType::ToiletPaperBuy:
            if (auto* popup = PopupOn<ToiletpaperPopupUI>(ToiletpaperPopup))
                ClearListeners(popup->closeButton);
            SetShown(ToiletpaperPopup, false);
            break;
        default:
            break;
    }
}

void UIManager::OnDying(const Platform::Action& action) {
    StartCoroutine(TriggerDeathUI(action));
    if (ScoreManager::instance != nullptr)
        ScoreManager::instance->PauseScoring();
}

Platform::Routine UIManager::TriggerDeathUI(Platform::Action action) {
    co_await Platform::Seconds(2.0f);
    if (UIManager::instance != nullptr)
        SetShown(UIManager::instance->GameEndPanelHeader, true);
    onDeathContinueAction = std::move(action);
    if (GameManager::instance != nullptr)
        GameManager::instance->isDyingPanelActive = true;
}

// The action stays for a later call; the next death replaces it.
void UIManager::ContinueGameAfterDeath() {
    if (onDeathContinueAction)
        onDeathContinueAction();
}

}  // namespace Vellicor
