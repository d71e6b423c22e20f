#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// What the in-app purchase service speaks, as its listener and the game's
// purchase logic expect it.
enum class ProductType { Consumable, NonConsumable };
enum class PurchaseProcessingResult { Complete, Pending };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
const char* NameOf(PurchaseFailureReason reason);
const char* NameOf(InitializationFailureReason reason);

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedPriceString;  // "$0.99"
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    float localizedPrice = 0.0f;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    // The delivery being processed; empty outside ProcessPurchase.
    std::string transactionID;
};

// The products the game sells, as it hands them to the service.
class ConfigurationBuilder {
  public:
    ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
        products_.push_back({id, std::move(id), type});
        return *this;
    }
    const std::vector<ProductDefinition>& products() const { return products_; }

  private:
    std::vector<ProductDefinition> products_;
};

// The initialised store: its products and the purchase operations.
class StoreController {
  public:
    // The product of that id, or nullptr when the store does not carry it.
    const Product* WithID(const std::string& id) const;
    const std::vector<Product>& all() const { return products_; }
    void InitiatePurchase(const Product& product);
    // Acknowledges a delivery that ProcessPurchase left Pending.
    void ConfirmPendingPurchase(const Product& product);

  private:
    friend class PurchasingService;
    std::vector<Product> products_;
};

// The store's extensions; the game keeps the handle and uses none of them.
class ExtensionProvider {};

struct PurchaseEventArgs {
    const Product& purchasedProduct;
};

class StoreListener {
  public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller, ExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

// Where a player confirms a purchase: the desktop's confirm panel.
class PurchaseConfirmView {
  public:
    virtual ~PurchaseConfirmView() = default;
    // Shows the product and its price; `answer(true)` buys, `answer(false)`
    // cancels. Called on the main thread; the answer comes on it too.
    virtual void AskToConfirm(const Product& product, std::function<void(bool)> answer) = 0;
};

/*
 * A local stand-in for the in-app purchase service: nothing is charged and
 * nothing leaves the machine, but it behaves as a store does.
 *
 * - Initialisation answers in the next frame. Prices, titles and descriptions
 *   come from a local price table (the asset "Store Listing"); a product the
 *   table does not list cannot be bought and has no price.
 * - A purchase is confirmed by the player on the confirm view (the desktop's
 *   panel), or follows the scripted outcome that tests set: success, the user
 *   cancelled, the payment was declined, or the payment is pending.
 * - A purchase that went through is kept as a delivery waiting for its
 *   acknowledgement, and a non-consumable as owned, in "store-purchases.json"
 *   in the data folder (written whole, atomically, for the owner alone)
 *   before the game hears of it. The game's ProcessPurchase answering
 *   Complete acknowledges it; answering Pending keeps it waiting. A pending
 *   payment clears while the game is away.
 * - At every initialisation the store delivers again what still waits (and
 *   the pending payments, cleared now), then every owned non-consumable, as
 *   the phone's store restores them.
 * Every answer comes on the main thread at the start of a later frame, never
 * inside the call that asked. Main thread only.
 */
class PurchasingService {
  public:
    enum class Outcome { Success, UserCancelled, PaymentDeclined, Pending };

    static constexpr const char* kFileName = "store-purchases.json";

    static void Initialize(StoreListener& listener, const ConfigurationBuilder& builder);
    // The listener goes: nothing reaches it any more.
    static void Forget(const StoreListener& listener);

    // Tests: every purchase answers this way, without the confirm view.
    static void SetScriptedOutcome(std::optional<Outcome> outcome) { scripted_ = outcome; }
    // Tests: the next initialisations fail with this reason.
    static void FailInitialization(std::optional<InitializationFailureReason> reason) {
        initFailure_ = reason;
    }
    static void SetConfirmView(PurchaseConfirmView* view) { confirmView_ = view; }
    static PurchaseConfirmView* confirmView() { return confirmView_; }

    // What the store keeps, as its file holds it.
    static bool Owns(const std::string& productId);
    // Product ids of the deliveries still waiting, in order.
    static std::vector<std::string> Waiting();
    static std::filesystem::path FilePath();
    static bool isInitialized() { return initialized_; }

    // Forgets the listener, the products, what was read of the file and the
    // test settings; the file stays.
    static void Reset();

  private:
    friend class StoreController;
    struct Delivery {
        std::string transactionID;
        std::string productId;
        bool paymentPending = false;
    };

    static void Purchase(const Product& product);
    static void Decide(const Product& product, Outcome outcome);
    static void Deliver(const std::string& productId, const std::string& transactionID);
    static void Acknowledge(const std::string& transactionID);
    static void Fail(const Product& product, PurchaseFailureReason reason);
    static void Load();
    static void Store();
    template <class F>
    static void Post(F answer);

    static inline StoreListener* listener_ = nullptr;
    static inline StoreController controller_;
    static inline ExtensionProvider extensions_;
    static inline bool initialized_ = false;
    static inline bool confirming_ = false;
    static inline std::vector<std::string> owned_;
    static inline std::vector<Delivery> waiting_;
    static inline int lastTransaction_ = 0;
    static inline std::optional<Outcome> scripted_;
    static inline std::optional<InitializationFailureReason> initFailure_;
    static inline PurchaseConfirmView* confirmView_ = nullptr;
    static inline int generation_ = 0;
};

}  // namespace Platform
