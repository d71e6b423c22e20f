/*
 * Runs a local store, from matching the game's products with a listing to delivering what was
 * bought. A purchase goes through Purchase, Decide and Deliver, and stays in waiting_ until
 * Acknowledge removes it. Calls to the listener are made from posted tasks, not inside the request
 * that caused them. Owned products, waiting deliveries and the last transaction number are read
 * from a file by Initialize and written back when they change, so an unfinished delivery survives
 * a restart.
 */
#include "platform/services/Purchasing.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <set>
#include <utility>

#include "platform/assets/ContentReader.h"
#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/services/StoreListing.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "platform/storage/JsonText.h"

namespace Platform {

// Without a default case a compiler can warn about a reason that has no name yet. The return after
// the switch covers values outside the enum.
const char* NameOf(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

const char* NameOf(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "AppNotKnown";
}

void StoreListing::Check(const StoreListing& self, ContentCheck& check) {
    // Exactly three upper-case letters pass, so "usd" and "EURO" are both refused. The unsigned
    // char parameter keeps std::isupper within the range it accepts.
    const bool currencyOk =
        self.currency.size() == 3 &&
        std::all_of(self.currency.begin(), self.currency.end(),
                    [](unsigned char c) { return std::isupper(c) != 0; });
    if (!currencyOk)
        check.Refuse("currency", "not a three-letter currency code such as \"USD\"");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < self.products.size(); ++i) {
        const StoreListingEntry& entry = self.products[i];
        const std::string at = "products[" + std::to_string(i) + "]";
        // An empty id is never added to `seen`, so two empty ids are each reported as empty and
        // not as duplicates.
        if (entry.productId.empty())
            check.Refuse(at + ".productId", "empty");
        else if (!seen.insert(entry.productId).second)
            check.Refuse(at + ".productId", "\"" + entry.productId + "\" is listed twice");
        // Written as a negated comparison so that NaN is refused too: NaN >= 0 is false, just as
        // -1 >= 0 is.
        if (!(entry.price >= 0.0f))
            check.Refuse(at + ".price", "below 0");
    }
}

// Three currencies get their sign in front and the others their code behind: 4.5 gives "$4.50" for
// USD and "4.50 CHF" for CHF.
std::string StoreListing::PriceText(float price) const {
    char amount[32];
    std::snprintf(amount, sizeof amount, "%.2f", static_cast<double>(price));
    if (currency == "USD")
        return std::string("$") + amount;
    if (currency == "GBP")
        return std::string("\u00A3") + amount;
    if (currency == "EUR")
        return std::string("\u20AC") + amount;
    return std::string(amount) + " " + currency;
}

// --- The controller's operations -----------------------------------------------

const Product* StoreController::WithID(const std::string& id) const {
    // The pointer returned leads into products_ and dangles once Initialize or Reset clears that
    // list. This is why posted tasks carry an id and look the product up again.
    for (const Product& product : products_) {
        if (product.definition.id == id)
            return &product;
    }
    return nullptr;
}

void StoreController::InitiatePurchase(const Product& product) {
    PurchasingService::Purchase(product);
}

void StoreController::ConfirmPendingPurchase(const Product& product) {
    // Only the transaction id counts here, so the product has to be the one handed to
    // ProcessPurchase. Those in the controller's list are not given a transaction id.
    PurchasingService::Acknowledge(product.transactionID);
}

// --- The service ---------------------------------------------------------------

template <class F>
void PurchasingService::Post(F answer) {
    // The task keeps the generation it was posted in. Reset raises generation_, so answers from
    // before it no longer match and are dropped.
    MainThreadQueue::Post([generation = generation_, answer = std::move(answer)] {
        if (generation == generation_)
            answer();
    });
}

std::filesystem::path PurchasingService::FilePath() {
    return DataFolder::Path() / kFileName;
}

// The listener is kept as a plain pointer, so it has to stay alive until Forget, Reset or another
// Initialize replaces it. Purchases fail as PurchasingUnavailable until the posted answer below
// has run.
void PurchasingService::Initialize(StoreListener& listener, const ConfigurationBuilder& builder) {
    listener_ = &listener;
    initialized_ = false;
    confirming_ = false;
    Load();
    const std::shared_ptr<const StoreListing> listing = Resources::Load<StoreListing>(StoreListing::kPath);
    controller_.products_.clear();
    bool anyAvailable = false;
    for (const ProductDefinition& definition : builder.products()) {
        Product product;
        product.definition = definition;
        // A product missing from the listing still enters the controller's list, but stays
        // unavailable and has no price text.
        if (listing != nullptr) {
            for (const StoreListingEntry& entry : listing->products) {
                if (entry.productId != definition.id)
                    continue;
                product.availableToPurchase = true;
                product.metadata = {listing->PriceText(entry.price), entry.title,
                                    entry.description, listing->currency, entry.price};
            }
        }
        anyAvailable = anyAvailable || product.availableToPurchase;
        controller_.products_.push_back(std::move(product));
    }
    StoreListener* asked = &listener;
    // A failure set in advance wins over the listing. Otherwise one available product is enough
    // for success, and NoProductsAvailable is reported only when there is none.
    const std::optional<InitializationFailureReason> failure =
        initFailure_ ? initFailure_
                     : (anyAvailable ? std::nullopt
                                     : std::optional(InitializationFailureReason::NoProductsAvailable));
    Post([asked, failure] {
        // The listener may have been forgotten or replaced since the request, so the pointers are
        // compared before `asked` is used.
        if (listener_ != asked)
            return;
        if (failure) {
            controller_.products_.clear();
            asked->OnInitializeFailed(*failure);
            return;
        }
        // Set before the callback so that the listener can already buy from inside OnInitialized.
        initialized_ = true;
        asked->OnInitialized(controller_, extensions_);
        // What waits is delivered again (a pending payment has cleared by
        // now), then what is owned, as a restore.
        std::vector<std::string> delivered;
        bool cleared = false;
        for (Delivery& waiting : waiting_) {
            // Payments that were pending count as paid from here on. Their non-consumable products
            // become owned now, because Decide left them out, and Owns keeps an id from being
            // added twice.
            if (!waiting.paymentPending)
                continue;
            cleared = true;
            waiting.paymentPending = false;
            const Product* product = controller_.WithID(waiting.productId);
            if (product != nullptr && product->definition.type == ProductType::NonConsumable &&
                !Owns(waiting.productId)) {
                owned_.push_back(waiting.productId);
            }
        }
        if (cleared)
            Store();
        const std::vector<Delivery> again = waiting_;
        for (const Delivery& waiting : again) {
            delivered.push_back(waiting.productId);
            // The original transaction id is used again so that Acknowledge can find the entry. An
            // entry that was delivered before but never acknowledged therefore reaches the
            // listener once more.
            Post([waiting] { Deliver(waiting.productId, waiting.transactionID); });
        }
        // Products already in the loop above are skipped to avoid a double delivery. With a and b
        // owned and a waiting, a comes under its own transaction and b as "restored-b", an id that
        // Acknowledge will not find and so ignores.
        for (const std::string& id : owned_) {
            if (std::find(delivered.begin(), delivered.end(), id) == delivered.end())
                Post([id] { Deliver(id, "restored-" + id); });
        }
    });
}

void PurchasingService::Forget(const StoreListener& listener) {
    // Only the current listener can sign off, so an old one that goes away late does not
    // disconnect its successor. Clearing confirming_ also makes a late answer from the confirm
    // panel count for nothing.
    if (listener_ == &listener) {
        listener_ = nullptr;
        initialized_ = false;
        confirming_ = false;
    }
}

bool PurchasingService::Owns(const std::string& productId) {
    return std::find(owned_.begin(), owned_.end(), productId) != owned_.end();
}

std::vector<std::string> PurchasingService::Waiting() {
    std::vector<std::string> ids;
    for (const Delivery& waiting : waiting_)
        ids.push_back(waiting.productId);
    return ids;
}

void PurchasingService::Fail(const Product& product, PurchaseFailureReason reason) {
    StoreListener* asked = listener_;
    // The id is copied because the product reference may lead into the controller's list, which
    // can change before the task runs.
    Post([asked, id = product.definition.id, reason] {
        if (listener_ != asked || asked == nullptr)
            return;
        if (const Product* known = controller_.WithID(id)) {
            asked->OnPurchaseFailed(*known, reason);
        } else {
            // An id the controller does not know still gets its failure reported, on a makeshift
            // product that uses the id for both of its names.
            Product unknown;
            unknown.definition = {id, id, ProductType::Consumable};
            asked->OnPurchaseFailed(unknown, reason);
        }
    });
}

// The checks run from the general to the particular, and the first that fails gives the reason.
// With a confirmation open, for instance, an unlisted product is reported as
// ExistingPurchasePending, not as ProductUnavailable.
void PurchasingService::Purchase(const Product& product) {
    if (!initialized_ || listener_ == nullptr)
        return Fail(product, PurchaseFailureReason::PurchasingUnavailable);
    if (confirming_)
        return Fail(product, PurchaseFailureReason::ExistingPurchasePending);
    const Product* known = controller_.WithID(product.definition.id);
    if (known == nullptr || !known->availableToPurchase)
        return Fail(product, PurchaseFailureReason::ProductUnavailable);
    // Only non-consumables are limited to one purchase; other types can be bought again while an
    // earlier delivery still waits.
    if (known->definition.type == ProductType::NonConsumable && Owns(known->definition.id))
        return Fail(*known, PurchaseFailureReason::DuplicateTransaction);
    // A scripted outcome skips the confirm panel and leaves confirming_ alone. It is not used up
    // here, so it also answers the purchases that follow.
    if (scripted_) {
        const Outcome outcome = *scripted_;
        Post([id = known->definition.id, outcome] {
            if (const Product* still = controller_.WithID(id))
                Decide(*still, outcome);
        });
        return;
    }
    if (confirmView_ == nullptr) {
        Log::Warning("Store: no confirm panel to ask; the purchase cannot go on");
        return Fail(*known, PurchaseFailureReason::PurchasingUnavailable);
    }
    // Set before the panel is asked, because the callback ignores answers while confirming_ is
    // false and a panel may answer inside the call.
    confirming_ = true;
    const int generation = generation_;
    confirmView_->AskToConfirm(*known, [generation, id = known->definition.id](bool buy) {
        // Drops a second answer to the same question, and one that arrives after a Reset.
        if (generation != generation_ || !confirming_)
            return;
        confirming_ = false;
        if (const Product* still = controller_.WithID(id))
            Decide(*still, buy ? Outcome::Success : Outcome::UserCancelled);
    });
}

// Refused outcomes only report a failure. The other two get a transaction number and are saved
// before anything is delivered, so a run that ends in between does not lose the purchase.
void PurchasingService::Decide(const Product& product, Outcome outcome) {
    switch (outcome) {
        case Outcome::UserCancelled:
            return Fail(product, PurchaseFailureReason::UserCancelled);
        case Outcome::PaymentDeclined:
            return Fail(product, PurchaseFailureReason::PaymentDeclined);
        case Outcome::Success:
        case Outcome::Pending:
            break;
    }
    char transaction[32];
    // The number is raised first and padded to six digits: after 41 the next id ends in 000042.
    std::snprintf(transaction, sizeof transaction, "stand-in-%06d", ++lastTransaction_);
    const bool pending = outcome == Outcome::Pending;
    waiting_.push_back({transaction, product.definition.id, pending});
    // Owned from the moment it is paid for; a pending payment owns nothing yet.
    if (!pending && product.definition.type == ProductType::NonConsumable &&
        !Owns(product.definition.id)) {
        owned_.push_back(product.definition.id);
    }
    Store();
    // Nothing is posted for a pending payment. It stays in waiting_ until a later successful
    // Initialize clears and delivers it.
    if (pending) {
        Log::Info("Store: the payment for '", product.definition.id,
                  "' is pending; it is delivered once it clears");
        return;
    }
    // The id is copied into a string because the character array is gone by the time the task
    // runs.
    Post([id = product.definition.id, id2 = std::string(transaction)] { Deliver(id, id2); });
}

void PurchasingService::Deliver(const std::string& productId, const std::string& transactionID) {
    // A delivery that finds no ready listener is skipped without loss, since its entry stays in
    // waiting_ for the next Initialize.
    if (listener_ == nullptr || !initialized_)
        return;
    const Product* known = controller_.WithID(productId);
    // The transaction id is set on a copy, so the controller's list keeps its products without
    // one. A product the game no longer registers is still delivered, as a consumable.
    Product product;
    if (known != nullptr) {
        product = *known;
    } else {
        product.definition = {productId, productId, ProductType::Consumable};
    }
    product.transactionID = transactionID;
    const PurchaseProcessingResult result = listener_->ProcessPurchase({product});
    // With any other result the entry keeps waiting until the game calls ConfirmPendingPurchase.
    if (result == PurchaseProcessingResult::Complete)
        Acknowledge(transactionID);
}

void PurchasingService::Acknowledge(const std::string& transactionID) {
    const auto found = std::find_if(waiting_.begin(), waiting_.end(), [&](const Delivery& waiting) {
        // A payment that is still pending cannot be acknowledged. An unknown id, or one
        // acknowledged before, changes nothing and writes nothing.
        return waiting.transactionID == transactionID && !waiting.paymentPending;
    });
    if (found == waiting_.end())
        return;
    waiting_.erase(found);
    Store();
}

// --- The file --------------------------------------------------------------------

namespace {

// A file that is not what the store wrote is put aside whole, so that nothing
// in it is lost, and the store starts empty.
void PutAside(const std::filesystem::path& file, const std::string& why) {
    const DateTime utc = Clock::UtcNow();
    char stamp[32];
    // The UTC time to the second goes into the new name, which tells files put aside at different
    // times apart.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02dT%02d%02d%02dZ", utc.Year(), utc.Month(),
                  utc.Day(), utc.Hour(), utc.Minute(), utc.Second());
    const std::filesystem::path aside = file.string() + ".corrupt-" + stamp;
    std::string reason;
    if (File::MoveNoReplace(file, aside, &reason)) {
        Log::Error("Store: ", file.string(), " ", why, "; kept as ", aside.string());
    } else {
        Log::Error("Store: ", file.string(), " ", why, " and could not be put aside: ", reason);
    }
}

}  // namespace

void PurchasingService::Load() {
    // Cleared first so that each early return below leaves an empty store instead of an earlier
    // one's content.
    owned_.clear();
    waiting_.clear();
    lastTransaction_ = 0;
    const std::filesystem::path file = FilePath();
    std::string reason;
    const std::optional<bool> exists = File::CheckExists(file, &reason);
    // A missing file is normal on a first run and passes silently; only a failed check is logged.
    if (!exists || !*exists) {
        if (!exists)
            Log::Error("Store: cannot tell whether ", file.string(), " exists: ", reason);
        return;
    }
    const std::optional<std::string> text = File::ReadAll(file, &reason, 1u << 20);
    if (!text) {
        Log::Error("Store: cannot read ", reason);
        return;
    }
    const std::optional<Json> json = JsonText::Parse(*text);
    // A member of an object, or null: never a lookup of one that is not there.
    const auto member = [](const Json& object, const char* key) -> const Json* {
        if (!object.is_object())
            return nullptr;
        const auto found = object.find(key);
        return found != object.end() ? &*found : nullptr;
    };
    // These pointers lead into `json`, which has to live until the copying is done. Text that does
    // not parse leaves all three null, and wellFormed refuses it.
    const Json* owned = json ? member(*json, "owned") : nullptr;
    const Json* waiting = json ? member(*json, "waiting") : nullptr;
    const Json* last = json ? member(*json, "lastTransaction") : nullptr;
    // The whole record is checked before anything is copied, so one bad entry cannot leave the
    // store half filled. The copying below relies on this when it uses member() without a null
    // check.
    const auto wellFormed = [&] {
        if (owned == nullptr || waiting == nullptr || last == nullptr || !owned->is_array() ||
            !waiting->is_array() || !last->is_number_integer()) {
            return false;
        }
        for (const Json& id : *owned) {
            if (!id.is_string())
                return false;
        }
        for (const Json& entry : *waiting) {
            const Json* transaction = member(entry, "transactionID");
            const Json* product = member(entry, "productId");
            const Json* pending = member(entry, "paymentPending");
            if (transaction == nullptr || !transaction->is_string() || product == nullptr ||
                !product->is_string() || pending == nullptr || !pending->is_boolean()) {
                return false;
            }
        }
        return true;
    };
    if (!wellFormed()) {
        PutAside(file, "is not the store's record");
        return;
    }
    for (const Json& id : *owned)
        owned_.push_back(id.get<std::string>());
    for (const Json& entry : *waiting) {
        waiting_.push_back({member(entry, "transactionID")->get<std::string>(),
                            member(entry, "productId")->get<std::string>(),
                            member(entry, "paymentPending")->get<bool>()});
    }
    // The clamp keeps the number within int and six digits: -5 becomes 0 and 1000000 becomes
    // 999999.
    lastTransaction_ =
        static_cast<int>(std::clamp<std::int64_t>(last->get<std::int64_t>(), 0, 999999));
}

// Writes the full state each time. When that fails the error is logged and the run goes on with
// what is in memory.
void PurchasingService::Store() {
    Json json = Json::object();
    json["owned"] = owned_;
    Json waiting = Json::array();
    for (const Delivery& entry : waiting_) {
        // Names and types have to match what Load checks, or the next Load puts the file aside and
        // starts empty.
        waiting.push_back({{"transactionID", entry.transactionID},
                           {"productId", entry.productId},
                           {"paymentPending", entry.paymentPending}});
    }
    json["waiting"] = std::move(waiting);
    json["lastTransaction"] = lastTransaction_;
    std::string reason;
    if (!DataFolder::EnsureExists() ||
        !File::WriteAllAtomic(FilePath(), JsonText::Write(json, 2) + "\n", &reason)) {
        Log::Error("Store: the purchases could not be written: ", reason);
    }
}

void PurchasingService::Reset() {
    // Cuts off posted answers and an open confirmation, which both compare generations. The file
    // is not touched, so the next Initialize reads the saved purchases again.
    ++generation_;
    listener_ = nullptr;
    controller_.products_.clear();
    initialized_ = false;
    confirming_ = false;
    owned_.clear();
    waiting_.clear();
    lastTransaction_ = 0;
    scripted_.reset();
    initFailure_.reset();
}

}  // namespace Platform
