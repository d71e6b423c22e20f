/*
 * Applies and audits changes to the saved currency totals. Change finds the manager in play and
 * passes its record to Apply, which checks the range, updates the total and enters the change in
 * that currency's book. Open must start the books from a record's amounts before later changes can
 * balance; CheckSaved then compares each saved total with opening plus changes, so a total written
 * by any other route shows up as a mismatch. The books belong to one ledger, while the tally and
 * the checking switch are shared by the whole process.
 */
#include "progress/Ledger.h"

#include <cstdlib>
#include <limits>
#include <sstream>
#include <string_view>

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "progress/GameDataManager.h"

namespace Vellicor {

namespace {

// The only references to the saved totals that anything writes through.
template <class R>
auto& TotalOf(R& record, Currency currency) {
    // The return type follows R, so a const record yields a read-only reference and Apply's
    // mutable one a writable reference. Cards leaves the switch for the final return, which gives
    // every path a result.
    switch (currency) {
        case Currency::Coins:
            return record.totalCoins;
        case Currency::Gems:
            return record.totalGems;
        case Currency::Hoverboards:
            return record.totalHoverboards;
        case Currency::ToiletPaperRolls:
            return record.totalToiletPaperRolls;
        case Currency::Cards:
            break;
    }
    return record.totalCards;
}

constexpr Currency kEvery[Ledger::kCurrencies] = {Currency::Coins, Currency::Gems,
                                                  Currency::Hoverboards, Currency::ToiletPaperRolls,
                                                  Currency::Cards};

// The enum values run from 0 to 4 and serve directly as array positions, so a new currency must
// continue the run and raise kCurrencies.
std::size_t IndexOf(Currency currency) {
    return static_cast<std::size_t>(currency);
}

// Set by SetChecking; otherwise the environment decides, once.
std::optional<bool> checkingSet;

Ledger::Tally tallied;

bool CheckingFromEnvironment() {
    const char* value = std::getenv("VELLICOR_LEDGER_CHECK");
    // Unset, empty and exactly "0" leave checking off; any other text turns it on, even "false".
    return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

}  // namespace

std::optional<Currency> CurrencyOf(RewardType type) {
    switch (type) {
        case RewardType::CoinPack:
            return Currency::Coins;
        case RewardType::GemPack:
            return Currency::Gems;
        case RewardType::HoverBoardPack:
            return Currency::Hoverboards;
        case RewardType::ToiletPaperRollPack:
            return Currency::ToiletPaperRolls;
        case RewardType::CardPack:
        case RewardType::Unset:
            break;
    }
    return std::nullopt;
}

bool Ledger::Change(Currency currency, int amount, LedgerReason reason) {
    GameDataManager* manager = GameDataManager::instance;
    if (manager == nullptr) {
        Platform::Log::Error("Ledger: ", Platform::NameOf(currency), " ", amount, " (",
                             Platform::NameOf(reason), ") refused: there is no save");
        return false;
    }
    return manager->ledger.Apply(manager->gameData.resource, currency, amount, reason);
}

int Ledger::Amount(Currency currency) {
    const GameDataManager* manager = GameDataManager::instance;
    return manager != nullptr ? Amount(manager->gameData.resource, currency) : 0;
}

int Ledger::Amount(const Resource& record, Currency currency) {
    return TotalOf(record, currency);
}

bool Ledger::Checking() {
    // The environment is read at the first call only. A value given to SetChecking wins whenever
    // it is set, before or after that.
    static const bool fromEnvironment = CheckingFromEnvironment();
    return checkingSet.value_or(fromEnvironment);
}

void Ledger::SetChecking(bool on) {
    checkingSet = on;
}

const Ledger::Tally& Ledger::tally() {
    return tallied;
}

void Ledger::Open(const Resource& record) {
    for (Currency currency : kEvery) {
        // A fresh Book also clears the count and the kept entries, so a later report cannot list
        // changes made to an earlier record.
        books_[IndexOf(currency)] = Book{TotalOf(record, currency), 0, 0, {}};
        tallied.lastOpened[IndexOf(currency)] = TotalOf(record, currency);
    }
    ++tallied.opened;
}

bool Ledger::Apply(Resource& record, Currency currency, int amount, LedgerReason reason) {
    int& total = TotalOf(record, currency);
    // Widened before adding, so the sum itself cannot overflow: 2147483647 plus 1 becomes
    // 2147483648 here and is refused below.
    const std::int64_t after = static_cast<std::int64_t>(total) + amount;
    if (after < 0 || after > std::numeric_limits<int>::max()) {
        Platform::Log::Error("Ledger: ", Platform::NameOf(currency), " ", amount > 0 ? "+" : "",
                             amount, " (", Platform::NameOf(reason), ") refused: the save holds ",
                             total);
        return false;
    }
    // Comes after the range test, so a zero change to a total that is already negative is still
    // refused.
    if (amount == 0)
        return true;
    total = static_cast<int>(after);
    Book& book = books_[IndexOf(currency)];
    book.changes += amount;
    // The count before its increment picks the slot: the ninth change has count 8 and replaces the
    // oldest entry in slot 0. The total is already updated, so the entry keeps the balance after
    // the change.
    book.last[static_cast<std::size_t>(book.count % kKeptChanges)] = {reason, amount, total};
    ++book.count;
    // A reason outside the array is left out of the tally, though the change stands; a negative
    // one becomes a huge unsigned value and fails the same test.
    if (const auto r = static_cast<std::size_t>(reason); r < tallied.changesByReason.size())
        ++tallied.changesByReason[r];
    return true;
}

std::int64_t Ledger::Expected(Currency currency) const {
    const Book& book = books_[IndexOf(currency)];
    return book.opening + book.changes;
}

bool Ledger::CheckSaved(const Resource& saved) {
    for (Currency currency : kEvery)
        tallied.lastSaved[IndexOf(currency)] = TotalOf(saved, currency);
    ++tallied.saves;
    if (!Checking())
        return true;
    ++tallied.savesChecked;
    bool balanced = true;
    for (Currency currency : kEvery) {
        const int amount = TotalOf(saved, currency);
        // The sign needs its own test: a record opened at -3 with no changes matches its expected
        // amount and must still fail.
        if (amount == Expected(currency) && amount >= 0)
            continue;
        balanced = false;
        // With several currencies out of balance each gets its own log line, but the tally keeps
        // the last one's text and counts the save once.
        tallied.lastImbalance = Describe(currency, amount);
        Platform::Log::Error(tallied.lastImbalance);
    }
    if (!balanced)
        ++tallied.unbalanced;
    return balanced;
}

// "Ledger: the save holds Coins 1550, expected 1050 (opened at 0, 2 changes);
// last: FirstRunGrant +1000 = 1000, RunCoins +50 = 1050"
std::string Ledger::Describe(Currency currency, int saved) const {
    const Book& book = books_[IndexOf(currency)];
    std::ostringstream out;
    out << "Ledger: the save holds " << Platform::NameOf(currency) << " " << saved;
    if (saved < 0)
        out << ", below zero";
    out << ", expected " << Expected(currency) << " (opened at " << book.opening << ", "
        << book.count << " change" << (book.count == 1 ? "" : "s") << ")";
    if (book.count == 0)
        return out.str();
    out << "; last:";
    // Walks the ring from oldest to newest. With 10 changes, 8 are kept and i runs from 2 to 9,
    // reading slots 2 to 7 and then 0 and 1.
    const std::int64_t kept = book.count < kKeptChanges ? book.count : kKeptChanges;
    for (std::int64_t i = book.count - kept; i < book.count; ++i) {
        const Entry& entry = book.last[static_cast<std::size_t>(i % kKeptChanges)];
        out << (i == book.count - kept ? " " : ", ") << Platform::NameOf(entry.reason) << " "
            << (entry.amount > 0 ? "+" : "") << entry.amount << " = " << entry.balance;
    }
    return out.str();
}

}  // namespace Vellicor
