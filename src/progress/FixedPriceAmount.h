#pragma once

namespace Vellicor {

// Coin prices of single items in the in-run buy popups.
struct FixedPriceAmount {
    int hoverboardValue = 0;
    int toiletPaperValue = 0;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        visit("hoverboardValue", self.hoverboardValue);
        visit("toiletPaperValue", self.toiletPaperValue);
    }
};

}  // namespace Vellicor
