#include "ui/screens/ShopUIController.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "runner/InputManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

void ShopUIController::Awake() {
    if (instance == nullptr)
        instance = this;
    if (storeButton != nullptr)
        storeButton->onClick.Add([this] { StoreButtonAction(true); });
    if (boostsButton != nullptr)
        boostsButton->onClick.Add([this] { BoostsButtonAction(true); });
    if (rewardsButton != nullptr)
        rewardsButton->onClick.Add([this] { RewardsButtonAction(true); });
    // The pack buttons (CoinPackButtonAction, GemPackButtonAction,
    // BundlePackButtonAction by their index), one coin and one gem ribbon, and
    // the Boosts and Rewards buttons are bound here once they exist.
}

void ShopUIController::OnEnable() {
    StoreButtonAction(false);
    // The store's labels and the boosts' and rewards' states are written here
    // once the tabs hold them: SetCurrentStoreValueStatus(),
    // SetCurrentBoostCountStatus(), SetCurrentBoostUpgradeStatus(),
    // SetFreebiesRewardStatus(), SetSocialRewardStatus().
    if (SelectedUIControlller::AmazonTvChecker() && UIManager::instance != nullptr)
        InputManager::SubscribeSingleMethodToBackButton(UIManager::instance,
                                                        &UIManager::HomeButtonPressed);
}

void ShopUIController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void ShopUIController::ShowTab(Platform::GameObject* shown, Platform::ScrollRect* list,
                               Platform::Button* selected) {
    for (Platform::GameObject* tab : {storePanel, boostsPanel, rewardsPanel}) {
        if (tab != nullptr)
            tab->SetActive(tab == shown);
    }
    if (list != nullptr)
        list->SetVerticalNormalizedPosition(1.0f);
    // The selection goes to the tab's first control once the TV focus is built:
    // SelectedUIControlller::UpdatedSelectionToEventSystem(its first control).
    for (Platform::Button* tab : {storeButton, boostsButton, rewardsButton}) {
        if (tab != nullptr && tab->image() != nullptr)
            tab->image()->color = tab == selected ? tabSelectedColor : tabColor;
    }
}

void ShopUIController::StoreButtonAction(bool buttonSound) {
    AnalyticsManager::LogEvent("Button_Pressed____Shop_Store");
    if (buttonSound && AudioManager::instance != nullptr)
        AudioManager::instance->SoundPlay(AudioManager::instance->buttonClick);
    ShowTab(storePanel, scrollRectOfStore, storeButton);
}

void ShopUIController::BoostsButtonAction(bool buttonSound) {
    AnalyticsManager::LogEvent("Button_Pressed____Shop_Boost");
    if (buttonSound && AudioManager::instance != nullptr)
        AudioManager::instance->SoundPlay(AudioManager::instance->buttonClick);
    ShowTab(boostsPanel, scrollRectOfBoost, boostsButton);
}

void ShopUIController::RewardsButtonAction(bool buttonSound) {
    AnalyticsManager::LogEvent("Button_Pressed____Shop_Reward");
    if (buttonSound && AudioManager::instance != nullptr)
        AudioManager::instance->SoundPlay(AudioManager::instance->buttonClick);
    ShowTab(rewardsPanel, scrollRectOfReward, rewardsButton);
}

}  // namespace Vellicor
