// The older chunk generator's own planner and whole-chunk spawner, started by
// the test in a scene over the game's content: the segment choices of each
// spawn type, the starting chunk's distance, the stairway table, the plan of
// two levels, a chunk count of 0 or less, the placed level joining end to
// end with its level end, the pair swap, the deactivable records and the
// wait on an empty plan.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/EnumNames.h"
#include "track/ChunkSpawnManager_V3.h"
#include "track/GeneratorRig.h"
#include "track/PlannerRig.h"

namespace Vellicor {
namespace {

using Testing::MakeChunk;
using Testing::MakeChunkSet;
using Testing::MakeSegment;
using Zone_ = ::Vellicor::Zone;

// The older generator in the rig's scene, over the content's chunk sets
// unless the test gives its own.
class OlderRig : public Testing::GeneratorRig {
  public:
    // An empty argument means the content's own chunk sets, so a test cannot ask for a generator
    // with none. The object stays inactive until chunkSets is assigned; activation and the first
    // step then already find the sets in place.
    explicit OlderRig(std::vector<std::shared_ptr<const ChunkSet>> sets = {}) {
        Platform::GameObject* object = world.CreateGameObject("Chunk Spawn Manager");
        object->SetActive(false);
        older = object->AddComponent<ChunkSpawnManager_V3>();
        older->chunkSets = sets.empty() ? ContentChunkSets() : std::move(sets);
        object->SetActive(true);
        world.Step();  // its start step
        // The content's stairways and opening stand in General only.
        facade->isGeneralStart = true;
        facade->isGeneralTransition = true;
        facade->perChunkLength = 300;
    }
    // Writes the facade's fields and plans nothing, so it has to come before Plan. `last` is the
    // environment of the level being planned, and `next` is what the stairway after that level is
    // aimed at.
    void Level(int level, int chunks, Environment last, Environment next) {
        facade->currentLevel = level;
        facade->numberOfChunks = chunks;
        facade->lastEnvironment = last;
        facade->nextEnvironment = next;
    }
    // Plans until the callback runs; false when it did not within `limit` frames.
    bool Plan(int limit = 200) {
        // The loop leaves in the frame in which the callback sets this flag. A plan that finishes
        // inside StartIndexGeneration takes no step at all, and one that never calls back costs
        // `limit` steps.
        bool done = false;
        older->StartIndexGeneration([&done] { done = true; });
        for (int i = 0; i < limit && !done; ++i)
            world.Step();
        return done;
    }
    // Reads the queue the spawner empties as it places chunks, so it shows the whole plan only
    // between Plan and AfterIndexGeneration.
    std::vector<std::pair<Environment, Zone_>> PlannedZones() const {
        std::vector<std::pair<Environment, Zone_>> zones;
        for (const auto& entry : older->TobeSpawnedIndex)
            zones.emplace_back(entry.environment, entry.zone);
        return zones;
    }

    ChunkSpawnManager_V3* older = nullptr;
};

std::shared_ptr<const ChunkSet> SetOf(Environment environment, Zone_ zone,
                                      std::shared_ptr<const Chunk> chunk) {
    return MakeChunkSet(environment, {{zone, {std::move(chunk)}}});
}

TEST(OlderChunkPlanner, ChoosesSegmentsByTheChunksSpawnType) {
    OlderRig rig;
    ChunkSpawnManager_V3& older = *rig.older;
    // Sequence: one choice per key, whatever the length.
    const auto sequence =
        MakeChunk(SpawnType::Sequence, {{0, {MakeSegment(ObjectName::BrimwoldSegment_1, 500)}},
                                        {1, {MakeSegment(ObjectName::BrimwoldSegment_2, 10)}},
                                        {2, {MakeSegment(ObjectName::BrimwoldSegment_3, 10)}},
                                        {3, {MakeSegment(ObjectName::BrimwoldSegment_4, 10)}}});
    // Key 0 alone is 500 long and already passes the 300 asked for. Four entries therefore show
    // that the length is ignored for this type; a planner that stopped at the length would return
    // one.
    const auto keys = older.GetSegmentIndexes(*sequence, 300);
    ASSERT_EQ(keys.size(), 4u);
    for (int key = 0; key < 4; ++key)
        EXPECT_EQ(keys[static_cast<std::size_t>(key)].chunkSegmentsIndex, key);

    // Length: key 0's 120-long segments until 300 is reached, no index twice in a row.
    const auto length =
        MakeChunk(SpawnType::Length, {{0,
                                       {MakeSegment(ObjectName::BrimwoldSegment_1, 120),
                                        MakeSegment(ObjectName::BrimwoldSegment_2, 120),
                                        MakeSegment(ObjectName::BrimwoldSegment_3, 120)}}});
    // The choice is random, so the rule against repeats is tried over twenty draws. Two segments
    // reach 240, which is short of 300, and the third brings 360; tempLength holds the sum of the
    // latest call.
    for (int round = 0; round < 20; ++round) {
        const auto chosen = older.GetSegmentIndexes(*length, 300);
        ASSERT_EQ(chosen.size(), 3u) << "360 is the first sum of at least 300";
        EXPECT_FLOAT_EQ(older.tempLength, 360.0f);
        EXPECT_NE(chosen[0].segmentIndex, chosen[1].segmentIndex);
        EXPECT_NE(chosen[1].segmentIndex, chosen[2].segmentIndex);
    }
    // A list of one repeats its segment.
    const auto single =
        MakeChunk(SpawnType::Length, {{0, {MakeSegment(ObjectName::BrimwoldSegment_1, 120)}}});
    // With one segment in the list the rule against repeats has to give way, or 300 could not be
    // reached: 120, 240, 360 makes three entries.
    EXPECT_EQ(older.GetSegmentIndexes(*single, 300).size(), 3u);

    // LenghtSequence cycles the keys until the length is reached.
    const auto cycle = MakeChunk(SpawnType::LenghtSequence,
                                 {{0, {MakeSegment(ObjectName::BrimwoldSegment_1, 100)}},
                                  {1, {MakeSegment(ObjectName::BrimwoldSegment_2, 100)}}});
    // Key 0, key 1 and key 0 again add up to exactly 300. Three entries rather than four show that
    // reaching the length is enough and that it need not be exceeded.
    const auto cycled = older.GetSegmentIndexes(*cycle, 300);
    ASSERT_EQ(cycled.size(), 3u);
    EXPECT_EQ(cycled[2].chunkSegmentsIndex, 0);

    // A segment without length ends a length chunk instead of looping for ever.
    const auto flat =
        MakeChunk(SpawnType::Length, {{0, {MakeSegment(ObjectName::BrimwoldSegment_1, 0)}}});
    // The flat segment adds nothing to the sum, and it is left out of the result too: the list is
    // empty, not one entry long.
    EXPECT_TRUE(older.GetSegmentIndexes(*flat, 300).empty());
}

TEST(OlderChunkPlanner, TheFirstDistanceIsFiveShortOfTheStartingSegment) {
    OlderRig rig;
    // Called directly, without Plan, so the values checked below come from this call and the rig's
    // start step alone. The call returns the entry and also records its distance in
    // cumulativeDistance.
    const auto entry = rig.older->GetInitialIndexValue();
    ASSERT_EQ(entry.chunksIndex, 0);
    EXPECT_EQ(entry.environment, Environment::General);
    ASSERT_EQ(entry.segmentIndexes.size(), 1u);
    ASSERT_FALSE(rig.older->cumulativeDistance.empty());
    // The recorded distance is the segment's length less 5, so a segment 60 long would give 55.
    // The level itself still counts from 0.
    EXPECT_FLOAT_EQ(rig.older->cumulativeDistance[0], entry.segmentIndexes[0].segmentLength - 5);
    EXPECT_FLOAT_EQ(rig.older->currentLevelInitialDistance, 0.0f);
}

TEST(OlderChunkPlanner, StairwaysFollowTheFloorTable) {
    OlderRig rig;
    using E = Environment;
    // Each row is from, to and the stairway expected, with Unset for none. Direction depends on
    // the order of the pair: Garage to Warehouse goes down and the way back goes up. Equal
    // environments do not imply Unset either, as the Warehouse and General rows show.
    const std::tuple<E, E, Zone_> rows[] = {
        {E::Garage, E::Warehouse, Zone_::DescendingTransition},
        {E::Garage, E::Brimwold, Zone_::AscendingTransition},
        {E::Warehouse, E::Garage, Zone_::AscendingTransition},
        {E::Warehouse, E::Warehouse, Zone_::AscendingTransition},
        {E::Cafeteria, E::Garage, Zone_::Unset},
        {E::General, E::Brimwold, Zone_::Unset},
        {E::General, E::General, Zone_::DescendingTransition},
        {E::General, E::Garage, Zone_::DescendingTransition},
        {E::Tutorial, E::General, Zone_::Unset},
        {E::Tutorial, E::Cafeteria, Zone_::DescendingTransition},
        {E::Brimwold, E::Tutorial, Zone_::Unset},
        {E::Brimwold, E::Warehouse, Zone_::DescendingTransition},
        {E::Unset, E::Garage, Zone_::Unset},
    };
    for (const auto& [from, to, zone] : rows) {
        EXPECT_EQ(rig.older->CheckIfTransitionApplicable(from, to), zone)
            << Platform::NameOf(from) << " to " << Platform::NameOf(to);
    }
}

TEST(OlderChunkPlanner, PlansTheSavedLevelAndABrimwoldLevelAfterIt) {
    OlderRig rig;
    rig.Level(5, 2, Environment::Garage, Environment::Warehouse);
    ASSERT_TRUE(rig.Plan());
    using E = Environment;
    // The first stairway follows the table's General to Garage row. The second shows which target
    // counts: Garage to Warehouse descends, while Garage to Brimwold would ascend, so the saved
    // next environment decides the stairs although the level planned behind them is Brimwold. Both
    // stairways carry the environment General because the rig sets isGeneralTransition.
    const std::vector<std::pair<E, Zone_>> expected = {
        {E::General, Zone_::Start},
        {E::General, Zone_::DescendingTransition},  // down to the garage
        {E::Garage, Zone_::Primary},
        {E::Garage, Zone_::Primary},
        {E::Garage, Zone_::End},
        {E::General, Zone_::DescendingTransition},  // aimed at the saved Warehouse
        {E::Brimwold, Zone_::Primary},
        {E::Brimwold, Zone_::Primary},
        {E::Brimwold, Zone_::End},
    };
    EXPECT_EQ(rig.PlannedZones(), expected);
    // One plan covers the current level and the one after it, here 5 and 6, and levelDistances
    // gets one record for each.
    EXPECT_EQ(rig.older->lastGeneratedLevel, 6);
    ASSERT_EQ(rig.older->levelDistances.size(), 2u);
    // The level ends where its End chunk begins.
    float before = 0;
    // Indexes 0 to 3 are the starting chunk, the stairway and the two Primary chunks. Index 4 is
    // the End chunk, whose own length must stay out of the sum.
    for (std::size_t i = 0; i < 4; ++i)
        before += rig.older->TobeSpawnedIndex[i].chunkLength;
    EXPECT_FLOAT_EQ(rig.older->levelDistances[0].end, before);
}

TEST(OlderChunkPlanner, ALevelOfNoChunksIsClosedWithoutMainChunks) {
    for (const int chunks : {0, -3}) {
        // A new rig for each count, because the queue and lastGeneratedLevel of the first plan
        // would otherwise carry over into the second.
        OlderRig rig;
        rig.Level(7, chunks, Environment::Brimwold, Environment::Brimwold);
        ASSERT_TRUE(rig.Plan()) << chunks << " chunks: the planner must not spin";
        using E = Environment;
        // General to Brimwold has no stairway in the table, so the first level's End follows the
        // starting chunk directly. Each of the two levels shrinks to its End chunk, and both still
        // count as generated, which is why the last level is 8.
        const std::vector<std::pair<E, Zone_>> expected = {
            {E::General, Zone_::Start}, {E::Brimwold, Zone_::End}, {E::Brimwold, Zone_::End}};
        EXPECT_EQ(rig.PlannedZones(), expected) << chunks << " chunks";
        EXPECT_EQ(rig.older->lastGeneratedLevel, 8);
    }
}

TEST(OlderChunkPlanner, APendingTutorialComesFirst) {
    OlderRig rig;
    rig.Level(1, 1, Environment::Tutorial, Environment::Brimwold);
    rig.facade->isTutorial = true;
    ASSERT_TRUE(rig.Plan());
    // Index 0 is the starting chunk, so the tutorial's Primary and End chunks are looked for at 1
    // and 2. The size is asserted first because those indexes are read without a check.
    ASSERT_GE(rig.older->TobeSpawnedIndex.size(), 3u);
    EXPECT_EQ(rig.older->TobeSpawnedIndex[1].environment, Environment::Tutorial);
    EXPECT_EQ(rig.older->TobeSpawnedIndex[1].zone, Zone_::Primary);
    EXPECT_EQ(rig.older->TobeSpawnedIndex[2].zone, Zone_::End);
    EXPECT_TRUE(rig.older->hasTutorialSpawn);
}

TEST(OlderChunkPlanner, AMissingChunkListStopsThePlanWithAnError) {
    OlderRig rig;
    rig.Level(5, 1, Environment::Cafeteria, Environment::Cafeteria);
    rig.facade->isGeneralStart = false;  // Cafeteria has no Start chunk
    // Thirty frames pass without the callback, so a caller waiting for it gets no sign of the
    // failure except the logged error. The queue is left empty, with no partial plan for the
    // spawner to pick up.
    EXPECT_FALSE(rig.Plan(30));
    EXPECT_TRUE(rig.older->TobeSpawnedIndex.empty());
    EXPECT_TRUE(rig.log.Contains("planning stops"));
}

TEST(OlderChunkSpawner, PlacesALevelWhoseSegmentsJoinEndToEnd) {
    OlderRig rig;
    rig.Level(5, 2, Environment::Garage, Environment::Warehouse);
    ASSERT_TRUE(rig.Plan());
    // Taken before the spawner starts, because placing chunks removes them from this queue. The
    // count is compared with spawnedIndex at the end of the run.
    const std::size_t planned = rig.older->TobeSpawnedIndex.size();
    // The facade's older chain: the starting chunk, then the spawner.
    rig.facade->AfterIndexGeneration();
    EXPECT_TRUE(rig.facade->isStartingAreaSet);
    EXPECT_TRUE(rig.facade->isSpawning);
    // The starting segment stands as soon as AfterIndexGeneration returns, before any frame. The
    // recorder below relies on this, since it calls back() on the list without checking for an
    // empty one.
    ASSERT_EQ(rig.older->spawnedSegments.size(), 1u);

    // Every segment as it was placed, in order: where its Enter and Exit stood.
    struct Placement {
        std::string name;
        Platform::Vector3 enter, exit;
    };
    // Names and positions are copied when a segment is first seen. Segments the runner has passed
    // go back to the pool, so reading them after the run would not give the places they had on the
    // track.
    std::vector<Placement> placed;
    const Segment* newest = nullptr;
    // Comparing with the newest pointer records a segment once, however often this runs while that
    // segment is last in the list. It looks only at the back, so it must run often enough to see
    // each new segment there.
    const auto note = [&] {
        const Segment* back = rig.older->spawnedSegments.back();
        if (back != newest) {
            newest = back;
            placed.push_back(
                {back->gameObject()->name(), back->enter->position(), back->exit->position()});
        }
    };
    note();
    bool pausingTaken = false, ended = false;
    int mostOut = 0;
    ASSERT_TRUE(rig.RunTo(2500, 1.0f, [&] {
        note();
        // Sticky: it stays true once pausing was off at a moment when the level end had not been
        // reached. That proves the order of the two events, which the final state alone could not
        // show.
        pausingTaken |= !rig.gm->isPausable && !rig.facade->levelEndReached;
        // `ended` limits these checks to the first callback that sees the level end. The zone is
        // meant to be End at that moment, and later callbacks may find the runner further on.
        if (rig.facade->levelEndReached && !ended) {
            ended = true;
            EXPECT_EQ(rig.stats->currZone, Zone_::End);
            EXPECT_TRUE(pausingTaken) << "pausing goes before the End segment's middle";
        }
        mostOut = std::max(mostOut, rig.PiecesOut());
    }));
    EXPECT_EQ(rig.older->spawnedIndex.size(), planned) << "every planned chunk was made";
    // The same settings give nine chunks in the planner test above, so at least one segment for
    // each makes more than 8. It also keeps the joining loop from passing on an almost empty list.
    ASSERT_GT(placed.size(), 8u);
    bool wentDown = false;
    // Starts at 1 because each segment is compared with the one before it. The tolerance of a
    // thousandth allows for rounding in positions added up along the track.
    for (std::size_t i = 1; i < placed.size(); ++i) {
        EXPECT_LT(Platform::Vector3::Distance(placed[i].enter, placed[i - 1].exit), 1e-3f)
            << "segment " << i << " (" << placed[i].name << ")";
        wentDown |= placed[i].enter.y < -1.0f;
    }
    EXPECT_TRUE(wentDown) << "the stairways lead down a floor";
    EXPECT_TRUE(ended);
    EXPECT_LT(mostOut, 300) << "what the runner passed goes back to the pool";
    EXPECT_EQ(rig.log.Count(Platform::LogLevel::Error), 0)
        << rig.log.Text(Platform::LogLevel::Error);
}

TEST(OlderChunkSpawner, AnEmptyPlanLeavesTheSpawnerWaitingForMore) {
    OlderRig rig;
    rig.Level(5, 1, Environment::Brimwold, Environment::Brimwold);
    ASSERT_TRUE(rig.Plan());
    rig.facade->AfterIndexGeneration();
    ASSERT_TRUE(rig.RunTo(1400, 2.0f, [] {}));
    ASSERT_TRUE(rig.older->TobeSpawnedIndex.empty());
    EXPECT_TRUE(rig.older->spawnerRoutine.IsRunning()) << "it waits rather than ends";
    // Remembered so that the later check can tell newly placed chunks from those of the first
    // plan.
    const std::size_t made = rig.older->spawnedIndex.size();
    // More of the plan, later: the waiting spawner places it.
    rig.facade->currentLevel = 7;
    // The first plan covered levels 5 and 6, so moving the facade to 7 gives the planner something
    // new. AfterIndexGeneration is not called again: the routine that was left waiting has to find
    // the new entries by itself.
    ASSERT_TRUE(rig.Plan());
    ASSERT_FALSE(rig.older->TobeSpawnedIndex.empty());
    ASSERT_TRUE(rig.RunTo(2200, 2.0f, [] {}));
    EXPECT_GT(rig.older->spawnedIndex.size(), made);
    // Clearing the flag ends it.
    rig.facade->isSpawning = false;
    // Nothing stops the routine directly; it has to notice the cleared flag itself, so a few
    // frames pass before the check.
    rig.world.Step(3);
    EXPECT_FALSE(rig.older->spawnerRoutine.IsRunning());
}

TEST(OlderChunkSpawner, TheResetGivesEverythingBackAndLetsTheTrackStartAgain) {
    OlderRig rig;
    rig.stats->repositionOrigin = 0;
    rig.Level(5, 2, Environment::Garage, Environment::Warehouse);
    ASSERT_TRUE(rig.Plan());
    rig.facade->AfterIndexGeneration();
    ASSERT_TRUE(rig.RunTo(400, 1.0f, [] {}));
    // Without pieces on the track, the zero count after the reset would prove nothing.
    ASSERT_GT(rig.PiecesOut(), 0);
    rig.older->RepositionChunkSpawn();  // the floating origin lowers the offset
    rig.older->ResetChunkSpawn();
    // Two frames also give a spawner that was still running the chance to place pieces again,
    // which the count below would reveal.
    rig.world.Step(2);
    EXPECT_EQ(rig.PiecesOut(), 0) << "every placed piece is back in the pool";
    EXPECT_TRUE(rig.world.FindObjectsOfType<ChunkObject>(true).empty());
    EXPECT_TRUE(rig.older->spawnedChunks.empty());
    EXPECT_TRUE(rig.older->TobeSpawnedIndex.empty());
    // The earlier plan left this at 6. Back at -1, the same level 5 can be planned again below
    // instead of counting as done.
    EXPECT_EQ(rig.older->lastGeneratedLevel, -1);
    EXPECT_FLOAT_EQ(rig.older->spawnOffset, 0.0f);
    EXPECT_FALSE(rig.older->spawnerRoutine.IsRunning());
    EXPECT_EQ(rig.older->chunkSetsDictionary.size(), 6u) << "the chunk sets stay";
    // A new run from the start.
    rig.SetRunnerZ(0);
    ASSERT_TRUE(rig.Plan());
    rig.facade->AfterIndexGeneration();
    ASSERT_TRUE(rig.RunTo(300, 1.0f, [] {}));
    EXPECT_GT(rig.older->spawnedIndex.size(), 1u);
    EXPECT_EQ(rig.log.Count(Platform::LogLevel::Error), 0)
        << rig.log.Text(Platform::LogLevel::Error);
}

// A starting segment of the content holding `records` in place of its own.
std::shared_ptr<const ChunkSet> StartWith(std::vector<PoolObject> records) {
    // A copy, because the content's template is shared with other tests. Only the copy's record
    // list is replaced, and its length, Enter and Exit stay those of the content.
    auto segment = std::make_shared<SegmentTemplateData>(
        *Scenes::TrackAssets::Game().content.segmentTemplates.Find("BrimwoldInitialSegment"));
    segment->sortedPoolObjects = std::move(records);
    return SetOf(Environment::General, Zone_::Start,
                 MakeChunk(SpawnType::Sequence, {{0, {segment}}}));
}

// A group of -1 means the record belongs to none. The distance is simply z, which is enough to
// keep records made with rising z in order.
PoolObject Coin(float z, bool deactivable, int group = -1) {
    PoolObject record;
    record.objectType = ObjectType::Coin;
    record.objectName = ObjectName::Coin;
    record.position = Platform::Vector3(0.0f, 0.5f, z);
    record.distanceFromEntrance = z;
    record.isDeactivable = deactivable;
    record.groupNo = group;
    return record;
}

TEST(OlderChunkSpawner, ADeactivableRecordStandsInAboutSixPlacementsOfTen) {
    std::vector<PoolObject> records;
    for (int i = 0; i < 400; ++i)
        records.push_back(Coin(static_cast<float>(i) * 0.1f, i % 2 == 0));
    OlderRig rig({StartWith(records)});
    // The starting entry is queued by hand, so there is no planner run and just one chunk to
    // place.
    rig.older->TobeSpawnedIndex.push_back(rig.older->GetInitialIndexValue());
    rig.facade->AfterIndexGeneration();
    rig.world.Step(3);
    // The loop below pairs record i with placed object i, so the counts have to match before any
    // index is used.
    ASSERT_EQ(rig.older->frontPoolables.size(), records.size());
    int kept = 0, always = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const bool on = rig.older->frontPoolables[i]->gameObject()->activeSelf();
        (records[i].isDeactivable ? kept : always) += on ? 1 : 0;
    }
    // Even indexes are deactivable, which makes 200 of each sort. Independent draws at six in ten
    // give 120 on average with a deviation of about 7, so the bounds 101 to 139 lie nearly three
    // deviations to either side.
    EXPECT_EQ(always, 200) << "a record that is not deactivable always stands";
    EXPECT_GT(kept, 100);
    EXPECT_LT(kept, 140) << "about six in ten of 200";
}

TEST(OlderChunkSpawner, ThePairSwapExchangesTheKindsInGroupsOfTwoOnly) {
    // Group 0 has two records, group 1 has three and the last record has no group. The kinds
    // within groups 0 and 1 are made to differ below, since exchanging equal coins would leave
    // nothing to see.
    std::vector<PoolObject> records = {Coin(5, true, 0),  Coin(6, false, 0), Coin(7, false, 1),
                                       Coin(8, false, 1), Coin(9, false, 1), Coin(10, true)};
    records[0].objectType = ObjectType::PowerUp;
    records[0].objectName = ObjectName::Magnet;
    records[2].objectName = ObjectName::StraightCoin;
    OlderRig rig;
    Poolable* piece = rig.pool->GetObject(ObjectType::Segment, ObjectName::BrimwoldInitialSegment);
    ASSERT_NE(piece, nullptr);
    Segment& segment = *piece->GetComponent<Segment>();
    segment.sortedPoolObjects = records;
    rig.older->SwapPairs(segment);
    const std::vector<PoolObject>& swapped = segment.sortedPoolObjects;
    // The Magnet at z 5 and the Coin at z 6 trade kinds: index 0 becomes the Coin and index 1 the
    // Magnet, still at z 6. The deactivable flag travels with the kind, so index 0 loses it.
    EXPECT_EQ(swapped[0].objectName, ObjectName::Coin);
    EXPECT_EQ(swapped[1].objectType, ObjectType::PowerUp);
    EXPECT_EQ(swapped[1].objectName, ObjectName::Magnet);
    EXPECT_FLOAT_EQ(swapped[1].position.z, 6.0f) << "each keeps its own place";
    EXPECT_FALSE(swapped[0].isDeactivable);
    EXPECT_EQ(swapped[2].objectName, ObjectName::StraightCoin) << "a group of three stays";
    EXPECT_TRUE(swapped[5].isDeactivable) << "no group, no swap";
    // The test took this piece from the pool itself, with no spawner to return it.
    rig.pool->SendToPool(piece);
}

}  // namespace
}  // namespace Vellicor
