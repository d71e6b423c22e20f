// Linked into every test program (not a part of the support library, whose
// objects are only taken when something names them).
#include "support/LedgerCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "progress/Ledger.h"

namespace Testing {

namespace {

class LedgerCheck : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        before_ = Vellicor::Ledger::tally().unbalanced;
        expected_ = 0;
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        const Vellicor::Ledger::Tally& tally = Vellicor::Ledger::tally();
        EXPECT_EQ(tally.unbalanced - before_, expected_)
            << "saves that the currency ledger did not explain; the last: " << tally.lastImbalance;
    }

    std::int64_t expected_ = 0;

  private:
    std::int64_t before_ = 0;
};

LedgerCheck* Installed() {
    static LedgerCheck* const check = [] {
        Vellicor::Ledger::SetChecking(true);
        // The game's own programs that a test starts check their saves too.
        setenv("VELLICOR_LEDGER_CHECK", "1", 1);
        auto* listener = new LedgerCheck;  // the listener list owns it
        ::testing::UnitTest::GetInstance()->listeners().Append(listener);
        return listener;
    }();
    return check;
}

[[maybe_unused]] LedgerCheck* const installed = Installed();

}  // namespace

void ExpectUnbalancedSaves(int count) {
    Installed()->expected_ = count;
}

}  // namespace Testing
