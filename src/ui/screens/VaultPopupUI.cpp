/*
 * Plays the vault popup out on its continue button and, after a fixed wait, swaps it for the home
 * panel, reaching both through UIManager and passing over whichever is not set.
 */
#include "ui/screens/VaultPopupUI.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIAnimator.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

void VaultPopupUI::Awake() {
    if (continuePopupButton != nullptr)
        continuePopupButton->onClick.Add(this, &VaultPopupUI::ContinuePopupButton);
}

// No event and no click: the popup only plays out.
void VaultPopupUI::ContinuePopupButton() {
    UIManager* ui = UIManager::instance;
    if (ui != nullptr && ui->VaultPopup != nullptr) {
        if (auto* popup = ui->VaultPopup->GetComponent<VaultPopupUI>();
            popup != nullptr && popup->vaultPopUpAnim != nullptr)
            popup->vaultPopUpAnim->Play("VaultPopup-anim-rev");
    }
    StartCoroutine(CloseAfterAnimation());
}

Platform::Routine VaultPopupUI::CloseAfterAnimation() {
    co_await Platform::Seconds(0.8f);
    // Looked up anew, since the manager may have gone during the wait. The popup is hidden last,
    // when the home panel already stands in its place.
    UIManager* ui = UIManager::instance;
    if (ui == nullptr)
        co_return;
    if (ui->HomeStuff != nullptr)
        ui->HomeStuff->SetActive(true);
    if (ui->VaultPopup != nullptr)
        ui->VaultPopup->SetActive(false);
}

}  // namespace Vellicor
