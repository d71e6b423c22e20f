/*
 * Closes a placeholder panel and puts back what its kind had displaced. Awake binds the close
 * button, OnEnable hands over the back key for a menu tab on a TV, and Close restores the home
 * screen for a home popup.
 */
#include "ui/shell/StandInPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIAnimator.h"
#include "runner/InputManager.h"
#include "services/AudioManager.h"
#include "ui/shell/HomeHeaderUIController.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

void StandInPanel::Awake() {
    if (closeButton != nullptr)
        closeButton->onClick.Add(this, &StandInPanel::Close);
}

void StandInPanel::OnEnable() {
    // Runs at every opening, so the back key is claimed again each time the tab is shown.
    if (kind == Kind::MenuTab && SelectedUIControlller::AmazonTvChecker() &&
        UIManager::instance != nullptr) {
        InputManager::SubscribeSingleMethodToBackButton(UIManager::instance,
                                                        &UIManager::HomeButtonPressed);
    }
}

void StandInPanel::Close() {
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
    // Hiding comes first for all kinds; only a home popup goes on to the restoring steps.
    gameObject()->SetActive(false);
    if (kind != Kind::HomePopup)
        return;
    UIManager* ui = UIManager::instance;
    if (ui == nullptr)
        return;
    if (ui->HomeStuff != nullptr)
        ui->HomeStuff->SetActive(true);
    if (ui->NavigationButtons != nullptr)
        ui->NavigationButtons->SetActive(true);
    // Played after the bar is switched on, since its animator does not run while it is off.
    if (ui->navigationButton_anim != nullptr)
        ui->navigationButton_anim->Play("HomeButton_anim");
    if (HomeHeaderUIController* header = HomeHeaderUIController::instance) {
        for (Platform::GameObject* plus : {header->coinGemsPlus, header->hoverRollsPlus}) {
            if (plus != nullptr)
                plus->SetActive(true);
        }
        // The shortcuts need their listeners as well as their visibility.
        header->AddCoinGemHoverRollButtonListener();
    }
}

}  // namespace Vellicor
