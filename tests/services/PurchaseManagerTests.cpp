// Purchases over the store stand-in, in the game scene: each product reaches
// the screen that grants it in each screen context; a pack is granted from its
// product id whatever the context, as gifts queued (and saved) before the
// store hears Complete; every recognised purchase removes the ads; what the
// store delivers at a start (a pending payment, remove-ads owned) is granted
// once; a cancel sends its failure event and grants nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Purchasing.h"
#include "platform/services/WebRequest.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "progress/Encryption.h"
#include "progress/Ledger.h"
#include "progress/SaveCipherSettings.h"
#include "progress/SaveFile.h"
#include "progress/ShopManager.h"
#include "services/PurchaseManager.h"
#include "support/LedgerCheck.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"
#include "ui/screens/PopupGiftUIController.h"

using Platform::PurchasingService;
using Testing::FlowScene;
using Vellicor::PurchaseManager;
using Vellicor::UIPopupState;
using Grant = Vellicor::PurchaseManager::Grant;
using Outcome = Platform::PurchasingService::Outcome;

namespace {

PurchaseManager& Purchases() {
    return *PurchaseManager::instance;
}

// Every granting screen's slot filled by the test: which one was called, with
// which pack.
struct Screens {
    std::vector<std::string> calls;
    Screens() {
        for (std::size_t g = 0; g < PurchaseManager::kGrants; ++g) {
            const auto grant = static_cast<Grant>(g);
            PurchaseManager::SetGrantHandler(grant, this, [this, grant](int pack) {
                calls.push_back(std::string(PurchaseManager::GrantHandlerName(grant)) + "(" +
                                std::to_string(pack) + ")");
            });
        }
    }
    ~Screens() {
        for (std::size_t g = 0; g < PurchaseManager::kGrants; ++g)
            PurchaseManager::ClearGrantHandler(static_cast<Grant>(g), this);
    }
};

// Buys through the connection check and the store, answered by `outcome`.
void Buy(FlowScene& f, const std::string& id, Outcome outcome = Outcome::Success) {
    PurchasingService::SetScriptedOutcome(outcome);
    Purchases().BuyProductID(id);
    f.world.Step(5);
}

// The gifts waiting in the queue, as "<amount> <type>: <text>", in order.
std::vector<std::string> Gifts(const std::vector<Vellicor::PendingGift>& gifts) {
    std::vector<std::string> out;
    for (const Vellicor::PendingGift& gift : gifts) {
        out.push_back(std::to_string(gift.giftAmount) + " " +
                      std::to_string(static_cast<int>(gift.rewardType)) + ": " + gift.giftText);
    }
    return out;
}
std::vector<std::string> Gifts(FlowScene& f) {
    return Gifts(f.saved().pendingGifts);
}

// The record as the save file holds it now.
Vellicor::GameData SavedFile(const std::filesystem::path& folder) {
    const Encryption cipher(Vellicor::SaveCipherSettings::Defaults().password);
    return Vellicor::SaveFile::Load(folder / "vellicor-game-data.encrypted", cipher, true).data;
}

// Collect on the gift shown, as a player presses it, and the popup's second to go.
void CollectTheGift(FlowScene& f) {
    ASSERT_FALSE(f.ui().giftItems.empty());
    f.Press(f.ui().giftItems.front()->collectButton);
    f.world.Step(64);
}

int Count(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

// The game started again on `data`, as the program would be with --data-dir.
struct Restart {
    FlowScene f{FlowScene::From::GameScene};
    explicit Restart(const std::filesystem::path& data) {
        Platform::DataFolder::SetPath(data);
        f.world.Step(5);
        f.scene = Vellicor::Scenes::FindGameScene();
        f.gm = f.scene.gameManager;
        f.world.Step(15);
    }
};

}  // namespace

struct Route {
    const char* product;
    UIPopupState state;
    const char* reached;  // "" when the manager grants the pack itself
};

class PurchaseRouting : public ::testing::TestWithParam<Route> {};

TEST_P(PurchaseRouting, EachProductReachesItsGrantingScreenAndRemovesTheAds) {
    const Route& c = GetParam();
    FlowScene f;
    f.world.Step(3);
    ASSERT_TRUE(Purchases().IsInitialized());
    Screens screens;
    f.ui().uIPopupState = c.state;
    const int coins = f.saved().resource.totalCoins;
    const int gems = f.saved().resource.totalGems;
    Buy(f, c.product);
    if (*c.reached != '\0') {
        EXPECT_EQ(screens.calls, std::vector<std::string>{c.reached});
    } else {
        EXPECT_TRUE(screens.calls.empty());
        // Granted all the same: pack 0 of its kind from the pack data, a gift
        // that Collect credits.
        const bool coin = std::string(c.product).starts_with("coin");
        EXPECT_EQ(Gifts(f), std::vector<std::string>{coin ? "1000 0: You've Purchased 1000 Coins!"
                                                           : "10 1: You've Purchased 10 Gems!"});
        EXPECT_EQ(f.saved().resource.totalCoins + f.saved().resource.totalGems, coins + gems);
    }
    EXPECT_TRUE(f.saved().isRemoveAds);
    EXPECT_TRUE(PurchasingService::Waiting().empty()) << "answered Complete";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PurchaseRouting,
    ::testing::Values(
        Route{"coin_pack_002", UIPopupState::HoverboardPopup,
              "CoinGemsPopupUI::CoinPackPurchaseSuccessInGame(1)"},
        Route{"coin_pack_002", UIPopupState::ToiletpaperPopup,
              "CoinGemsPopupUI::CoinPackPurchaseSuccessInGame(1)"},
        Route{"coin_pack_006", UIPopupState::MissionPopupCoin,
              "CoinGemsPopupUI::CoinPackPurchaseSuccessInGame(5)"},
        Route{"coin_pack_003", UIPopupState::MainMenuPopup,
              "ShopUIController::CoinPackPurchaseSuccess(2)"},
        Route{"coin_pack_001", UIPopupState::LevelReward3X, ""},
        Route{"coin_pack_001", UIPopupState::Unset, ""},
        Route{"gem_pack_004", UIPopupState::GameEndPanelPopup,
              "CoinGemsPopupUI::GemPackPurchaseSuccessInGame(3)"},
        Route{"gem_pack_001", UIPopupState::MissionPopupGem,
              "CoinGemsPopupUI::GemPackPurchaseSuccessInGame(0)"},
        Route{"gem_pack_005", UIPopupState::MainMenuPopup,
              "ShopUIController::GemPackPurchaseSuccess(4)"},
        Route{"gem_pack_001", UIPopupState::HoverboardPopup, ""},
        Route{"bundle_pack_002", UIPopupState::Unset,
              "ShopUIController::BundlePackPurchaseSuccess(1)"},
        Route{"bundle_pack_003", UIPopupState::GameEndPanelPopup,
              "ShopUIController::BundlePackPurchaseSuccess(2)"},
        Route{"remove_ads", UIPopupState::MainMenuPopup, "HomeUIController::HideRemoveAdButton(0)"},
        Route{"ch_02", UIPopupState::MainMenuPopup,
              "CharacterUIController::ChangeCharacterInfo(1)"}),
    [](const auto& info) {
        std::string name = std::string(info.param.product) + "_in_" +
                           std::to_string(static_cast<int>(info.param.state) + 1);
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// Without the screens, the stand-ins grant a bundle's four parts and a pack's
// amount by the id: the pack the store delivered wins over the remembered button.
TEST(Purchases, WithoutTheirScreensPacksAreGrantedByTheirProductIds) {
    FlowScene f;
    f.world.Step(3);
    f.ui().uIPopupState = UIPopupState::MainMenuPopup;
    PurchasingService::SetScriptedOutcome(Outcome::Success);
    Purchases().Purchase_CoinPack("coin_pack_004", 1);  // a button that disagrees
    f.world.Step(5);
    Buy(f, "bundle_pack_001");
    EXPECT_EQ(Gifts(f), (std::vector<std::string>{
                            "25000 0: You've Purchased 25000 Coins!",
                            "5000 0: You've Purchased 5000 Coins!",
                            "25 1: You've Purchased 25 Gems!",
                            "3 2: You've Purchased 3 HoverBoards!",
                            "3 3: You've Purchased 3 ToiletPaper Rolls!",
                        }));
    EXPECT_EQ(Gifts(SavedFile(f.folder.path()).pendingGifts), Gifts(f)) << "each saved";
}

TEST(Purchases, ACancelSendsItsFailureEventAndGrantsNothing) {
    FlowScene f;
    f.world.Step(3);
    const int coins = f.saved().resource.totalCoins;
    for (const Outcome outcome : {Outcome::UserCancelled, Outcome::PaymentDeclined})
        Buy(f, "coin_pack_001", outcome);
    const auto events = f.analytics.Names("engine");
    EXPECT_EQ(Count(events, "Purchase_Failed_Reason_UserCancelled"), 1);
    EXPECT_EQ(Count(events, "Purchase_Failed_Reason_PaymentDeclined"), 1);
    EXPECT_EQ(f.saved().resource.totalCoins, coins);
    EXPECT_FALSE(f.saved().isRemoveAds);
}

TEST(Purchases, OfflineThePurchaseNeverReachesTheStore) {
    FlowScene f;
    f.world.Step(3);
    Platform::WebRequest::SetMode(Platform::WebRequest::Mode::Offline);
    Buy(f, "coin_pack_001");
    EXPECT_EQ(Platform::AndroidBridge::toastsShown(),
              std::vector<std::string>{"No Internet Connection"});
    EXPECT_TRUE(PurchasingService::Waiting().empty());
    for (const std::string& event : f.analytics.Names("engine"))
        EXPECT_FALSE(event.starts_with("Purchase_Failed_Reason_")) << event;
}

TEST(Purchases, PricesComeFromTheStoreOnceItHasStarted) {
    Platform::World world;
    Testing::TemporaryFolder folder;
    Platform::DataFolder::SetPath(folder.path());
    PurchasingService::Reset();
    auto* purchases = world.CreateGameObject("Purchases")->AddComponent<PurchaseManager>();
    EXPECT_EQ(purchases->GetLocalizedPrice("coin_pack_001"), "") << "before the store started";
    world.Step(3);
    ASSERT_TRUE(purchases->IsInitialized());
    EXPECT_EQ(purchases->GetLocalizedPrice("coin_pack_001"), "$0.99");
    EXPECT_EQ(purchases->GetLocalizedPrice("bundle_pack_003"), "$24.99");
    EXPECT_EQ(purchases->GetLocalizedPrice("no_such_pack"), "");
    world.Destroy(purchases->gameObject());
    world.Step();
    EXPECT_FALSE(PurchaseManager::m_StoreController) << "let go with the store's listener";
    PurchasingService::Reset();
}

// A payment still pending when the game closed has cleared by the next start:
// the store delivers it then, and it is granted once, also at later starts.
TEST(Purchases, APendingPurchaseIsGrantedOnceAtTheNextStart) {
    Testing::TemporaryFolder data;
    int coins = 0;
    {
        Restart first(data.path());
        first.f.ui().uIPopupState = UIPopupState::MainMenuPopup;
        coins = first.f.saved().resource.totalCoins;
        Buy(first.f, "coin_pack_002", Outcome::Pending);
        EXPECT_TRUE(Gifts(first.f).empty());
        EXPECT_EQ(PurchasingService::Waiting(), std::vector<std::string>{"coin_pack_002"});
    }
    {
        Restart second(data.path());
        EXPECT_EQ(Gifts(second.f),
                  std::vector<std::string>{"5000 0: You've Purchased 5000 Coins!"});
        EXPECT_TRUE(PurchasingService::Waiting().empty()) << "answered Complete once queued";
        EXPECT_TRUE(second.f.saved().isRemoveAds);
        CollectTheGift(second.f);
        EXPECT_EQ(second.f.saved().resource.totalCoins, coins + 5000);
    }
    Restart third(data.path());
    EXPECT_TRUE(Gifts(third.f).empty());
    EXPECT_EQ(third.f.saved().resource.totalCoins, coins + 5000) << "once";
}

// A paid pack's gift is in the save before the store is answered: closing the
// game before Collect loses nothing, and Collect after the restart credits it
// once.
TEST(Purchases, APaidPacksGiftOutlivesARestartUntilItIsCollected) {
    Testing::TemporaryFolder data;
    int gems = 0;
    {
        Restart first(data.path());
        first.f.ui().uIPopupState = UIPopupState::GameEndPanelPopup;
        gems = first.f.saved().resource.totalGems;
        Buy(first.f, "gem_pack_002");
        EXPECT_TRUE(PurchasingService::Waiting().empty());
        EXPECT_EQ(Gifts(SavedFile(data.path()).pendingGifts),
                  std::vector<std::string>{"55 1: You've Purchased 55 Gems!"});
    }
    {
        Restart second(data.path());
        ASSERT_EQ(second.f.ui().giftItems.size(), 1u) << "shown again, not bought again";
        CollectTheGift(second.f);
        EXPECT_EQ(second.f.saved().resource.totalGems, gems + 55);
    }
    Restart third(data.path());
    EXPECT_TRUE(third.f.ui().giftItems.empty());
    EXPECT_EQ(third.f.saved().resource.totalGems, gems + 55);
}

// Remove-ads owned at the store (a new save, say) comes back at the start with
// no purchase asked for: no banner in a run from level 4 on.
TEST(Purchases, RemoveAdsOwnedIsRestoredAtTheStart) {
    Testing::TemporaryFolder data;
    ASSERT_TRUE(Platform::File::WriteAllAtomic(
        data / PurchasingService::kFileName,
        R"({"owned": ["remove_ads"], "waiting": [], "lastTransaction": 1})"));
    Restart start(data.path());
    EXPECT_TRUE(start.f.saved().isRemoveAds);
    EXPECT_TRUE(PurchasingService::Owns("remove_ads"));
}

// A pack that cannot be granted yet stays with the store, to come again.
TEST(Purchases, APackWithoutItsDataIsLeftPendingWithTheStore) {
    FlowScene f;
    f.world.Step(3);
    Vellicor::ShopManager::instance->scriptablePurchaseData = nullptr;
    Buy(f, "coin_pack_001");
    EXPECT_TRUE(Gifts(f).empty());
    EXPECT_EQ(PurchasingService::Waiting(), std::vector<std::string>{"coin_pack_001"});
    EXPECT_FALSE(f.saved().isRemoveAds);
}

// A bought bundle's four gifts are credited, each at its Collect, as purchases
// in the currency ledger; a write to the coins that bypasses the ledger is
// caught at the very next save, whichever screen makes it, and the error line
// names the purchase among the coins' last changes.
TEST(Purchases, ABoughtPackIsCreditedAsAPurchaseAndAStrayWriteIsCaughtAtTheNextSave) {
    FlowScene f;
    f.world.Step(3);
    f.ui().uIPopupState = UIPopupState::MainMenuPopup;
    Vellicor::Resource& purse = f.saved().resource;
    const Vellicor::Resource before = purse;
    Buy(f, "bundle_pack_001");
    ASSERT_EQ(f.ui().giftItems.size(), 4u);
    const std::int64_t unbalanced = Vellicor::Ledger::tally().unbalanced;
    CollectTheGift(f);
    EXPECT_EQ(purse.totalCoins, before.totalCoins + 5000);
    EXPECT_EQ(Vellicor::Ledger::tally().unbalanced, unbalanced) << "balanced so far";

    purse.totalCoins += 100;  // a second credit of part of the pack, around the ledger
    Testing::LogRecorder log;
    CollectTheGift(f);  // the gems' Collect saves
    EXPECT_EQ(Vellicor::Ledger::tally().unbalanced, unbalanced + 1);
    EXPECT_EQ(log.Text(Platform::LogLevel::Error),
              "Ledger: the save holds Coins " + std::to_string(before.totalCoins + 5100) +
                  ", expected " + std::to_string(before.totalCoins + 5000) +
                  " (opened at 0, 2 changes); last: FirstRunGrant +1000 = 1000, Purchase +5000 "
                  "= 6000\n");
    purse.totalCoins -= 100;  // taken back, so the test's later saves balance
    CollectTheGift(f);
    CollectTheGift(f);
    EXPECT_EQ(purse.totalGems, before.totalGems + 25);
    EXPECT_EQ(purse.totalHoverboards, before.totalHoverboards + 3);
    EXPECT_EQ(purse.totalToiletPaperRolls, before.totalToiletPaperRolls + 3);
    EXPECT_EQ(Vellicor::Ledger::tally().unbalanced, unbalanced + 1);
    Testing::ExpectUnbalancedSaves(1);
}
