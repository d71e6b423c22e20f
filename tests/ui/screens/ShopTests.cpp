// The shop over the real scene, the store stand-in and the ad stand-in, pressed
// as a player presses it: the Store tab's packs with their amounts and prices,
// the purchase results queuing their gift popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/app/Screen.h"
#include "platform/core/Format.h"
#include "platform/services/Purchasing.h"
#include "platform/ui/Text.h"
#include "progress/MinifyNumber.h"
#include "progress/PurchaseData.h"
#include "progress/ShopManager.h"
#include "services/PurchaseManager.h"
#include "ui/screens/PanelControls.h"
#include "ui/screens/PopupGiftUIController.h"
#include "ui/screens/ShopUIController.h"
#include "ui/shell/HomeHeaderUIController.h"

using Platform::PurchasingService;
using Testing::FlowScene;
using Vellicor::ShopUIController;
using S = Vellicor::GameStateName;

namespace {

// The shop is laid out for a landscape window; the headless default is an
// upright phone, which would leave the rows' right ends out of the view.
struct Landscape {
    Landscape() { Platform::Screen::SetResolution(1920, 1080); }
    ~Landscape() { Platform::Screen::SetResolution(1080, 1920); }
};

ShopUIController& Shop() {
    return *ShopUIController::instance;
}

const Vellicor::PurchaseData& Packs() {
    return *Vellicor::ShopManager::instance->scriptablePurchaseData;
}

// The menu at level 3 with the store started and a video ready, the shop
// opened by the navigation bar.
void OpenTheShop(FlowScene& f) {
    f.IntoTheMenu();
    f.world.Step(3);
    f.Press(f.ui().shopButton);
    f.world.Step(2);
    ASSERT_TRUE(f.ui().ShopPanel->activeSelf());
}

int Count(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

// The gifts waiting, as their texts, in order.
std::vector<std::string> GiftTexts(FlowScene& f) {
    std::vector<std::string> texts;
    for (const Vellicor::PendingGift& gift : f.saved().pendingGifts)
        texts.push_back(gift.giftText);
    return texts;
}

void CollectAll(FlowScene& f) {
    for (int i = 0; i < 8 && !f.ui().giftItems.empty(); ++i) {
        f.Press(f.ui().giftItems.front()->collectButton);
        f.world.Step(64);
    }
}

}  // namespace

TEST(ShopStore, ShowsEveryPacksAmountAndPriceAndOneRibbonOfEachKind) {
    Landscape window;
    FlowScene f;
    ASSERT_NO_FATAL_FAILURE(OpenTheShop(f));
    ShopUIController& shop = Shop();
    EXPECT_TRUE(shop.storePanel->activeSelf());
    const auto* purchases = Vellicor::PurchaseManager::instance;
    ASSERT_TRUE(purchases->IsInitialized());
    ASSERT_EQ(shop.coinPackButton.size(), Packs().coinsData.size());
    for (std::size_t i = 0; i < Packs().coinsData.size(); ++i) {
        EXPECT_EQ(shop.coinPackCountText[i]->text,
                  Vellicor::MinifyNumber::Minify(Packs().coinsData[i].coinAmount,
                                                 Vellicor::MinifyType::Three_Two) +
                      " Coins");
        EXPECT_EQ(Vellicor::ButtonText(shop.coinPackButton[i])->text,
                  purchases->GetLocalizedPrice("coin_pack_00" + std::to_string(i + 1)));
    }
    EXPECT_EQ(shop.gemPackCountText[1]->text,
              std::to_string(Packs().gemsData[1].gemAmount) + " Gems");
    const Vellicor::BundleData& bundle = Packs().bundlesData[0];
    EXPECT_EQ(shop.bundlePackCountText[0]->text,
              Vellicor::MinifyNumber::Minify(bundle.coinAmount, Vellicor::MinifyType::Three_Two) +
                  " Coins\n" + std::to_string(bundle.gemAmount) + " Gems\n" +
                  std::to_string(bundle.hoverboardAmount) + " Hoverboards\n" +
                  std::to_string(bundle.toiletPaperAmount) + " Toilet Papers");
    EXPECT_EQ(Vellicor::ButtonText(shop.bundlePackButton[2])->text,
              purchases->GetLocalizedPrice("bundle_pack_003"));
    for (const auto* ribbons : {&shop.coinRibbon, &shop.gemRibbon}) {
        EXPECT_EQ(std::count_if(ribbons->begin(), ribbons->end(),
                                [](const Platform::GameObject* r) { return r->activeSelf(); }),
                  1);
    }
}

TEST(ShopStore, BeforeTheStoreStartsThePricesReadTheDataInDollars) {
    Landscape window;
    FlowScene f(FlowScene::From::GameScene);
    PurchasingService::FailInitialization(Platform::InitializationFailureReason::AppNotKnown);
    f.world.Step(20);
    f.scene = Vellicor::Scenes::FindGameScene();
    f.gm = f.scene.gameManager;
    ASSERT_FALSE(Vellicor::PurchaseManager::instance->IsInitialized());
    f.ui().ShopButtonPressed(false);
    EXPECT_EQ(Vellicor::ButtonText(Shop().gemPackButton[5])->text,
              "$" + Platform::ToText(Packs().gemsData[5].gemPrice));
    EXPECT_EQ(Vellicor::ButtonText(Shop().bundlePackButton[0])->text,
              "$" + Platform::ToText(Packs().bundlesData[0].bundlePrice));
    PurchasingService::FailInitialization(std::nullopt);
}

TEST(ShopStore, ACoinPackBoughtFromTheMenuIsQueuedAsItsGiftAndCreditedOnCollect) {
    Landscape window;
    FlowScene f;
    ASSERT_NO_FATAL_FAILURE(OpenTheShop(f));
    const int coins = f.saved().resource.totalCoins;
    PurchasingService::SetScriptedOutcome(PurchasingService::Outcome::Success);
    f.Press(Shop().coinPackButton[0]);
    f.world.Step(6);
    const auto events = f.analytics.Names("engine");
    EXPECT_EQ(Count(events, "Button_Pressed____Shop_Store_Coin_0"), 1);
    EXPECT_EQ(Count(events, "Button_Pressed____Shop_Store_Coin_0_Success"), 1);
    const int n = Packs().coinsData[0].coinAmount;
    EXPECT_EQ(GiftTexts(f),
              std::vector<std::string>{"You've Purchased " + std::to_string(n) + " Coins!"});
    EXPECT_EQ(f.saved().resource.totalCoins, coins);
    CollectAll(f);
    EXPECT_EQ(f.saved().resource.totalCoins, coins + n);
}

TEST(ShopStore, ABundleQueuesItsFourGiftsInOrderAndAGemPackItsOwn) {
    Landscape window;
    FlowScene f;
    ASSERT_NO_FATAL_FAILURE(OpenTheShop(f));
    PurchasingService::SetScriptedOutcome(PurchasingService::Outcome::Success);
    f.Press(Shop().bundlePackButton[1]);
    f.world.Step(6);
    const Vellicor::BundleData& b = Packs().bundlesData[1];
    const auto text = [](int n, const char* what) {
        return "You've Purchased " + std::to_string(n) + " " + what + "!";
    };
    EXPECT_EQ(GiftTexts(f), (std::vector<std::string>{
                                text(b.coinAmount, "Coins"), text(b.gemAmount, "Gems"),
                                text(b.hoverboardAmount, "HoverBoards"),
                                text(b.toiletPaperAmount, "ToiletPaper Rolls")}));
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Button_Pressed____Shop_Store_Bundle_1_Success"),
              1);
    const int hoverboards = f.saved().resource.totalHoverboards;
    CollectAll(f);
    EXPECT_EQ(f.saved().resource.totalHoverboards, hoverboards + b.hoverboardAmount);

    PurchasingService::SetScriptedOutcome(PurchasingService::Outcome::Success);
    f.Press(Shop().gemPackButton[3]);
    f.world.Step(6);
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Button_Pressed____Shop_Store_Gem_3_Success"), 1);
    EXPECT_EQ(GiftTexts(f), std::vector<std::string>{text(Packs().gemsData[3].gemAmount, "Gems")});
}
