// The leaderboard over the real game scene, opened by its button's action (the
// home panel keeps that button hidden): the authored entries in their order
// with the player as "You" where his best score puts him, rebuilt on each
// opening, and the close that gives the home panel back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/screens/LeaderboardUIController.h"
#include "ui/shell/HomeUIController.h"

using Testing::FlowScene;
using Vellicor::LeaderboardData;
using Vellicor::LeaderboardUIController;

namespace {

// The panel is looked up through the scene's UI, so this works before the leaderboard has been
// opened. The reference belongs to the scene and must not outlive `f`.
LeaderboardUIController& Board(FlowScene& f) {
    return *f.ui().LeaderboardPanel->GetComponent<LeaderboardUIController>();
}

// Nothing here checks for null: the row needs a child of exactly this name that carries a Text.
std::string TextOf(Platform::Transform& row, const char* child) {
    return row.Find(child)->gameObject()->GetComponent<Platform::Text>()->text;
}

// "rank name score" per row shown, in order.
std::vector<std::string> Rows(FlowScene& f) {
    std::vector<std::string> rows;
    for (Platform::Transform* row : Board(f).parentOfLeaderboadItems->transform()->children()) {
        // A destroyed row can still be listed among the children; counting it would mix an earlier
        // opening's rows into the result.
        if (row->gameObject()->isDestroyed())
            continue;
        rows.push_back(TextOf(*row, "Rank No") + " " + TextOf(*row, "Name") + " " +
                       TextOf(*row, "Score"));
    }
    return rows;
}

// Names are given out by index, so at most four scores fit; a fifth would read past the array. The
// order is kept as passed, so callers give the scores highest first.
std::shared_ptr<const LeaderboardData> Entries(std::vector<int> scores) {
    auto data = std::make_shared<LeaderboardData>();
    const char* names[] = {"Ada", "Bo", "Cy", "Di"};
    for (std::size_t i = 0; i < scores.size(); ++i)
        data->leaderboardData.push_back({names[i], scores[i]});
    return data;
}

void Open(FlowScene& f) {
    f.ui().HomeStuff->GetComponent<Vellicor::HomeUIController>()->LeaderboardButtonPressed();
    f.world.Step();
}

}  // namespace

TEST(Leaderboard, ThePlayerStandsBeforeTheFirstEntryHeEqualsOrBeats) {
    struct Case {
        const char* name;
        std::vector<int> scores;
        int best;
        std::vector<std::string> rows;
    };
    // With a best of 600 against 1000, 500 and 100, the first entry not above him is 500: he takes
    // rank 2, and Bo and Cy move down to 3 and 4. In "BelowAll" no entry stops him, so he comes
    // last.
    const Case cases[] = {
        {"Between", {1000, 500, 100}, 600, {"1. Ada 1000", "2. You 600", "3. Bo 500", "4. Cy 100"}},
        {"Equal", {1000, 500, 100}, 500, {"1. Ada 1000", "2. You 500", "3. Bo 500", "4. Cy 100"}},
        {"BelowAll", {1000, 500, 100}, 50, {"1. Ada 1000", "2. Bo 500", "3. Cy 100", "4. You 50"}},
        {"ZeroWithAZero", {10, 0}, 0, {"1. Ada 10", "2. You 0", "3. Bo 0"}},
        {"Top", {1000, 500}, 5000, {"1. You 5000", "2. Ada 1000", "3. Bo 500"}},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps rows and the position flag of the previous one out of
        // it.
        FlowScene f;
        FlowScene::CharacterPanelSeen();
        f.IntoTheMenu(3);
        // Entries and best score must be in place before Open, which builds the rows from them.
        Board(f).scriptableLeaderboardData = Entries(c.scores);
        f.saved().score.highestScore = c.best;
        Open(f);
        EXPECT_EQ(Rows(f), c.rows) << c.name;
        EXPECT_TRUE(Board(f).playerLeaderboardPositionSet);
    }
}

TEST(Leaderboard, TheAuthoredEntriesShowWithYouAndEachOpeningBuildsTheRowsOnce) {
    FlowScene f;
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    EXPECT_FALSE(f.ui().HomeStuff->GetComponent<Vellicor::HomeUIController>()
                     ->leaderboardButton->gameObject()
                     ->activeSelf())
        << "the home panel keeps its button hidden";
    f.saved().score.highestScore = 30000;
    Open(f);
    LeaderboardUIController& board = Board(f);
    ASSERT_TRUE(board.scriptableLeaderboardData) << "\"Leaderboard Data\" loaded";
    const auto& entries = board.scriptableLeaderboardData->leaderboardData;
    const std::vector<std::string> first = Rows(f);
    // One row per entry plus the player's. It is an ASSERT because the lines below index both
    // lists.
    ASSERT_EQ(first.size(), entries.size() + 1);
    EXPECT_EQ(first.front(), "1. " + entries.front().name + " " +
                                 std::to_string(entries.front().highScore));
    // The player's row index, counted from 0; -1 means no row matched.
    int you = -1;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i].find(" You 30000") != std::string::npos)
            you = static_cast<int>(i);
    }
    // At least one entry must stand above him, or `you - 1` below would index before the first
    // entry.
    ASSERT_GE(you, 1);
    // Rows above the player share their index with the entries, and his row pushes the rest down
    // by one. With `you` at 2, entries[1] is the row above him and entries[2] the row below.
    EXPECT_GE(entries[static_cast<std::size_t>(you - 1)].highScore, 30000);
    EXPECT_LT(entries[static_cast<std::size_t>(you)].highScore, 30000);
    // The player's row wears his colour.
    Platform::Transform* row =
        board.parentOfLeaderboadItems->transform()->children()[static_cast<std::size_t>(you)];
    // An index from Rows fits the raw child list only while no destroyed row comes before it, as
    // on this first opening.
    EXPECT_EQ(row->gameObject()->GetComponent<Platform::Image>()->color, board.playerColor);
    EXPECT_FALSE(f.ui().HomeStuff->activeSelf());
    EXPECT_FALSE(f.ui().NavigationButtons->activeSelf());

    f.Press(board.leaderboardCloseButton);
    // The panels are checked only after these 55 frames, not right at the press.
    f.world.Step(55);
    EXPECT_FALSE(f.ui().LeaderboardPanel->activeSelf());
    EXPECT_TRUE(f.ui().HomeStuff->activeSelf());
    EXPECT_TRUE(f.ui().NavigationButtons->activeSelf());
    EXPECT_EQ(f.analytics.Names("engine").back(), "Button_Pressed____Leaderboard_Close");
    Open(f);
    // Rows left over from the first opening would make this list longer and show a second "You".
    EXPECT_EQ(Rows(f), first) << "the same rows, once";
}
