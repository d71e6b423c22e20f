/*
 * Checks that a ledger of currency changes and the saved record agree whenever the game data is
 * saved. A test launches a GameDataManager on the fixture's folder, changes amounts through
 * Ledger::Change and calls SaveGameData, which compares the record with what the ledger expects.
 * Results are read from the ledger's tally, the recorded log and the file itself. WriteAround
 * changes the record behind the ledger's back to force a mismatch. Launch has to come before a
 * change, since without a save the ledger refuses it, and the tally outlives a launch, so tests
 * compare it with a value taken earlier.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "platform/storage/File.h"
#include "platform/storage/JsonText.h"
#include "progress/GameDataJson.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "progress/SaveCipherSettings.h"
#include "progress/SaveFile.h"
#include "support/LedgerCheck.h"
#include "support/LogRecorder.h"
#include "support/SaveManagerTest.h"

namespace {

using Platform::LogLevel;
using namespace Vellicor;

class LedgerTest : public Testing::SaveManagerTest {
  protected:
    std::filesystem::path SavePath() const { return folder / "vellicor-game-data.encrypted"; }
    SaveFile::LoadResult ReadBack() const {
        // Decrypts the file on disk, so a test sees what was written and not the record still in
        // memory.
        return SaveFile::Load(SavePath(), Encryption(SaveCipherSettings::Defaults().password),
                              true);
    }
    // A save file of a record with `coins`, with one edit made to its JSON.
    void WriteSave(int coins, const std::function<void(Platform::Json&)>& edit = {}) {
        GameData data;
        // Coins come first and gems second. The 12 gems differ from the first-run 5, so a test can
        // tell a loaded record from a granted one.
        data.resource = {coins, 12, 2, 1, 0};
        Platform::Json json = Platform::Json::parse(GameDataJson::Write(data));
        // An empty std::function throws when called, so the default of no edit has to be skipped.
        if (edit)
            edit(json);
        const Encryption cipher(SaveCipherSettings::Defaults().password);
        ASSERT_TRUE(Platform::File::WriteAllAtomic(SavePath(), cipher.Encrypt(json.dump())));
    }
};

// Changes one total through the record's field list, as code that forgot the
// ledger would.
void WriteAround(GameData& record, std::string_view field, int change) {
    // The value comes by reference, so the addition lands in the record itself. A name that
    // matches no field changes nothing.
    auto visit = [&](std::string_view name, int& value) {
        if (name == field)
            value += change;
    };
    Resource::Fields(record.resource, visit);
}

TEST_F(LedgerTest, ANewSaveStartsFromTheFirstRunGrantAndBalancesAfterEveryChange) {
    const std::int64_t checked = Ledger::tally().savesChecked;
    Testing::LogRecorder log;
    GameDataManager* manager = Launch();
    EXPECT_EQ(Ledger::tally().savesChecked, checked + 2) << "the first-run save and the stamp";
    // The grant passes through the ledger as a change, so the expected amounts already include it
    // before the test makes any.
    EXPECT_EQ(manager->ledger.Expected(Currency::Coins), 1000);
    EXPECT_EQ(manager->ledger.Expected(Currency::ToiletPaperRolls), 3);
    EXPECT_EQ(manager->ledger.Expected(Currency::Cards), 0);

    EXPECT_TRUE(Ledger::Change(Currency::Coins, 37, LedgerReason::RunCoins));
    EXPECT_TRUE(Ledger::Change(Currency::Coins, -500, LedgerReason::Upgrade));
    EXPECT_TRUE(Ledger::Change(Currency::Gems, -5, LedgerReason::ContinueRun));
    EXPECT_TRUE(Ledger::Change(Currency::Hoverboards, 2, LedgerReason::GiftCollected));
    // Coins come to 1000 + 37 - 500 = 537 and hoverboards to 3 + 2 = 5. This one save adds the
    // third check to the two made at launch.
    manager->SaveGameData();
    EXPECT_EQ(Ledger::Amount(Currency::Coins), 537);
    EXPECT_EQ(Ledger::Amount(Currency::Gems), 0) << "down to exactly nothing";
    EXPECT_EQ(ReadBack().data.resource.totalHoverboards, 5);
    EXPECT_EQ(Ledger::tally().savesChecked, checked + 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.AllText();
}

TEST_F(LedgerTest, AChangeBelowZeroOrPastTheRangeIsRefusedAndNamed) {
    GameDataManager* manager = Launch();
    struct Case {
        Currency currency;
        int amount;
        const char* said;
    };
    // Coins would fall to -1, gems would pass the largest int because 5 are already held, and
    // cards would drop below an empty total.
    const Case cases[] = {
        {Currency::Coins, -1001, "Ledger: Coins -1001 (Upgrade) refused: the save holds 1000"},
        {Currency::Gems, std::numeric_limits<int>::max(),
         "Ledger: Gems +2147483647 (Upgrade) refused: the save holds 5"},
        {Currency::Cards, -1, "Ledger: Cards -1 (Upgrade) refused: the save holds 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        Testing::LogRecorder log;
        const int before = Ledger::Amount(c.currency);
        EXPECT_FALSE(Ledger::Change(c.currency, c.amount, LedgerReason::Upgrade));
        EXPECT_EQ(Ledger::Amount(c.currency), before);
        // The whole error text is compared, so a second error line would fail the case too.
        EXPECT_EQ(log.Text(LogLevel::Error), std::string(c.said) + "\n");
    }
    EXPECT_TRUE(Ledger::Change(Currency::Coins, 0, LedgerReason::RunCoins)) << "nothing to refuse";
    // A refused change must leave both the record and the ledger as they were, or this save would
    // find them apart.
    manager->SaveGameData();  // and the ledger still balances

    // Destroying the world takes the manager with it. From here a change is refused and an amount
    // reads as 0.
    world.reset();
    Testing::LogRecorder log;
    EXPECT_FALSE(Ledger::Change(Currency::Coins, 5, LedgerReason::GiftCollected));
    EXPECT_EQ(Ledger::Amount(Currency::Coins), 0);
    EXPECT_TRUE(log.Contains("refused: there is no save")) << log.AllText();
}

TEST_F(LedgerTest, ALoadedSaveOpensTheLedgerAtTheAmountsItHolds) {
    WriteSave(4321);
    GameDataManager* manager = Launch();
    // The ledger opens at the loaded amount, not at the first-run 1000, so the file's own total is
    // not taken for a mismatch.
    EXPECT_EQ(manager->ledger.Expected(Currency::Coins), 4321);
    EXPECT_EQ(manager->ledger.Expected(Currency::Gems), 12);
    Ledger::Change(Currency::Coins, -321, LedgerReason::CharacterBought);
    manager->SaveGameData();

    // The next start counts from what this one saved.
    GameDataManager* again = Launch();
    // 4321 - 321 = 4000, read from the file by a second launch.
    EXPECT_EQ(again->ledger.Expected(Currency::Coins), 4000);
    Ledger::Change(Currency::Gems, 3, LedgerReason::Purchase);
    again->SaveGameData();
    EXPECT_EQ(ReadBack().data.resource.totalGems, 15);
}

// Each way a start replaces what the file held ends balanced: the save kept
// aside for a new one, currencies that could not be read given first-run
// amounts (through the ledger, beside other sub-records taken the same way),
// and one currency of the wrong type left at zero.
TEST_F(LedgerTest, EveryRecordAStartMakesOfABadFileBalances) {
    struct Case {
        const char* name;
        std::function<void()> write;
        // Coins and gems are the amounts right after the launch, before the test adds its 10
        // coins.
        int coins;
        int gems;
    };
    // The first three rows end at the first-run 1000 and 5. In the last only the coins are lost,
    // and the gems keep the file's 12.
    const Case cases[] = {
        {"unreadable", [&] { ASSERT_TRUE(Platform::File::WriteAllAtomic(SavePath(), "damaged")); },
         1000, 5},
        {"no currencies", [&] { WriteSave(4321, [](Platform::Json& j) { j.erase("resource"); }); },
         1000, 5},
        {"currencies not a record",
         [&] {
             WriteSave(4321, [](Platform::Json& j) {
                 j["resource"] = 5;
                 j.erase("score");
             });
         },
         1000, 5},
        {"coins of the wrong type",
         [&] { WriteSave(4321, [](Platform::Json& j) { j["resource"]["totalCoins"] = "many"; }); },
         0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears whatever the case before left, including a save kept aside, so the launch meets
        // only the file this case writes.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        c.write();
        // Taken before the launch, so the saves made while starting are held to the same rule as
        // the one below.
        const std::int64_t unbalanced = Ledger::tally().unbalanced;
        Testing::LogRecorder log;
        GameDataManager* manager = Launch();
        EXPECT_EQ(Ledger::Amount(Currency::Coins), c.coins);
        EXPECT_EQ(Ledger::Amount(Currency::Gems), c.gems);
        Ledger::Change(Currency::Coins, 10, LedgerReason::RunCoins);
        manager->SaveGameData();
        EXPECT_EQ(Ledger::tally().unbalanced, unbalanced) << log.AllText();
    }
}

// Faults the ledger is there to catch, put in on purpose: each makes the next
// save's check fail with an error line naming the currency, the amount
// expected and the amount saved, and the last changes.
TEST_F(LedgerTest, AFaultPutInOnPurposeIsCaughtAtTheNextSave) {
    struct Case {
        const char* name;
        std::function<void(GameDataManager&)> stage;
        std::string said;
    };
    const Case cases[] = {
        {"a gift credited twice",
         [](GameDataManager& m) {
             Ledger::Change(Currency::Coins, 500, LedgerReason::GiftCollected);
             // The ledger counts 1000 + 500 = 1500, while the record takes the 500 twice and holds
             // 2000.
             WriteAround(m.gameData, "totalCoins", 500);  // the gift's second credit
         },
         "Ledger: the save holds Coins 2000, expected 1500 (opened at 0, 2 changes); last: "
         "FirstRunGrant +1000 = 1000, GiftCollected +500 = 1500\n"},
        {"a spend not saved",
         [](GameDataManager& m) {
             // The ledger's count lives outside gameData, so putting the copy back returns the
             // record to 5 gems and leaves the ledger at 3.
             const GameData before = m.gameData;
             Ledger::Change(Currency::Gems, -2, LedgerReason::ContinueRun);
             m.gameData = before;  // the record saved from a copy made before the spend
         },
         "Ledger: the save holds Gems 5, expected 3 (opened at 0, 2 changes); last: "
         "FirstRunGrant +5 = 5, ContinueRun -2 = 3\n"},
        {"a board taken past none",
         [](GameDataManager& m) { WriteAround(m.gameData, "totalHoverboards", -4); },
         "Ledger: the save holds Hoverboards -1, below zero, expected 3 (opened at 0, 1 "
         "change); last: FirstRunGrant +3 = 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a file, each case starts from the grant. A save left by the case before would
        // open the ledger at its amounts, and the "opened at 0" texts would not match.
        std::filesystem::remove(SavePath());
        GameDataManager* manager = Launch();
        const std::int64_t unbalanced = Ledger::tally().unbalanced;
        c.stage(*manager);
        // Recording starts after the launch and the staged fault, so the text holds only what the
        // save reports.
        Testing::LogRecorder log;
        manager->SaveGameData();
        EXPECT_EQ(log.Text(LogLevel::Error), c.said);
        EXPECT_EQ(Ledger::tally().unbalanced, unbalanced + 1);
        // The tally keeps the same report without the line end that the log adds.
        EXPECT_EQ(Ledger::tally().lastImbalance + "\n", c.said);
    }
    Testing::ExpectUnbalancedSaves(3);
}

TEST_F(LedgerTest, TheReportNamesTheLastEightChangesOfTheCurrency) {
    GameDataManager* manager = Launch();
    // 1 to 10 add up to 55, so the ledger expects 1055 after 11 changes, the grant included. The
    // list of eight starts at +3, yet the dropped ones still count in the total.
    for (int i = 1; i <= 10; ++i)
        Ledger::Change(Currency::Coins, i, LedgerReason::RunCoins);
    // Made last, it must neither take a place in the coins' list nor raise their count.
    Ledger::Change(Currency::Gems, 1, LedgerReason::Purchase);  // another currency's
    WriteAround(manager->gameData, "totalCoins", 1);
    Testing::LogRecorder log;
    manager->SaveGameData();
    EXPECT_EQ(log.Text(LogLevel::Error),
              "Ledger: the save holds Coins 1056, expected 1055 (opened at 0, 11 changes); last: "
              "RunCoins +3 = 1006, RunCoins +4 = 1010, RunCoins +5 = 1015, RunCoins +6 = 1021, "
              "RunCoins +7 = 1028, RunCoins +8 = 1036, RunCoins +9 = 1045, RunCoins +10 = 1055\n");
    Testing::ExpectUnbalancedSaves(1);
}

TEST_F(LedgerTest, OffTheCheckCountsAndSaysNothing) {
    GameDataManager* manager = Launch();
    // The record now holds 5 + 9 = 14 gems against an expected 5, which a running check would
    // report.
    WriteAround(manager->gameData, "totalGems", 9);
    const Ledger::Tally before = Ledger::tally();
    Ledger::SetChecking(false);
    Testing::LogRecorder log;
    manager->SaveGameData();
    // The switch is static and outlasts this test, so it goes back on before anything else is
    // checked.
    Ledger::SetChecking(true);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.AllText();
    // An unchanged count shows that the check was skipped, not merely kept quiet.
    EXPECT_EQ(Ledger::tally().savesChecked, before.savesChecked);
    EXPECT_EQ(ReadBack().data.resource.totalGems, 14) << "the save itself is written as ever";
}

// Cards are a currency of their own, yet a card pack maps to none, so a caller has to test the
// optional before using it.
TEST(CurrencyOf, EachPackCreditsItsCurrencyAndCardsNone) {
    EXPECT_EQ(CurrencyOf(RewardType::CoinPack), Currency::Coins);
    EXPECT_EQ(CurrencyOf(RewardType::GemPack), Currency::Gems);
    EXPECT_EQ(CurrencyOf(RewardType::HoverBoardPack), Currency::Hoverboards);
    EXPECT_EQ(CurrencyOf(RewardType::ToiletPaperRollPack), Currency::ToiletPaperRolls);
    EXPECT_EQ(CurrencyOf(RewardType::CardPack), std::nullopt);
    EXPECT_EQ(CurrencyOf(RewardType::Unset), std::nullopt);
}

}  // namespace
