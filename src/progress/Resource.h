#pragma once

namespace Vellicor {

// Currencies. Nothing writes them but the ledger: change one with
//     Ledger::Change(Currency::Coins, amount, LedgerReason::...)   (progress/Ledger.h)
// which records why, refuses to go below zero, and is what every save is
// checked against; the CTest currency_writes fails on any other write.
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
