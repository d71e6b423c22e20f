// The shop: its three tab buttons over the three tabs, each a scroll list.
// The Store tab holds a row of six coin packs, a row of six gem packs and the
// three bundles, each with its amount and its price button; the Boosts tab
// the two items for coins and the five power-ups' upgrade rows; the Rewards
// tab the four video offers and the four social pages.
#include "scenes/PanelTemplates.h"

#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLook.h"
#include "scenes/SceneReferences.h"
#include "ui/screens/PanelControls.h"
#include "ui/screens/ShopUIController.h"
#include "ui/screens/ShopUIController1.h"
#include "ui/shell/AdjustScroll.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

namespace {

using namespace Look;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::UIFactory;
using Platform::UIPlace;

constexpr float kTabWidth = 1740.0f;
// Down the right edge of a tab, over the list's cards when it has to show.
const UIPlace kListScrollbar{{1, 0}, {1, 1}, {1, 0.5f}, {-4, 0}, {24, 0}};

// The room under the tab buttons, a scroll view whose list is the returned
// content, `height` tall, hung from its top.
GameObject* Tab(GameObject& box, const char* name, float height, GameObject*& tab,
                Platform::ScrollRect*& list) {
    Platform::RectTransform* room = UIFactory::CreateRect(box, name, UIPlace::Fill());
    room->SetOffsetMin({30, 15});
    room->SetOffsetMax({-30, -145});
    // A tall, narrow screen keeps the list's foot clear of what stands under it.
    room->gameObject()->AddComponent<AdjustScroll>();
    room->gameObject()->AddComponent<Platform::Mask>()->showMaskGraphic = false;
    // As wide as the cards: a narrower (upright) screen scrolls it sideways.
    Platform::RectTransform* content = UIFactory::CreateRect(
        *room->gameObject(), "Content", UIPlace::At({0, 1}, {0, 0}, {kTabWidth, height}));
    list = room->gameObject()->AddComponent<Platform::ScrollRect>();
    list->content = content;
    list->horizontal = true;
    ListScrollbar(*room->gameObject(), kListScrollbar, *list);
    tab = room->gameObject();
    return content->gameObject();
}

// A card of the list at (x, y) from the content's top left.
GameObject* Card(GameObject& content, const std::string& name, float x, float y, float w,
                 float h) {
    Platform::Image* card =
        UIFactory::CreateImage(content, name, At(0, 1, x, y, w, h), kPill, 26);
    card->raycastTarget = false;
    return card->gameObject();
}

// One pack of a row: its amount over its price button (with the pack's icon),
// and a ribbon that the shop may switch on.
void PackCard(GameObject& content, const std::string& name, float x, float y, const char* sprite,
              std::vector<Platform::Button*>& buttons, std::vector<Platform::Text*>& amounts,
              std::vector<GameObject*>& ribbons) {
    GameObject& card = *Card(content, name, x, y, 280, 156);
    amounts.push_back(UIFactory::CreateText(card, "Amount", At(0.5f, 1, 0, -6, 272, 52), "0",
                                            kSmallText));
    buttons.push_back(PriceButton(card, "Buy Button", At(0.5f, 0, 0, 8, 260, 92), sprite, "$0",
                                  kAccent, kDarkText));
    Platform::Image* ribbon = Icon(card, "Ribbon", At(1, 1, 8, 6, 40, 40), Icons::kStar);
    ribbon->gameObject()->SetActive(false);
    ribbons.push_back(ribbon->gameObject());
}

void StoreTab(GameObject& box, ShopUIController& shop) {
    GameObject& content = *Tab(box, "Store Panel", 530, shop.storePanel, shop.scrollRectOfStore);
    for (int i = 0; i < 6; ++i) {
        const float x = 292.0f * static_cast<float>(i);
        PackCard(content, "Coin Pack " + std::to_string(i + 1), x, -8, Icons::kCoin,
                 shop.coinPackButton, shop.coinPackCountText, shop.coinRibbon);
        PackCard(content, "Gem Pack " + std::to_string(i + 1), x, -176, Icons::kGem,
                 shop.gemPackButton, shop.gemPackCountText, shop.gemRibbon);
    }
    for (int i = 0; i < 3; ++i) {
        GameObject& card = *Card(content, "Bundle Pack " + std::to_string(i + 1),
                                 584.0f * static_cast<float>(i), -344, 572, 180);
        Icon(card, "Icon", At(0, 0.5f, 12, 0, 64, 64), Icons::kGift);
        shop.bundlePackCountText.push_back(UIFactory::CreateText(
            card, "Amounts", At(0, 0.5f, 86, 0, 310, 178), "", kSmallText, TextAnchor::MiddleLeft));
        shop.bundlePackButton.push_back(PriceButton(card, "Buy Button", At(1, 0.5f, -12, 0, 150, 96),
                                                    nullptr, "$0", kAccent, kDarkText));
    }
}

// An item's card of the Boosts tab: its icon, its name and count, and the
// button that buys one for coins.
void BoostCard(GameObject& content, const char* name, float x, const char* sprite,
               const char* caption, Platform::Text*& count, Platform::Button*& buy) {
    GameObject& card = *Card(content, name, x, -8, 864, 150);
    Icon(card, "Icon", At(0, 0.5f, 20, 0, 110, 110), sprite);
    UIFactory::CreateText(card, "Caption", At(0, 1, 150, -14, 380, 50), caption, kBodyText,
                          TextAnchor::MiddleLeft, kMutedText);
    count = UIFactory::CreateText(card, "Count", At(0, 0, 150, 8, 300, 84), "0", 56,
                                  TextAnchor::MiddleLeft);
    count->font = kBold;
    buy = PriceButton(card, "Buy Button", At(1, 0.5f, -20, 0, 280, 100), Icons::kCoin, "500",
                      kAccent, kDarkText);
}

// A power-up's upgrade row: its icon and name, the gauge of its bought level,
// and the button that buys the next level for the price it shows ("MAX" lies
// under it, seen once the top level is bought and the button has gone).
void UpgradeCard(GameObject& content, const char* name, float x, float y, const char* sprite,
                 Platform::Button*& button, Platform::Image*& gauge, Platform::Text*& price) {
    GameObject& card = *Card(content, name, x, y, 572, 170);
    Icon(card, "Icon", At(0, 0.5f, 16, 0, 90, 90), sprite);
    UIFactory::CreateText(card, "Name", At(0, 1, 120, -18, 244, 50), name, kSmallText,
                          TextAnchor::MiddleLeft);
    gauge = Bar(card, "Gauge", At(0, 0, 120, 40, 220, 34), 0.0f);
    Platform::Text* max = UIFactory::CreateText(card, "Max", At(1, 0.5f, -16, 0, 180, 96), "MAX",
                                                kBodyText, TextAnchor::MiddleCenter, kMutedText);
    max->font = kBold;
    button = PriceButton(card, "Upgrade Button", At(1, 0.5f, -14, 0, 190, 100), Icons::kCoin, "0",
                         kAccent, kDarkText);
    price = ButtonText(button);
}

void BoostsTab(GameObject& box, ShopUIController& shop) {
    GameObject& content = *Tab(box, "Boosts Panel", 530, shop.boostsPanel, shop.scrollRectOfBoost);
    BoostCard(content, "Hoverboard Boost", 0, Icons::kHoverboard, "HOVERBOARDS",
              shop.hoverboardCount, shop.buyHoverboardButton);
    BoostCard(content, "Roll Boost", 876, Icons::kRoll, "PAPER ROLLS", shop.toiletPaperCount,
              shop.buyToiletPaperButton);
    UpgradeCard(content, "Magnet", 0, -170, Icons::kMagnet, shop.magnetUpgradeButton,
                shop.magnetUpgradeStatus, shop.magnetUpgradePriceText);
    UpgradeCard(content, "Jetpack", 584, -170, Icons::kJetpack, shop.jetPackUpgradeButton,
                shop.jetPackUpgradeStatus, shop.jetPackUpgradePriceText);
    UpgradeCard(content, "2X Score", 1168, -170, Icons::kMultiplier2X,
                shop.multiplier2xUpgradeButton, shop.multiplier2xUpgradeStatus,
                shop.multiplier2xUpgradePriceText);
    UpgradeCard(content, "Super Jump", 292, -350, Icons::kBoots, shop.superJumpUpgradeButton,
                shop.superJumpUpgradeStatus, shop.superJumpUpgradePriceText);
    UpgradeCard(content, "Hoverboard", 876, -350, Icons::kHoverboard,
                shop.hoverboardUpgradeButton, shop.hoverboardUpgradeStatus,
                shop.hoverboardUpgradePriceText);
}

// A group of the Rewards tab: a rectangle across the list, hung from the top
// of its content.
GameObject* RewardGroup(GameObject& content, const char* name, float y) {
    return UIFactory::CreateRect(content, name, At(0.5f, 1, 0, y, kTabWidth, 150))->gameObject();
}

// A video offer: its icon and what it gives, and the button that shows its state.
Platform::Button* VideoCard(GameObject& group, const char* name, float x, const char* sprite,
                            const char* caption, const char* label) {
    GameObject& card = *Card(group, name, x, 0, 864, 150);
    Icon(card, "Icon", At(0, 0.5f, 20, 0, 100, 100), sprite);
    UIFactory::CreateText(card, "Caption", At(0, 0.5f, 140, 0, 390, 70), caption, kSmallText,
                          TextAnchor::MiddleLeft);
    return PriceButton(card, "Video Button", At(1, 0.5f, -20, 0, 300, 96), Icons::kVideo, label,
                       kFill, kDarkText);
}

// A social page's reward: its name and the 500 coins over the button that opens it.
Platform::Button* SocialCard(GameObject& group, const char* name, float x, const char* label) {
    GameObject& card = *Card(group, name, x, 0, 426, 150);
    UIFactory::CreateText(card, "Caption", At(0, 1, 18, -6, 250, 48), name, kSmallText,
                          TextAnchor::MiddleLeft);
    Icon(card, "Coin", At(1, 1, -110, -8, 44, 44), Icons::kCoin);
    UIFactory::CreateText(card, "Reward", At(1, 1, -14, -6, 94, 48), "500", kSmallText,
                          TextAnchor::MiddleLeft);
    return PriceButton(card, "Follow Button", At(0.5f, 0, 0, 6, 400, 92), nullptr, label,
                       kSecondary);
}

void RewardsTab(GameObject& box, ShopUIController& shop) {
    GameObject& list =
        *Tab(box, "Rewards Panel", 530, shop.rewardsPanel, shop.scrollRectOfReward);
    // The rows' content reaches up behind the tab buttons (a TV hangs the social
    // row 600 below its top, in place of the video offers it has none of).
    Platform::RectTransform* content =
        UIFactory::CreateRect(list, "Rewards Content", UIPlace::Fill());
    content->SetOffsetMin({0, 60});
    content->SetOffsetMax({0, 230});
    shop.rewardsPanel_content = content;
    GameObject& rows = *content->gameObject();

    GameObject& daily = *RewardGroup(rows, "Freebies", -238);
    shop.rewardsPanel_freebies = &daily;
    shop.dailyVideoCoinButton =
        VideoCard(daily, "Daily Coins", 0, Icons::kCoin, "Daily Free Coins", "Watch Ad");
    shop.dailyVideoGemButton =
        VideoCard(daily, "Daily Gems", 876, Icons::kGem, "Daily Free Gems", "Watch Ad");

    GameObject& items = *RewardGroup(rows, "Freebies Hover Roll", -398);
    shop.rewardsPanel_freebies_hover_roll = &items;
    shop.freeHoverboardVideoButton =
        VideoCard(items, "Free Hoverboards", 0, Icons::kHoverboard, "3 Free Hoverboards", "Free");
    shop.freeToiletpaperVideoButton =
        VideoCard(items, "Free Rolls", 876, Icons::kRoll, "3 Free Paper Rolls", "Free");

    GameObject& social = *RewardGroup(rows, "Social", -558);
    shop.rewardsPanel_social = social.GetComponent<Platform::RectTransform>();
    shop.facebookButton = SocialCard(social, "Facebook", 0, "Like");
    shop.twitterButton = SocialCard(social, "Twitter", 438, "Follow");
    shop.instagramButton = SocialCard(social, "Instagram", 876, "Follow");
    shop.youtubeButton = SocialCard(social, "YouTube", 1314, "Subscribe");
    // Placeholders: the pages of a release are configured here.
    shop.facebookPageAddress = "https://www.example.com/vellicor/facebook";
    shop.twitterPageAddress = "https://www.example.com/vellicor/twitter";
    shop.instagramPageAddress = "https://www.example.com/vellicor/instagram";
    shop.youtubeChannelAddress = "https://www.example.com/vellicor/youtube";
}

// The shop laid out around a component of kind `Shop`; only the live one is
// the scene's shop panel.
template <class Shop>
Platform::Template ShopPanelOf(const char* name) {
    return PanelTemplate(name, [](GameObject& root) {
        auto* shop = root.AddComponent<Shop>();
        shop->tabSelectedColor = kAccent;
        shop->tabColor = kSecondary;
        GameObject* box = TabBox(root);
        // Upright the box is narrower than the landscape row: narrower tabs,
        // closer together, keep all three inside it.
        const bool upright = Upright();
        const float step = upright ? 305.0f : 420.0f;
        const float tabWidth = upright ? 290.0f : 380.0f;
        shop->storeButton = UIFactory::CreateButton(
            *box, "Store Button", At(0.5f, 1, -step, -30, tabWidth, 110), "STORE", 48, kSecondary);
        shop->boostsButton = UIFactory::CreateButton(
            *box, "Boosts Button", At(0.5f, 1, 0, -30, tabWidth, 110), "BOOSTS", 48, kSecondary);
        shop->rewardsButton =
            UIFactory::CreateButton(*box, "Rewards Button", At(0.5f, 1, step, -30, tabWidth, 110),
                                    "REWARDS", 48, kSecondary);

        StoreTab(*box, *shop);
        BoostsTab(*box, *shop);
        RewardsTab(*box, *shop);
        shop->storePanel->SetActive(true);
        shop->boostsPanel->SetActive(false);
        shop->rewardsPanel->SetActive(false);
        if constexpr (std::is_same_v<Shop, ShopUIController>) {
            if (ReferenceManager* references = ReferencesFor(root))
                references->shopPanel = &root;
        }
    });
}

}  // namespace

Platform::Template ShopPanelTemplate() {
    return ShopPanelOf<ShopUIController>("Shop Panel");
}

Platform::Template ShopPanel1Template() {
    return ShopPanelOf<ShopUIController1>("Shop Panel 1");
}

}  // namespace Vellicor::Scenes
