#pragma once

namespace Vellicor {

// Currencies.
struct Resource {
    int totalCoins = 0;
    int totalGems = 0;
    int totalHoverboards = 0;
    int totalToiletPaperRolls = 0;
    int totalCards = 0;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        visit("totalCoins", self.totalCoins);
        visit("totalGems", self.totalGems);
        visit("totalHoverboards", self.totalHoverboards);
        visit("totalToiletPaperRolls", self.totalToiletPaperRolls);
        visit("totalCards", self.totalCards);
    }
};

}  // namespace Vellicor
