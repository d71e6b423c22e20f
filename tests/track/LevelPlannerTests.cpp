// The level planner: the order of a level's chunks, the stairway table, the
// segments a chunk yields by its spawn type, the stretches of a segment, the
// plans kept ahead, the broken lists it leaves out, and a thousand levels of
// the game's content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/LevelTier.h"
#include "scenes/TrackAssets.h"
#include "track/PlannerRig.h"

namespace Vellicor {
namespace {

using Platform::LogLevel;
using Testing::MakeChunk;
using Testing::MakeChunkSet;
using Testing::MakeSegment;
using Testing::PlannerRig;

std::vector<Testing::ChunkSetPtr> GameChunkSets() {
    std::vector<Testing::ChunkSetPtr> sets;
    for (const auto& loaded : Scenes::TrackAssets::Game().content.chunkSets)
        sets.push_back(loaded.chunkSet);
    return sets;
}

// --- Stairways ---------------------------------------------------------------

TEST(LevelPlanner, StairwaysFollowTheFloorsOfTheBuilding) {
    // Tries all 36 pairs of last and next environment. The table amounts to four floors: Cafeteria
    // on top, then General, Tutorial and Brimwold side by side, then Garage, then Warehouse. A
    // capital A is up, a d is down and an n is no stairway.
    PlannerRig rig;
    const Environment order[] = {Environment::General,   Environment::Tutorial,
                                 Environment::Brimwold,  Environment::Garage,
                                 Environment::Warehouse, Environment::Cafeteria};
    // Per last environment, for each next one in `order`: none, ascending or descending.
    const char* const table[] = {
        "nnnddA",  // General
        "nnnddA",  // Tutorial
        "nnnddA",  // Brimwold
        "AAAndA",  // Garage
        "AAAAnA",  // Warehouse
        "dddddn",  // Cafeteria
    };
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column) {
            // IsTransitionRequired answers in two ways: its return value says whether stairs are
            // needed, and currentZone is left on their direction. Starting from a zone that is no
            // stairway shows what this pair did, and that a pair without stairs leaves currentZone
            // alone.
            rig.mapper->currentZone = Zone::Primary;
            const bool required = rig.mapper->IsTransitionRequired(order[row], order[column]);
            const char expected = table[row][column];
            const Zone zone = expected == 'A'   ? Zone::AscendingTransition
                              : expected == 'd' ? Zone::DescendingTransition
                                                : Zone::Primary;
            EXPECT_EQ(required, expected != 'n')
                << Platform::NameOf(order[row]) << " to " << Platform::NameOf(order[column]);
            EXPECT_EQ(rig.mapper->currentZone, zone)
                << Platform::NameOf(order[row]) << " to " << Platform::NameOf(order[column]);
        }
    }
    EXPECT_EQ(rig.log.Count(LogLevel::Error), 0);

    // Unset as the last environment is refused with an error line. Further down, Unset as the next
    // one and a value outside the enum are refused without a line, which is why the log is cleared
    // in between.
    EXPECT_FALSE(rig.mapper->IsTransitionRequired(Environment::Unset, Environment::Garage));
    EXPECT_TRUE(rig.log.Contains("Some error occured in IsTransitionRequired"));
    rig.log.Clear();
    EXPECT_FALSE(
        rig.mapper->IsTransitionRequired(static_cast<Environment>(99), Environment::Garage));
    EXPECT_FALSE(rig.mapper->IsTransitionRequired(Environment::Garage, Environment::Unset));
    EXPECT_EQ(rig.log.Count(LogLevel::Error), 0);
}

// --- One level --------------------------------------------------------------

struct FirstPlanCase {
    Environment environment;
    Zone stairway;  // Unset: none
};

class FirstPlanOfARun : public ::testing::TestWithParam<FirstPlanCase> {};

// With the game's content: the opening chunk, the stairway the floors ask
// for, the main chunks and the End chunk, one chunk per frame.
TEST_P(FirstPlanOfARun, OpensStepsDownOrUpThenPlansTheLevelOneChunkPerFrame) {
    const FirstPlanCase c = GetParam();
    PlannerRig rig(GameChunkSets());
    // Saved before planning starts, as the plan takes its level number and environment from here.
    // The 2 matches the two Primary chunks expected further down.
    rig.Save(6, c.environment, 2);
    rig.mapper->InitiateSpawnMapping();
    // Holding the shared pointer keeps level 6's plan at hand even if the planner moves
    // currentLevelMap on to the next level.
    const std::shared_ptr<LevelMap> plan = rig.mapper->currentLevelMap;
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->levelNo, 6);
    EXPECT_EQ(plan->environment, c.environment);

    // The zone of the chunk each frame added (the first one inside the call).
    std::vector<Zone> chunks;
    std::size_t seen = 0;
    // Ten frames are a limit and not an expectation: the longest case has five chunks, one planned
    // in the call and four in later frames.
    for (int frame = 0; frame < 10; ++frame) {
        // Has to be an ASSERT, because the next line reads the entry at seen, which is past the
        // end if the frame added nothing.
        ASSERT_GT(plan->segmentMaps.size(), seen) << "frame " << frame << " planned nothing";
        // The first new segment speaks for the frame, and the rest must share its zone. Two
        // Primary chunks in one frame would pass that test, but chunks would then hold one Primary
        // too few for the comparison after the loop.
        const Zone zone = plan->segmentMaps[seen]->zone;
        for (; seen < plan->segmentMaps.size(); ++seen) {
            const SegmentMap& segment = *plan->segmentMaps[seen];
            EXPECT_EQ(segment.zone, zone) << "two chunks in frame " << frame;
            // The opening and the stairway are taken from the General set whatever the level's
            // environment is; main chunks and the End come from the level's own.
            const bool general = zone == Zone::Start || zone == c.stairway;
            EXPECT_EQ(segment.environment, general ? Environment::General : c.environment);
            // Static plans: one stretch of the whole segment, finished at once.
            EXPECT_EQ(segment.state, SegmentMapState::Generated);
            ASSERT_EQ(segment.patternMaps.size(), 1u);
            EXPECT_EQ(segment.patternMaps[0]->length, segment.length);
        }
        chunks.push_back(zone);
        // Tested before the next Step, so that lastMappedLevel is read below while level 6 is
        // still the last level finished.
        if (plan->state == LevelMapState::Generated)
            break;
        rig.world.Step();
    }
    std::vector<Zone> expected{Zone::Start};
    if (c.stairway != Zone::Unset)
        expected.push_back(c.stairway);
    // For Garage this gives Start, DescendingTransition, Primary, Primary, End; for Brimwold,
    // which needs no stairs, the same without the second.
    expected.insert(expected.end(), {Zone::Primary, Zone::Primary, Zone::End});
    EXPECT_EQ(chunks, expected);
    EXPECT_EQ(plan->state, LevelMapState::Generated);

    // cumulativeDistance holds the distance from the plan's start to the end of each segment: two
    // segments of 60 would give 60 and 120. The sizes are asserted first because the loop indexes
    // both lists.
    float sum = 0;
    ASSERT_EQ(plan->cumulativeDistance.size(), plan->segmentMaps.size());
    for (std::size_t i = 0; i < plan->segmentMaps.size(); ++i) {
        sum += plan->segmentMaps[i]->length;
        EXPECT_FLOAT_EQ(plan->cumulativeDistance[i], sum);
    }
    EXPECT_EQ(rig.tracker->lastMappedLevel, 6);
    EXPECT_EQ(rig.log.Count(LogLevel::Error), 0) << rig.log.Text(LogLevel::Error);
}

// The stairways are those of the General row in the table above, since the opening chunk is
// General: down to Garage and Warehouse, up to Cafeteria, none to the others.
INSTANTIATE_TEST_SUITE_P(
    Environments, FirstPlanOfARun,
    ::testing::Values(FirstPlanCase{Environment::Tutorial, Zone::Unset},
                      FirstPlanCase{Environment::Brimwold, Zone::Unset},
                      FirstPlanCase{Environment::Garage, Zone::DescendingTransition},
                      FirstPlanCase{Environment::Warehouse, Zone::DescendingTransition},
                      FirstPlanCase{Environment::Cafeteria, Zone::AscendingTransition}),
    [](const ::testing::TestParamInfo<FirstPlanCase>& info) {
        return std::string(Platform::NameOf(info.param.environment));
    });

// A level without main chunks on the floor planned last is its End chunk
// alone, planned in the routine's first step.
TEST(LevelPlanner, ALevelWithoutMainChunksOnTheSameFloorIsPlannedInOneStep) {
    // A hundred factors of zero leave the second level without main chunks. The parentheses
    // matter: braces would make a list of the two numbers 100 and 0.
    PlannerRig rig(Testing::OneSegmentChunks(), Testing::Factors(std::vector<int>(100, 0)));
    rig.Save(1, Environment::Brimwold, 0);
    rig.mapper->InitiateSpawnMapping();
    rig.world.Step();  // level 1's End chunk, whose callback begins level 2
    ASSERT_EQ(rig.mapper->levelMaps.size(), 2u);
    const LevelMap& second = *rig.mapper->levelMaps[1];
    EXPECT_EQ(second.levelNo, 2);
    EXPECT_EQ(second.environment, Environment::Brimwold);
    EXPECT_EQ(second.state, LevelMapState::Generated);
    ASSERT_EQ(second.segmentMaps.size(), 1u);
    EXPECT_EQ(second.segmentMaps[0]->zone, Zone::End);
}

// The stairway test compares the new level with the End chunk planned before.
TEST(LevelPlanner, EachLevelClimbsOrDescendsFromTheLevelBeforeIt) {
    // With factors of zero a later plan shrinks to its stairway, if any, and its End chunk, so the
    // zones below show the stairway test alone.
    PlannerRig rig(Testing::OneSegmentChunks(), Testing::Factors(std::vector<int>(100, 0)));
    rig.Save(6, Environment::Cafeteria, 0);
    rig.mapper->InitiateSpawnMapping();
    rig.StepUntilIdle();
    // Levels 6 and 7 are planned by now. Handing out 6 makes room for 8, which needs the second
    // wait.
    ASSERT_TRUE(rig.mapper->GetGeneratedLevelMap());
    rig.StepUntilIdle();
    // Levels 7 and 8 are Warehouse and Garage, whatever the draw.
    ASSERT_EQ(rig.mapper->levelMaps.size(), 2u);
    const auto zones = [](const LevelMap& plan) {
        std::vector<Zone> out;
        for (const auto& segment : plan.segmentMaps)
            out.push_back(segment->zone);
        return out;
    };
    EXPECT_EQ(zones(*rig.mapper->levelMaps[0]),
              (std::vector<Zone>{Zone::DescendingTransition, Zone::End}));
    // Garage lies above Warehouse, so the way is up. A planner that compared with the General
    // opening would answer down here, which makes this the telling case.
    EXPECT_EQ(zones(*rig.mapper->levelMaps[1]),
              (std::vector<Zone>{Zone::AscendingTransition, Zone::End}));
}

// --- Plans kept ahead ---------------------------------------------------------

TEST(LevelPlanner, KeepsTwoPlansAheadAndOneMoreWhenARoutineHadToWait) {
    PlannerRig rig;
    rig.Save(2, Environment::Brimwold, 1);
    rig.mapper->InitiateSpawnMapping();
    rig.world.Step(20);
    ASSERT_EQ(rig.mapper->levelMaps.size(), 2u);
    EXPECT_EQ(rig.mapper->levelMaps[1]->state, LevelMapState::Generated);
    EXPECT_FALSE(rig.mapper->GetGeneratedLevelMap() == nullptr);  // level 2 leaves
    rig.world.Step(20);
    ASSERT_EQ(rig.mapper->levelMaps.size(), 2u) << "the hand-out refills to two";

    // Taking a plan while the next is being built: the started routine waits
    // for it and then plans one more, so three wait.
    ASSERT_TRUE(rig.mapper->GetGeneratedLevelMap());  // level 3; level 5 begins at once
    // The next hand-out must come while level 5 is unfinished, or the routine would have nothing
    // to wait for and the case would not be the one meant here.
    ASSERT_EQ(rig.mapper->levelMaps.back()->state, LevelMapState::Generating);
    ASSERT_TRUE(rig.mapper->GetGeneratedLevelMap());  // level 4 while 5 is being built
    rig.world.Step(30);
    ASSERT_EQ(rig.mapper->levelMaps.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rig.mapper->levelMaps[i]->levelNo, 5 + static_cast<int>(i));
        EXPECT_EQ(rig.mapper->levelMaps[i]->state, LevelMapState::Generated);
    }
    // No new plan starts until the count falls below two again.
    ASSERT_TRUE(rig.mapper->GetGeneratedLevelMap());
    // Taking level 5 leaves 6 and 7, which is two and not below it, so 30 more frames add nothing.
    rig.world.Step(30);
    EXPECT_EQ(rig.mapper->levelMaps.size(), 2u);
    EXPECT_EQ(rig.mapper->GetGeneratedLevelMap()->levelNo, 6);
}

// --- Chunk choice --------------------------------------------------------------

TEST(LevelPlanner, ConsecutiveChunksOfOneListNeverRepeatAndAChangeOfListForgets) {
    using Testing::ChunkPtr;
    // Makes a new object per call, so that chunks can be told apart by address. They hold no
    // segments, as the choice of a chunk is all that is tested.
    const auto chunk = [] { return MakeChunk(SpawnType::Sequence, {}); };
    const std::vector<ChunkPtr> primary{chunk(), chunk()};
    const std::vector<ChunkPtr> end{chunk(), chunk()};
    const ChunkPtr only = chunk();
    PlannerRig rig({MakeChunkSet(Environment::Garage, {{Zone::Primary, primary}, {Zone::End, end}}),
                    MakeChunkSet(Environment::Warehouse, {{Zone::End, {only}}})});
    const Chunk* previous = nullptr;
    // With two chunks the rule means strict alternation. Forty fair draws without it would repeat
    // somewhere almost for certain.
    for (int i = 0; i < 40; ++i) {
        const Chunk* drawn = rig.mapper->GetChunk(Environment::Garage, Zone::Primary);
        EXPECT_NE(drawn, previous) << "draw " << i;
        previous = drawn;
    }
    // A list of one has nothing else to offer, so the rule must give way and return the same chunk
    // again.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rig.mapper->GetChunk(Environment::Warehouse, Zone::End), only.get());

    // After a change of list any index may come, also the one drawn just before
    // from the other list.
    int sameIndex = 0;
    // Both lists have two chunks, so an index remembered across the change would never match the
    // one before, and sameIndex would stay 0. With free draws about half of the 40 match, and none
    // at all is next to impossible.
    for (int i = 0; i < 40; ++i) {
        rig.mapper->GetChunk(Environment::Garage, Zone::End);
        const int before = rig.mapper->currentChunkIndex;
        rig.mapper->GetChunk(Environment::Garage, Zone::Primary);
        sameIndex += rig.mapper->currentChunkIndex == before ? 1 : 0;
    }
    EXPECT_GT(sameIndex, 0);
}

TEST(LevelPlanner, TheRandomPickOfAMissingOrEmptyListIsMinusOneAndSaysSoWhileDebugging) {
    PlannerRig rig;
    const std::vector<int> none;
    const std::vector<int> one{7};
    // The element type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(rig.mapper->GetRandomIndexFromList<int>(2, nullptr), -1);
    EXPECT_EQ(rig.mapper->GetRandomIndexFromList(2, &none), -1);
    EXPECT_EQ(rig.log.Count(LogLevel::Error), 0);
    EXPECT_EQ(rig.mapper->GetRandomIndexFromList(0, &one), 0);

    // The flag adds the log lines and leaves the result at -1; with it off, the same calls above
    // logged no error.
    rig.gm->isDebuging = true;
    EXPECT_EQ(rig.mapper->GetRandomIndexFromList<int>(2, nullptr), -1);
    EXPECT_TRUE(rig.log.Contains("No list has been generated."));
    EXPECT_EQ(rig.mapper->GetRandomIndexFromList(2, &none), -1);
    EXPECT_TRUE(rig.log.Contains("The given list is empty."));
}

// --- Segments of a chunk ---------------------------------------------------------

// The object names of the plans a chunk yields, and their summed lengths.
struct Yield {
    std::vector<ObjectName> names;
    std::vector<float> cumulative;
};

Yield SegmentsOf(PlannerRig& rig, const Testing::ChunkPtr& chunk) {
    // The mapper keeps both from call to call, so without the reset a second chunk's sums would
    // carry on from the first one's, such as 300.
    rig.mapper->cumulativeDistances.clear();
    rig.mapper->currentCumulativeDistance = 0;
    Yield yield;
    for (const auto& plan :
         rig.mapper->GetSegmentMaps(chunk->chunkSegments->segmentsDictionary, chunk->spawnType,
                                    Environment::Garage, Zone::Primary)) {
        yield.names.push_back(plan->objectName);
    }
    yield.cumulative = rig.mapper->cumulativeDistances;
    return yield;
}

TEST(LevelPlanner, SequenceTakesOneSegmentPerKeyInKeyOrder) {
    PlannerRig rig;
    const Yield yield = SegmentsOf(
        rig, MakeChunk(SpawnType::Sequence, {{0, {MakeSegment(ObjectName::GarageSegment_1, 100)}},
                                             {1, {MakeSegment(ObjectName::GarageSegment_2, 150)}},
                                             {2, {MakeSegment(ObjectName::GarageSegment_3, 50)}}}));
    EXPECT_EQ(yield.names,
              (std::vector<ObjectName>{ObjectName::GarageSegment_1, ObjectName::GarageSegment_2,
                                       ObjectName::GarageSegment_3}));
    // The sums run 100, then 100 + 150 = 250, then 250 + 50 = 300.
    EXPECT_EQ(yield.cumulative, (std::vector<float>{100, 250, 300}));
}

TEST(LevelPlanner, LengthAlternatesTheTemplatesOfKeyZeroUntilThreeHundred) {
    PlannerRig rig;
    // Either template may come first, so ten runs are made to meet both orders: 100 + 150 + 100 =
    // 350 or 150 + 100 + 150 = 400. After two segments the sum is 250 either way, which is short
    // of 300, so there are three.
    for (int run = 0; run < 10; ++run) {
        const Yield two = SegmentsOf(
            rig, MakeChunk(SpawnType::Length, {{0,
                                                {MakeSegment(ObjectName::GarageSegment_1, 100),
                                                 MakeSegment(ObjectName::GarageSegment_2, 150)}}}));
        ASSERT_EQ(two.names.size(), 3u);
        EXPECT_NE(two.names[0], two.names[1]);
        EXPECT_NE(two.names[1], two.names[2]);
        EXPECT_TRUE(two.cumulative.back() == 350 || two.cumulative.back() == 400);
    }
    const Yield whole = SegmentsOf(
        rig, MakeChunk(SpawnType::Length, {{0, {MakeSegment(ObjectName::GarageSegment_1, 300)}}}));
    // Reaching 300 exactly is enough; a rule of more than 300 would add a second segment.
    EXPECT_EQ(whole.cumulative, std::vector<float>{300});
}

TEST(LevelPlanner, LengthSequenceTakesTheKeysInTurnUntilThreeHundred) {
    PlannerRig rig;
    const Yield yield =
        SegmentsOf(rig, MakeChunk(SpawnType::LenghtSequence,
                                  {{0, {MakeSegment(ObjectName::GarageSegment_1, 80)}},
                                   {1, {MakeSegment(ObjectName::GarageSegment_2, 120)}}}));
    // The sums 80, 200 and 280 are short of 300, so a fourth segment is taken and the chunk
    // overshoots to 400. After the last key the turn goes back to key 0.
    EXPECT_EQ(yield.names,
              (std::vector<ObjectName>{ObjectName::GarageSegment_1, ObjectName::GarageSegment_2,
                                       ObjectName::GarageSegment_1, ObjectName::GarageSegment_2}));
    EXPECT_EQ(yield.cumulative, (std::vector<float>{80, 200, 280, 400}));
    // A chunk with the spawn type Unset yields nothing, although it has a segment to give.
    EXPECT_TRUE(SegmentsOf(rig, MakeChunk(SpawnType::Unset,
                                          {{0, {MakeSegment(ObjectName::GarageSegment_1, 80)}}}))
                    .names.empty());
}

// --- Stretches of a segment -------------------------------------------------------

TEST(LevelPlanner, DynamicSlotsGetAStretchEachFrameAndTheRestATail) {
    PlannerRig rig;
    // A segment is planned in stretches when this mode is Dynamic and its template is not static;
    // the end of this test shows the second condition.
    rig.origin->spawnMode = SpawnMode::Dynamic;
    auto segment = MakeSegment(ObjectName::GarageSegment_1, 120);
    segment->isStatic = false;
    // One coin for each kind of place: 20 lies in the first slot, 50 in the gap from 40 to 60, and
    // 110 in the tail after 100.
    for (const float z : {20.0f, 50.0f, 110.0f}) {
        PoolObject coin;
        coin.objectType = ObjectType::Coin;
        coin.objectName = ObjectName::Coin;
        coin.position = Platform::Vector3(0.0f, 0.5f, z);
        segment->sortedPoolObjects.push_back(coin);
    }
    segment->slotOrder = PatternManager::SlotOrder(segment->sortedPoolObjects);
    PossiblePattern first;
    first.exit = Platform::Vector3(0.0f, 0.0f, 40.0f);
    first.length = 40;
    first.source = PatternSource::Segment;
    // The copy keeps the length of 40, which also fits the span from 60 to 100 set below.
    PossiblePattern second = first;
    second.enter = Platform::Vector3(0.0f, 0.0f, 60.0f);
    second.exit = Platform::Vector3(0.0f, 0.0f, 100.0f);
    segment->patternable.possiblePatterns = {first, second};

    rig.mapper->GetSegmentMaps({{0, {segment}}}, SpawnType::Sequence, Environment::Garage,
                               Zone::Primary);
    const std::shared_ptr<SegmentMap> plan = rig.mapper->tempSegmentMaps.at(0);
    EXPECT_EQ(plan->spawnMode, SpawnMode::Dynamic);
    const auto stretches = [&] {
        std::vector<std::pair<float, float>> spans;
        for (const auto& stretch : plan->patternMaps)
            spans.emplace_back(stretch->entryPosition.z, stretch->exitPosition.z);
        return spans;
    };
    using Spans = std::vector<std::pair<float, float>>;
    EXPECT_EQ(stretches(), (Spans{{0, 40}}));
    rig.world.Step();
    EXPECT_EQ(stretches(), (Spans{{0, 40}, {60, 100}}));
    EXPECT_EQ(plan->state, SegmentMapState::Generating);
    rig.world.Step();
    // Past the last slot the remaining 100 to 120 becomes a stretch of its own, which finishes the
    // segment. The gap from 40 to 60 gets none.
    EXPECT_EQ(stretches(), (Spans{{0, 40}, {60, 100}, {100, 120}}));
    EXPECT_EQ(plan->state, SegmentMapState::Generated);
    EXPECT_FLOAT_EQ(plan->patternMaps[2]->length, 20);
    // The coin in the gap is in no stretch; the tail's is 10 past its entry.
    EXPECT_EQ(plan->patternMaps[0]->coinMap.size(), 1u);
    EXPECT_TRUE(plan->patternMaps[1]->coinMap.empty());
    ASSERT_EQ(plan->patternMaps[2]->coinMap.size(), 1u);
    EXPECT_FLOAT_EQ(plan->patternMaps[2]->coinMap[0].positionWRTentry.z, 10);

    // A static template stays whole in a dynamic level.
    segment->isStatic = true;
    rig.mapper->GetSegmentMaps({{0, {segment}}}, SpawnType::Sequence, Environment::Garage,
                               Zone::Primary);
    const SegmentMap& whole = *rig.mapper->tempSegmentMaps.at(0);
    EXPECT_EQ(whole.spawnMode, SpawnMode::Static);
    EXPECT_EQ(whole.state, SegmentMapState::Generated);
    ASSERT_EQ(whole.patternMaps.size(), 1u);
    // All three coins, including the one at 50 that fell into the gap before.
    EXPECT_EQ(whole.patternMaps[0]->coinMap.size(), 3u);
}

// --- Broken lists ----------------------------------------------------------------

TEST(LevelPlanner, AMissingChunkListIsLoggedAndTheChunkLeftOut) {
    std::vector<Testing::ChunkSetPtr> sets = Testing::OneSegmentChunks();
    auto garage = std::make_shared<ChunkSet>(*sets[3]);
    // Guards the fixed index 3 against a change in the order of the helper's sets.
    ASSERT_EQ(garage->environment, Environment::Garage);
    // One list is missing and the other is there but empty; both must lead to the same kind of log
    // line.
    garage->zoneChunks.erase(Zone::End);
    garage->zoneChunks[Zone::Primary].clear();
    sets[3] = garage;
    PlannerRig rig(sets);
    rig.Save(9, Environment::Garage, 1);
    rig.mapper->InitiateSpawnMapping();
    rig.world.Step(3);
    const LevelMap& plan = *rig.mapper->levelMaps.at(0);
    EXPECT_EQ(plan.state, LevelMapState::Generated);
    ASSERT_EQ(plan.segmentMaps.size(), 2u);  // the opening and the stairway
    EXPECT_EQ(plan.segmentMaps[1]->zone, Zone::DescendingTransition);
    EXPECT_TRUE(rig.log.Contains("no chunk for Garage Primary in level 9; it is left out"))
        << rig.log.AllText();
    EXPECT_TRUE(rig.log.Contains("no chunk for Garage End in level 9; it is left out"));
    // One line for the single main chunk and one for the End; more would mean that a missing list
    // is reported again.
    EXPECT_EQ(rig.log.Count(LogLevel::Error), 2) << rig.log.Text(LogLevel::Error);
}

TEST(LevelPlanner, AMissingSegmentListOrALengthlessSegmentEndsNoChunkInALoop) {
    PlannerRig rig;
    const auto segment = MakeSegment(ObjectName::GarageSegment_1, 80);
    // Sequence: the empty key is left out, the others stay.
    EXPECT_EQ(
        SegmentsOf(rig, MakeChunk(SpawnType::Sequence, {{0, {segment}}, {1, {}}, {2, {segment}}}))
            .names.size(),
        2u);
    EXPECT_EQ(rig.log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(rig.log.Contains("no segment under key 1"));
    // Length without a key 0, and a chunk without keys.
    EXPECT_TRUE(SegmentsOf(rig, MakeChunk(SpawnType::Length, {{1, {segment}}})).names.empty());
    EXPECT_TRUE(SegmentsOf(rig, MakeChunk(SpawnType::LenghtSequence, {})).names.empty());
    // A round of keys without a segment ends the chunk.
    EXPECT_EQ(
        SegmentsOf(rig, MakeChunk(SpawnType::LenghtSequence, {{0, {}}, {1, {segment}}, {2, {}}}))
            .names.size(),
        4u);
    // In the case above key 1 alone gives 80 a round, and 4 times 80 is 320, the first sum to
    // reach 300. Here a whole round adds nothing, so the chunk has to end without reaching it.
    EXPECT_TRUE(
        SegmentsOf(rig, MakeChunk(SpawnType::LenghtSequence, {{0, {}}, {1, {}}})).names.empty());
    rig.log.Clear();
    // A template of no length would never bring the sum to 300.
    EXPECT_TRUE(SegmentsOf(rig, MakeChunk(SpawnType::Length,
                                          {{0, {MakeSegment(ObjectName::GarageSegment_2, 0)}}}))
                    .names.empty());
    EXPECT_TRUE(rig.log.Contains("GarageSegment_2 has no length"));
}

// --- The game's content -----------------------------------------------------------

// As the spawner takes them: each finished plan handed out as soon as it is,
// and let go of once looked at, so that a thousand levels' plans need not
// stand at once. Levels grow longer tier by tier.
TEST(LevelPlanner, PlansLevelsOneToAThousandOfTheGameContentWithoutAProblemLine) {
    const auto& content = Scenes::TrackAssets::Game().content;
    PlannerRig rig(GameChunkSets(), content.levelInterestSequence, content.ltep);
    rig.Save(1, Environment::Tutorial, 1);
    rig.mapper->InitiateSpawnMapping();
    constexpr int kLevels = 1000;
    int planned = 0;
    double lengthByTier[5] = {};
    int levelsByTier[5] = {};
    // The frame limit keeps a planner that has stopped from hanging the test: the frames run out
    // and the count after the loop fails. It allows 200 frames a level on average.
    for (int frame = 0; frame < 200000 && planned < kLevels; ++frame) {
        // Null while no plan is finished, in which case the frame just steps on.
        if (const std::shared_ptr<LevelMap> plan = rig.coordinator->GetGeneratedLevelMap()) {
            ++planned;
            // ASSERT and not EXPECT, so that one bad level ends the test instead of adding
            // failures for the levels after it.
            ASSERT_EQ(plan->levelNo, planned);
            ASSERT_NE(plan->environment, Environment::Unset) << "level " << planned;
            ASSERT_FALSE(plan->segmentMaps.empty()) << "level " << planned;
            ASSERT_EQ(plan->segmentMaps.back()->zone, Zone::End) << "level " << planned;
            if (planned == 1) {
                EXPECT_EQ(plan->environment, Environment::Tutorial);
            } else if (planned == 21) {
                EXPECT_EQ(plan->environment, Environment::Cafeteria);
            }
            // The first week of the last tier stands for it; later weeks only grow.
            if (planned >= 2 && planned <= 27) {
                const int tier = LevelTier::GetLevelTier(planned);
                lengthByTier[tier] += plan->cumulativeDistance.back();
                ++levelsByTier[tier];
            }
        }
        rig.world.Step();
    }
    ASSERT_EQ(planned, kLevels);
    for (int tier = 2; tier <= 4; ++tier) {
        // Averages are compared because the 26 levels measured do not split evenly over four
        // tiers. A tier without levels would give 0 / 0, which is not a number, and the comparison
        // would fail and not pass.
        EXPECT_GT(lengthByTier[tier] / levelsByTier[tier],
                  lengthByTier[tier - 1] / levelsByTier[tier - 1])
            << "tier " << tier << "'s levels are no longer than tier " << tier - 1 << "'s";
    }
    // A chunk that is left out is logged as an error, so zero lines also say that no level was cut
    // short that way.
    EXPECT_EQ(rig.log.Count(LogLevel::Warning) + rig.log.Count(LogLevel::Error), 0)
        << rig.log.AllText();
}

}  // namespace
}  // namespace Vellicor
