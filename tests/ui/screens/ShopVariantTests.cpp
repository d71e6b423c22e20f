// The second shop, carried by a test panel in the real menu beside the live
// one: its packs and video offers only say they were pressed, while its boosts
// and social pages act in full on the shared save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/Purchasing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/PanelTemplates.h"
#include "support/LedgerCheck.h"
#include "support/RecordingAudioBackend.h"
#include "ui/screens/PanelControls.h"
#include "ui/screens/ShopUIController.h"
#include "ui/screens/ShopUIController1.h"

using Platform::PurchasingService;
using Testing::FlowScene;
using Vellicor::ShopUIController;
using Vellicor::ShopUIController1;

namespace {

// The shop is laid out for a landscape window.
struct Landscape {
    // Held as the first local in each test, so the scene is built at 1920x1080 and, since locals
    // die in reverse order, is gone before the destructor sets 1080x1920 for whatever runs next.
    Landscape() { Platform::Screen::SetResolution(1920, 1080); }
    ~Landscape() { Platform::Screen::SetResolution(1080, 1920); }
};

// The menu at level 3 with the store started and a video ready, and the
// second shop opened over it.
ShopUIController1& OpenTheSecondShop(FlowScene& f) {
    f.IntoTheMenu();
    f.world.Step(3);
    Platform::GameObject* panel =
        Platform::Instantiate(Vellicor::Scenes::ShopPanel1Template(), f.ui().menuCanvas, false);
    panel->SetActive(true);
    // The panel gets one frame switched on before any test reads its fields or presses its
    // buttons.
    f.world.Step();
    return *panel->GetComponent<ShopUIController1>();
}

// Matches whole names only, so a name ending in "_Success" never adds to the count of the plain
// press event. The tests rely on this to expect 1 for the press and 0 for the success.
int Count(FlowScene& f, const std::string& event) {
    const auto events = f.analytics.Names("engine");
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// The text is read through the pointer with no null check, so pass only buttons that carry a
// label.
std::string Label(const Platform::Button* button) {
    return Vellicor::ButtonText(button)->text;
}

}  // namespace

TEST(SecondShop, ItsPacksSendTheLiveShopsEventsAndBuyNothing) {
    Landscape window;
    Testing::ScopedRecordingAudio audio;
    FlowScene f;
    ShopUIController1& shop = OpenTheSecondShop(f);
    // Each class has its own static instance. Opening this panel must fill the second one without
    // taking over the first, which the live shop's callers depend on.
    EXPECT_EQ(ShopUIController1::instance, &shop);
    EXPECT_NE(ShopUIController::instance, &shop) << "the live shop keeps its place";
    ASSERT_TRUE(shop.storePanel->activeSelf());
    // With success scripted, a pack that did start a purchase would have it go through, so the
    // missing success event and gifts below show that none was begun.
    PurchasingService::SetScriptedOutcome(PurchasingService::Outcome::Success);
    const struct {
        Platform::Button* button;
        const char* event;
    } packs[] = {{shop.coinPackButton[0], "Button_Pressed____Shop_Store_Coin_0"},
                 {shop.gemPackButton[2], "Button_Pressed____Shop_Store_Gem_2"},
                 {shop.bundlePackButton[1], "Button_Pressed____Shop_Store_Bundle_1"}};
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack.event);
        // Emptied for each pack, so the first sound started is this press's own and not one left
        // from opening the menu or from the pack before.
        audio->calls.clear();
        f.Press(pack.button);
        f.world.Step(6);
        EXPECT_EQ(Count(f, pack.event), 1);
        EXPECT_EQ(Count(f, std::string(pack.event) + "_Success"), 0);
        // Stops the test here when nothing was played, because front() on an empty list is
        // undefined.
        ASSERT_FALSE(audio->Started().empty());
        EXPECT_EQ(audio->Started().front(), "buttonClick");
    }
    EXPECT_TRUE(f.saved().pendingGifts.empty()) << "no purchase, no gift";
    EXPECT_TRUE(f.ui().giftItems.empty());
}

TEST(SecondShop, ItsVideoOffersSendTheirEventsAndStayOpen) {
    Landscape window;
    FlowScene f;
    ShopUIController1& shop = OpenTheSecondShop(f);
    // The offers' buttons belong to the rewards page, so it is turned to before they are pressed.
    shop.RewardsButtonAction(false);
    const struct {
        Platform::Button* button;
        const char* open;
        const char* event;
    } offers[] = {
        {shop.dailyVideoCoinButton, "Watch Ad", "Button_Pressed____Shop_Reward_DailyFreeCoin"},
        {shop.dailyVideoGemButton, "Watch Ad", "Button_Pressed____Shop_Reward_DailyFreeGem"},
        {shop.freeHoverboardVideoButton, "Free", "Button_Pressed____Shop_Reward_FreeHoverboard"},
        {shop.freeToiletpaperVideoButton, "Free", "Button_Pressed____Shop_Reward_FreeToiletPaper"}};
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.event);
        f.Press(offer.button);
        f.world.Step(6);
        EXPECT_EQ(Count(f, offer.event), 1);
        EXPECT_FALSE(Platform::AdMediationService::rewardedVideoStarted());
        // The label and the interactable state must be the same after the press as before it: an
        // offer is not used up when no video was shown.
        EXPECT_EQ(Label(offer.button), offer.open);
        EXPECT_TRUE(offer.button->IsInteractable());
    }
    EXPECT_TRUE(f.saved().pendingGifts.empty());
}

TEST(SecondShop, ItsBoostsAndSocialPagesActOnTheSharedSave) {
    Landscape window;
    FlowScene f;
    ShopUIController1& shop = OpenTheSecondShop(f);
    shop.BoostsButtonAction(false);
    // The amounts are set to cover exactly one purchase: the first press takes 500 coins to 0 and
    // 2 hoverboards to 3, so the second press finds no coins and must leave the count at 3.
    Testing::SetAmount(Vellicor::Currency::Hoverboards, 2);
    Testing::SetAmount(Vellicor::Currency::Coins, 500);
    f.Press(shop.buyHoverboardButton);
    f.world.Step(2);
    EXPECT_EQ(f.saved().resource.totalCoins, 0);
    EXPECT_EQ(f.saved().resource.totalHoverboards, 3);
    EXPECT_EQ(shop.hoverboardCount->text, "3");
    // Short of the coins, this shop turns to its own Store tab.
    f.Press(shop.buyHoverboardButton);
    f.world.Step(2);
    EXPECT_EQ(f.saved().resource.totalHoverboards, 3);
    EXPECT_TRUE(shop.storePanel->activeSelf());
    EXPECT_FALSE(f.ui().ShopPanel->activeSelf()) << "the live shop stays shut";

    // The refused purchase left the Store tab showing, so the rewards page is opened again to
    // reach the social buttons.
    shop.RewardsButtonAction(false);
    f.Press(shop.facebookButton);
    f.world.Step(4);  // the probe's answer
    EXPECT_TRUE(f.saved().social.facebookLiked);
    // Exactly one gift must be waiting before front() is read. Unlike the packs, this button does
    // pay out, and it sends a success event as well.
    ASSERT_EQ(f.saved().pendingGifts.size(), 1u);
    EXPECT_EQ(f.saved().pendingGifts.front().giftText, "Collect 500 Coins!");
    EXPECT_EQ(Count(f, "Button_Pressed____Shop_Reward_Facebook_Success"), 1);
}
