// The values of a new level plan: the saved level for the first plan of a
// run, and for later ones the next number, its tier's environment and its
// chunk count from the factor list.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.h"
#include "progress/LevelTier.h"
#include "scenes/TrackAssets.h"
#include "track/PlannerRig.h"

namespace Vellicor {
namespace {

using Platform::LogLevel;
using Testing::PlannerRig;

// The draw tests compare the generator's whole state before and after a call: equal states mean
// that no number was taken, even where the chosen environment would look the same.
bool SameState(Platform::Random::State a, Platform::Random::State b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

TEST(LevelTier, BordersOfTheFourTiers) {
    // Both sides of each border are listed: 7 and 8, 14 and 15, 20 and 21. Zero and negative
    // levels fall into tier 1, and tier 4 has no upper end here.
    const std::pair<int, int> cases[] = {{-3, 1}, {0, 1},  {7, 1},  {8, 2},  {14, 2},
                                         {15, 3}, {20, 3}, {21, 4}, {100, 4}};
    for (const auto& [level, tier] : cases)
        EXPECT_EQ(LevelTier::GetLevelTier(level), tier) << "level " << level;
}

// Sets the tier weights for one test and puts the previous ones back.
class EnvironmentChoice : public ::testing::Test {
  protected:
    void SetUp() override {
        // The weights are a static shared by every test in the process, so the old pointer is kept
        // here and put back in TearDown even when a test fails.
        previous_ = EnvironmentSelector::lTEP;
        EnvironmentSelector::lTEP = Scenes::TrackAssets::Game().content.ltep;
        Platform::Random::InitState(11);
    }
    void TearDown() override { EnvironmentSelector::lTEP = previous_; }

    Testing::LogRecorder log_;

  private:
    std::shared_ptr<const LTEP> previous_;
};

TEST_F(EnvironmentChoice, TheTutorialAndTheFixedLevelsTakeNoDraw) {
    const std::pair<int, Environment> cases[] = {
        {0, Environment::Tutorial},   {1, Environment::Tutorial},   {4, Environment::Garage},
        {5, Environment::Cafeteria},  {7, Environment::Warehouse},  {8, Environment::Garage},
        {10, Environment::Warehouse}, {12, Environment::Cafeteria}, {15, Environment::Warehouse},
        {21, Environment::Cafeteria},
    };
    // The state is read once before the loop and compared once after it, so a single draw at any
    // of the ten levels would fail the test.
    const Platform::Random::State before = Platform::Random::state();
    for (const auto& [level, environment] : cases)
        EXPECT_EQ(EnvironmentSelector::SelectEnvironment(level), environment) << "level " << level;
    EXPECT_TRUE(SameState(Platform::Random::state(), before));
}

TEST_F(EnvironmentChoice, OtherLevelsDrawOnceFromTheirTiersWeights) {
    const auto& tiers = EnvironmentSelector::lTEP->ltepDictionary;
    for (const int level : {2, 3, 6, 9, 11, 13, 14, 16, 20, 22, 57}) {
        // The coming draw is read ahead and the generator set back, so SelectEnvironment meets the
        // same r. The state after that one value is what the call must leave behind: no draw or a
        // second draw would both differ.
        const Platform::Random::State before = Platform::Random::state();
        const float r = Platform::Random::value();
        const Platform::Random::State afterOneDraw = Platform::Random::state();
        Platform::Random::SetState(before);
        const Environment expected =
            EnvironmentSelector::Pick(tiers.at(LevelTier::GetLevelTier(level)), r);
        EXPECT_EQ(EnvironmentSelector::SelectEnvironment(level), expected) << "level " << level;
        EXPECT_TRUE(SameState(Platform::Random::state(), afterOneDraw)) << "level " << level;
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST(EnvironmentWeights, TheDrawTakesTheFirstEntryWhoseRunningSumReachesIt) {
    // The running sums are 30 and 100. A draw of 0.3 still belongs to the first entry, since
    // reaching the sum is enough, while 0.31 passes it and goes to the second.
    const std::vector<EnvironmentPercentage> tier{{Environment::General, 30},
                                                  {Environment::Brimwold, 70}};
    EXPECT_EQ(EnvironmentSelector::Pick(tier, 0.0f), Environment::General);
    EXPECT_EQ(EnvironmentSelector::Pick(tier, 0.3f), Environment::General);
    EXPECT_EQ(EnvironmentSelector::Pick(tier, 0.31f), Environment::Brimwold);
    EXPECT_EQ(EnvironmentSelector::Pick(tier, 1.0f), Environment::Brimwold);
    const std::vector<EnvironmentPercentage> short90{{Environment::General, 30},
                                                     {Environment::Brimwold, 60}};
    // With sums of 30 and 90, a draw of 0.95 reaches neither. Pick reports this as Unset and
    // leaves the fallback to SelectEnvironment.
    EXPECT_EQ(EnvironmentSelector::Pick(short90, 0.95f), Environment::Unset);
}

// Weights of 90 per cent leave a tenth of the draws past the last entry,
// which then takes the tier's last environment.
TEST_F(EnvironmentChoice, ADrawPastWeightsShortOfAHundredTakesTheLastEnvironment) {
    EnvironmentSelector::lTEP =
        Testing::Weights({{1, {{Environment::General, 30}, {Environment::Brimwold, 60}}}});
    // Looks for a seed whose first value lies above 0.95, well past the sum of 90, instead of
    // relying on a known seed.
    int seed = 0;
    for (;; ++seed) {
        Platform::Random::InitState(seed);
        if (Platform::Random::value() > 0.95f)
            break;
    }
    // The search has used up the value it found, so the same seed is set again to make it the next
    // draw.
    Platform::Random::InitState(seed);
    EXPECT_EQ(EnvironmentSelector::SelectEnvironment(3), Environment::Brimwold);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains("add up to less than 100; level 3 takes Brimwold")) << log_.AllText();

    // A tier without weights has no environment to give.
    log_.Clear();
    // Level 9 belongs to tier 2, but the table set above holds tier 1 alone.
    EXPECT_EQ(EnvironmentSelector::SelectEnvironment(9), Environment::Unset);
    EXPECT_TRUE(log_.Contains("no environments for level tier 2"));
}

TEST(LevelValues, TheFirstPlanAfterAResetContinuesTheSavedLevelWithoutADraw) {
    PlannerRig rig;
    rig.Save(9, Environment::Cafeteria, 7);
    rig.origin->spawnMode = SpawnMode::Dynamic;
    // Without the reset the next plan would be level 13. Getting 9 below shows that the reset to
    // -1 sends GetLevelMap to the saved values.
    rig.tracker->lastMappedLevel = 12;
    rig.coordinator->ResetChunkSpawn();
    EXPECT_EQ(rig.tracker->lastMappedLevel, -1);
    const Platform::Random::State before = Platform::Random::state();
    const std::shared_ptr<LevelMap> plan = rig.coordinator->GetLevelMap();
    EXPECT_TRUE(SameState(Platform::Random::state(), before));
    EXPECT_EQ(plan->levelNo, 9);
    EXPECT_EQ(plan->environment, Environment::Cafeteria);
    EXPECT_EQ(plan->numberOfChunks, 7);
    EXPECT_EQ(plan->spawnMode, SpawnMode::Dynamic);
    EXPECT_EQ(rig.coordinator->currentLevelMap, plan);
}

// With factors (3, 4, 5) the list repeats every three levels and each full
// cycle adds one chunk.
TEST(LevelValues, LaterPlansCountTheirChunksFromTheRepeatingFactorList) {
    PlannerRig rig(Testing::OneSegmentChunks(), Testing::Factors({3, 4, 5}));
    // The factor is entry level % 3, plus level / 3 whole cycles. Level 2 gives 5 + 0 = 5, level 3
    // gives 3 + 1 = 4, level 7 gives 4 + 2 = 6 and level 13 gives 4 + 4 = 8.
    const std::pair<int, int> cases[] = {{2, 5}, {3, 4}, {7, 6}, {9, 6}, {13, 8}};
    for (const auto& [level, chunks] : cases) {
        // The planner takes the number after the last mapped one, so setting level - 1 lets the
        // cases skip levels.
        rig.tracker->UpdateLastMappedLevel(level - 1);
        const std::shared_ptr<LevelMap> plan = rig.coordinator->GetLevelMap();
        EXPECT_EQ(plan->levelNo, level);
        EXPECT_EQ(plan->numberOfChunks, chunks) << "level " << level;
        EXPECT_EQ(plan->spawnMode, SpawnMode::Static);
    }
    EXPECT_EQ(rig.log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace Vellicor
