#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace Platform {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Platform

namespace Vellicor {

/*
 * The shop: three tabs (Store, Boosts, Rewards), exactly one shown, and the
 * Store tab with every label written afresh on every opening; switching tabs
 * refreshes nothing. On a TV the back key returns to the home panel while the
 * shop is open.
 *
 * The Store tab sells the catalogue's coin, gem and bundle packs through the
 * purchase service and grants nothing itself: the service calls back a
 * purchase result, which queues the pack's gift popups; each amount reaches
 * the save when its popup is collected.
 */
class ShopUIController : public Platform::Component {
  public:
    static inline ShopUIController* instance = nullptr;

    Platform::Button* storeButton = nullptr;
    Platform::Button* boostsButton = nullptr;
    Platform::Button* rewardsButton = nullptr;
    // The tab buttons' looks when their tab is shown and when it is not.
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

    // The Store tab: the pack buttons in catalogue order, each with a child
    // "Text" for its price, the amounts beside them, and the packs' ribbons.
    std::vector<Platform::Button*> coinPackButton;
    std::vector<Platform::Button*> gemPackButton;
    std::vector<Platform::Button*> bundlePackButton;
    std::vector<Platform::Text*> coinPackCountText;
    std::vector<Platform::Text*> gemPackCountText;
    std::vector<Platform::Text*> bundlePackCountText;
    std::vector<Platform::GameObject*> coinRibbon;
    std::vector<Platform::GameObject*> gemRibbon;
    // The packs' product ids, whatever the names say.
    std::array<std::string, 6> coinPackPriceText;
    std::array<std::string, 6> gemPackPriceText;
    std::array<std::string, 3> bundlePackPriceText;

    ShopUIController();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void StoreButtonAction(bool buttonSound);
    void BoostsButtonAction(bool buttonSound);
    void RewardsButtonAction(bool buttonSound);

    // The results of completed purchases, by the pack's button number.
    void CoinPackPurchaseSuccess(int buttonNumber);
    void GemPackPurchaseSuccess(int buttonNumber);
    void BundlePackPurchaseSuccess(int buttonNumber);

  private:
    void CoinPackButtonAction(int buttonNumber);
    void GemPackButtonAction(int buttonNumber);
    void BundlePackButtonAction(int buttonNumber);
    // The Store tab's amounts and prices.
    void SetCurrentStoreValueStatus();
    // Shows `shown` of the three tabs, its list from the top, and marks its button.
    void ShowTab(Platform::GameObject* shown, Platform::ScrollRect* list,
                 Platform::Button* selected);
};

}  // namespace Vellicor
