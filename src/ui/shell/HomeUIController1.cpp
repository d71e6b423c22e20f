/*
 * Gives a home panel variant its own instance and button rules: the device and the saved level
 * decide whether the remove-ads and remote-help buttons show, and two presses are overridden to do
 * less.
 */
#include "ui/shell/HomeUIController1.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "progress/GameDataManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

// The player is past the first level.
bool PastTheFirstLevel() {
    // Without the save's manager the answer is false, as on level 1, so the remote-help button is
    // then hidden.
    return GameDataManager::instance != nullptr &&
           GameDataManager::instance->gameData.levelData.currentLevel != 1;
}

}  // namespace

void HomeUIController1::Awake() {
    // This sets the static declared in this class, which hides the base's of the same name; the
    // base's pointer is left as it was.
    instance = this;
    AddButtonEvents();
}

void HomeUIController1::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void HomeUIController1::HideRemoveAdForTV() {
    if (removeAdsButton == nullptr || GameDataManager::instance == nullptr)
        return;
    // At level 2 a phone shows the button and a TV hides it; at level 1 both hide it.
    removeAdsButton->gameObject()->SetActive(!SelectedUIControlller::AmazonTvChecker() &&
                                             PastTheFirstLevel());
}

void HomeUIController1::ShowControllerInfoButton() {
    UIManager* ui = UIManager::instance;
    if (ui == nullptr || ui->controllerInfoButton == nullptr)
        return;
    ui->controllerInfoButton->gameObject()->SetActive(SelectedUIControlller::AmazonTvChecker() &&
                                                      PastTheFirstLevel());
}

// The menu goes as for any panel, and none comes up in its place.
void HomeUIController1::CharacterPanelButtonPressed() {
    OpenPanel("Button_Pressed____CharacterPanel", nullptr);
}

// No purchase on this panel.
void HomeUIController1::RemoveAdsButtonPressed() {
    AnalyticsManager::LogEvent("Button_Pressed____RemoveAds");
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
}

}  // namespace Vellicor
