#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "progress/SaveEnumerations.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Platform

namespace Vellicor {

class PurchaseManager;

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
 *
 * The Boosts tab sells one hoverboard or roll for 500 coins, credited at once
 * (short of the coins it turns to the Store tab), and the next level of each
 * of the five power-ups through the upgrades. The Rewards tab offers, each on
 * its own 24-hour clock (UTC), a coin gift and a gem gift (both doubled by a
 * further video if asked) and three boards or three rolls, each for a video;
 * and once ever, 500 coins for opening each of the four social pages, which
 * needs a connection. Every reward of that tab is a gift popup.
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

    // The Boosts tab.
    Platform::Text* hoverboardCount = nullptr;
    Platform::Text* toiletPaperCount = nullptr;
    Platform::Button* buyHoverboardButton = nullptr;
    Platform::Button* buyToiletPaperButton = nullptr;
    Platform::Button* magnetUpgradeButton = nullptr;
    Platform::Button* jetPackUpgradeButton = nullptr;
    Platform::Button* multiplier2xUpgradeButton = nullptr;
    Platform::Button* superJumpUpgradeButton = nullptr;
    Platform::Button* hoverboardUpgradeButton = nullptr;
    // The gauges of the bought levels (fill amounts).
    Platform::Image* magnetUpgradeStatus = nullptr;
    Platform::Image* jetPackUpgradeStatus = nullptr;
    Platform::Image* multiplier2xUpgradeStatus = nullptr;
    Platform::Image* superJumpUpgradeStatus = nullptr;
    Platform::Image* hoverboardUpgradeStatus = nullptr;
    Platform::Text* magnetUpgradePriceText = nullptr;
    Platform::Text* jetPackUpgradePriceText = nullptr;
    Platform::Text* multiplier2xUpgradePriceText = nullptr;
    Platform::Text* superJumpUpgradePriceText = nullptr;
    Platform::Text* hoverboardUpgradePriceText = nullptr;

    // The Rewards tab: each button has a child "Text" for its state.
    Platform::Button* dailyVideoCoinButton = nullptr;
    Platform::Button* dailyVideoGemButton = nullptr;
    Platform::Button* freeHoverboardVideoButton = nullptr;
    Platform::Button* freeToiletpaperVideoButton = nullptr;
    Platform::Button* facebookButton = nullptr;
    Platform::Button* twitterButton = nullptr;
    Platform::Button* instagramButton = nullptr;
    Platform::Button* youtubeButton = nullptr;
    // The pages the social buttons open, set by the scene.
    std::string facebookPageAddress;
    std::string twitterPageAddress;
    std::string instagramPageAddress;
    std::string youtubeChannelAddress;

    // The price of one hoverboard or roll in the Boosts tab.
    static constexpr int kBoostPrice = 500;
    static constexpr int kSocialReward = 500;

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

    void SetCurrentBoostCountStatus();
    void SetCurrentBoostUpgradeStatus();
    // The ad policy's answers to the Rewards tab's watched videos.
    void GiftForDailyCoinVideoSuccess();
    void GiftForDailyGemVideoSuccess();
    void FreeHoverboardVideoAdSuccess();
    void FreeToiletPaperVideoAdSuccess();

    // What tells the rows of the Boosts and Rewards tabs apart (the shop's own tables).
    struct Boost;
    struct UpgradeRow;
    struct VideoOffer;
    struct SocialReward;

  protected:
    // The tab, pack, boost, upgrade, offer and social buttons' actions, and the ribbons.
    void AddButtonEvents();
    // The second shop neither buys packs nor shows videos: those buttons only
    // say they were pressed.
    virtual bool UsesStoreAndVideos() const { return true; }

  private:
    void CoinPackButtonAction(int buttonNumber);
    void GemPackButtonAction(int buttonNumber);
    void BundlePackButtonAction(int buttonNumber);
    template <std::size_t N>
    void RequestPack(const char* kind, const std::array<std::string, N>& ids, int buttonNumber,
                     void (PurchaseManager::*purchase)(const std::string&, int));
    // The Store tab's amounts and prices.
    void SetCurrentStoreValueStatus();

    void BuyHoverboardButtonAction();
    void BuyToiletPaperButtonAction();
    void MagnetUpgradeButtonAction();
    void JetPackUpgradeButtonAction();
    void Multiplier2xUpgradeButtonAction();
    void SuperJumpUpgradeButtonAction();
    void HoverboardUpgradeButtonAction();
    void DailyVideoCoinButtonAction();
    void DailyVideoGemButtonAction();
    void FreeHoverboardVideoButtonAction();
    void FreeToiletpaperVideoButtonAction();
    void FacebookButtonAction();
    void TwitterButtonAction();
    void InstagramButtonAction();
    void YoutubeButtonAction();
    // The video offers' labels by their clocks, and the claimed social rewards'.
    void SetFreebiesRewardStatus();
    void SetSocialRewardStatus();
    // The shop's own connection probe: no toast, and the connection state left alone.
    Platform::Routine CheckInternetConnection(std::function<void(bool)> callback);

    void BuyBoost(const Boost& boost);
    void Upgrade(const UpgradeRow& row);
    void AskForVideo(const VideoOffer& offer);
    void PayDailyGift(const VideoOffer& offer, RewardType type, const char* what);
    void PayFreeItems(const VideoOffer& offer, RewardType type, const char* what);
    // The social reward once the page is reached: opened, flagged, saved, paid.
    void ClaimSocial(const SocialReward& social);
    void ClaimSocialWhenOnline(const SocialReward& social);

    // Shows `shown` of the three tabs, its list from the top, and marks its button.
    void ShowTab(Platform::GameObject* shown, Platform::ScrollRect* list,
                 Platform::Button* selected);
};

}  // namespace Vellicor
