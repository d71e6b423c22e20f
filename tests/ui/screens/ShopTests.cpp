// The shop over the real scene, the store stand-in and the ad stand-in, pressed
// as a player presses it: the Store tab's packs with their amounts and prices,
// the purchase results queuing their gift popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "support/LedgerCheck.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/Clock.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/WebRequest.h"
#include "platform/storage/DataFolder.h"
#include "support/TemporaryFolder.h"
#include "platform/core/Format.h"
#include "platform/services/Purchasing.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/MinifyNumber.h"
#include "progress/PurchaseData.h"
#include "progress/ShopManager.h"
#include "progress/UpgradeManager.h"
#include "runner/AbilityController.h"
#include "runner/AbilityUIItem.h"
#include "runner/PlayerMovementController.h"
#include "scenes/RunningOnTrack.h"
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
    // Tests declare this ahead of their FlowScene, so the scene is built and laid out at the wide
    // size from its first frame.
    Landscape() { Platform::Screen::SetResolution(1920, 1080); }
    // The resolution belongs to the process and not to the scene, so it has to be put back for the
    // tests that expect the upright default.
    ~Landscape() { Platform::Screen::SetResolution(1080, 1920); }
};

// Looked up at each call rather than kept, because a test may end one scene and start another,
// which brings a new controller.
ShopUIController& Shop() {
    return *ShopUIController::instance;
}

// Expected amounts and prices are read from the game's own data, so a change of a pack's numbers
// needs no change here. What the tests pin down is how those numbers are shown and paid.
const Vellicor::PurchaseData& Packs() {
    return *Vellicor::ShopManager::instance->scriptablePurchaseData;
}

// The menu at level 3 with the store started and a video ready, the shop
// opened by the navigation bar.
void OpenTheShop(FlowScene& f) {
    // The three steps after the menu come before the press, so that the prices and the video are
    // there when the shop opens. The ASSERT at the end leaves just this helper; callers need
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    f.IntoTheMenu();
    f.world.Step(3);
    f.Press(f.ui().shopButton);
    f.world.Step(2);
    ASSERT_TRUE(f.ui().ShopPanel->activeSelf());
}

// Compares whole names, so counting "..._Coin_0" does not also count "..._Coin_0_Success". A press
// and its result can therefore be checked apart.
int Count(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

// The gifts waiting, as their texts, in order.
std::vector<std::string> GiftTexts(FlowScene& f) {
    // Reads the queue in the save, not the popups on screen, so gifts still waiting behind the
    // first popup are included.
    std::vector<std::string> texts;
    for (const Vellicor::PendingGift& gift : f.saved().pendingGifts)
        texts.push_back(gift.giftText);
    return texts;
}

void CollectAll(FlowScene& f) {
    // Takes the front popup again and again, with 64 frames, a little over a second, for it to
    // close and the next to come up. A bundle needs four rounds; the limit of eight ends the loop
    // if a popup refuses to close.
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
    // Stops the test if the row and the data differ in length, since the loop below indexes the
    // buttons and the texts by the data's count.
    ASSERT_EQ(shop.coinPackButton.size(), Packs().coinsData.size());
    for (std::size_t i = 0; i < Packs().coinsData.size(); ++i) {
        EXPECT_EQ(shop.coinPackCountText[i]->text,
                  Vellicor::MinifyNumber::Minify(Packs().coinsData[i].coinAmount,
                                                 Vellicor::MinifyType::Three_Two) +
                      " Coins");
        // Product ids count from one while the lists count from zero, so index 0 is sold as
        // coin_pack_001. The fixed "00" holds for up to nine packs.
        EXPECT_EQ(Vellicor::ButtonText(shop.coinPackButton[i])->text,
                  purchases->GetLocalizedPrice("coin_pack_00" + std::to_string(i + 1)));
    }
    // Gem amounts are written in full, unlike the coin amounts, which go through MinifyNumber.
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
    // Exactly one ribbon may be lit in each row. Counting the active ones catches both a row with
    // none and a row where several were left on.
    for (const auto* ribbons : {&shop.coinRibbon, &shop.gemRibbon}) {
        EXPECT_EQ(std::count_if(ribbons->begin(), ribbons->end(),
                                [](const Platform::GameObject* r) { return r->activeSelf(); }),
                  1);
    }
}

TEST(ShopStore, BeforeTheStoreStartsThePricesReadTheDataInDollars) {
    Landscape window;
    // Starts at the game scene instead of going through IntoTheMenu, so the store's failure can be
    // set before this test steps its first frame.
    FlowScene f(FlowScene::From::GameScene);
    // This setting belongs to the purchasing service and outlives the scene. It is cleared with
    // nullopt on the test's last line, so that later tests get a store that starts.
    PurchasingService::FailInitialization(Platform::InitializationFailureReason::AppNotKnown);
    f.world.Step(20);
    // The handles are looked up after the frames above, once the scene's objects are there to be
    // found.
    f.scene = Vellicor::Scenes::FindGameScene();
    f.gm = f.scene.gameManager;
    ASSERT_FALSE(Vellicor::PurchaseManager::instance->IsInitialized());
    f.ui().ShopButtonPressed(false);
    // With no store to give a localized price, the label falls back to a dollar sign and the plain
    // number from the data. The sixth gem pack and the first bundle stand for the two kinds.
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
    // The purchase does not finish within the press: these frames let the scripted result come
    // back and the gift be queued.
    f.world.Step(6);
    const auto events = f.analytics.Names("engine");
    EXPECT_EQ(Count(events, "Button_Pressed____Shop_Store_Coin_0"), 1);
    EXPECT_EQ(Count(events, "Button_Pressed____Shop_Store_Coin_0_Success"), 1);
    const int n = Packs().coinsData[0].coinAmount;
    EXPECT_EQ(GiftTexts(f),
              std::vector<std::string>{"You've Purchased " + std::to_string(n) + " Coins!"});
    // The balance has not moved yet although the purchase succeeded. Credit comes with the collect
    // press alone; crediting at both points would leave coins + 2n at the end.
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
    // The words passed in are the gift texts' own spelling, "HoverBoards" and "ToiletPaper Rolls",
    // which differs from the "Hoverboards" and "Toilet Papers" on the shop's row. The comparison
    // is exact, so the two must not be mixed up.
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
    // Also empties the queue, so that the list checked after the gem pack holds that pack's gift
    // and nothing left from the bundle.
    CollectAll(f);
    EXPECT_EQ(f.saved().resource.totalHoverboards, hoverboards + b.hoverboardAmount);

    PurchasingService::SetScriptedOutcome(PurchasingService::Outcome::Success);
    f.Press(Shop().gemPackButton[3]);
    f.world.Step(6);
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Button_Pressed____Shop_Store_Gem_3_Success"), 1);
    EXPECT_EQ(GiftTexts(f), std::vector<std::string>{text(Packs().gemsData[3].gemAmount, "Gems")});
}

// --- The Boosts tab -------------------------------------------------------------------------

namespace {

// Wraps the inner helper so that a shop that failed to open stops this one too, instead of
// pressing a tab that is not there.
void OpenBoosts(FlowScene& f) {
    ASSERT_NO_FATAL_FAILURE(OpenTheShop(f));
    f.Press(Shop().boostsButton);
    f.world.Step(2);
    ASSERT_TRUE(Shop().boostsPanel->activeSelf());
}

// Pointers to members let one test body serve both boosts. The saved total, the currency, the
// button and the count text in a row must all belong to the same boost, or the test would press
// one and check another.
struct BoostCase {
    const char* name;
    int Vellicor::Resource::*total;
    Vellicor::Currency currency;
    Platform::Button* ShopUIController::*buy;
    Platform::Text* ShopUIController::*count;
    const char* bought;
    const char* redirected;
};

class ShopBoost : public ::testing::TestWithParam<BoostCase> {};

}  // namespace

TEST_P(ShopBoost, FiveHundredCoinsBuyOneAtOnceAndOneCoinShortTurnsToTheStore) {
    const BoostCase& c = GetParam();
    Landscape window;
    FlowScene f;
    ASSERT_NO_FATAL_FAILURE(OpenBoosts(f));
    // Starts from 2 rather than 0, so the expected 3 shows that one was added to the stock and not
    // that the stock was set to one.
    Testing::SetAmount(c.currency, 2);
    Testing::SetAmount(Vellicor::Currency::Coins, 500);
    f.Press(Shop().*c.buy);
    f.world.Step(2);
    EXPECT_EQ(f.saved().resource.totalCoins, 0);
    EXPECT_EQ(f.saved().resource.*c.total, 3);
    EXPECT_EQ((Shop().*c.count)->text, "3");
    EXPECT_TRUE(f.ui().giftItems.empty()) << "credited at once";
    EXPECT_EQ(Count(f.analytics.Names("engine"), c.bought), 1);

    // One coin below the price, with the stock at 3 from the purchase above. A refused purchase
    // must leave both numbers as they are.
    Testing::SetAmount(Vellicor::Currency::Coins, 499);
    f.Press(Shop().*c.buy);
    f.world.Step(2);
    EXPECT_EQ(f.saved().resource.totalCoins, 499);
    EXPECT_EQ(f.saved().resource.*c.total, 3);
    EXPECT_TRUE(Shop().storePanel->activeSelf());
    // The Store tab's own event has to be the last one, which places the redirect event counted
    // below before the change of tab.
    EXPECT_EQ(f.analytics.Names("engine").back(), "Button_Pressed____Shop_Store");
    EXPECT_EQ(Count(f.analytics.Names("engine"), c.redirected), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShopBoost,
    ::testing::Values(
        BoostCase{"Hoverboard", &Vellicor::Resource::totalHoverboards, Vellicor::Currency::Hoverboards,
                  &ShopUIController::buyHoverboardButton, &ShopUIController::hoverboardCount,
                  "Button_Pressed____Shop_Boost_Hoverboard_Buy_Success",
                  "Button_Pressed____Shop_Boost_Hoverboard_Buy_Failed_Store_Redirect"},
        BoostCase{"ToiletPaper", &Vellicor::Resource::totalToiletPaperRolls,
                  Vellicor::Currency::ToiletPaperRolls,
                  &ShopUIController::buyToiletPaperButton, &ShopUIController::toiletPaperCount,
                  "Button_Pressed____Shop_Boost_ToiletPaper_Buy_Success",
                  "Button_Pressed____Shop_Boost_ToiletPaper_Buy_Failed_Store_Redirect"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// One row per power-up. The functions are plain pointers, so the lambdas in the table must not
// capture anything; they get the scene as an argument instead.
struct UpgradeCase {
    const char* name;
    Vellicor::AbilityType type;
    Platform::Button* ShopUIController::*button;
    Platform::Image* ShopUIController::*gauge;
    Platform::Text* ShopUIController::*price;
    // Starts the power-up in the run as its pick-up (or the double tap) does.
    void (*start)(FlowScene&);
    // Reads the runner's own flag for the power-up, a check apart from the timer item on screen.
    bool (*on)(FlowScene&);
    // A floor with nothing in the runner's way; the jetpack flies over a full
    // one, which is long enough for its flight.
    bool bare = true;
};

// Goes through GetIndex because the upgrade sets are stored in their own order; the enum's value
// must not be used as an index directly.
const Vellicor::UpgradeSet& SetOf(Vellicor::AbilityType type) {
    const auto& upgrades = *Vellicor::UpgradeManager::instance;
    return upgrades.scriptableUpgradeData
        ->upgradeSets[static_cast<std::size_t>(upgrades.GetIndex(type))];
}

using Vellicor::PlayerMovementController;

// Rows that end after the two functions keep bare at true. The jetpack's is the one row that sets
// it to false.
const UpgradeCase kUpgradeCases[] = {
    {"Magnet", Vellicor::AbilityType::Magnet, &ShopUIController::magnetUpgradeButton,
     &ShopUIController::magnetUpgradeStatus, &ShopUIController::magnetUpgradePriceText,
     [](FlowScene&) { PlayerMovementController::instance->EnableMagnet(); },
     [](FlowScene& f) { return f.stats().isMagneting; }},
    {"Jetpack", Vellicor::AbilityType::JetpackLevel, &ShopUIController::jetPackUpgradeButton,
     &ShopUIController::jetPackUpgradeStatus, &ShopUIController::jetPackUpgradePriceText,
     [](FlowScene&) { PlayerMovementController::instance->EnableFlying(); },
     [](FlowScene& f) { return f.stats().isFlightMode; }, false},
    {"Multiplier", Vellicor::AbilityType::Multiplier_2X_Level,
     &ShopUIController::multiplier2xUpgradeButton, &ShopUIController::multiplier2xUpgradeStatus,
     &ShopUIController::multiplier2xUpgradePriceText,
     [](FlowScene&) { PlayerMovementController::instance->EnableScoreMultiplier(); },
     [](FlowScene& f) { return f.stats().score2xTriggered; }},
    {"SuperJump", Vellicor::AbilityType::SuperJumpLevel, &ShopUIController::superJumpUpgradeButton,
     &ShopUIController::superJumpUpgradeStatus, &ShopUIController::superJumpUpgradePriceText,
     [](FlowScene&) { PlayerMovementController::instance->EnableSuperJump(); },
     [](FlowScene& f) { return f.stats().isSuperJump; }},
    {"Hoverboard", Vellicor::AbilityType::Hoverboard, &ShopUIController::hoverboardUpgradeButton,
     &ShopUIController::hoverboardUpgradeStatus, &ShopUIController::hoverboardUpgradePriceText,
     [](FlowScene& f) {
         // The tap is booked for the coming frame, since the current one has already been stepped;
         // the two steps after it then carry the input through to the runner.
         f.input.Tap(f.world.frameCount() + 1, Platform::KeyCode::Space);  // a double tap
         f.world.Step(2);
     },
     [](FlowScene& f) { return f.stats().isHovering; }},
};

class ShopUpgrade : public ::testing::TestWithParam<UpgradeCase> {};

}  // namespace

// Bought in the Boosts tab before a run, the next power-up of its kind lasts
// the bought level's time, longer than before.
TEST_P(ShopUpgrade, BoughtInTheBoostsTabTheNextPowerUpInARunLastsLonger) {
    const UpgradeCase& c = GetParam();
    Landscape window;
    FlowScene f(FlowScene::From::GameScene);
    // The lambda sets up the save this start plays from: past the tutorial, at level 3, and with
    // no chunks for the rows that want a bare floor.
    Testing::StartOn(f, f.folder.path(), [&] {
        Vellicor::LevelData& level = f.saved().levelData;
        level.currentLevel = 3;
        level.lastEnvironment = Vellicor::Environment::Brimwold;
        level.triggerTutorial = false;
        if (c.bare)
            level.numberOfChunks = 0;
    });
    ASSERT_LT(f.StepUntil(S::GamePreparation), 600);
    // Waits for the starting area before the shop is opened. The limit ends the loop if it never
    // comes.
    for (int i = 0; i < 600 && !f.spawn().isStartingAreaSet; ++i)
        f.world.Step();
    f.world.Step(3);
    f.Press(f.ui().shopButton);
    f.world.Step(2);
    f.Press(Shop().boostsButton);
    f.world.Step(2);
    const Vellicor::UpgradeSet& set = SetOf(c.type);
    EXPECT_EQ((Shop().*c.gauge)->fillAmount(), 0.0f);
    EXPECT_EQ((Shop().*c.price)->text, std::to_string(set.upgrade[0].amountToUpgrade));
    // Exactly the first price, so the balance must end at 0. The board set on the next line is
    // there for the row that starts its run with the double tap.
    Testing::SetAmount(Vellicor::Currency::Coins, set.upgrade[0].amountToUpgrade);
    Testing::SetAmount(Vellicor::Currency::Hoverboards, 1);
    f.Press(Shop().*c.button);
    f.world.Step(2);
    EXPECT_EQ(f.saved().resource.totalCoins, 0);
    EXPECT_EQ(f.saved().abilityStatus.*Vellicor::UpgradeManager::SavedLevelOf(c.type), 1);
    // The first entry is the level owned from the start, so a set of n entries has n - 1 steps to
    // buy. With six entries, one purchase fills 1 / 5 = 0.2 of the gauge.
    EXPECT_NEAR((Shop().*c.gauge)->fillAmount(),
                1.0f / static_cast<float>(set.upgrade.size() - 1), 1e-6f);
    EXPECT_EQ((Shop().*c.price)->text, std::to_string(set.upgrade[1].amountToUpgrade));

    f.Press(f.ui().homeButton);
    f.world.Step(2);
    f.PressPlay();
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GameBeginning);
    // Play leads to GameBeginning, and the run proper starts when the camera's opening sweep is
    // over. The power-up is started after that, so its whole time falls within the run.
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameRunning);
    c.start(f);
    f.world.Step();
    Vellicor::AbilityUIItem* item = Vellicor::AbilityController::instance->ShownItemOf(c.type);
    ASSERT_NE(item, nullptr);
    const int before = set.upgrade[0].upgradedTime;
    const int after = set.upgrade[1].upgradedTime;
    ASSERT_GT(after, before);
    EXPECT_EQ(item->totalTime, static_cast<float>(after));
    // With 10 seconds before the upgrade this steps 630 frames, or 10.5 seconds. Times are whole
    // seconds and the new one is longer, so it has at least half a second left here, even when the
    // level adds a single second.
    f.world.Step(60 * before + 30);
    EXPECT_TRUE(c.on(f)) << "still on half a second past the time it had before";
    // The same item as at the start, so the time shown is one unbroken run of the power-up and not
    // a second one begun in between.
    EXPECT_EQ(Vellicor::AbilityController::instance->ShownItemOf(c.type), item);
    EXPECT_GT(item->fillAmount(), 0.0f);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Kinds, ShopUpgrade, ::testing::ValuesIn(kUpgradeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShopUpgrade, TheTopLevelFillsTheGaugeAndSwitchesTheRowsButtonOff) {
    Landscape window;
    FlowScene f;
    ASSERT_NO_FATAL_FAILURE(OpenBoosts(f));
    const Vellicor::UpgradeSet& set = SetOf(Vellicor::AbilityType::Magnet);
    const int steps = static_cast<int>(set.upgrade.size());
    // Levels count from 0 to steps - 1, so this is one purchase short of the top. With six entries
    // the level is set to 4 and a single press makes it 5.
    f.saved().abilityStatus.magnetLevel = steps - 2;
    // Far more than the step should cost, so the coins cannot be what stops the purchase.
    Testing::SetAmount(Vellicor::Currency::Coins, 1000000);
    f.ui().ShopPanel->SetActive(false);  // opened again, the rows read the level
    f.ui().ShopButtonPressed(false);
    Shop().BoostsButtonAction(false);
    f.world.Step();
    EXPECT_TRUE(Shop().magnetUpgradeButton->gameObject()->activeSelf());
    f.Press(Shop().magnetUpgradeButton);
    f.world.Step(2);
    EXPECT_EQ(f.saved().abilityStatus.magnetLevel, steps - 1);
    EXPECT_EQ(Shop().magnetUpgradeStatus->fillAmount(), 1.0f);
    EXPECT_FALSE(Shop().magnetUpgradeButton->gameObject()->activeSelf());
    // Another row still has levels to buy, so its button must stay: the top level hides one row,
    // not the whole list.
    EXPECT_TRUE(Shop().jetPackUpgradeButton->gameObject()->activeSelf());
    // And so it stays at the next opening.
    f.ui().ShopPanel->SetActive(false);
    f.ui().ShopButtonPressed(false);
    f.world.Step();
    EXPECT_FALSE(Shop().magnetUpgradeButton->gameObject()->activeSelf());
}

// --- The Rewards tab ------------------------------------------------------------------------

namespace {

// The wall clock fixed at `start` for the test; the system clock again after.
struct FixedClock {
    // Used ahead of the FlowScene in a test, so that the game's start already reads the fixed
    // time.
    explicit FixedClock(Platform::DateTime start) { Platform::Clock::SetFixed(start); }
    ~FixedClock() { Platform::Clock::UseSystemClock(); }
};

// An offer taken at this moment is due again at 09:30 on 15 March, 24 hours on.
const Platform::DateTime kMorning =
    Platform::DateTime::FromCivil(2026, 3, 14, 9, 30, 0, Platform::DateTimeKind::Utc);

void OpenRewards(FlowScene& f) {
    ASSERT_NO_FATAL_FAILURE(OpenTheShop(f));
    f.Press(Shop().rewardsButton);
    f.world.Step(2);
    ASSERT_TRUE(Shop().rewardsPanel->activeSelf());
}

// The shop closed and opened again, as the navigation bar does.
void ReopenRewards(FlowScene& f) {
    // Leaves through Home and comes back because the tests move the clock while the shop is open;
    // after this the rows are checked against the new time.
    f.Press(f.ui().homeButton);
    f.world.Step(2);
    f.Press(f.ui().shopButton);
    f.world.Step(2);
    f.Press(Shop().rewardsButton);
    f.world.Step(2);
}

// Needs an offer that can be pressed, as the ASSERT expects its video to be on screen four frames
// later. The loop waits up to 900 frames, 15 seconds at 60 a second, and the last two let the
// reward be handed over.
void WatchVideo(FlowScene& f, const Platform::Button* offer) {
    f.Press(offer);
    f.world.Step(4);  // the connection check, then the video starts
    ASSERT_TRUE(Platform::AdMediationService::rewardedVideoShowing());
    for (int i = 0; i < 900 && Platform::AdMediationService::rewardedVideoShowing(); ++i)
        f.world.Step();
    f.world.Step(2);
}

std::string Label(const Platform::Button* button) {
    return Vellicor::ButtonText(button)->text;
}

// In each row, open is the label while the offer can be taken, next is the field of the save that
// holds its return time, and paid is the event of a video watched to its end.
struct VideoCase {
    const char* name;
    Platform::Button* ShopUIController::*button;
    const char* open;
    Platform::DateTime Vellicor::ShopDailyTimer::*next;
    Vellicor::RewardType type;
    const char* what;  // the gift's text: "Collect <n> <what>!"
    bool doubled;      // offered to be doubled by a further video
    const char* paid;
};

class ShopVideoOffer : public ::testing::TestWithParam<VideoCase> {};

}  // namespace

// The two daily offers and the two free ones differ in their label. All eight buttons must answer
// a press, as a new save holds no return time and no page marked as visited.
TEST(ShopRewards, ANewSaveOffersEveryVideoAndEverySocialPage) {
    Landscape window;
    FlowScene f;
    ASSERT_NO_FATAL_FAILURE(OpenRewards(f));
    ShopUIController& shop = Shop();
    EXPECT_EQ(Label(shop.dailyVideoCoinButton), "Watch Ad");
    EXPECT_EQ(Label(shop.dailyVideoGemButton), "Watch Ad");
    EXPECT_EQ(Label(shop.freeHoverboardVideoButton), "Free");
    EXPECT_EQ(Label(shop.freeToiletpaperVideoButton), "Free");
    for (const Platform::Button* b : {shop.dailyVideoCoinButton, shop.dailyVideoGemButton,
                                      shop.freeHoverboardVideoButton,
                                      shop.freeToiletpaperVideoButton, shop.facebookButton,
                                      shop.twitterButton, shop.instagramButton, shop.youtubeButton})
        EXPECT_TRUE(b->IsInteractable()) << b->name();
}

TEST_P(ShopVideoOffer, TakenByVideoItsGiftIsQueuedAndItIsOfferedAgainOnly24HoursLater) {
    const VideoCase& c = GetParam();
    Landscape window;
    FixedClock clock(kMorning);
    FlowScene f;
    ASSERT_NO_FATAL_FAILURE(OpenRewards(f));
    Platform::Button* offer = Shop().*c.button;
    ASSERT_NO_FATAL_FAILURE(WatchVideo(f, offer));
    EXPECT_EQ(Count(f.analytics.Names("engine"), c.paid), 1);
    ASSERT_EQ(f.saved().pendingGifts.size(), 1u);
    // A reference into the save's queue. It must not be read after CollectAll below, which takes
    // the gift out of that queue.
    const Vellicor::PendingGift& gift = f.saved().pendingGifts.front();
    EXPECT_EQ(gift.rewardType, c.type);
    EXPECT_EQ(gift.doubleOption, c.doubled);
    EXPECT_EQ(gift.giftText, "Collect " + std::to_string(gift.giftAmount) + " " + c.what + "!");
    // Coins and gems are drawn from a list in the data, so the test can ask only that the amount
    // is one of the list's. The two free offers give a fixed 3.
    if (c.type == Vellicor::RewardType::CoinPack || c.type == Vellicor::RewardType::GemPack) {
        const std::vector<int>& amounts = c.type == Vellicor::RewardType::CoinPack
                                              ? Packs().dailyVideoCoinData
                                              : Packs().dailyVideoGemData;
        EXPECT_NE(std::find(amounts.begin(), amounts.end(), gift.giftAmount), amounts.end());
    } else {
        EXPECT_EQ(gift.giftAmount, 3);
    }
    EXPECT_EQ(Label(offer), "Collected!");
    EXPECT_FALSE(offer->IsInteractable());
    // Counted from the moment of taking, not from midnight: taken at 09:30, due at 09:30 the next
    // day.
    EXPECT_EQ(f.saved().shopDailyTimer.*c.next, kMorning.AddHours(24));
    // Clears the gift popup, which lies over the shop and would take the presses that follow.
    CollectAll(f);

    // A minute short of a day: still taken; the other offers keep their own clocks.
    Platform::Clock::Advance(Platform::TimeSpan::FromHours(24) - Platform::TimeSpan::FromMinutes(1));
    ASSERT_NO_FATAL_FAILURE(ReopenRewards(f));
    EXPECT_EQ(Label(offer), "Collected!");
    EXPECT_FALSE(offer->IsInteractable());
    // Three of the four offers must be open, all but the one just taken. A single timer shared by
    // them would close them all and give 0.
    int open = 0;
    for (const Platform::Button* other :
         {Shop().dailyVideoCoinButton, Shop().dailyVideoGemButton, Shop().freeHoverboardVideoButton,
          Shop().freeToiletpaperVideoButton})
        open += other->IsInteractable() ? 1 : 0;
    EXPECT_EQ(open, 3);
    f.Press(offer);
    f.world.Step(4);
    EXPECT_FALSE(Platform::AdMediationService::rewardedVideoShowing()) << "it cannot be pressed";

    // A day after: offered again.
    Platform::Clock::Advance(Platform::TimeSpan::FromMinutes(1));
    ASSERT_NO_FATAL_FAILURE(ReopenRewards(f));
    EXPECT_EQ(Label(offer), c.open);
    EXPECT_TRUE(offer->IsInteractable());
}

// The gift texts use these words as they stand, without a plural: three boards read "Collect 3
// Hoverboard!". The doubled flag is true for coins and gems and false for the two free offers.
INSTANTIATE_TEST_SUITE_P(
    Offers, ShopVideoOffer,
    ::testing::Values(
        VideoCase{"DailyCoins", &ShopUIController::dailyVideoCoinButton, "Watch Ad",
                  &Vellicor::ShopDailyTimer::nextDailyCoinTime, Vellicor::RewardType::CoinPack,
                  "Coins", true, "Button_Pressed____Shop_Reward_DailyFreeCoin_Success"},
        VideoCase{"DailyGems", &ShopUIController::dailyVideoGemButton, "Watch Ad",
                  &Vellicor::ShopDailyTimer::nextDailyGemTime, Vellicor::RewardType::GemPack,
                  "Gems", true, "Button_Pressed____Shop_Reward_DailyFreeGem_Success"},
        VideoCase{"FreeHoverboards", &ShopUIController::freeHoverboardVideoButton, "Free",
                  &Vellicor::ShopDailyTimer::nextDailyHoverboardTime,
                  Vellicor::RewardType::HoverBoardPack, "Hoverboard", false,
                  "Button_Pressed____Shop_Reward_FreeHoverboard_Success"},
        VideoCase{"FreeRolls", &ShopUIController::freeToiletpaperVideoButton, "Free",
                  &Vellicor::ShopDailyTimer::nextDailyToiletpaperTime,
                  Vellicor::RewardType::ToiletPaperRollPack, "Toiletpaper", false,
                  "Button_Pressed____Shop_Reward_FreeToiletPaper_Success"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// The game started again on `data`, as the program would be with --data-dir.
struct Restart {
    // The scene is a member and so is built before the constructor's body runs, but no frame has
    // been stepped yet.
    FlowScene f{FlowScene::From::GameScene};
    explicit Restart(const std::filesystem::path& data) {
        // Has to come before the first step, or the game would load its save from another folder
        // and the second start would not see what the first one wrote.
        Platform::DataFolder::SetPath(data);
        f.world.Step(5);
        // Found after the first five frames, which build the scene; the fifteen that follow let
        // the start settle before a test presses anything.
        f.scene = Vellicor::Scenes::FindGameScene();
        f.gm = f.scene.gameManager;
        f.world.Step(15);
    }
};

}  // namespace

// Each page opens its own address, and pays its 500 coins once, for good.
TEST(ShopSocial, EachPageOpensItsOwnAddressAndPaysOnceAcrossARelaunch) {
    Landscape window;
    // Declared outside the inner block so that the folder outlives the first game and is still
    // there for the second.
    Testing::TemporaryFolder data;
    int coins = 0;
    {
        // Lives inside the block so that the first game is gone before the second is built. The
        // two would otherwise be alive together and share the singletons that Shop() and the
        // managers are reached through.
        Restart first(data.path());
        FlowScene& f = first.f;
        ASSERT_NO_FATAL_FAILURE(OpenRewards(f));
        coins = f.saved().resource.totalCoins;
        ShopUIController& shop = Shop();
        // The list of opened links is kept by the application and not by the scene, so it may hold
        // entries from before this test.
        Platform::Application::ForgetOpenedLinks();
        std::vector<std::string> gifts;
        for (Platform::Button* page :
             {shop.twitterButton, shop.instagramButton, shop.facebookButton, shop.youtubeButton}) {
            f.Press(page);
            f.world.Step(4);  // the probe's answer
            // Copied before the collecting below, which empties the queue. Each round adds one
            // text, so four equal texts are expected at the end.
            for (const std::string& gift : GiftTexts(f))
                gifts.push_back(gift);
            CollectAll(f);  // the gift popup lies over the shop
        }
        EXPECT_EQ(Platform::Application::openedLinks(),
                  (std::vector<std::string>{shop.twitterPageAddress, shop.instagramPageAddress,
                                            shop.facebookPageAddress, shop.youtubeChannelAddress}));
        std::vector<std::string> addresses = Platform::Application::openedLinks();
        // std::unique finds only equal neighbours, so the list is sorted first. It returns the end
        // when nothing was repeated, which is the proof that no two buttons share an address.
        std::sort(addresses.begin(), addresses.end());
        EXPECT_EQ(std::unique(addresses.begin(), addresses.end()), addresses.end())
            << "four pages of their own";
        EXPECT_EQ(gifts, std::vector<std::string>(4, "Collect 500 Coins!"));
        EXPECT_EQ(Label(shop.facebookButton), "Liked");
        EXPECT_EQ(Label(shop.twitterButton), "Followed");
        EXPECT_EQ(Label(shop.instagramButton), "Followed");
        EXPECT_EQ(Label(shop.youtubeButton), "Subscribed");
        const auto events = f.analytics.Names("engine");
        EXPECT_EQ(Count(events, "Button_Pressed____Shop_Reward_Facebook_Success"), 1);
        EXPECT_EQ(Count(events, "Button_Pressed____Shop_Reward_Youtube_Success"), 1);
        // Four pages at 500 coins each.
        EXPECT_EQ(f.saved().resource.totalCoins, coins + 2000);
    }
    Restart second(data.path());
    FlowScene& f = second.f;
    f.CharacterPanelSeen();
    ASSERT_NO_FATAL_FAILURE(OpenRewards(f));
    EXPECT_EQ(f.saved().resource.totalCoins, coins + 2000);
    // Drops the links of the first start, so that the empty list at the end speaks for the presses
    // of the second start alone.
    Platform::Application::ForgetOpenedLinks();
    for (Platform::Button* page : {Shop().facebookButton, Shop().twitterButton,
                                   Shop().instagramButton, Shop().youtubeButton}) {
        // The presses are made all the same, to show that a button already paid neither opens its
        // page nor queues a gift.
        EXPECT_FALSE(page->IsInteractable()) << page->name();
        f.Press(page);
        f.world.Step(4);
    }
    EXPECT_EQ(Label(Shop().twitterButton), "Followed");
    EXPECT_TRUE(f.saved().pendingGifts.empty()) << "paid once";
    EXPECT_TRUE(Platform::Application::openedLinks().empty());
}

TEST(ShopSocial, OfflineAPagePaysNothingAndOnlyFacebookAndYoutubeSaySo) {
    Landscape window;
    FlowScene f;
    ASSERT_NO_FATAL_FAILURE(OpenRewards(f));
    // Switched off once the Rewards tab is open, so that just the page buttons meet the missing
    // connection. The mode belongs to the service and not to the scene, hence the switch back
    // after the loop.
    Platform::WebRequest::SetMode(Platform::WebRequest::Mode::Offline);
    Platform::AndroidBridge::ForgetToasts();
    for (Platform::Button* page :
         {Shop().facebookButton, Shop().twitterButton, Shop().instagramButton, Shop().youtubeButton}) {
        f.Press(page);
        f.world.Step(4);
    }
    Platform::WebRequest::SetMode(Platform::WebRequest::Mode::Online);
    EXPECT_TRUE(f.saved().pendingGifts.empty());
    // None of the four flags may be set, since a page marked as visited would keep its button off
    // and its coins could not be earned later.
    EXPECT_FALSE(f.saved().social.facebookLiked || f.saved().social.twitterFollowed ||
                 f.saved().social.instagramFollowed || f.saved().social.youtubeSubscribed);
    const auto events = f.analytics.Names("engine");
    EXPECT_EQ(Count(events, "Button_Pressed____Shop_Reward_Facebook_No_Internet"), 1);
    EXPECT_EQ(Count(events, "Button_Pressed____Shop_Reward_Youtube_No_Internet"), 1);
    // Four presses but two toasts, one each for Facebook and YouTube; the other two pages fail
    // silently, and their buttons stay open for another try.
    EXPECT_EQ(Platform::AndroidBridge::toastsShown().size(), 2u) << "the connection check's toasts";
    EXPECT_TRUE(Shop().twitterButton->IsInteractable());
}

// --- Opening the shop ------------------------------------------------------------------------

TEST(ShopOpening, TheHeadersShortcutsOpenItOnTheirTabsWithEveryLabelWritten) {
    Landscape window;
    FlowScene f;
    f.IntoTheMenu();
    f.world.Step(3);
    // Two different amounts, so that count texts exchanged by mistake would be noticed.
    Testing::SetAmount(Vellicor::Currency::Hoverboards, 6);
    Testing::SetAmount(Vellicor::Currency::ToiletPaperRolls, 7);
    // Kept for the second shortcut further down: going Home shows this same header again.
    const auto* header = f.ui().MenuHeader->GetComponent<Vellicor::HomeHeaderUIController>();
    f.Press(header->hoverboardToiletPaperShopButton);
    f.world.Step(2);
    ASSERT_TRUE(f.ui().ShopPanel->activeSelf());
    EXPECT_TRUE(Shop().boostsPanel->activeSelf());
    EXPECT_FALSE(Shop().storePanel->activeSelf());
    EXPECT_EQ(Shop().hoverboardCount->text, "6");
    EXPECT_EQ(Shop().toiletPaperCount->text, "7");
    // A label of the Store tab, read while the Boosts tab is showing: opening the shop fills in
    // the texts of the tabs that are not in view too.
    EXPECT_FALSE(Vellicor::ButtonText(Shop().coinPackButton[0])->text.empty());

    f.Press(f.ui().homeButton);
    f.world.Step(2);
    // The other shortcut must win over the tab last shown, which was Boosts.
    f.Press(header->coinGemShopButton);
    f.world.Step(2);
    EXPECT_TRUE(Shop().storePanel->activeSelf());
    EXPECT_FALSE(Shop().boostsPanel->activeSelf());
}
