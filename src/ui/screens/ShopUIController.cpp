#include "ui/screens/ShopUIController.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"

namespace Vellicor {

void ShopUIController::Awake() {
    if (instance == nullptr)
        instance = this;
}

void ShopUIController::Start() {
    if (closeButton != nullptr) {
        closeButton->onClick.Remove(this, &ShopUIController::CloseButtonAction);
        closeButton->onClick.Add(this, &ShopUIController::CloseButtonAction);
    }
}

void ShopUIController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void ShopUIController::StoreButtonAction(bool buttonSound) {
    AnalyticsManager::LogEvent("Button_Pressed____Shop_Store");
    if (buttonSound && AudioManager::instance != nullptr)
        AudioManager::instance->SoundPlay(AudioManager::instance->buttonClick);
    if (shopPanel != nullptr)
        shopPanel->SetActive(true);
    if (storePanel != nullptr)
        storePanel->SetActive(true);
}

void ShopUIController::CloseButtonAction() {
    if (shopPanel != nullptr)
        shopPanel->SetActive(false);
}

}  // namespace Vellicor
