/*
 * Sells coin, gem and bundle packs, ad removal and one character through the platform's store, and
 * turns paid products into gifts or changes to the save. Start registers the catalogue, and
 * OnInitialized receives the handles that buying needs. A purchase request passes a connection
 * check before it reaches the store; the result arrives later in ProcessPurchase, which works from
 * the product id rather than the remembered request. From there a grant goes to a registered
 * screen handler or to the built-in methods that queue gifts through UIManager.
 */
#include "services/PurchaseManager.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "progress/CharacterIdentifier.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "progress/PurchaseData.h"
#include "progress/ShopManager.h"
#include "services/AnalyticsManager.h"
#include "services/NetworkManager.h"
#include "ui/shell/ShowcaseManager.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

using Platform::PurchaseProcessingResult;

enum class PackKind { Coin, Gem, Bundle };

struct Pack {
    PackKind kind;
    int index;  // from 0
};

// "coin_pack_003" is coin pack 2: the catalogue's ids carry their number.
std::optional<Pack> PackOf(std::string_view id) {
    struct Prefix {
        std::string_view text;
        PackKind kind;
        int count;
    };
    constexpr Prefix kPrefixes[] = {{"coin_pack_", PackKind::Coin, PurchaseData::kCoinPacks},
                                    {"gem_pack_", PackKind::Gem, PurchaseData::kGemPacks},
                                    {"bundle_pack_", PackKind::Bundle, PurchaseData::kBundlePacks}};
    for (const Prefix& prefix : kPrefixes) {
        if (!id.starts_with(prefix.text))
            continue;
        const std::string_view digits = id.substr(prefix.text.size());
        int number = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The number must be exactly three digits, fully parsed and within the family's count. So
        // coin_pack_3 fails on length, coin_pack_0x3 on the unparsed tail and coin_pack_000 on the
        // lower bound. No other prefix is tried after such a failure.
        if (digits.size() != 3 || error != std::errc() || end != digits.data() + digits.size() ||
            number < 1 || number > prefix.count) {
            return std::nullopt;
        }
        return Pack{prefix.kind, number - 1};
    }
    return std::nullopt;
}

// Null when there is no shop or it holds no pack data. The pointer is borrowed from ShopManager,
// so callers use it within one call and do not store it.
const PurchaseData* Packs() {
    return ShopManager::instance != nullptr ? ShopManager::instance->scriptablePurchaseData.get()
                                            : nullptr;
}

// PackOf checks an id against fixed counts; this checks that the loaded data really has an entry
// at that index, since its lists may be shorter.
bool PackKnown(const Pack& pack) {
    const PurchaseData* data = Packs();
    if (data == nullptr)
        return false;
    const auto index = static_cast<std::size_t>(pack.index);
    switch (pack.kind) {
        case PackKind::Coin:
            return index < data->coinsData.size();
        case PackKind::Gem:
            return index < data->gemsData.size();
        case PackKind::Bundle:
            return index < data->bundlesData.size();
    }
    return false;
}

GameData* Saved() {
    return GameDataManager::instance != nullptr ? &GameDataManager::instance->gameData : nullptr;
}

// The one place a bought pack's gift is queued: the gift popup queue keeps it
// in the save until it is collected, so it is saved before the store hears
// Complete.
bool QueueGift(RewardType type, const std::string& text, int amount) {
    if (UIManager::instance == nullptr || Saved() == nullptr)
        return false;
    UIManager::instance->DemoGift(type, text, amount, false, LedgerReason::Purchase);
    return true;
}

// The gift queue is there to take a grant.
bool CanGrant() {
    return UIManager::instance != nullptr && Saved() != nullptr;
}

// The character product the store carries: the one the showcase focuses at
// start. When that character does not sell for money (its sku is empty), the
// first character that does stands in, so that the money-priced character
// stays buyable whoever is focused; with none, `current` is kept.
std::string CharacterProduct(const std::string& current) {
    const ShowcaseManager* showcase = ShowcaseManager::instance;
    if (showcase == nullptr || showcase->characterIdentifier == nullptr)
        return current;
    const auto& characters = showcase->characterIdentifier->characters;
    // A negative focus index becomes a huge unsigned value here, so the single size test below
    // rejects both ends of the range.
    const auto focus = static_cast<std::size_t>(showcase->FocusIndex());
    if (focus < characters.size() && !characters[focus].sku.empty())
        return characters[focus].sku;
    for (const Character& c : characters) {
        if (c.priceType == PriceType::Money && !c.sku.empty())
            return c.sku;
    }
    return current;
}

}  // namespace

// --- Lifecycle -------------------------------------------------------------------

void PurchaseManager::Awake() {
    // A later manager neither replaces the first nor removes itself.
    if (instance == nullptr)
        instance = this;
}

void PurchaseManager::Start() {
    // The character product has to be settled before the catalogue is built: CatalogueIds reads
    // character_2, and ProcessPurchase recognises a character purchase by comparing the id with
    // it.
    character_2 = CharacterProduct(character_2);
    if (m_StoreController == nullptr)
        InitializePurchasing();
}

void PurchaseManager::OnDestroy() {
    // Initialize was given this object as its listener, so the service must drop it before it
    // goes, whether or not it is the singleton.
    Platform::PurchasingService::Forget(*this);
    if (instance == this) {
        instance = nullptr;
        // The store's handles belong to this listener: a later manager starts the store again.
        m_StoreController = nullptr;
        m_StoreExtensionProvider = nullptr;
    }
}

// The order matters: InitializePurchasing registers the first fifteen entries as consumable and
// the last two, ad removal and the character, as non-consumable. A new pack belongs before
// removeAds, with the array size and that limit raised to match.
std::array<std::string, 17> PurchaseManager::CatalogueIds() {
    return {coinPack001,   coinPack002,   coinPack003,   coinPack004, coinPack005, coinPack006,
            gemPack001,    gemPack002,    gemPack003,    gemPack004,  gemPack005,  gemPack006,
            bundlePack001, bundlePack002, bundlePack003, removeAds,   character_2};
}

void PurchaseManager::InitializePurchasing() {
    if (IsInitialized())
        return;
    Platform::ConfigurationBuilder builder;
    const auto ids = CatalogueIds();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        builder.AddProduct(ids[i], i < 15 ? Platform::ProductType::Consumable
                                          : Platform::ProductType::NonConsumable);
    }
    // The answer comes through OnInitialized or OnInitializeFailed. Until the first of these has
    // run, IsInitialized is false and purchases are turned away.
    Platform::PurchasingService::Initialize(*this, builder);
}

bool PurchaseManager::IsInitialized() const {
    return m_StoreController != nullptr && m_StoreExtensionProvider != nullptr;
}

void PurchaseManager::OnInitialized(Platform::StoreController& controller,
                                    Platform::ExtensionProvider& extensions) {
    Platform::Log::Info("OnInitialized: PASS");
    // Only addresses are kept, so both objects must outlive their use here.
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
}

void PurchaseManager::OnInitializeFailed(Platform::InitializationFailureReason reason) {
    Platform::Log::Info("OnInitializeFailed InitializationFailureReason:",
                        Platform::NameOf(reason));
}

// --- Buying ----------------------------------------------------------------------

void PurchaseManager::Purchase_CoinPack(const std::string& pack, int buttonNum) {
    coinPack = pack;
    coinPackButtonNumber = buttonNum;
    BuyProductID(pack);
}

void PurchaseManager::Purchase_GemPack(const std::string& pack, int buttonNum) {
    gemPack = pack;
    gemPackButtonNumber = buttonNum;
    BuyProductID(pack);
}

void PurchaseManager::Purchase_BundlePack(const std::string& pack, int buttonNum) {
    bundlePack = pack;
    bundlePackButtonNumber = buttonNum;
    BuyProductID(pack);
}

void PurchaseManager::Purchase_RemoveAds() {
    BuyProductID(removeAds);
}

// The index kept here is provisional: UnlockCharacter replaces it with the position of the
// character whose sku was paid for.
void PurchaseManager::Purchase_Characters(const std::string& charactersSku, int charactersIndex) {
    characterIndex = charactersIndex;
    characterSku = charactersSku;
    Platform::Log::Error("SKU: ", charactersSku);
    BuyProductID(charactersSku);
}

void PurchaseManager::BuyProductID(const std::string& productId) {
    NetworkManager* network = NetworkManager::instance;
    if (network == nullptr) {
        Platform::Log::Error("Purchase: the scene has no connection check");
        return;
    }
    // The answer may come frames later, so the lambda holds its own copy of productId. The routine
    // runs on this component and ends with it, which keeps the captured this pointer valid. When
    // offline, the player gets a toast and nothing is bought.
    StartCoroutine(network->CheckInternetConnection(
        [this, productId](bool online) {
            if (online)
                BuyWhenOnline(productId);
        },
        true));
}

void PurchaseManager::BuyWhenOnline(const std::string& productId) {
    // Readiness is tested after the connection check, so a store that became ready in the meantime
    // is accepted.
    if (!IsInitialized()) {
        Platform::Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const Platform::Product* product = m_StoreController->WithID(productId);
    if (product == nullptr || !product->availableToPurchase) {
        Platform::Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
            "for purchase");
        return;
    }
    Platform::Log::Info("Purchasing product asychronously: '", productId, "'");
    // This only starts the purchase; the outcome comes back through ProcessPurchase or
    // OnPurchaseFailed.
    m_StoreController->InitiatePurchase(*product);
}

// An empty string means either that the store is not ready or that it does not know the product;
// callers cannot tell the two apart.
std::string PurchaseManager::GetLocalizedPrice(const std::string& productID_string) const {
    if (!IsInitialized())
        return "";
    const Platform::Product* product = m_StoreController->WithID(productID_string);
    return product != nullptr ? product->metadata.localizedPriceString : "";
}

// ProcessPurchase calls this for each product it grants, not just removeAds, so buying a pack or
// the character turns the flag on as well. The save it makes also writes out changes made to the
// record just before. Without a save record it does nothing.
void PurchaseManager::RemoveAdResult() {
    if (GameData* saved = Saved()) {
        saved->isRemoveAds = true;
        GameDataManager::instance->SaveGameData();
    }
}

// --- The store's answers -----------------------------------------------------------

PurchaseProcessingResult PurchaseManager::ProcessPurchase(const Platform::PurchaseEventArgs& args) {
    const std::string& id = args.purchasedProduct.definition.id;
    const std::optional<Pack> pack = PackOf(id);
    const bool recognised = pack.has_value() || id == removeAds || id == character_2;
    if (!recognised) {
        Platform::Log::Warning("ProcessPurchase: FAIL. Unrecognized product: '", id, "'");
        return PurchaseProcessingResult::Complete;
    }
    // A paid pack is answered Complete only once its gifts are queued.
    if (pack && (!PackKnown(*pack) || !CanGrant())) {
        Platform::Log::Error("ProcessPurchase: '", id,
                             "' cannot be granted yet (no pack data or no gift queue); it stays "
                             "with the store");
        return PurchaseProcessingResult::Pending;
    }
    Platform::Log::Info("ProcessPurchase: PASS. Product: '", id, "'");

    // The open popup decides which screen takes a pack. UIManager can be missing at this point
    // only for ad removal or the character, as a pack without it has already been answered
    // Pending.
    const UIPopupState state =
        UIManager::instance != nullptr ? UIManager::instance->uIPopupState : UIPopupState::Unset;
    if (pack) {
        const int remembered = pack->kind == PackKind::Coin  ? coinPackButtonNumber
                               : pack->kind == PackKind::Gem ? gemPackButtonNumber
                                                             : bundlePackButtonNumber;
        const std::string& asked = pack->kind == PackKind::Coin  ? coinPack
                                   : pack->kind == PackKind::Gem ? gemPack
                                                                 : bundlePack;
        // A mismatch is only logged. If coin_pack_003 was asked for with button 4 remembered, the
        // id still gives index 2 and pack 2 is granted.
        if (asked == id && remembered != pack->index) {
            Platform::Log::Warning("ProcessPurchase: '", id, "' is pack ", pack->index,
                                   ", not the remembered button ", remembered);
        }
    }
    if (pack && pack->kind == PackKind::Coin) {
        // These three popups share the in-game coin handler and the main menu has the shop's. Any
        // other state queues the gift directly, without consulting a handler.
        if (state == UIPopupState::HoverboardPopup || state == UIPopupState::ToiletpaperPopup ||
            state == UIPopupState::MissionPopupCoin) {
            Call(Grant::CoinPackInGame, pack->index);
        } else if (state == UIPopupState::MainMenuPopup) {
            Call(Grant::CoinPackInShop, pack->index);
        } else {
            GrantCoinPack(pack->index);  // bought elsewhere, or before a restart
        }
        RemoveAdResult();
    } else if (pack && pack->kind == PackKind::Gem) {
        // Gems take the same three routes, with a different pair of popups leading to the in-game
        // handler.
        if (state == UIPopupState::GameEndPanelPopup || state == UIPopupState::MissionPopupGem) {
            Call(Grant::GemPackInGame, pack->index);
        } else if (state == UIPopupState::MainMenuPopup) {
            Call(Grant::GemPackInShop, pack->index);
        } else {
            GrantGemPack(pack->index);
        }
        RemoveAdResult();
    } else if (pack) {
        // Bundles have one handler, whichever popup is open.
        Call(Grant::BundlePack, pack->index);
        RemoveAdResult();
    } else if (id == removeAds) {
        RemoveAdResult();
        Call(Grant::RemoveAdsButton, 0);
    } else {
        // These three calls depend on their order. UnlockCharacter sets the characterIndex that
        // the handler receives and adds to the owned list without saving; RemoveAdResult then
        // writes the save.
        UnlockCharacter(id);
        Call(Grant::CharacterInfo, characterIndex);
        RemoveAdResult();
    }
    return PurchaseProcessingResult::Complete;
}

// The character that sells as `sku` joins the owned ones (once: the store
// restores it at every start). Found by its sku, so a restore after a restart
// unlocks the character bought rather than the first one.
void PurchaseManager::UnlockCharacter(const std::string& sku) {
    GameData* saved = Saved();
    const auto catalogue =
        Platform::Resources::Load<CharacterIdentifier>(CharacterIdentifier::kPath);
    if (saved == nullptr || catalogue == nullptr)
        return;
    // An empty sku is refused explicitly, because characters that are not sold for money can have
    // an empty sku and would match it.
    const auto found =
        std::find_if(catalogue->characters.begin(), catalogue->characters.end(),
                     [&](const Character& c) { return !sku.empty() && c.sku == sku; });
    if (found == catalogue->characters.end()) {
        Platform::Log::Error("ProcessPurchase: no character sells as '", sku, "'");
        return;
    }
    // Set even when the character is already owned, so that after a restore the handler still
    // receives the right index.
    characterIndex = static_cast<int>(found - catalogue->characters.begin());
    std::vector<std::string>& owned = saved->unlockedCharacterIDs;
    if (std::find(owned.begin(), owned.end(), found->uniqueId) == owned.end())
        owned.push_back(found->uniqueId);
}

void PurchaseManager::OnPurchaseFailed(const Platform::Product& product,
                                       Platform::PurchaseFailureReason failureReason) {
    Platform::Log::Info("OnPurchaseFailed: FAIL. Product: '", product.definition.storeSpecificId,
                        "', PurchaseFailureReason: ", Platform::NameOf(failureReason));
    // The reason is part of the event name, so each kind of failure is counted as an event of its
    // own.
    AnalyticsManager::LogEvent(std::string("Purchase_Failed_Reason_") +
                               Platform::NameOf(failureReason));
}

// --- Granting --------------------------------------------------------------------------

std::array<PurchaseManager::Slot, PurchaseManager::kGrants>& PurchaseManager::GrantSlots() {
    // A function-local static is built on first use, so a handler can be registered at any time,
    // even before a manager exists. The table is shared by all instances and outlives them.
    static std::array<Slot, kGrants> slots;
    return slots;
}

// The last registration wins and replaces the earlier handler and owner. The owner pointer serves
// only as an identity for ClearGrantHandler and is not dereferenced.
void PurchaseManager::SetGrantHandler(Grant grant, const void* owner, GrantHandler handler) {
    GrantSlots()[static_cast<std::size_t>(grant)] = {owner, std::move(handler)};
}

void PurchaseManager::ClearGrantHandler(Grant grant, const void* owner) {
    Slot& slot = GrantSlots()[static_cast<std::size_t>(grant)];
    // A screen that goes after its successor has registered must not wipe the successor's handler.
    if (slot.owner == owner)
        slot = {};
}

const char* PurchaseManager::GrantHandlerName(Grant grant) {
    switch (grant) {
        case Grant::CoinPackInGame:
            return "CoinGemsPopupUI::CoinPackPurchaseSuccessInGame";
        case Grant::GemPackInGame:
            return "CoinGemsPopupUI::GemPackPurchaseSuccessInGame";
        case Grant::CoinPackInShop:
            return "ShopUIController::CoinPackPurchaseSuccess";
        case Grant::GemPackInShop:
            return "ShopUIController::GemPackPurchaseSuccess";
        case Grant::BundlePack:
            return "ShopUIController::BundlePackPurchaseSuccess";
        case Grant::RemoveAdsButton:
            return "HomeUIController::HideRemoveAdButton";
        case Grant::CharacterInfo:
            return "CharacterUIController::ChangeCharacterInfo";
    }
    return "";
}

// The number is a pack index, except that CharacterInfo receives the character index and
// RemoveAdsButton receives 0. A registered handler takes over completely: the fallback below does
// not run, so a pack's handler has to queue the gift itself.
void PurchaseManager::Call(Grant grant, int pack) {
    const Slot& slot = GrantSlots()[static_cast<std::size_t>(grant)];
    if (slot.handler) {
        // A copy is called because the handler may replace or clear its own slot while running,
        // which would destroy the function being executed.
        const GrantHandler handler = slot.handler;
        handler(pack);
        return;
    }
    // The stand-ins of the screens still to come: the packs' gifts all the same.
    switch (grant) {
        case Grant::CoinPackInGame:
        case Grant::CoinPackInShop:
            GrantCoinPack(pack);
            return;
        case Grant::GemPackInGame:
        case Grant::GemPackInShop:
            GrantGemPack(pack);
            return;
        case Grant::BundlePack:
            GrantBundlePack(pack);
            return;
        case Grant::RemoveAdsButton:
        case Grant::CharacterInfo:
            Platform::Log::Info("Purchase: ", GrantHandlerName(grant), ": no screen yet");
            return;
    }
}

// Checks the index itself, since it can be reached directly as well as through Call. False means
// that nothing was queued: no pack data, an index out of range, or no gift queue.
bool PurchaseManager::GrantCoinPack(int pack) {
    const PurchaseData* data = Packs();
    if (data == nullptr || pack < 0 || pack >= static_cast<int>(data->coinsData.size()))
        return false;
    // Text and amount come from the same entry, so a coinAmount of 500 queues 500 coins under
    // "You've Purchased 500 Coins!".
    const int n = data->coinsData[static_cast<std::size_t>(pack)].coinAmount;
    return QueueGift(RewardType::CoinPack, "You've Purchased " + std::to_string(n) + " Coins!", n);
}

bool PurchaseManager::GrantGemPack(int pack) {
    const PurchaseData* data = Packs();
    if (data == nullptr || pack < 0 || pack >= static_cast<int>(data->gemsData.size()))
        return false;
    const int n = data->gemsData[static_cast<std::size_t>(pack)].gemAmount;
    return QueueGift(RewardType::GemPack, "You've Purchased " + std::to_string(n) + " Gems!", n);
}

// A bundle becomes four separate gifts, queued as coins, gems, hoverboards and toilet paper rolls.
// The result is true only if all four were accepted.
bool PurchaseManager::GrantBundlePack(int pack) {
    const PurchaseData* data = Packs();
    if (data == nullptr || pack < 0 || pack >= static_cast<int>(data->bundlesData.size()))
        return false;
    const BundleData& b = data->bundlesData[static_cast<std::size_t>(pack)];
    const auto text = [](int n, const char* what) {
        return "You've Purchased " + std::to_string(n) + " " + what + "!";
    };
    bool queued = QueueGift(RewardType::CoinPack, text(b.coinAmount, "Coins"), b.coinAmount);
    // QueueGift stands to the left of && so that it runs every time; with the operands swapped,
    // one refusal would skip the gifts after it.
    queued = QueueGift(RewardType::GemPack, text(b.gemAmount, "Gems"), b.gemAmount) && queued;
    queued = QueueGift(RewardType::HoverBoardPack, text(b.hoverboardAmount, "HoverBoards"),
                       b.hoverboardAmount) &&
             queued;
    queued = QueueGift(RewardType::ToiletPaperRollPack,
                       text(b.toiletPaperAmount, "ToiletPaper Rolls"), b.toiletPaperAmount) &&
             queued;
    return queued;
}

}  // namespace Vellicor
