// The in-run boost offers over the real scene: opened by a double tap without
// a hoverboard or a throw without a roll, one bought for exactly its coin
// price, three for a video, the coin packs when the coins fall short (and back
// again), and the close that runs on with the ramp.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flow/FlowScene.h"
#include "support/LedgerCheck.h"
#include "platform/services/AdMediationService.h"
#include "platform/ui/Text.h"
#include "progress/SaveFile.h"
#include "runner/PlayerMovementController.h"
#include "runner/ThrowRoll.h"
#include "ui/screens/CoinGemsPopupUI.h"
#include "ui/screens/HoverboardPopupUI.h"
#include "ui/screens/ToiletpaperPopupUI.h"

using Testing::FlowScene;
using Vellicor::UIManager;
using Vellicor::UIPopupState;
using S = Vellicor::GameStateName;

namespace {

// A run past the tutorial, entered straight from the start-up.
void IntoTheRun(FlowScene& f) {
    f.saved().levelData.currentLevel = 3;
    f.saved().levelData.triggerTutorial = false;
    f.spawn().isTutorial = false;
    f.Enter(S::GameBeginning);
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameRunning);
}

// Presses a video offer and lets the video play to its end.
void WatchVideo(FlowScene& f, const Platform::Button* offer) {
    f.Press(offer);
    f.world.Step(4);  // the connection check, then the video starts
    ASSERT_TRUE(Platform::AdMediationService::rewardedVideoShowing());
    for (int i = 0; i < 900 && Platform::AdMediationService::rewardedVideoShowing(); ++i)
        f.world.Step();
    f.world.Step(2);
}

// The parts of either offer.
struct OfferParts {
    Platform::GameObject* panel;
    Platform::Button* close;
    Platform::Button* buy;
    Platform::Button* video;
    Platform::Text* coins;
    Platform::Text* owned;
    Platform::Text* price;
};

struct Kind {
    const char* name;
    int Vellicor::Resource::*total;
    Vellicor::Currency currency;
    int Vellicor::FixedPriceAmount::*price;
    UIPopupState context;
    // What the player does in the run that opens the offer.
    std::function<void(FlowScene&)> ask;
    OfferParts (*parts)(UIManager&);
    const char* bought;
};

OfferParts HoverboardParts(UIManager& ui) {
    auto* p = ui.HoverboardPopup->GetComponent<Vellicor::HoverboardPopupUI>();
    return {ui.HoverboardPopup, p->closeButton, p->coinBuyButton,           p->videoAdButton,
            p->coinCount,       p->hoverBoardCount, p->hoverBoardButtonValueText};
}

OfferParts RollParts(UIManager& ui) {
    auto* p = ui.ToiletpaperPopup->GetComponent<Vellicor::ToiletpaperPopupUI>();
    return {ui.ToiletpaperPopup, p->closeButton, p->coinBuyButton,          p->videoAdButton,
            p->coinCount,        p->toiletPaperCount, p->toiletPaperButtonValueText};
}

const Kind kKinds[] = {
    {"Hoverboard", &Vellicor::Resource::totalHoverboards, Vellicor::Currency::Hoverboards,
     &Vellicor::FixedPriceAmount::hoverboardValue,
     UIPopupState::HoverboardPopup,
     [](FlowScene& f) {
         f.input.Tap(f.world.frameCount() + 1, Platform::KeyCode::Space);  // a double tap
         f.world.Step(3);
     },
     HoverboardParts, "Button_Pressed____Popup_Hoverboard_Buy_Success"},
    {"ToiletPaper", &Vellicor::Resource::totalToiletPaperRolls,
     Vellicor::Currency::ToiletPaperRolls, &Vellicor::FixedPriceAmount::toiletPaperValue, UIPopupState::ToiletpaperPopup,
     [](FlowScene& f) {
         Vellicor::PlayerMovementController::instance->Throw();
         f.world.Step(2);
     },
     RollParts, "Button_Pressed____Popup_ToiletPaper_Buy_Success"},
};

class BoostOffer : public ::testing::TestWithParam<Kind> {};

}  // namespace

TEST_P(BoostOffer, OneForExactlyThePriceThenTheCoinPacksThenThreeForAVideoThenTheRunRampsOn) {
    const Kind& c = GetParam();
    FlowScene f;
    IntoTheRun(f);
    f.world.Step(3);  // the ad policy has a video ready
    const int price = f.saved().fixedPriceAmount.*c.price;
    ASSERT_EQ(price, 500) << "a new save's price";
    Testing::SetAmount(c.currency, 0);
    Testing::SetAmount(Vellicor::Currency::Coins, price);
    c.ask(f);
    ASSERT_EQ(f.current(), S::GamePaused);
    UIManager& ui = f.ui();
    const OfferParts offer = c.parts(ui);
    ASSERT_TRUE(offer.panel->activeSelf());
    EXPECT_EQ(ui.uIPopupState, c.context);
    EXPECT_EQ(offer.coins->text, "500");
    EXPECT_EQ(offer.owned->text, "0");
    EXPECT_EQ(offer.price->text, "500");

    // Exactly the price: one bought, no coins left, and saved.
    f.Press(offer.buy);
    f.world.Step(2);
    EXPECT_EQ(f.saved().resource.totalCoins, 0);
    EXPECT_EQ(f.saved().resource.*c.total, 1);
    EXPECT_EQ(offer.owned->text, "1");
    EXPECT_EQ(offer.coins->text, "0");
    EXPECT_EQ(f.analytics.Names("engine").back(), c.bought);
    if (c.total == &Vellicor::Resource::totalToiletPaperRolls) {
        ASSERT_NE(Vellicor::ThrowRoll::instance, nullptr);
        EXPECT_EQ(Vellicor::ThrowRoll::instance->totalAmount->text, "x1") << "the throw's label";
    }
    const Vellicor::GameDataManager& data = *Vellicor::GameDataManager::instance;
    const auto file = Vellicor::SaveFile::Load(data.dataFilePath, data.encryption, data.encrypt);
    EXPECT_EQ(file.data.resource.*c.total, 1);
    EXPECT_EQ(file.data.resource.totalCoins, 0);

    // Too few coins: the coin packs instead, and their close brings the offer back.
    f.Press(offer.buy);
    f.world.Step(2);
    EXPECT_EQ(f.saved().resource.*c.total, 1);
    EXPECT_FALSE(offer.panel->activeSelf());
    ASSERT_TRUE(ui.CoinGemPopup->activeSelf());
    auto& packs = *ui.CoinGemPopup->GetComponent<Vellicor::CoinGemsPopupUI>();
    EXPECT_TRUE(packs.coinPack->activeSelf());
    EXPECT_FALSE(packs.gemPack->activeSelf());
    EXPECT_EQ(f.current(), S::GamePaused) << "the run stays paused";
    Testing::SetAmount(Vellicor::Currency::Coins, 1234);
    f.Press(packs.closeButton);
    f.world.Step(2);
    EXPECT_FALSE(ui.CoinGemPopup->activeSelf());
    ASSERT_TRUE(offer.panel->activeSelf());
    EXPECT_EQ(offer.coins->text, "1.23K") << "the labels read afresh";

    // A video: three more, the coins as they were.
    WatchVideo(f, offer.video);
    EXPECT_EQ(f.saved().resource.*c.total, 4);
    EXPECT_EQ(offer.owned->text, "4");
    if (c.total == &Vellicor::Resource::totalToiletPaperRolls) {
        EXPECT_EQ(Vellicor::ThrowRoll::instance->totalAmount->text, "x4");
    }
    EXPECT_EQ(f.saved().resource.totalCoins, 1234);
    EXPECT_TRUE(offer.panel->activeSelf()) << "the offer stays open";

    f.Press(offer.close);
    f.world.Step(2);
    EXPECT_EQ(f.current(), S::GameRunning);
    EXPECT_FALSE(offer.panel->activeSelf());
    EXPECT_LT(f.gm->globalSpeedFactor, 0.1f) << "the run ramps up again";
    f.world.Step(120);
    EXPECT_GT(f.gm->globalSpeedFactor, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoostOffer, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });
