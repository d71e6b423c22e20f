#pragma once

#include <string>

#include "platform/core/Format.h"
#include "services/PurchaseManager.h"

namespace Vellicor {

// A pack's price as the store gives it in the player's money, or, before the
// store has started (or for a product it does not carry), "$" and the price
// in the pack data.
inline std::string PackPriceText(const std::string& productId, float cataloguePrice) {
    std::string price;
    if (PurchaseManager::instance != nullptr)
        price = PurchaseManager::instance->GetLocalizedPrice(productId);
    return price.empty() ? "$" + Platform::ToText(cataloguePrice) : price;
}

}  // namespace Vellicor
