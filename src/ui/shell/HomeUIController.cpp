#include "ui/shell/HomeUIController.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/GameDataManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "ui/shell/HomeHeaderUIController.h"
#include "ui/shell/ShowcaseManager.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

void SetShown(Platform::Button* button, bool shown) {
    if (button != nullptr)
        button->gameObject()->SetActive(shown);
}

}  // namespace

void HomeUIController::Awake() {
    // The vault, remove-ads and cross-promotion buttons are wired here once the
    // home screen has them.
    if (leaderboardButton != nullptr)
        leaderboardButton->onClick.Add(this, &HomeUIController::LeaderboardButtonPressed);
    if (dailySpinnerButton != nullptr)
        dailySpinnerButton->onClick.Add(this, &HomeUIController::SpinnerButtonPressed);
    if (characterPanelButton != nullptr)
        characterPanelButton->onClick.Add(this, &HomeUIController::CharacterPanelButtonPressed);
}

// The character button pictures the highlighted character, live.
void HomeUIController::Start() {
    ShowcaseManager* showcase = ShowcaseManager::instance;
    if (showcase == nullptr)
        return;
    showcase->SnapToHighlighted();
    if (characterPanelButtonImage != nullptr && showcase->renderTexture != nullptr)
        characterPanelButtonImage->texture = showcase->renderTexture->name();
}

// Each time the panel shows, and again whenever the buttons are shown with Play.
void HomeUIController::OnEnable() {
    // HideRemoveAdButton() comes first once the home screen has its button.
    if (UIManager::instance != nullptr && UIManager::instance->controllerInfoButton != nullptr)
        UIManager::instance->controllerInfoButton->gameObject()->SetActive(false);
    if (characterPanelButtonText != nullptr)
        characterPanelButtonText->text = "Pick Me!";
    UpdateLevelText();
    // With the home screen: home_stuff_anim plays "Home-stuff-buttons-anim", the
    // wheel button's badge follows DailySpinManager::instance->freeSpinAvailable,
    // and the world behind the menu runs again:
    // GameManager::instance->globalSpeedFactor = 1.0f;
    // PlayerAnimationController::instance->SetAnimationSpeed(1.0f);
    // AIAnimationController::instance->SetAnimationSpeed(1.0f);
}

void HomeUIController::UpdateLevelText() {
    if (currentLevelText != nullptr && GameDataManager::instance != nullptr) {
        currentLevelText->text =
            "Lvl " + std::to_string(GameDataManager::instance->gameData.levelData.currentLevel);
    }
    // The vaults' unlock, captions and bar come here with the home screen.
}

void HomeUIController::ShowButtonsWithPlay() {
    SetShown(leaderboardButton, false);
    SetShown(dailySpinnerButton, true);
    SetShown(characterPanelButton, true);
    OnEnable();
}

void HomeUIController::HideButtonsExceptPlay() {
    SetShown(leaderboardButton, false);
    SetShown(dailySpinnerButton, false);
    SetShown(characterPanelButton, false);
}

void HomeUIController::LeaderboardButtonPressed() {
    OpenPanel("Button_Pressed____Leaderboard",
              UIManager::instance != nullptr ? UIManager::instance->LeaderboardPanel : nullptr);
}

void HomeUIController::SpinnerButtonPressed() {
    OpenPanel("Button_Pressed____Spinner",
              UIManager::instance != nullptr ? UIManager::instance->SpinnerPanel : nullptr);
}

void HomeUIController::CharacterPanelButtonPressed() {
    OpenPanel("Button_Pressed____CharacterPanel",
              UIManager::instance != nullptr ? UIManager::instance->CharacterPanel : nullptr);
}

void HomeUIController::OpenPanel(const char* event, Platform::GameObject* panel) {
    AnalyticsManager::LogEvent(event);
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
    if (panel != nullptr)
        panel->SetActive(true);
    if (HomeHeaderUIController* header = HomeHeaderUIController::instance) {
        for (Platform::GameObject* plus : {header->coinGemsPlus, header->hoverRollsPlus}) {
            if (plus != nullptr)
                plus->SetActive(false);
        }
        header->RemoveCoinGemHoverRollButtonListener();
    }
    UIManager* ui = UIManager::instance;
    if (ui == nullptr)
        return;
    if (ui->navigationButton_anim != nullptr)
        ui->navigationButton_anim->Rebind();
    if (ui->NavigationButtons != nullptr)
        ui->NavigationButtons->SetActive(false);
    if (ui->HomeStuff != nullptr)
        ui->HomeStuff->SetActive(false);
}

}  // namespace Vellicor
