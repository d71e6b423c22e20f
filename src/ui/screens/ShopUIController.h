#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace Platform {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace Platform

namespace Vellicor {

/*
 * The shop: three tabs (Store, Boosts, Rewards), exactly one shown, and the
 * Store tab on every opening. For now the tabs stand empty but for their
 * titles; their packs, boosts and rewards come with the shop's screens.
 * On a TV the back key returns to the home panel while the shop is open.
 */
class ShopUIController : public Platform::Component {
  public:
    static inline ShopUIController* instance = nullptr;

    Platform::Button* storeButton = nullptr;
    Platform::Button* boostsButton = nullptr;
    Platform::Button* rewardsButton = nullptr;
    // The tab buttons' looks when their tab is shown and when it is not (the
    // finished shop swaps sprites instead).
    Platform::Color tabSelectedColor;
    Platform::Color tabColor;
    Platform::GameObject* storePanel = nullptr;
    Platform::GameObject* boostsPanel = nullptr;
    Platform::GameObject* rewardsPanel = nullptr;
    Platform::ScrollRect* scrollRectOfStore = nullptr;
    Platform::ScrollRect* scrollRectOfBoost = nullptr;
    Platform::ScrollRect* scrollRectOfReward = nullptr;
    // The Rewards tab's parts that a TV lays out differently.
    Platform::RectTransform* rewardsPanel_content = nullptr;
    Platform::GameObject* rewardsPanel_freebies = nullptr;
    Platform::GameObject* rewardsPanel_freebies_hover_roll = nullptr;
    Platform::RectTransform* rewardsPanel_social = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void StoreButtonAction(bool buttonSound);
    void BoostsButtonAction(bool buttonSound);
    void RewardsButtonAction(bool buttonSound);

  private:
    // Shows `shown` of the three tabs, its list from the top, and marks its button.
    void ShowTab(Platform::GameObject* shown, Platform::ScrollRect* list,
                 Platform::Button* selected);
};

}  // namespace Vellicor
