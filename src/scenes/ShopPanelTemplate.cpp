// The shop's frame: its three tab buttons and the three tabs, which stand with
// their titles until the store, the boosts and the rewards are built. The
// rewards tab already holds the rows that a TV lays out differently.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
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

// The room under the tab buttons.
GameObject* Tab(GameObject& box, const char* name, const char* title) {
    Platform::RectTransform* tab = UIFactory::CreateRect(box, name, UIPlace::Fill());
    tab->SetOffsetMin({30, 30});
    tab->SetOffsetMax({-30, -170});
    Title(*tab->gameObject(), title, 56, 10);
    return tab->gameObject();
}

void Pictures(GameObject& tab, const char* left, const char* right) {
    Icon(tab, "Left Picture", Centred(-130, -20, 200, 200), left);
    Icon(tab, "Right Picture", Centred(130, -20, 200, 200), right);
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

        shop->storePanel = Tab(*box, "Store Panel", "COIN AND GEM PACKS");
        Pictures(*shop->storePanel, Icons::kCoin, Icons::kGem);
        shop->boostsPanel = Tab(*box, "Boosts Panel", "BOOSTS AND UPGRADES");
        Pictures(*shop->boostsPanel, Icons::kHoverboard, Icons::kRoll);

        shop->rewardsPanel = Tab(*box, "Rewards Panel", "FREE REWARDS");
        // Its content reaches up behind the tab buttons (a TV hangs the social
        // row 600 below its top), its rows from under the tab's title.
        Platform::RectTransform* content =
            UIFactory::CreateRect(*shop->rewardsPanel, "Rewards Content", UIPlace::Fill());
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
