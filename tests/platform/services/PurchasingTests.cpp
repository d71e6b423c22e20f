// The store stand-in: prices from its local table, every answer in a later
// frame, the scripted and confirmed outcomes, and what it keeps in the data
// folder: deliveries until they are acknowledged (a pending payment until it
// clears at the next start) and owned products, restored at every start.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/services/Purchasing.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

using Platform::MainThreadQueue;
using Platform::PurchaseFailureReason;
using Platform::PurchaseProcessingResult;
using Platform::PurchasingService;
using Outcome = Platform::PurchasingService::Outcome;

namespace {

// A listener that writes down what the store says.
class Listener : public Platform::StoreListener {
  public:
    // Null until OnInitialized has run; it points at the store's own controller.
    Platform::StoreController* controller = nullptr;
    // One line for each callback in the order they came. The tests compare whole lines, so the
    // wording used below is part of what they check.
    std::vector<std::string> heard;
    // What ProcessPurchase returns: Complete acknowledges a delivery, Pending leaves it waiting in
    // the store's file.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

    void OnInitialized(Platform::StoreController& c, Platform::ExtensionProvider&) override {
        controller = &c;
        heard.push_back("initialized");
    }
    void OnInitializeFailed(Platform::InitializationFailureReason reason) override {
        heard.push_back(std::string("init failed ") + Platform::NameOf(reason));
    }
    PurchaseProcessingResult ProcessPurchase(const Platform::PurchaseEventArgs& args) override {
        heard.push_back("delivered " + args.purchasedProduct.definition.id);
        return answer;
    }
    void OnPurchaseFailed(const Platform::Product& product,
                          PurchaseFailureReason reason) override {
        heard.push_back("failed " + product.definition.id + " " + Platform::NameOf(reason));
    }
    // Both pointers are followed unchecked, so call this only after a successful start and with an
    // id from Catalogue(); WithID gives null for any other id.
    void Buy(const std::string& id) { controller->InitiatePurchase(*controller->WithID(id)); }
};

// A view that keeps the question for the test to answer.
class Confirm : public Platform::PurchaseConfirmView {
  public:
    std::string asked;
    // The purchase stays open until the test calls this with true to buy or false to cancel.
    std::function<void(bool)> answer;
    void AskToConfirm(const Platform::Product& product, std::function<void(bool)> a) override {
        asked = product.metadata.localizedTitle + " " + product.metadata.localizedPriceString;
        answer = std::move(a);
    }
};

// One product that can be bought again and again, one that is owned once bought, and one the price
// table lacks, which is known to the store but not for sale.
Platform::ConfigurationBuilder Catalogue() {
    Platform::ConfigurationBuilder builder;
    builder.AddProduct("coin_pack_001", Platform::ProductType::Consumable)
        .AddProduct("remove_ads", Platform::ProductType::NonConsumable)
        .AddProduct("not_listed", Platform::ProductType::Consumable);
    return builder;
}

// The data folder of one test; every "start" initialises the store afresh
// from what its file holds.
struct Store {
    Testing::TemporaryFolder folder;
    Store() {
        // The path is set before the service is touched, so that its file is looked for in this
        // test's own folder.
        Platform::DataFolder::SetPath(folder.path());
        PurchasingService::Reset();
        MainThreadQueue::Clear();
    }
    // The body runs before the folder member is destroyed, so the data path is given back while
    // the temporary folder still exists. The confirm view is held as a plain pointer and is
    // cleared here so that it does not reach the next test.
    ~Store() {
        PurchasingService::Reset();
        PurchasingService::SetConfirmView(nullptr);
        Platform::DataFolder::ResetPath();
    }
    // Three frames cover the answer to the start and the deliveries from the file that follow it,
    // so tests can check both right after this call.
    void Start(Listener& listener) {
        PurchasingService::Initialize(listener, Catalogue());
        Frames(3);
    }
    // No world is needed here: one run of the queue stands for one frame.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            MainThreadQueue::RunPending();
    }
};

}  // namespace

TEST(StoreStandIn, StartsInTheNextFrameWithThePricesOfItsTable) {
    Store store;
    Listener listener;
    PurchasingService::Initialize(listener, Catalogue());
    EXPECT_TRUE(listener.heard.empty()) << "never inside the call";
    Store::Frames(1);
    ASSERT_EQ(listener.heard, std::vector<std::string>{"initialized"});
    const Platform::Product* coins = listener.controller->WithID("coin_pack_001");
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->availableToPurchase);
    EXPECT_EQ(coins->metadata.localizedPriceString, "$0.99");
    EXPECT_EQ(coins->metadata.isoCurrencyCode, "USD");
    // A product of the catalogue without a price is still found, only unavailable and with an
    // empty price; an id outside the catalogue gives null.
    const Platform::Product* unlisted = listener.controller->WithID("not_listed");
    ASSERT_NE(unlisted, nullptr);
    EXPECT_FALSE(unlisted->availableToPurchase);
    EXPECT_EQ(unlisted->metadata.localizedPriceString, "");
    EXPECT_EQ(listener.controller->WithID("gem_pack_001"), nullptr) << "not in the catalogue";

    // Buying it is allowed and answered with a failure in the next frame, like any other refusal.
    listener.Buy("not_listed");
    Store::Frames(1);
    EXPECT_EQ(listener.heard.back(), "failed not_listed ProductUnavailable");
}

TEST(StoreStandIn, EachScriptedOutcomeAnswersAsAStoreWould) {
    struct Case {
        Outcome outcome;
        std::vector<std::string> heard;
        // Products still kept in the file after the answers; of these outcomes only Pending leaves
        // one.
        std::vector<std::string> waiting;
    };
    const Case cases[] = {
        {Outcome::Success, {"delivered coin_pack_001"}, {}},
        {Outcome::UserCancelled, {"failed coin_pack_001 UserCancelled"}, {}},
        {Outcome::PaymentDeclined, {"failed coin_pack_001 PaymentDeclined"}, {}},
        {Outcome::Pending, {}, {"coin_pack_001"}},
    };
    for (const Case& c : cases) {
        Store store;
        Listener listener;
        store.Start(listener);
        // Drops the "initialized" line, so the list holds only what the purchase brings.
        listener.heard.clear();
        PurchasingService::SetScriptedOutcome(c.outcome);
        listener.Buy("coin_pack_001");
        EXPECT_TRUE(listener.heard.empty());
        // These are as many frames as a successful purchase needs to be delivered, so the silence
        // of the pending case is a real result and not just an early look.
        Store::Frames(3);
        EXPECT_EQ(listener.heard, c.heard);
        EXPECT_EQ(PurchasingService::Waiting(), c.waiting);
    }
}

// Paid for, a purchase is in the file before the game hears of it, and it
// stays there until the game answers Complete: a game that did not is given
// it again at its next start, once.
TEST(StoreStandIn, ADeliveryWaitsInTheFileUntilItIsAcknowledged) {
    Store store;
    {
        Listener listener;
        store.Start(listener);
        // From here on the listener takes deliveries without acknowledging them.
        listener.answer = PurchaseProcessingResult::Pending;
        PurchasingService::SetScriptedOutcome(Outcome::Success);
        listener.Buy("coin_pack_001");
        // The first frame settles the payment and records it; the delivery follows within the next
        // two.
        Store::Frames(1);
        EXPECT_EQ(PurchasingService::Waiting(), std::vector<std::string>{"coin_pack_001"})
            << "kept before it is delivered";
        Store::Frames(2);
        EXPECT_EQ(listener.heard.back(), "delivered coin_pack_001");
        // The listener ends with this block, so the service has to let go of it first.
        PurchasingService::Forget(listener);
    }
    const auto file = PurchasingService::FilePath();
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // The mask leaves only the permission bits of the mode; 0600 lets the owner read and write and
    // gives nobody else access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    PurchasingService::Reset();  // the next start reads the file afresh
    Listener again;
    // This listener answers Complete by default, which acknowledges the delivery kept from the
    // first run.
    store.Start(again);
    EXPECT_EQ(again.heard, (std::vector<std::string>{"initialized", "delivered coin_pack_001"}));
    EXPECT_TRUE(PurchasingService::Waiting().empty()) << "acknowledged now";
    // Another start from the file shows that the acknowledgement was written there and not just
    // held in memory.
    PurchasingService::Reset();
    Listener third;
    store.Start(third);
    EXPECT_EQ(third.heard, std::vector<std::string>{"initialized"}) << "delivered once";
}

TEST(StoreStandIn, APendingPaymentClearsAtTheNextStartAndIsDeliveredOnce) {
    Store store;
    {
        Listener listener;
        store.Start(listener);
        PurchasingService::SetScriptedOutcome(Outcome::Pending);
        listener.Buy("remove_ads");
        Store::Frames(3);
        EXPECT_EQ(listener.heard, std::vector<std::string>{"initialized"});
        EXPECT_FALSE(PurchasingService::Owns("remove_ads")) << "not paid for yet";
    }
    // The same line has two causes: at the second start the payment clears and is delivered, and
    // at the third the product is restored because it is owned.
    for (const char* start : {"second", "third"}) {
        PurchasingService::Reset();
        Listener listener;
        store.Start(listener);
        EXPECT_EQ(listener.heard, (std::vector<std::string>{"initialized", "delivered remove_ads"}))
            << start << " start: owned now, and restored as owned at every start";
    }
}

TEST(StoreStandIn, AnOwnedProductIsNotSoldTwice) {
    Store store;
    Listener listener;
    store.Start(listener);
    PurchasingService::SetScriptedOutcome(Outcome::Success);
    listener.Buy("remove_ads");
    Store::Frames(3);
    EXPECT_TRUE(PurchasingService::Owns("remove_ads"));
    // A non-consumable is refused once owned, whatever the scripted outcome says; Success is still
    // set here.
    listener.Buy("remove_ads");
    Store::Frames(1);
    EXPECT_EQ(listener.heard.back(), "failed remove_ads DuplicateTransaction");
}

TEST(StoreStandIn, ThePlayerConfirmsOrCancelsOnTheConfirmView) {
    Store store;
    Confirm confirm;
    PurchasingService::SetConfirmView(&confirm);
    Listener listener;
    store.Start(listener);
    // With a view set, the question is put inside this call: the check on it passes before any
    // frame has run.
    listener.Buy("coin_pack_001");
    EXPECT_EQ(confirm.asked, "Handful of Coins $0.99");
    // While the question is open, a second purchase of the same product fails and leaves the first
    // alone, so the answer below still cancels the first.
    listener.Buy("coin_pack_001");
    Store::Frames(1);
    EXPECT_EQ(listener.heard.back(), "failed coin_pack_001 ExistingPurchasePending");
    confirm.answer(false);
    Store::Frames(1);
    EXPECT_EQ(listener.heard.back(), "failed coin_pack_001 UserCancelled");

    // The cancel has closed the earlier purchase, so the same product can be asked for again.
    listener.Buy("coin_pack_001");
    confirm.answer(true);
    Store::Frames(2);
    EXPECT_EQ(listener.heard.back(), "delivered coin_pack_001");
}

TEST(StoreStandIn, AFileThatIsNotItsRecordIsPutAsideAndTheStoreStartsEmpty) {
    // Each text breaks the record in its own way: owned is not a list, the root is not an object,
    // it is no JSON, the waiting list is absent, a waiting product id is a number, and an owned
    // entry is a number.
    for (const char* text :
         {"{\"owned\": 3}", "[]", "not json", "{\"owned\": [], \"lastTransaction\": 1}",
          R"({"owned": [], "waiting": [{"productId": 1}], "lastTransaction": 1})",
          R"({"owned": [7], "waiting": [], "lastTransaction": 1})"}) {
        SCOPED_TRACE(text);
        Store store;
        // Written after Store has set the folder and before the start that reads it.
        ASSERT_TRUE(Platform::File::WriteAllAtomic(PurchasingService::FilePath(), text));
        Testing::LogRecorder log;
        Listener listener;
        store.Start(listener);
        EXPECT_EQ(listener.heard, std::vector<std::string>{"initialized"});
        // The bad file has left its usual path, and the warning tells under which name it was
        // kept.
        EXPECT_FALSE(Platform::File::Exists(PurchasingService::FilePath()));
        EXPECT_TRUE(log.Contains("is not the store's record; kept as"));
    }
}

TEST(StoreStandIn, AFailedStartIsReportedAndSellsNothing) {
    Store store;
    // Set after Store's constructor, which resets the service, and before the start it is to
    // affect.
    PurchasingService::FailInitialization(Platform::InitializationFailureReason::AppNotKnown);
    Listener listener;
    store.Start(listener);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"init failed AppNotKnown"});
    EXPECT_FALSE(PurchasingService::isInitialized());
}
