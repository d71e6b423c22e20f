/*
 * Checks the loaded store content and reports what the store could not sell or give. `Check` first
 * compares the three pack lists with the number of packs on sale, then walks the entries for
 * negative amounts, and finally wants at least one amount for each daily gift. It keeps going
 * after a refusal, so one pass can report several problems.
 */
#include "progress/PurchaseData.h"

#include <string>

#include "platform/assets/ContentReader.h"

namespace Vellicor {

namespace {

// Extra packs pass and only a shortage is refused: with 5 coin packs and a need of 6 the message
// reads "5 coin packs; the store sells 6".
void AtLeast(Platform::ContentCheck& check, const char* field, std::size_t have, int need,
             const char* what) {
    if (have < static_cast<std::size_t>(need)) {
        check.Refuse(field, std::to_string(have) + " " + what + "; the store sells " +
                                std::to_string(need));
    }
}

// Zero is accepted, so a bundle may leave out a kind of item.
void NotBelowZero(Platform::ContentCheck& check, const std::string& field, int amount) {
    if (amount < 0)
        check.Refuse(field, "below 0");
}

}  // namespace

void PurchaseData::Check(const PurchaseData& self, Platform::ContentCheck& check) {
    AtLeast(check, "coinsData", self.coinsData.size(), kCoinPacks, "coin packs");
    AtLeast(check, "gemsData", self.gemsData.size(), kGemPacks, "gem packs");
    AtLeast(check, "bundlesData", self.bundlesData.size(), kBundlePacks, "bundles");
    for (std::size_t i = 0; i < self.coinsData.size(); ++i)
        NotBelowZero(check, "coinsData[" + std::to_string(i) + "].coinAmount",
                     self.coinsData[i].coinAmount);
    for (std::size_t i = 0; i < self.gemsData.size(); ++i)
        NotBelowZero(check, "gemsData[" + std::to_string(i) + "].gemAmount",
                     self.gemsData[i].gemAmount);
    for (std::size_t i = 0; i < self.bundlesData.size(); ++i) {
        const BundleData& b = self.bundlesData[i];
        // The prefix ends in a dot so that the field name can follow, as in
        // "bundlesData[2].gemAmount".
        const std::string at = "bundlesData[" + std::to_string(i) + "].";
        NotBelowZero(check, at + "coinAmount", b.coinAmount);
        NotBelowZero(check, at + "gemAmount", b.gemAmount);
        NotBelowZero(check, at + "hoverboardAmount", b.hoverboardAmount);
        NotBelowZero(check, at + "toiletPaperAmount", b.toiletPaperAmount);
    }
    if (self.dailyVideoCoinData.empty())
        check.Refuse("dailyVideoCoinData", "no amounts for the daily coin gift");
    if (self.dailyVideoGemData.empty())
        check.Refuse("dailyVideoGemData", "no amounts for the daily gem gift");
}

}  // namespace Vellicor
