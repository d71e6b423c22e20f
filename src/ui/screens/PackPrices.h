#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "progress/MinifyNumber.h"
#include "services/PurchaseManager.h"
#include "ui/screens/PanelControls.h"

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

// A pack's amount as its row shows it: "12.5K Coins".
inline std::string PackAmountText(int amount, const char* unit) {
    return MinifyNumber::Minify(amount, MinifyType::Three_Two) + " " + unit;
}

// Pack `i`'s row of a store list: `amount` on its label, its price on its
// button; a row the list has no label, button or product id for is left as
// the template made it.
template <std::size_t N>
void ShowPackRow(std::size_t i, const std::vector<Platform::Text*>& labels,
                 const std::vector<Platform::Button*>& buttons,
                 const std::array<std::string, N>& productIds, const std::string& amount,
                 float cataloguePrice) {
    if (i < labels.size())
        SetText(labels[i], amount);
    if (i < buttons.size() && i < N)
        SetButtonText(buttons[i], PackPriceText(productIds[i], cataloguePrice));
}

}  // namespace Vellicor
