// The spawner: the first segment and the batches after it, segments end to
// end across levels, the keep rules, the return distances, the floating-origin
// shift, the reset, pieces left on a returned segment, a segment plan still
// being cut, and a pass that waits for the runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "flow/GameManager.h"
#include "platform/core/EnumNames.h"
#include "track/SpawnerRig.h"

namespace Vellicor {
namespace {

using Platform::LogLevel;
using Platform::Vector3;
using Testing::Laid;
using Testing::Layout;
using Testing::SegmentPtr;
using Testing::SegmentWith;
using Testing::SpawnerRig;

// Drives a whole track rig frame by frame and checks which pieces the spawner puts out, where they
// stand and when they go back to the pool. A test builds a Layout, usually with Uniform, gives it
// to a SpawnerRig, calls Activate and then moves the runner by hand or with RunTo. Fixed steps
// queue and return pieces, later frames place them, and the tests read the outcome from the
// spawner's level records, its cursors and the pool counts. Segment lengths are round numbers, so
// the expected distances can be added up by hand from the runner's position and the 100 it sees
// ahead.
constexpr ObjectName kMain[] = {ObjectName::BrimwoldSegment_1, ObjectName::BrimwoldSegment_2,
                                ObjectName::BrimwoldSegment_3, ObjectName::BrimwoldSegment_4,
                                ObjectName::BrimwoldSegment_5, ObjectName::BrimwoldSegment_6,
                                ObjectName::BrimwoldSegment_7, ObjectName::BrimwoldSegment_8};

// Segments of one length everywhere: the opening, both stairways, and for
// Brimwold `mainKeys` main segments and two end segments, each holding
// `objects`. A level is Spawned with its first end segment, so the next one
// is taken while the second may still be queued.
Layout Uniform(float length, int mainKeys, const std::vector<PoolObject>& objects = {}) {
    // `mainKeys` indexes kMain, so it must stay between 0 and 8. The stairways get no `objects`,
    // unlike the opening, the main and the end segments.
    std::vector<SegmentPtr> main;
    for (int i = 0; i < mainKeys; ++i)
        main.push_back(SegmentWith(kMain[i], length, objects));
    return {
        {Environment::General,
         {{Zone::Start, {SegmentWith(ObjectName::BrimwoldInitialSegment, length, objects)}},
          {Zone::AscendingTransition, {SegmentWith(ObjectName::AscendingSegment, length)}},
          {Zone::DescendingTransition, {SegmentWith(ObjectName::DescendingSegment, length)}}}},
        {Environment::Brimwold,
         {{Zone::Primary, main},
          {Zone::End,
           {SegmentWith(ObjectName::BrimwoldEndingSegment, length, objects),
            SegmentWith(ObjectName::BrimwoldSegment_9, length, objects)}}}},
    };
}

// A few of every kind that Brimwold keeps, along a 60-long segment.
std::vector<PoolObject> MixedObjects() {
    return {Laid(ObjectType::Coin, ObjectName::Coin, Vector3(0.0f, 0.5f, 10.0f)),
            Laid(ObjectType::Coin, ObjectName::Coin, Vector3(0.0f, 0.5f, 20.0f)),
            Laid(ObjectType::Obstacle, ObjectName::Brimwold_path_blocker_jump,
                 Vector3(2.5f, 0.0f, 30.0f)),
            Laid(ObjectType::PowerUp, ObjectName::Magnet, Vector3(-2.5f, 1.0f, 35.0f)),
            Laid(ObjectType::Letter, ObjectName::Alphabet, Vector3(0.0f, 1.0f, 40.0f)),
            Laid(ObjectType::Decoration, ObjectName::IndoorPlant_1, Vector3(5.0f, 0.0f, 45.0f)),
            Laid(ObjectType::Coin, ObjectName::Coin, Vector3(0.0f, 0.5f, 50.0f))};
}

// World distance from one segment's Exit to the next one's Enter; 0 means they join. It covers all
// three axes, so a sideways or vertical slip shows as well. Both pointers must be set.
float Gap(const Segment* previous, const Segment* next) {
    return Vector3::Distance(previous->exit->position(), next->enter->position());
}

// --- Segments ---------------------------------------------------------------------

TEST(Spawner, TheFirstSegmentStandsAtItsContainersOriginAndTheNextOnTheFollowingFrame) {
    SpawnerRig rig(Uniform(60, 2));
    rig.Activate();
    // -1 marks that no batch has been seen yet; the assertion after the loop relies on it.
    std::int64_t queuedAt = -1;
    std::vector<std::int64_t> placedAt;
    for (int i = 0; i < 60 && placedAt.size() < 2; ++i) {
        // Read before the step, so that the flag can be shown to change in the very frame in which
        // the first segment stands.
        const bool setBefore = rig.facade->isStartingAreaSet;
        rig.world.Step();
        const SpawnIndexes* cursor = rig.spawner->segmentSI.get();
        // Catches the queue once, in the first frame it holds anything. Segments are added until
        // their summed length passes the horizon: 60 is short of 100, 120 is not, hence two
        // indexes.
        if (queuedAt < 0 && cursor != nullptr && !cursor->tobeSpawnIndexes.empty()) {
            queuedAt = rig.world.frameCount();
            // With the runner at 0: ends at 60 and 120.
            EXPECT_EQ(cursor->tobeSpawnIndexes, (std::vector<int>{0, 1}));
            EXPECT_FLOAT_EQ(cursor->estimatedDistance, 120);
        }
        // `placedAt.size()` doubles as the number of segments already seen, so a larger count
        // means a new one stood in this frame, and a jump of two fails the assertion below.
        const std::size_t standing = rig.StandingSegments().size();
        if (standing == placedAt.size())
            continue;
        ASSERT_EQ(standing, placedAt.size() + 1) << "one segment per frame";
        placedAt.push_back(rig.world.frameCount());
        if (standing == 1) {
            EXPECT_FALSE(setBefore);
            EXPECT_TRUE(rig.facade->isStartingAreaSet) << "in the frame the first stands";
            EXPECT_FLOAT_EQ(cursor->lastMeasuredDistance, 60) << "its Exit's local z";
        }
    }
    ASSERT_GE(queuedAt, 0);
    // Queueing and placing never share a frame here: a batch queued in frame n stands in frames n
    // + 1 and n + 2.
    EXPECT_EQ(placedAt, (std::vector<std::int64_t>{queuedAt + 1, queuedAt + 2}));

    const SpawnedLevelData& level = *rig.spawner->spawnedLevelDatas.at(0);
    EXPECT_EQ(level.levelOrigin->gameObject()->name(), "Level 22");
    EXPECT_EQ(level.levelOrigin->parent(), rig.origin->spawnOrigin);
    const std::vector<Poolable*> standing = rig.StandingSegments();
    // The container carries the level's place on the track; the first segment sits at its local
    // zero, and the second is joined to the first one's Exit.
    EXPECT_EQ(standing[0]->transform()->parent(), level.levelOrigin);
    EXPECT_EQ(standing[0]->transform()->localPosition(), Vector3::zero);
    EXPECT_LT(Gap(SpawnerRig::SegmentOf(standing[0]), SpawnerRig::SegmentOf(standing[1])), 1e-4f);
    EXPECT_FLOAT_EQ(level.spawnedLength, 120);
    // 120 lies beyond the runner's 100: nothing more while it stands still.
    rig.world.Step(30);
    EXPECT_EQ(rig.StandingSegments().size(), 2u);
}

TEST(Spawner, SegmentsStandEndToEndAndALevelBeginsOnceThePreviousLevelsLastStands) {
    SpawnerRig rig(Uniform(40, 3, {Laid(ObjectType::Coin, ObjectName::Coin, Vector3(0, 0.5f, 20))}),
                   8);
    rig.Activate();
    rig.world.Step(5);
    // A weak pointer, so that the test does not itself keep the plan alive. Its expiry at the end
    // shows that no owner is left.
    const std::weak_ptr<LevelMap> firstPlan = rig.spawner->spawnedLevelDatas.at(0)->levelMap;
    const Segment* previous = nullptr;
    int placed = 0;
    rig.RunTo(1500, 2.0f, [&] {
        // A change of `lastSegment` marks a new placement. If two segments were placed between
        // checks, the gap measured here would be a whole segment's 40 and the check would fail.
        const Segment* last = rig.spawner->lastSegment;
        if (last != previous) {
            if (previous != nullptr) {
                EXPECT_LT(Gap(previous, last), 1e-3f) << "segment " << placed;
            }
            previous = last;
            ++placed;
        }
        // Every level's objects too: a main segment that reached the horizon
        // long ago carries its coin (the opening's are drawn for).
        for (Poolable* piece : rig.StandingSegments()) {
            // The window ends 10 behind the runner because the coin lies 20 past Enter: it is then
            // still 10 ahead of the runner and cannot have been returned yet.
            const float enter = SpawnerRig::SegmentOf(piece)->enter->position().z;
            if (piece->thisObjectName != ObjectName::BrimwoldInitialSegment &&
                enter >= rig.runnerZ() - 10 && enter <= rig.runnerZ() + 20) {
                // The search includes the segment itself, so 2 stands for the segment and its one
                // coin.
                ASSERT_EQ(piece->GetComponentsInChildren<Poolable>().size(), 2u)
                    << piece->gameObject()->name() << " at " << enter;
            }
        }
        // Level 0 has no predecessor, and without this return the index below would wrap round to
        // a huge value.
        const SpawnIndexes* cursor = rig.spawner->segmentSI.get();
        if (cursor == nullptr || cursor->spwnLvlDataIndex == 0)
            return;
        const std::shared_ptr<LevelMap>& before =
            rig.spawner->spawnedLevelDatas[static_cast<std::size_t>(cursor->spwnLvlDataIndex - 1)]
                ->levelMap;
        if (before == nullptr)
            return;  // let go of once nothing of it stood
        // Checked as long as the cursor is on the later level: each plan of the level before it
        // must already stand, not merely be queued.
        for (const auto& plan : before->segmentMaps)
            ASSERT_EQ(plan->state, SegmentMapState::Spawned) << "level " << before->levelNo;
    });
    // The opening and then six segments a level: six levels or more.
    EXPECT_GE(rig.spawner->spawnedLevelDatas.size(), 6u);
    // The track is followed past 1500, and 1500 / 40 is 37.5 segments, so 36 leaves a little room.
    EXPECT_GE(placed, 36);
    // A passed level keeps its record, and lets go of its plan and of its
    // container once emptied.
    EXPECT_TRUE(firstPlan.expired());
    // Records stay in the list after their level is spent, so indexes such as the cursor's keep
    // their meaning; what goes is the content.
    const SpawnedLevelData& first = *rig.spawner->spawnedLevelDatas.front();
    EXPECT_EQ(first.levelOrigin, nullptr);
    EXPECT_EQ(rig.world.Find("Level 22"), nullptr);
    EXPECT_TRUE(first.segments.empty() && first.coins.empty());
    EXPECT_NE(rig.spawner->spawnedLevelDatas.back()->levelMap, nullptr);
    // Spent levels' records served the later ones: however many levels ran,
    // a few were ever made.
    std::set<const SpawnedLevelData*> records;
    // Compares addresses, not contents: several list entries may share one record, and the set
    // counts it once.
    for (const auto& level : rig.spawner->spawnedLevelDatas)
        records.insert(level.get());
    EXPECT_LE(records.size(), 4u) << "the live levels', and one empty record for the spent";
}

TEST(Spawner, ABatchQueuedWhileAnotherPlacesWaitsSoSegmentsStandInPlanOrderOnePerFrame) {
    SpawnerRig rig(Uniform(40, 8), 8);
    rig.Activate();
    while (!rig.spawner->segmentSI || rig.spawner->segmentSI->tobeSpawnIndexes.empty())
        rig.world.Step();
    // Ends at 40, 80 and 120; the third is the first to pass 100.
    ASSERT_EQ(rig.spawner->segmentSI->tobeSpawnIndexes.size(), 3u) << "0 to 120";
    // The runner leaps on: the next pass queues a second batch while the first
    // still has two segments to place.
    rig.SetRunnerZ(70);
    // A reference into the level's plan, not a copy, so that `spawnedSegment` is seen as it is
    // filled in. The level must stay alive through the loop, which eight main segments of 40
    // ensure.
    const std::vector<std::shared_ptr<SegmentMap>>& plans =
        rig.spawner->spawnedLevelDatas.at(0)->levelMap->segmentMaps;
    std::vector<const SegmentMap*> order;
    for (int frame = 0; frame < 12; ++frame) {
        rig.world.Step();
        int newThisFrame = 0;
        for (const auto& plan : plans) {
            // A plan counts as new while it has a segment but is not in `order` yet. It is listed
            // only if it is also the spawner's last segment, so one placed out of turn stays out
            // of `order` and counts again in the next frame.
            if (plan->spawnedSegment != nullptr &&
                std::find(order.begin(), order.end(), plan.get()) == order.end()) {
                ++newThisFrame;
                if (rig.spawner->lastSegment == plan->spawnedSegment)
                    order.push_back(plan.get());
            }
        }
        EXPECT_LE(newThisFrame, 1) << "frame " << frame;
    }
    // With the runner at 70 the horizon is 170, so ends at 160 and 200 join the three of the first
    // batch.
    ASSERT_GE(order.size(), 5u);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Position i in the order of placing must be plan i: the second batch may neither overtake
        // the first nor leave a plan out.
        EXPECT_EQ(order[i], plans[i].get()) << "plan " << i;
        if (i > 0) {
            EXPECT_LT(Gap(plans[i - 1]->spawnedSegment, plans[i]->spawnedSegment), 1e-3f);
        }
    }
}

TEST(Spawner, ASegmentPlanStillBeingCutIsWaitedForWithAnErrorEachFrame) {
    // The end segment is cut into eight slots, one per frame, and comes up
    // for placing before the last is cut.
    auto end = Testing::MakeSegment(ObjectName::BrimwoldEndingSegment, 60);
    end->isStatic = false;
    for (int i = 0; i < 8; ++i) {
        // Slot i runs from 5i to 5i + 5, so the eight cover 0 to 40 of the segment's 60.
        const float z = 5.0f * static_cast<float>(i);
        PossiblePattern slot;
        slot.enter = Vector3(0.0f, 0.0f, z);
        slot.exit = Vector3(0.0f, 0.0f, z + 5);
        slot.length = 5;
        slot.source = PatternSource::Segment;
        end->patternable.possiblePatterns.push_back(slot);
    }
    Layout layout = Uniform(20, 1);
    // Replaces both end segments of Uniform, so the level's last plan is this one. The opening and
    // the main segment end at 40, short of the horizon, so the end segment is queued with them and
    // its turn comes soon.
    layout[Environment::Brimwold][Zone::End] = {end};
    SpawnerRig rig(layout);
    // Set before Activate, so that it is in force when the first level is planned.
    rig.origin->spawnMode = SpawnMode::Dynamic;
    rig.Activate();
    const SegmentMap* plan = nullptr;
    int errorsBefore = 0;
    for (int i = 0; i < 60 && (plan == nullptr || plan->spawnedSegment == nullptr); ++i) {
        // Standing count, plan state and error count are sampled before the step; the last samples
        // therefore describe the frame just before the end segment stood.
        const int standingBefore = static_cast<int>(rig.StandingSegments().size());
        const bool generatedBefore = plan != nullptr && plan->state == SegmentMapState::Generated;
        errorsBefore = rig.log.Count(LogLevel::Error);
        rig.world.Step();
        // The end segment's plan is the last in the level's list. It is fetched after the step
        // because no level map exists in the first frames.
        if (rig.spawner->currentLevelMap)
            plan = rig.spawner->currentLevelMap->segmentMaps.back().get();
        if (plan != nullptr && plan->spawnedSegment != nullptr) {
            EXPECT_EQ(standingBefore, 2) << "the opening and the main segment went first";
            EXPECT_TRUE(generatedBefore || plan->state == SegmentMapState::Spawned);
        }
    }
    ASSERT_NE(plan, nullptr);
    ASSERT_NE(plan->spawnedSegment, nullptr);
    const int errors = rig.log.Count(LogLevel::Error);
    EXPECT_GE(errors, 2) << "once a frame while it was cut";
    // `errorsBefore` was last taken just before the step that placed the segment, so equal counts
    // mean that step logged none.
    EXPECT_EQ(errors, errorsBefore) << "none in the frame it stood";
    // Lines of other levels are swapped for the expected text and pass trivially; an error with
    // any other text fails and shows what it said.
    for (const auto& line : rig.log.lines())
        EXPECT_EQ(line.level == LogLevel::Error ? line.text : "Segment map generating...",
                  "Segment map generating...");
}

TEST(Spawner, PassesWaitForTheRunnersRecord) {
    SpawnerRig rig(Uniform(60, 1));
    // Destroyed at once and before Activate, so that the spawner never finds a runner's record;
    // the next line confirms that the instance has gone.
    rig.world.DestroyImmediate(rig.runner);
    ASSERT_EQ(PlayerStatsManager::instance, nullptr);
    rig.Activate();
    rig.world.Step(30);
    // Taking a level does not need the runner; the passes that queue its segments do.
    ASSERT_EQ(rig.spawner->spawnedLevelDatas.size(), 1u) << "the level is taken";
    EXPECT_TRUE(rig.StandingSegments().empty());
    EXPECT_FALSE(rig.facade->isStartingAreaSet);
    // The new record serves the routine already running, with no second Activate. Segments of 60
    // then fill the horizon as usual: two, ending at 120.
    rig.world.CreateGameObject("Runner")->AddComponent<PlayerStatsManager>();
    rig.world.Step(5);
    EXPECT_EQ(rig.StandingSegments().size(), 2u);
    EXPECT_TRUE(rig.facade->isStartingAreaSet);
}

// --- Objects ------------------------------------------------------------------------

struct KeepCase {
    // The object's kind and name go into the layout, while the environment and zone choose the
    // segment that holds it.
    ObjectType type;
    ObjectName name;
    Environment environment;
    Zone zone;  // Start (General only) or Primary
    // Expected share of objects that stay. Exactly 1.0 is compared by count and allows no loss;
    // anything else allows 0.05 either way, so 0.9 of 400 accepts about 340 to 380 and 0.5 about
    // 180 to 220.
    float kept;
};

std::string Describe(const KeepCase& c) {
    return std::string(Platform::NameOf(c.type)) + " on " +
           std::string(Platform::NameOf(c.environment)) + " " +
           std::string(Platform::NameOf(c.zone));
}

// 400 objects of one kind at one place, on the first segment of the case's
// environment and zone, with the runner at 0: every object is drawn for once.
TEST(Spawner, EachKindKeepsItsObjectsByTheEnvironmentAndZoneOfTheirSegment) {
    constexpr int kObjects = 400;
    const KeepCase cases[] = {
        {ObjectType::Obstacle, ObjectName::Brimwold_path_blocker_jump, Environment::General,
         Zone::Primary, 0.9f},
        {ObjectType::Obstacle, ObjectName::Brimwold_path_blocker_jump, Environment::General,
         Zone::Start, 1.0f},
        {ObjectType::Obstacle, ObjectName::Garage_path_blocker_block, Environment::Garage,
         Zone::Primary, 1.0f},
        {ObjectType::Obstacle, ObjectName::Cafeteria_path_blocker_slide, Environment::Cafeteria,
         Zone::Primary, 1.0f},
        {ObjectType::DynamicObstacle, ObjectName::DynamicPoliceCar, Environment::General,
         Zone::Primary, 0.9f},
        {ObjectType::DynamicObstacle, ObjectName::DynamicPoliceCar, Environment::Warehouse,
         Zone::Primary, 0.9f},
        {ObjectType::DynamicObstacle, ObjectName::DynamicPoliceCar, Environment::Garage,
         Zone::Primary, 1.0f},
        {ObjectType::DynamicObstacle, ObjectName::DynamicPoliceCar, Environment::General,
         Zone::Start, 1.0f},
        {ObjectType::Coin, ObjectName::Coin, Environment::General, Zone::Primary, 0.9f},
        {ObjectType::Coin, ObjectName::Coin, Environment::General, Zone::Start, 0.9f},
        {ObjectType::Coin, ObjectName::Coin, Environment::Warehouse, Zone::Primary, 1.0f},
        {ObjectType::PowerUp, ObjectName::Magnet, Environment::General, Zone::Start, 0.5f},
        {ObjectType::PowerUp, ObjectName::Magnet, Environment::Cafeteria, Zone::Primary, 1.0f},
        {ObjectType::Letter, ObjectName::Alphabet, Environment::Warehouse, Zone::Primary, 0.5f},
        {ObjectType::Letter, ObjectName::Alphabet, Environment::Garage, Zone::Primary, 1.0f},
        {ObjectType::Decoration, ObjectName::IndoorPlant_1, Environment::General, Zone::Primary,
         1.0f},
    };
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(Describe(c));
        const std::vector<PoolObject> dense(kObjects,
                                            Laid(c.type, c.name, Vector3(0.0f, 0.0f, 10.0f)));
        const auto empty = [](ObjectName name, float length) { return SegmentWith(name, length); };
        // Carries the same name in all cases, whatever the environment, so that the check on each
        // kept piece can tell this segment from the empty ones.
        const SegmentPtr held = SegmentWith(ObjectName::GarageSegment_1, 100, dense);
        Layout layout{
            {Environment::General,
             {{Zone::Start,
               {c.zone == Zone::Start ? held : empty(ObjectName::BrimwoldInitialSegment, 50)}},
              {Zone::AscendingTransition, {empty(ObjectName::AscendingSegment, 30)}},
              {Zone::DescendingTransition, {empty(ObjectName::DescendingSegment, 30)}}}}};
        // For a Primary case the opening is 50 long, so the objects stand at 60, inside the
        // horizon. The same segment placed again would start at 150 and its objects would lie
        // beyond it, so the 400 are counted once.
        layout[c.environment][Zone::Primary] = {
            c.zone == Zone::Primary ? held : empty(ObjectName::GarageSegment_2, 100)};
        layout[c.environment][Zone::End] = {empty(ObjectName::GarageEndingSegment, 40)};
        SpawnerRig rig(layout);
        // Saved before Activate, so that the run begins in the case's environment.
        rig.Save(22, c.environment, 1);
        rig.Activate();
        rig.world.Step(30);

        ASSERT_FALSE(rig.spawner->spawnedLevelDatas.empty());
        const SpawnedLevelData& level = *rig.spawner->spawnedLevelDatas.front();
        // Kinds without a list of their own, such as Decoration, are found in `others`; the loop
        // replaces this default for the five that have one.
        const std::vector<Poolable*>* placed = &level.others;
        for (const auto& [type, list] :
             {std::pair{ObjectType::Obstacle, &level.obstacles},
              std::pair{ObjectType::DynamicObstacle, &level.dynamicObstacles},
              std::pair{ObjectType::Coin, &level.coins},
              std::pair{ObjectType::PowerUp, &level.powerUps},
              std::pair{ObjectType::Letter, &level.letters}}) {
            if (type == c.type)
                placed = list;
        }
        const float share = static_cast<float>(placed->size()) / kObjects;
        if (c.kept == 1.0f)
            EXPECT_EQ(placed->size(), static_cast<std::size_t>(kObjects));
        else
            EXPECT_NEAR(share, c.kept, 0.05f);
        // Kept objects stand where the plan puts them, on their segment.
        for (const Poolable* piece : *placed) {
            const Segment* on = piece->transform()->parent()->gameObject()->GetComponent<Segment>();
            ASSERT_NE(on, nullptr);
            EXPECT_EQ(on->thisObjectName, ObjectName::GarageSegment_1);
            // The laid z of 10 is local to the segment, so it is measured from the segment's Enter
            // and not from the world origin.
            EXPECT_FLOAT_EQ(piece->transform()->position().z, on->enter->position().z + 10);
            EXPECT_TRUE(piece->gameObject()->activeInHierarchy());
        }
    }
}

// Draws of the shared generator between two of its states.
int DrawsBetween(Platform::Random::State from, Platform::Random::State to) {
    Platform::Random::SetState(from);
    for (int draws = 0; draws < 100000; ++draws) {
        const Platform::Random::State now = Platform::Random::state();
        if (now.x == to.x && now.y == to.y && now.z == to.z && now.w == to.w)
            return draws;
        Platform::Random::NextUInt();
    }
    return -1;
}

TEST(Spawner, EveryObjectDrawsOnceWhetherItsKindKeepsItOrNot) {
    for (const Environment environment : {Environment::Brimwold, Environment::General}) {
        SCOPED_TRACE(Platform::NameOf(environment));
        // 400 coins at z 110, just beyond the horizon of a runner at 0.
        Layout layout = Uniform(50, 1);
        // The opening is 50 long and the coins lie at 60 on the next segment, hence at 110.
        layout[environment][Zone::Primary] = {SegmentWith(
            ObjectName::GarageSegment_1, 100,
            std::vector<PoolObject>(
                400, Laid(ObjectType::Coin, ObjectName::Coin, Vector3(0.0f, 0.5f, 60.0f))))};
        layout[environment][Zone::End] = {SegmentWith(ObjectName::GarageEndingSegment, 40)};
        SpawnerRig rig(layout);
        rig.Save(22, environment, 1);
        rig.Activate();
        rig.world.Step(40);  // the first beyond the horizon is drawn for; the planner rests
        const Platform::Random::State before = Platform::Random::state();
        // Moves the horizon from 100 to 120, past the coins at 110, so that one pass deals with
        // all that are left.
        rig.SetRunnerZ(20);
        // A single fixed step runs the pass without a whole frame, which keeps other draws out of
        // the count.
        rig.StepFixed();
        const Platform::Random::State after = Platform::Random::state();
        // One of the 400 was drawn for before the first state was read, so 399 remain. The number
        // is the same in both environments because a dropped coin uses up a draw just as a kept
        // one does.
        EXPECT_EQ(DrawsBetween(before, after), 399);
    }
}

TEST(Spawner, AMovingObstacleTakesItsSetUpBeforeItIsSwitchedOn) {
    // The car is laid at z 30, while its `startingPosition` says 2. The two are separate: the
    // first places the piece, the second is handed to its mover as it is.
    PoolObject car =
        Laid(ObjectType::DynamicObstacle, ObjectName::DynamicPoliceCar, Vector3(0.0f, 0.0f, 30.0f));
    car.dynamicData.moveDirection = MoveDirection::Backward;
    car.dynamicData.moveSpeedPercentage = 0.5f;
    car.dynamicData.startingPosition = Vector3(0.0f, 0.0f, 2.0f);
    car.dynamicData.hasFixedDistance = true;
    car.dynamicData.distance = 25;
    SpawnerRig rig(Uniform(60, 1, {car}));
    rig.Activate();
    rig.world.Step(20);
    const SpawnedLevelData& level = *rig.spawner->spawnedLevelDatas.at(0);
    // The front entry is the opening's car. Moving obstacles on a General opening are kept without
    // loss, as the cases above show, so it cannot have been dropped.
    ASSERT_FALSE(level.dynamicObstacles.empty());
    const auto* mover = level.dynamicObstacles.front()->GetComponent<MovingObstacleV2>();
    EXPECT_EQ(mover->moveDirection, MoveDirection::Backward);
    EXPECT_FLOAT_EQ(mover->moveSpeedPercentage, 0.5f);
    EXPECT_EQ(mover->startingPosition, Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_TRUE(mover->hasFixedDistance);
    EXPECT_FLOAT_EQ(mover->distance, 25);
    // Segment at 0 plus the laid 30: the set-up values have not displaced the piece.
    EXPECT_FLOAT_EQ(level.dynamicObstacles.front()->transform()->position().z, 30);
}

// --- Returning -----------------------------------------------------------------------

TEST(Spawner, PassedPiecesGoBackOnlyOnceTheRunnerIsStrictlyBeyondTheirMargin) {
    // On the opening segment (Exit at 100): an obstacle and a coin at z 100.
    Layout layout = Uniform(100, 1);
    layout[Environment::General][Zone::Start] = {
        SegmentWith(ObjectName::BrimwoldInitialSegment, 100,
                    {Laid(ObjectType::Obstacle, ObjectName::Brimwold_path_blocker_jump,
                          Vector3(0.0f, 0.0f, 100.0f)),
                     Laid(ObjectType::Coin, ObjectName::Coin, Vector3(2.5f, 0.0f, 100.0f))})};
    SpawnerRig rig(layout);
    rig.Activate();
    // Stops at 119, one short of the first margin, so that nothing has gone back yet.
    rig.RunTo(119, 1.0f);
    const SpawnedLevelData& level = *rig.spawner->spawnedLevelDatas.at(0);
    ASSERT_EQ(level.obstacles.size(), 1u);
    // A coin on the opening has to pass a 0.9 draw, so its presence is asserted before `front()`
    // is called.
    ASSERT_EQ(level.coins.size(), 1u);
    // Kept as pointers because the lists drop a piece when it is returned, while the pooled
    // instance lives on and can still be asked whether it is idle.
    Poolable* obstacle = level.obstacles.front();
    Poolable* coin = level.coins.front();
    Poolable* segment = level.segments.front();
    ASSERT_FLOAT_EQ(SpawnerRig::SegmentOf(segment)->exit->position().z, 100);

    struct Step {
        float runnerZ;
        bool coinBack, obstacleBack, segmentBack;
    };
    // The margins are 20 for the coin, 30 for the obstacle and 40 for the segment, all measured
    // from z 100. At exactly 120 the coin stays and at 120.25 it goes. Quarters are exact in a
    // float, so the boundary itself is really tested.
    for (const Step s : {Step{120.0f, false, false, false}, Step{120.25f, true, false, false},
                         Step{130.0f, true, false, false}, Step{130.25f, true, true, false},
                         Step{140.0f, true, true, false}, Step{140.25f, true, true, true}}) {
        rig.SetRunnerZ(s.runnerZ);
        rig.StepFixed();
        EXPECT_EQ(coin->isIdle(), s.coinBack) << "coin, runner at " << s.runnerZ;
        EXPECT_EQ(obstacle->isIdle(), s.obstacleBack) << "obstacle, runner at " << s.runnerZ;
        EXPECT_EQ(segment->isIdle(), s.segmentBack) << "segment, runner at " << s.runnerZ;
    }
    EXPECT_TRUE(level.coins.empty() && level.obstacles.empty());
}

// A 20-long segment whose obstacle hangs 15 beyond its Exit: the segment is
// passed by its 40 before the obstacle by its 30.
TEST(Spawner, AReturnedSegmentTakesTheListedPiecesStillOnItBack) {
    for (const bool switchedOff : {false, true}) {
        SCOPED_TRACE(switchedOff ? "a cleared obstacle" : "an obstacle standing");
        // The opening ends at 20 and goes back beyond 60, its obstacle at 35 only beyond 65.
        // Between the two the segment leaves while its obstacle is still listed.
        Layout layout = Uniform(
            20, 4, {Laid(ObjectType::Obstacle, ObjectName::Sign, Vector3(0.0f, 0.0f, 35.0f))});
        SpawnerRig rig(layout, 2);
        rig.Activate();
        Poolable* hanging = nullptr;
        const Segment* carrier = nullptr;
        rig.RunTo(400, 0.5f, [&] {
            // A piece that went back with its segment must leave its list at the same time;
            // otherwise the list would hold an instance the pool may hand out again.
            for (Poolable* piece : rig.ListedObjects())
                ASSERT_FALSE(piece->isIdle()) << "a listed piece is back in the pool";
            if (hanging == nullptr && !rig.spawner->spawnedLevelDatas.empty() &&
                !rig.spawner->spawnedLevelDatas[0]->obstacles.empty()) {
                hanging = rig.spawner->spawnedLevelDatas[0]->obstacles.front();
                carrier = hanging->transform()->parent()->gameObject()->GetComponent<Segment>();
                // Switched off but not returned, as when an obstacle is cleared. It is still out
                // of the pool and must come back with its segment.
                if (switchedOff)
                    hanging->gameObject()->SetActive(false);
            }
        });
        ASSERT_NE(carrier, nullptr);
        // Every piece out of the pool is a listed one standing on a listed segment.
        const std::vector<Poolable*> listed = rig.ListedObjects();
        const std::vector<Poolable*> segments = rig.StandingSegments();
        // The two sides differ if a piece stays out without being listed, or stays listed after it
        // went back.
        EXPECT_EQ(rig.PiecesOut(), static_cast<int>(listed.size() + segments.size()));
    }
}

// --- Floating origin --------------------------------------------------------------------

// Every standing piece: its name and where it stands on the track, the
// shifts given back.
std::vector<std::tuple<std::string, float, float, float>> Track(const SpawnerRig& rig,
                                                                float shifted) {
    // Segments come first, then objects, in the order of the spawner's lists, so that two runs can
    // be compared index by index.
    std::vector<std::tuple<std::string, float, float, float>> pieces;
    const auto note = [&](const Poolable* piece) {
        const Vector3 p = piece->transform()->position();
        pieces.emplace_back(piece->gameObject()->name(), p.x, p.y, p.z + shifted);
    };
    for (const Poolable* piece : rig.StandingSegments())
        note(piece);
    for (const Poolable* piece : rig.ListedObjects())
        note(piece);
    return pieces;
}

TEST(Spawner, AFloatingOriginShiftNeitherRepeatsNorSkipsAPiece) {
    const auto run = [](bool shift) {
        SpawnerRig rig(Uniform(60, 3, MixedObjects()), 8);
        rig.Activate();
        float shifted = 0;
        int shifts = 0;
        for (float track = 0; track < 460; track += 0.5f) {
            float z = track - shifted;
            // `track` is the distance really run and `z` the runner's place after the shifts. A
            // shift comes once z passes the origin plus the limit.
            if (shift && z > rig.stats->repositionOrigin + rig.stats->repositionLimit) {
                rig.gm->RepositionGlobal();  // the track's part; the runner is the test's
                shifted += rig.stats->repositionLimit;
                // The runner must move back by the same amount in the same frame; otherwise the
                // next pass would measure its horizon and margins from the wrong place.
                z -= rig.stats->repositionLimit;
                ++shifts;
            }
            rig.SetRunnerZ(z);
            rig.world.Step();
        }
        if (shift) {
            // Makes sure that the shifted run really was shifted, since otherwise the two runs
            // would agree for no reason.
            EXPECT_EQ(shifts, 4);
        }
        const auto containers = rig.spawner->spawnedLevelDatas.size();
        return std::tuple{Track(rig, shifted), containers};
    };
    const auto [straight, levels] = run(false);
    const auto [shifted, shiftedLevels] = run(true);
    EXPECT_EQ(levels, shiftedLevels);
    // Equal counts rule out a repeated or skipped piece and make the indexing below valid; the
    // minimum of 20 keeps the comparison from being empty.
    ASSERT_EQ(straight.size(), shifted.size());
    ASSERT_GT(straight.size(), 20u);
    for (std::size_t i = 0; i < straight.size(); ++i) {
        EXPECT_EQ(std::get<0>(straight[i]), std::get<0>(shifted[i])) << "piece " << i;
        // z gets a wider tolerance than x because the shifts are subtracted from it and added
        // back, which costs some float precision.
        EXPECT_NEAR(std::get<3>(straight[i]), std::get<3>(shifted[i]), 1e-3f) << "piece " << i;
        EXPECT_NEAR(std::get<1>(straight[i]), std::get<1>(shifted[i]), 1e-4f) << "piece " << i;
    }
}

// --- Reset ----------------------------------------------------------------------------

TEST(Spawner, AResetGivesEveryPieceBackLeavesNoContainerAndStopsPlacing) {
    SpawnerRig rig(Uniform(60, 3, MixedObjects()), 8);
    rig.Activate();
    rig.RunTo(150, 1.0f);
    // Collected pickups and a cleared obstacle switch themselves off.
    SpawnedLevelData& level = *rig.spawner->currentSpawnedLevelData;
    ASSERT_FALSE(level.coins.empty());
    ASSERT_FALSE(level.obstacles.empty());
    Poolable* collected = level.coins.back();
    Poolable* cleared = level.obstacles.back();
    // Switched off, yet still in their lists and not idle: the reset has to find them through the
    // lists and not by whether they are active.
    collected->gameObject()->SetActive(false);
    cleared->gameObject()->SetActive(false);
    // A batch still to place when the reset comes.
    rig.SetRunnerZ(220);
    // Just a fixed step: the pass queues segments for the runner's new place, but no frame follows
    // to place them.
    rig.StepFixed();
    ASSERT_GT(rig.spawner->segmentSI->estimatedDistance, 0) << "queued, not yet standing";

    rig.facade->Reset();
    EXPECT_TRUE(collected->isIdle());
    EXPECT_TRUE(cleared->isIdle());
    EXPECT_EQ(rig.PiecesOut(), 0) << "the pool holds every instance it made";
    EXPECT_FALSE(rig.spawner->isSpawning);
    EXPECT_TRUE(rig.spawner->spawnedLevelDatas.empty());
    // The cursors must go too; a leftover one would point into level records that the reset has
    // cleared.
    EXPECT_FALSE(rig.spawner->segmentSI || rig.spawner->coinSI || rig.spawner->obstacleSI);
    EXPECT_EQ(rig.spawner->lastSegment, nullptr);
    // The containers are counted only after one more frame has run.
    rig.world.Step();
    EXPECT_EQ(rig.origin->spawnOrigin->childCount(), 0) << "the containers are gone";

    // Plans come again, but no routine of the spawner is left to take them.
    rig.mapper->InitiateSpawnMapping();
    rig.world.Step(30);
    // Shows that plans were there to be taken, so the empty spawner below means that it has
    // stopped and not that it had nothing to do.
    EXPECT_FALSE(rig.mapper->levelMaps.empty());
    EXPECT_TRUE(rig.spawner->spawnedLevelDatas.empty());
    EXPECT_EQ(rig.PiecesOut(), 0);

    // The next run starts afresh at the origin.
    rig.facade->Reset();
    rig.SetRunnerZ(0);
    rig.Activate();
    for (int i = 0; i < 30 && !rig.facade->isStartingAreaSet; ++i)
        rig.world.Step();
    ASSERT_TRUE(rig.facade->isStartingAreaSet);
    EXPECT_EQ(rig.StandingSegments().at(0)->transform()->position(), Vector3::zero);
}

}  // namespace
}  // namespace Vellicor
