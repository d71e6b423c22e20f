// The shop: its three tab buttons over the three tabs, each a scroll list.
// The Store tab holds a row of six coin packs, a row of six gem packs and the
// three bundles, each with its amount and its price button.
#include "scenes/PanelTemplates.h"

#include <string>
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
#include "ui/screens/ShopUIController.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

namespace {

using namespace Look;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::UIFactory;
using Platform::UIPlace;

constexpr float kTabWidth = 1740.0f;

// The room under the tab buttons, a scroll view whose list is the returned
// content, `height` tall, hung from its top.
GameObject* Tab(GameObject& box, const char* name, float height, GameObject*& tab,
                Platform::ScrollRect*& list) {
    Platform::RectTransform* room = UIFactory::CreateRect(box, name, UIPlace::Fill());
    room->SetOffsetMin({30, 15});
    room->SetOffsetMax({-30, -145});
    room->gameObject()->AddComponent<Platform::Mask>()->showMaskGraphic = false;
    Platform::RectTransform* content =
        UIFactory::CreateRect(*room->gameObject(), "Content",
                              {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height}});
    list = room->gameObject()->AddComponent<Platform::ScrollRect>();
    list->content = content;
    list->horizontal = false;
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
    buttons.push_back(PriceButton(card, "Buy Button", At(0.5f, 0, 0, 8, 260, 90), sprite, "$0",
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

// One row of the rewards tab, hung from the top of its content.
GameObject* RewardRow(GameObject& content, const char* name, float y, const char* sprite,
                      const char* text) {
    Platform::Image* row =
        UIFactory::CreateImage(content, name, At(0.5f, 1, 0, y, 1100, 120), kPill, 30);
    Icon(*row->gameObject(), "Icon", At(0, 0.5f, 24, 0, 84, 84), sprite);
    UIFactory::CreateText(*row->gameObject(), "Text", At(0, 0.5f, 130, 0, 940, 70), text, kBodyText,
                          TextAnchor::MiddleLeft);
    return row->gameObject();
}

}  // namespace

Platform::Template ShopPanelTemplate() {
    return PanelTemplate("Shop Panel", [](GameObject& root) {
        auto* shop = root.AddComponent<ShopUIController>();
        shop->tabSelectedColor = kAccent;
        shop->tabColor = kSecondary;
        GameObject* box = TabBox(root);
        shop->storeButton = UIFactory::CreateButton(
            *box, "Store Button", At(0.5f, 1, -420, -30, 380, 110), "STORE", 48, kSecondary);
        shop->boostsButton = UIFactory::CreateButton(
            *box, "Boosts Button", At(0.5f, 1, 0, -30, 380, 110), "BOOSTS", 48, kSecondary);
        shop->rewardsButton = UIFactory::CreateButton(
            *box, "Rewards Button", At(0.5f, 1, 420, -30, 380, 110), "REWARDS", 48, kSecondary);

        StoreTab(*box, *shop);
        GameObject& boosts = *Tab(*box, "Boosts Panel", 510, shop->boostsPanel,
                                  shop->scrollRectOfBoost);
        Title(boosts, "BOOSTS AND UPGRADES", 56, 10);

        GameObject& rewards = *Tab(*box, "Rewards Panel", 510, shop->rewardsPanel,
                                   shop->scrollRectOfReward);
        // Its content reaches up behind the tab buttons (a TV hangs the social
        // row 600 below its top), its rows from under the tab's title.
        Platform::RectTransform* content =
            UIFactory::CreateRect(rewards, "Rewards Content", UIPlace::Fill());
        content->SetOffsetMin({0, 60});
        content->SetOffsetMax({0, 230});
        shop->rewardsPanel_content = content;
        GameObject& rows = *content->gameObject();
        shop->rewardsPanel_freebies =
            RewardRow(rows, "Freebies", -340, Icons::kVideo, "Free coins and gems for a video");
        shop->rewardsPanel_freebies_hover_roll =
            RewardRow(rows, "Freebies Hover Roll", -480, Icons::kVideo,
                      "Free hoverboards and rolls for a video");
        shop->rewardsPanel_social =
            RewardRow(rows, "Social", -620, Icons::kGift, "Coins for following us")
                ->GetComponent<Platform::RectTransform>();
        shop->storePanel->SetActive(true);
        shop->boostsPanel->SetActive(false);
        shop->rewardsPanel->SetActive(false);
        if (ReferenceManager* references = ReferencesFor(root))
            references->shopPanel = &root;
    });
}

}  // namespace Vellicor::Scenes
