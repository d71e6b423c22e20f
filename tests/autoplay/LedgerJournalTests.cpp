// What the bot's journal says a kill loses: the record's changes since its
// last save while a record is in play, and nothing between two launches of
// one process, when none is.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "autoplay/LedgerJournal.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "support/SaveManagerTest.h"

namespace {

using namespace Vellicor;

class LedgerJournalTest : public Testing::SaveManagerTest {
  protected:
    // The journal's last line.
    std::string LastLine() const {
        std::ifstream in(folder / "ledger-journal.txt");
        std::string line;
        std::string last;
        while (std::getline(in, line))
            last = line;
        return last;
    }
};

TEST_F(LedgerJournalTest, AKillLosesTheUnsavedChangesOfTheRecordInPlayAndNothingBetweenLaunches) {
    Autoplay::LedgerJournal journal;
    ASSERT_TRUE(journal.Begin((folder / "ledger-journal.txt").string()));
    GameDataManager* manager = Launch();
    journal.Watch(1);
    ASSERT_TRUE(Ledger::Change(Currency::Coins, 250, LedgerReason::GiftCollected));
    ASSERT_TRUE(Ledger::Change(Currency::Hoverboards, -1, LedgerReason::HoverboardRide));
    journal.Killed(1, 100, "GameRunning");
    EXPECT_EQ(LastLine(),
              "kill level 1 frame 100 in GameRunning: unsaved coins +250 gems +0 hoverboards -1 "
              "rolls +0 cards +0 run coins 0");

    manager->SaveGameData();
    journal.Watch(1);
    journal.Killed(1, 200, "GamePreparation");
    EXPECT_EQ(LastLine(),
              "kill level 1 frame 200 in GamePreparation: unsaved coins +0 gems +0 hoverboards +0 "
              "rolls +0 cards +0 run coins 0");

    // The game left for a new day, not started again yet: the process still
    // remembers its saves, but holds no record.
    world.reset();
    journal.Killed(2, 300, "Unset");
    EXPECT_EQ(LastLine(),
              "kill level 2 frame 300 in Unset: unsaved coins +0 gems +0 hoverboards +0 rolls +0 "
              "cards +0 run coins 0");

    Launch();
    journal.Watch(2);
    journal.Killed(2, 400, "ApplicationStart");
    EXPECT_EQ(LastLine(),
              "kill level 2 frame 400 in ApplicationStart: unsaved coins +0 gems +0 hoverboards +0 "
              "rolls +0 cards +0 run coins 0");
    EXPECT_EQ(journal.problems(), 0);
}

}  // namespace
