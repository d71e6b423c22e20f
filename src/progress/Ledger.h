#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/storage/EnumEntry.h"
#include "progress/Resource.h"
#include "progress/SaveEnumerations.h"

namespace Vellicor {

// The saved currencies, one per total of Resource.
enum class Currency : int {
    Coins = 0,             // totalCoins
    Gems = 1,              // totalGems
    Hoverboards = 2,       // totalHoverboards
    ToiletPaperRolls = 3,  // totalToiletPaperRolls
    Cards = 4,             // totalCards
};

// Why a currency changed. Add a reason here for a new kind of change rather
// than reusing one that reads wrong in the check's report.
enum class LedgerReason : int {
    FirstRunGrant = 0,    // what a new save starts with
    SaveReset = 1,        // the record in play given up for a new one
    RunCoins = 2,         // the coins picked up in a run, credited at its end
    GiftCollected = 3,    // a gift popup collected (calendar, wheel, vaults, word, videos)
    Purchase = 4,         // a pack bought with money
    Spend = 5,            // coins or gems paid for something no other reason names
    ContinueRun = 6,      // gems paid to go on after a death
    Upgrade = 7,          // coins paid for a power-up's next level
    BoostBought = 8,      // a hoverboard or a roll bought with coins
    CharacterBought = 9,  // a character bought
    HoverboardRide = 10,  // a board taken for a ride
    RollThrown = 11,      // a roll thrown at the boss (or its coins, with none left)
    LevelReward = 12,     // the free item of a level's end
    MissionSkipped = 13,  // coins or gems paid to skip a mission
    Setup = 14,           // set by a test, a benchmark or a tool, as no player can
};

inline std::span<const Platform::EnumEntry<Currency>> EnumEntries(Currency) {
    static constexpr std::array<Platform::EnumEntry<Currency>, 5> kEntries{{
        {Currency::Coins, "Coins"},
        {Currency::Gems, "Gems"},
        {Currency::Hoverboards, "Hoverboards"},
        {Currency::ToiletPaperRolls, "ToiletPaperRolls"},
        {Currency::Cards, "Cards"},
    }};
    return kEntries;
}

inline std::span<const Platform::EnumEntry<LedgerReason>> EnumEntries(LedgerReason) {
    static constexpr std::array<Platform::EnumEntry<LedgerReason>, 15> kEntries{{
        {LedgerReason::FirstRunGrant, "FirstRunGrant"},
        {LedgerReason::SaveReset, "SaveReset"},
        {LedgerReason::RunCoins, "RunCoins"},
        {LedgerReason::GiftCollected, "GiftCollected"},
        {LedgerReason::Purchase, "Purchase"},
        {LedgerReason::Spend, "Spend"},
        {LedgerReason::ContinueRun, "ContinueRun"},
        {LedgerReason::Upgrade, "Upgrade"},
        {LedgerReason::BoostBought, "BoostBought"},
        {LedgerReason::CharacterBought, "CharacterBought"},
        {LedgerReason::HoverboardRide, "HoverboardRide"},
        {LedgerReason::RollThrown, "RollThrown"},
        {LedgerReason::LevelReward, "LevelReward"},
        {LedgerReason::MissionSkipped, "MissionSkipped"},
        {LedgerReason::Setup, "Setup"},
    }};
    return kEntries;
}

// The currency a reward of that type credits; none for cards, which nothing credits.
std::optional<Currency> CurrencyOf(RewardType type);

/*
 * The one writer of the saved currencies: every change of a total of the save
 * in play goes through Ledger::Change with its reason, e.g.
 *     Ledger::Change(Currency::Coins, -price, LedgerReason::Upgrade);
 * A change that would take an amount below zero (or past the int range) is
 * refused with an error line: callers check that the player can afford it
 * first. The save's manager keeps one ledger beside its record.
 *
 * The ledger remembers, per currency, the amount it opened at (a new record's
 * zero, or what a loaded save holds), the sum of the changes since and the
 * last few of them. The check, off in a player's game and switched on by
 * VELLICOR_LEDGER_CHECK=1 (the tests and the soak set it) or SetChecking,
 * holds after every save that each saved amount is its opening plus the
 * recorded changes and not negative; a failed check is an error line naming
 * the currency, the expected and saved amounts and the last reasons.
 */
class Ledger {
  public:
    static constexpr int kCurrencies = 5;
    static constexpr int kReasons = 15;
    // The changes of each currency that a failed check names.
    static constexpr int kKeptChanges = 8;

    // The checks made in this process, every ledger's together.
    struct Tally {
        std::int64_t savesChecked = 0;
        std::int64_t unbalanced = 0;  // saves whose check failed
        std::string lastImbalance;    // the last failed check's error line
        // Every save's amounts, in Currency order, checked or not: a tool that
        // keeps a journal across processes compares a restart's load with them.
        std::array<int, kCurrencies> lastSaved{};
        std::int64_t saves = 0;
        std::array<int, kCurrencies> lastOpened{};  // the last record read from a save file
        std::int64_t opened = 0;
        // The changes applied, by reason (LedgerReason's value), every currency's together.
        std::array<std::int64_t, kReasons> changesByReason{};
    };

    // Adds `amount` (negative: takes) to the currency of the save in play and
    // records why; false, with an error line, when it is refused or there is
    // no save. A zero amount applies and records nothing.
    static bool Change(Currency currency, int amount, LedgerReason reason);
    // The amount of the save in play (0 without one), or of a record.
    static int Amount(Currency currency);
    static int Amount(const Resource& record, Currency currency);

    static bool Checking();
    static void SetChecking(bool on);
    static const Tally& tally();

    // --- The save's manager keeps its record's ledger with these. ---

    // Starts again from the amounts of a record read from the save file.
    void Open(const Resource& record);
    // Change on the manager's own record.
    bool Apply(Resource& record, Currency currency, int amount, LedgerReason reason);
    // The check after a save of `saved`; true when it holds or checking is off.
    // Its amounts go into the tally either way.
    bool CheckSaved(const Resource& saved);
    // The opening amount plus the changes recorded since.
    std::int64_t Expected(Currency currency) const;

  private:
    struct Entry {
        LedgerReason reason = LedgerReason::Setup;
        int amount = 0;
        int balance = 0;  // the amount after the change
    };
    struct Book {
        int opening = 0;
        std::int64_t changes = 0;                // their sum
        std::int64_t count = 0;                  // how many were recorded
        std::array<Entry, kKeptChanges> last{};  // a ring: entry count % kKeptChanges is next
    };

    std::string Describe(Currency currency, int saved) const;

    std::array<Book, kCurrencies> books_{};
};

}  // namespace Vellicor
