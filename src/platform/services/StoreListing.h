#pragma once

#include <string>
#include <vector>

namespace Platform {

class ContentCheck;

// One product as the local store stand-in lists it.
struct StoreListingEntry {
    std::string productId;
    std::string title;
    std::string description;
    float price = 0.0f;  // in the listing's currency

    static void Fields(auto& self, auto& visit) {
        visit("productId", self.productId);
        visit("title", self.title);
        visit("description", self.description);
        visit("price", self.price);
    }
};

// The "Store Listing" asset: the local price table that the store stand-in
// sells from, as a store account would hold it for the game.
struct StoreListing {
    static constexpr const char* kPath = "Store Listing";

    std::string currency;  // ISO 4217, "USD"
    std::vector<StoreListingEntry> products;

    static void Fields(auto& self, auto& visit) {
        visit("currency", self.currency);
        visit("products", self.products);
    }
    // Three capital letters for the currency; each product once, at a price
    // of 0 or more.
    static void Check(const StoreListing& self, ContentCheck& check);

    // The price as a player reads it in the listing's currency ("$0.99").
    std::string PriceText(float price) const;
};

}  // namespace Platform
