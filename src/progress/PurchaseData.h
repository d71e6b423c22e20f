#pragma once

#include <vector>

namespace Platform {
class ContentCheck;
}

namespace Vellicor {

// A coin pack of the store: what it gives and its price in money.
struct CoinData {
    int coinAmount = 0;
    float coinPrice = 0.0f;

    static void Fields(auto& self, auto& visit) {
        visit("coinAmount", self.coinAmount);
        visit("coinPrice", self.coinPrice);
    }
};

struct GemData {
    int gemAmount = 0;
    float gemPrice = 0.0f;

    static void Fields(auto& self, auto& visit) {
        visit("gemAmount", self.gemAmount);
        visit("gemPrice", self.gemPrice);
    }
};

struct BundleData {
    int coinAmount = 0;
    int gemAmount = 0;
    int hoverboardAmount = 0;
    int toiletPaperAmount = 0;
    float bundlePrice = 0.0f;

    static void Fields(auto& self, auto& visit) {
        visit("coinAmount", self.coinAmount);
        visit("gemAmount", self.gemAmount);
        visit("hoverboardAmount", self.hoverboardAmount);
        visit("toiletPaperAmount", self.toiletPaperAmount);
        visit("bundlePrice", self.bundlePrice);
    }
};

// The "Purchase Data" asset: the store's packs in the order of its buttons
// and of the catalogue's product ids (entry i is "coin_pack_00<i+1>"), and
// the amounts the shop's free daily video gifts draw from.
struct PurchaseData {
    static constexpr const char* kPath = "Purchase Data";
    // The catalogue's product ids of each kind.
    static constexpr int kCoinPacks = 6;
    static constexpr int kGemPacks = 6;
    static constexpr int kBundlePacks = 3;

    std::vector<CoinData> coinsData;
    std::vector<GemData> gemsData;
    std::vector<BundleData> bundlesData;
    std::vector<int> dailyVideoCoinData;
    std::vector<int> dailyVideoGemData;

    static void Fields(auto& self, auto& visit) {
        visit("coinsData", self.coinsData);
        visit("gemsData", self.gemsData);
        visit("bundlesData", self.bundlesData);
        visit("dailyVideoCoinData", self.dailyVideoCoinData);
        visit("dailyVideoGemData", self.dailyVideoGemData);
    }
    // A pack for every product id of the catalogue, none that gives less
    // than nothing, and amounts for both daily gifts.
    static void Check(const PurchaseData& self, Platform::ContentCheck& check);
};

}  // namespace Vellicor
