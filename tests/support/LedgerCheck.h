#pragma once

#include "progress/Ledger.h"

namespace Testing {

// Every test program checks the currency ledger after every save (the check
// is switched on before the first test, for the game's programs the tests
// start too), and a test fails when a save of its own does not balance. A
// test that unbalances the ledger on purpose says how many of its saves will.
void ExpectUnbalancedSaves(int count);

// Gives the save in play exactly `amount` of a currency, through its ledger,
// as a test's setting up.
inline bool SetAmount(Vellicor::Currency currency, int amount) {
    return Vellicor::Ledger::Change(currency, amount - Vellicor::Ledger::Amount(currency),
                                    Vellicor::LedgerReason::Setup);
}

}  // namespace Testing
