#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/Purchasing.h"
#include "progress/SaveEnumerations.h"

namespace Vellicor {

/*
 * Sells the game's catalogue through the in-app purchase service: six coin
 * packs, six gem packs, three bundles (consumable), remove-ads and one
 * character (non-consumable). A purchase runs the connection check first.
 *
 * A completed purchase is granted by the product it is, whatever the screen
 * asked for last: a pack's number is its id's number less one ("coin_pack_003"
 * is pack 2), and the screen context (UIManager::uIPopupState) only chooses
 * which screen grants it. Every recognised purchase also removes the ads for
 * good. A pack's gifts are queued, and so saved, before the store is answered
 * Complete, so a paid pack is never lost; one that cannot be granted yet (no
 * pack data, no gift queue) is answered Pending and comes again at the next
 * start. The store delivers at start what was left unacknowledged and what is
 * owned, and those are granted the same way.
 *
 * Granting screens: each grant has a slot that its screen fills while it
 * exists (SetGrantHandler); until the screen comes a stand-in queues the
 * packs' gifts itself (UIManager::DemoGift) and only logs for the others.
 */
class PurchaseManager : public Platform::Component, public Platform::StoreListener {
  public:
    static inline PurchaseManager* instance = nullptr;
    static inline Platform::StoreController* m_StoreController = nullptr;
    static inline Platform::ExtensionProvider* m_StoreExtensionProvider = nullptr;

    // The catalogue.
    static inline std::string coinPack001 = "coin_pack_001";
    static inline std::string coinPack002 = "coin_pack_002";
    static inline std::string coinPack003 = "coin_pack_003";
    static inline std::string coinPack004 = "coin_pack_004";
    static inline std::string coinPack005 = "coin_pack_005";
    static inline std::string coinPack006 = "coin_pack_006";
    static inline std::string gemPack001 = "gem_pack_001";
    static inline std::string gemPack002 = "gem_pack_002";
    static inline std::string gemPack003 = "gem_pack_003";
    static inline std::string gemPack004 = "gem_pack_004";
    static inline std::string gemPack005 = "gem_pack_005";
    static inline std::string gemPack006 = "gem_pack_006";
    static inline std::string bundlePack001 = "bundle_pack_001";
    static inline std::string bundlePack002 = "bundle_pack_002";
    static inline std::string bundlePack003 = "bundle_pack_003";
    static inline std::string removeAds = "remove_ads";
    // At start, the sku of the character the showcase focuses (or, when that
    // one has none, of the first that sells for money).
    static inline std::string character_2 = "ch_02";
    // Subscriptions the store could carry; not in the catalogue.
    static inline std::string subscriptionMonthly = "subscription_monthly";
    static inline std::string subscriptionYearly = "subscription_yearly";

    // The last request of each kind; memory only.
    std::string coinPack;
    int coinPackButtonNumber = 0;
    std::string gemPack;
    int gemPackButtonNumber = 0;
    std::string bundlePack;
    int bundlePackButtonNumber = 0;
    std::string characterSku;
    int characterIndex = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitializePurchasing();
    bool IsInitialized() const;

    void Purchase_CoinPack(const std::string& coinPack, int buttonNum);
    void Purchase_GemPack(const std::string& gemPack, int buttonNum);
    void Purchase_BundlePack(const std::string& bundlePack, int buttonNum);
    void Purchase_RemoveAds();
    void Purchase_Characters(const std::string& charactersSku, int charactersIndex);
    // Behind the connection check.
    void BuyProductID(const std::string& productId);
    // "" before the store is initialised and for a product it does not carry.
    std::string GetLocalizedPrice(const std::string& productID_string) const;
    void RemoveAdResult();

    void OnInitialized(Platform::StoreController& controller,
                       Platform::ExtensionProvider& extensions) override;
    void OnInitializeFailed(Platform::InitializationFailureReason reason) override;
    Platform::PurchaseProcessingResult ProcessPurchase(
        const Platform::PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const Platform::Product& product,
                          Platform::PurchaseFailureReason failureReason) override;

    // The screens that grant a completed purchase.
    enum class Grant {
        CoinPackInGame,   // CoinGemsPopupUI::CoinPackPurchaseSuccessInGame(pack)
        GemPackInGame,    // CoinGemsPopupUI::GemPackPurchaseSuccessInGame(pack)
        CoinPackInShop,   // ShopUIController::CoinPackPurchaseSuccess(pack)
        GemPackInShop,    // ShopUIController::GemPackPurchaseSuccess(pack)
        BundlePack,       // ShopUIController::BundlePackPurchaseSuccess(pack)
        RemoveAdsButton,  // HomeUIController::HideRemoveAdButton()
        CharacterInfo,    // CharacterUIController::ChangeCharacterInfo()
    };
    static constexpr std::size_t kGrants = 7;
    using GrantHandler = std::function<void(int pack)>;
    // The last one set is called; only its owner takes it out again.
    static void SetGrantHandler(Grant grant, const void* owner, GrantHandler handler);
    static void ClearGrantHandler(Grant grant, const void* owner);
    static const char* GrantHandlerName(Grant grant);

    // Every product id of the catalogue, in the order the store is given them.
    static std::array<std::string, 17> CatalogueIds();

    // The pack gifts, as the granting screens and the stand-ins queue them
    // (the amounts from the pack data): false when they cannot be queued.
    static bool GrantCoinPack(int pack);
    static bool GrantGemPack(int pack);
    static bool GrantBundlePack(int pack);

  private:
    struct Slot {
        const void* owner = nullptr;
        GrantHandler handler;
    };
    static std::array<Slot, kGrants>& GrantSlots();
    // The screen's handler, or the stand-in's grant.
    static void Call(Grant grant, int pack);
    void BuyWhenOnline(const std::string& productId);
    void UnlockCharacter(const std::string& sku);
};

}  // namespace Vellicor
