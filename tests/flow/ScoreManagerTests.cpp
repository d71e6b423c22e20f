// The run score: its rate, the switches and resets, and what it credits to the
// save record.
#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "platform/storage/File.h"
#include "support/LedgerCheck.h"

using Testing::FlowScene;
using Vellicor::Currency;

namespace {

// Counts the save file's replacements while it lives.
class SaveCounter {
  public:
    // The hook is set through a static function and captures this, so a counter must stay where it
    // was built and two must not overlap. It returns false for each step, so that counting does
    // not ask for a fault.
    SaveCounter() {
        Platform::File::SetFaultHook([this](Platform::FileStep step) {
            if (step == Platform::FileStep::Rename)
                ++saves;
            return false;
        });
    }
    // An empty hook replaces the lambda before the captured pointer dies. It does not bring back a
    // hook that was set earlier.
    ~SaveCounter() { Platform::File::SetFaultHook({}); }
    int saves = 0;
};

// The expected perSecond is 10 times the level, the multiplier and the speed factor. HalfSpeed,
// for example, gives 10 * 3 * 2 * 0.5 = 30.
struct RateCase {
    const char* name;
    int experienceLevel;
    int multiplier;
    float speedFactor;
    bool paused;
    float perSecond;
};

class ScoreRate : public ::testing::TestWithParam<RateCase> {};

}  // namespace

TEST_P(ScoreRate, GrowsWithTheLevelThe2XAndTheSpeedFactorButNotThePause) {
    const RateCase& c = GetParam();
    FlowScene f;
    f.saved().progress.playerXPLevel = c.experienceLevel;
    f.stats().scoreMultiplier = c.multiplier;
    f.gm->globalSpeedFactor = c.speedFactor;
    // The flag is set directly, without PauseScoring, to show that the flag alone does not hold
    // the score back.
    f.gm->isPaused = c.paused;
    f.score().StartScoring();
    // Sixty frames of 1/60 s make one second, so tempScore can be compared with the per-second
    // rate as it stands.
    f.world.Step(60);
    EXPECT_NEAR(f.score().tempScore, c.perSecond, 1e-3f);
    EXPECT_EQ(f.score().currentScore, static_cast<int>(f.score().tempScore));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreRate,
                         ::testing::Values(RateCase{"LevelOne", 1, 1, 1.0f, false, 10.0f},
                                           RateCase{"LevelOneWith2X", 1, 2, 1.0f, false, 20.0f},
                                           RateCase{"LevelThree", 3, 1, 1.0f, false, 30.0f},
                                           RateCase{"HalfSpeed", 3, 2, 0.5f, false, 30.0f},
                                           RateCase{"Stopped", 2, 1, 0.0f, false, 0.0f},
                                           RateCase{"PausedStillCounts", 1, 1, 1.0f, true, 10.0f}),
                         [](const ::testing::TestParamInfo<RateCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the suite and hold nothing but letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(ScoreManager, TheShownScoreIsTruncatedAndOutlivesAResetUntilTheNextScoringFrame) {
    FlowScene f;
    EXPECT_EQ(f.score().defaultPerSecondMultiplier, 10);
    f.score().StartScoring();
    f.world.Step(5);  // 0.83 points
    EXPECT_GT(f.score().tempScore, 0.8f);
    EXPECT_EQ(f.score().currentScore, 0);
    // That makes 180 frames, or 3 s and about 30 points. The bound is 29 because a float sum
    // slightly under 30 truncates to 29.
    f.world.Step(175);
    const int shown = f.score().currentScore;
    EXPECT_GE(shown, 29);

    f.score().PauseScoring();
    f.world.Step(30);
    EXPECT_EQ(f.score().currentScore, shown);

    // The reset clears the running total but not the shown score, which still stands ten frames
    // later. The first scoring frame then adds about 0.17 to zero, and that truncates to 0.
    f.score().ResetScoring();
    EXPECT_FALSE(f.score().startScore);
    EXPECT_EQ(f.score().tempScore, 0.0f);
    f.world.Step(10);
    EXPECT_EQ(f.score().currentScore, shown);
    f.score().StartScoring();
    f.world.Step();
    EXPECT_EQ(f.score().currentScore, 0);
}

struct BestCase {
    const char* name;
    int best;
    int score;
    bool saved;
};

class HighScore : public ::testing::TestWithParam<BestCase> {};

TEST_P(HighScore, IsSavedOnlyWhenStrictlyBeaten) {
    const BestCase& c = GetParam();
    FlowScene f;
    f.saved().score.highestScore = c.best;
    f.saved().achievementResource.TotalScore = c.best;
    f.score().currentScore = c.score;
    // The counter starts after the set-up, so it sees the writes of SaveHighScore alone. A score
    // that doesn't beat the best must cause no write at all.
    SaveCounter counter;
    f.score().SaveHighScore();
    const int expected = c.saved ? c.score : c.best;
    EXPECT_EQ(f.saved().score.highestScore, expected);
    EXPECT_EQ(f.saved().achievementResource.TotalScore, expected);
    EXPECT_EQ(counter.saves, c.saved ? 1 : 0);
}

// Scores of 499, 500 and 501 against a best of 500 pin the strict comparison: a tie neither
// changes the record nor saves it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HighScore,
    ::testing::Values(BestCase{"Lower", 500, 499, false}, BestCase{"Equal", 500, 500, false},
                      BestCase{"Higher", 500, 501, true}, BestCase{"FirstRun", 0, 1, true}),
    [](const ::testing::TestParamInfo<BestCase>& info) { return std::string(info.param.name); });

TEST(ScoreManager, TheRunsCoinsAreAddedAndSavedAndTheCountIsLeftToTheCaller) {
    FlowScene f;
    Testing::SetAmount(Currency::Coins, 1000);
    f.score().currenCoin = 37;
    SaveCounter counter;
    f.score().SaveCurrentCoin();
    EXPECT_EQ(f.saved().resource.totalCoins, 1037);
    // The save leaves the count standing, so ResetCoin has to follow it. In the other order the 37
    // coins would be gone before they were credited.
    EXPECT_EQ(f.score().currenCoin, 37);
    EXPECT_EQ(counter.saves, 1);
    f.score().ResetCoin();
    EXPECT_EQ(f.score().currenCoin, 0);
}
