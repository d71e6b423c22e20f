// The in-run coin and gem popup over the real scene and the store stand-in:
// the packs the screen context chooses with their prices, a pack bought
// there granted through the gift popup, and the close that returns where the
// context says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flow/FlowScene.h"
#include "support/LedgerCheck.h"
#include "platform/services/Purchasing.h"
#include "platform/ui/Text.h"
#include "platform/core/Format.h"
#include "progress/PurchaseData.h"
#include "progress/ShopManager.h"
#include "services/PurchaseManager.h"
#include "ui/screens/CoinGemsPopupUI.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/screens/PanelControls.h"
#include "ui/screens/PopupGiftUIController.h"

using Platform::PurchasingService;
using Testing::FlowScene;
using Vellicor::CoinGemsPopupUI;
using Vellicor::UIPopupState;
using S = Vellicor::GameStateName;

namespace {

CoinGemsPopupUI& Popup(FlowScene& f) {
    return *f.ui().CoinGemPopup->GetComponent<CoinGemsPopupUI>();
}

// Reads through the ShopManager's instance, so call it only once a FlowScene exists. The tests
// compare with this data instead of fixed amounts, so a changed pack size doesn't break them.
const Vellicor::PurchaseData& Packs() {
    return *Vellicor::ShopManager::instance->scriptablePurchaseData;
}

}  // namespace

// Follows one gem continue all the way round: refused for want of gems, a pack bought, its gift
// collected, the popup closed, the continue bought. Each stage uses the state the one before left,
// hence the ASSERTs where a later press would have nothing to act on.
TEST(CoinGemPopup, AGemContinueShortOfGemsBuysAPackThroughTheGiftAndThenTheContinue) {
    FlowScene f;
    f.world.Step(3);  // the store has started
    ASSERT_TRUE(Vellicor::PurchaseManager::instance->IsInitialized());
    f.Enter(S::GameBeginning);
    f.EndOpeningSweep();
    f.world.Step();
    // With no continue used yet the price is 1 gem, so an empty purse is exactly one short and the
    // press below must lead to the packs.
    f.session().gemLimitCount = 6;
    f.session().gemUseCount = 0;
    Testing::SetAmount(Vellicor::Currency::Gems, 0);
    Vellicor::GameOverUIWaitTimer& panel = *f.ui().gameOverUIWaitTimer;
    panel.gameObject()->SetActive(true);
    // The popup picks its packs and its way back by this context, so it has to be the game end's
    // before the button is pressed.
    ASSERT_EQ(f.ui().uIPopupState, UIPopupState::GameEndPanelPopup);
    f.Press(panel.continueWithGemButton);
    f.world.Step(2);
    EXPECT_FALSE(panel.gameObject()->activeSelf());
    ASSERT_TRUE(f.ui().CoinGemPopup->activeSelf());
    CoinGemsPopupUI& popup = Popup(f);
    EXPECT_TRUE(popup.gemPack->activeSelf());
    EXPECT_FALSE(popup.coinPack->activeSelf());
    EXPECT_EQ(popup.gemCount->text, "0");
    const Vellicor::GemData& first = Packs().gemsData[0];
    EXPECT_EQ(popup.gemPackCountText[0]->text, std::to_string(first.gemAmount) + " Gems");
    EXPECT_EQ(Vellicor::ButtonText(popup.gemPackButton[0])->text,
              Vellicor::PurchaseManager::instance->GetLocalizedPrice("gem_pack_001"))
        << "the store's price once it has started";

    // The outcome is scripted before the press, so the store already has its answer when the
    // purchase is asked for.
    PurchasingService::SetScriptedOutcome(PurchasingService::Outcome::Success);
    f.Press(popup.gemPackButton[0]);
    f.world.Step(6);
    // An ASSERT, because front() below on an empty queue would be undefined.
    ASSERT_EQ(f.ui().giftItems.size(), 1u);
    EXPECT_EQ(f.saved().resource.totalGems, 0) << "credited only when collected";
    // Looked for anywhere in the list rather than at its end, so events sent after the purchase
    // don't matter.
    const auto events = f.analytics.Names("engine");
    EXPECT_NE(std::find(events.begin(), events.end(), "Button_Pressed____Shop_PopUp_Gem_0_Success"),
              events.end());
    f.Press(f.ui().giftItems.front()->collectButton);
    // Two frames for the press and 62 for the second the gift popup takes to go, at 60 frames a
    // second.
    f.world.Step(64);
    EXPECT_TRUE(f.ui().giftItems.empty());
    EXPECT_EQ(f.saved().resource.totalGems, first.gemAmount);
    EXPECT_EQ(popup.gemCount->text, std::to_string(first.gemAmount)) << "the popup's total follows";
    EXPECT_TRUE(f.ui().CoinGemPopup->activeSelf()) << "the popup stays open";

    // Closed, the continue panel comes back counting afresh, and the gems buy the continue.
    f.Press(popup.closeButton);
    f.world.Step(2);
    EXPECT_FALSE(f.ui().CoinGemPopup->activeSelf());
    ASSERT_TRUE(panel.gameObject()->activeSelf());
    // Two frames take about 0.03 s, so a timer within 0.1 s of its target was restarted, not
    // resumed.
    EXPECT_GT(panel.timer, panel.targetTime - 0.1f);
    f.Press(panel.continueWithGemButton);
    f.world.Step(2);
    // The first continue costs 1 gem, so the pack's amount less one is left.
    EXPECT_EQ(f.saved().resource.totalGems, first.gemAmount - 1);
    EXPECT_EQ(f.session().gemUseCount, 1);
    EXPECT_FALSE(panel.gameObject()->activeSelf());
}

TEST(CoinGemPopup, BeforeTheStoreStartsThePricesReadTheDataInDollars) {
    FlowScene f(FlowScene::From::GameScene);
    // This setting is static and outlives the scene, which is why the test clears it again at its
    // end.
    PurchasingService::FailInitialization(Platform::InitializationFailureReason::NoProductsAvailable);
    f.world.Step(20);
    ASSERT_FALSE(Vellicor::PurchaseManager::instance->IsInitialized());
    // Set before the popup is activated, since the context at that moment chooses between coin and
    // gem packs.
    f.ui().uIPopupState = UIPopupState::MissionPopupCoin;
    f.ui().CoinGemPopup->SetActive(true);
    CoinGemsPopupUI& popup = Popup(f);
    EXPECT_TRUE(popup.coinPack->activeSelf());
    EXPECT_FALSE(popup.gemPack->activeSelf());
    // Buttons and pack data are matched by index, so the order of the scene's buttons must stay
    // that of coinsData.
    for (std::size_t i = 0; i < popup.coinPackButton.size(); ++i) {
        const Vellicor::CoinData& pack = Packs().coinsData[i];
        EXPECT_EQ(Vellicor::ButtonText(popup.coinPackButton[i])->text,
                  "$" + Platform::ToText(pack.coinPrice))
            << i;
    }
    // Guards the loop above, which would pass without checking anything if the list were empty.
    EXPECT_EQ(popup.coinPackButton.size(), 6u);
    // Opened for a mission, its close only hides it.
    f.Press(popup.closeButton);
    f.world.Step(2);
    EXPECT_FALSE(f.ui().CoinGemPopup->activeSelf());
    EXPECT_FALSE(f.ui().GameEndPanelHeader->activeSelf());
    EXPECT_FALSE(f.ui().HoverboardPopup->activeSelf());
    // An empty reason lets the store start again for the tests that follow in the same process.
    PurchasingService::FailInitialization(std::nullopt);
}
