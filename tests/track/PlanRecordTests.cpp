/*
 * Checks the plain records that level planning and spawning share: what a new one reads, and what
 * each reset clears or leaves. The first two tests build records and read the defaults, where -1
 * or Unset marks a plan field not yet filled while the spawner's own counters start at 0. The
 * others fill a record with values unlike its defaults, reset it once and read it again, so a
 * field the reset missed would show its old value. Resets differ in reach: segment and pattern
 * plans keep their lists, a level plan gives its segment plans away through a callback, and
 * ResetData alters none of the checked fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "track/LevelMap.h"
#include "track/PatternMap.h"
#include "track/SegmentMap.h"
#include "track/SpawnIndexes.h"
#include "track/SpawnedLevelData.h"

namespace Vellicor {
namespace {

using Platform::Vector3;

// Builds a mapped coin whose z alone varies, so z serves as a tag by which a test can tell one
// list entry from another after a reset.
MappedObject Coin(float z) {
    MappedObject object;
    object.objectType = ObjectType::Coin;
    object.objectName = ObjectName::Coin;
    object.positionWRTentry = {0, 0.5f, z};
    return object;
}

TEST(PlanRecords, NewPlansAreUnsetAndEmpty) {
    const LevelMap level;
    EXPECT_EQ(level.state, LevelMapState::Unset);
    EXPECT_EQ(level.levelNo, -1);
    EXPECT_EQ(level.environment, Environment::Unset);
    EXPECT_EQ(level.spawnMode, SpawnMode::Unset);
    EXPECT_EQ(level.numberOfChunks, -1);
    EXPECT_EQ(level.index, -1);
    EXPECT_TRUE(level.cumulativeDistance.empty());
    EXPECT_TRUE(level.segmentMaps.empty());

    const SegmentMap segment;
    EXPECT_EQ(segment.state, SegmentMapState::Unset);
    EXPECT_EQ(segment.objectType, ObjectType::Unset);
    EXPECT_EQ(segment.objectName, ObjectName::Unset);
    EXPECT_EQ(segment.environment, Environment::Unset);
    EXPECT_EQ(segment.zone, Zone::Unset);
    EXPECT_EQ(segment.spawnMode, SpawnMode::Unset);
    EXPECT_EQ(segment.length, -1);
    EXPECT_EQ(segment.spawnedSegment, nullptr);
    EXPECT_TRUE(segment.patternMaps.empty());

    const PatternMap pattern;
    EXPECT_EQ(pattern.state, PatterMapState::Unset);
    EXPECT_EQ(pattern.length, -1);
    EXPECT_EQ(pattern.entryPosition, Vector3::zero);
    EXPECT_EQ(pattern.exitPosition, Vector3::zero);
    // Going through addresses checks the seven lists in place without copying them. It compiles
    // only while they share one type, so a list of another type needs its own check.
    for (const auto* list :
         {&pattern.obstacleMap, &pattern.dynamicObstacleMap, &pattern.coinMap, &pattern.powerUpMap,
          &pattern.letterMap, &pattern.flightCoinMap, &pattern.otherMap}) {
        EXPECT_TRUE(list->empty());
    }
}

TEST(PlanRecords, NewSpawnerRecordsReadZeroAndEmpty) {
    const SpawnIndexes cursor;
    EXPECT_EQ(cursor.spwnLvlDataIndex, 0);
    EXPECT_EQ(cursor.segmentMapIndex, 0);
    EXPECT_EQ(cursor.patternMapIndex, 0);
    EXPECT_EQ(cursor.objectIndex, 0);
    EXPECT_EQ(cursor.spawnDistance, 0);
    EXPECT_EQ(cursor.lastMeasuredDistance, 0);
    EXPECT_EQ(cursor.estimatedDistance, 0);
    // Joining the four pointers with || means a single one that is set fails the check, though the
    // failure won't say which.
    EXPECT_FALSE(cursor.spawnedLevelData || cursor.levelMap || cursor.segmentMap ||
                 cursor.patternMap);
    EXPECT_EQ(cursor.segment, nullptr);
    EXPECT_EQ(cursor.mappedObjects, nullptr);
    EXPECT_TRUE(cursor.tobeSpawnIndexes.empty());
    EXPECT_TRUE(cursor.objectSpawnDatas.empty());

    const SpawnedLevelData placed;
    EXPECT_FALSE(placed.levelMap);
    EXPECT_EQ(placed.levelOrigin, nullptr);
    EXPECT_EQ(placed.spawnedLength, 0);
    EXPECT_EQ(placed.levelEnter, Vector3::zero);
    EXPECT_TRUE(placed.segments.empty() && placed.others.empty());
}

// Every scalar field gets a value other than its default first; otherwise a reset that skipped it
// would still pass. The pattern plans must survive, and as the same shared object rather than an
// equal copy.
TEST(PlanRecords, ResetSegmentMapKeepsItsStretchPlans) {
    SegmentMap segment;
    segment.state = SegmentMapState::Spawned;
    segment.objectType = ObjectType::Segment;
    segment.objectName = ObjectName::GarageSegment_2;
    segment.environment = Environment::Garage;
    segment.zone = Zone::Primary;
    segment.spawnMode = SpawnMode::Dynamic;
    segment.length = 80;
    segment.spawnedSegment = reinterpret_cast<Segment*>(&segment);  // any non-empty handle
    const auto stretch = std::make_shared<PatternMap>();
    segment.patternMaps.push_back(stretch);

    segment.ResetSegmentMap();

    EXPECT_EQ(segment.state, SegmentMapState::Unset);
    EXPECT_EQ(segment.objectType, ObjectType::Unset);
    EXPECT_EQ(segment.objectName, ObjectName::Unset);
    EXPECT_EQ(segment.environment, Environment::Unset);
    EXPECT_EQ(segment.zone, Zone::Unset);
    EXPECT_EQ(segment.spawnMode, SpawnMode::Unset);
    EXPECT_EQ(segment.length, -1);
    EXPECT_EQ(segment.spawnedSegment, nullptr);
    ASSERT_EQ(segment.patternMaps.size(), 1u);
    EXPECT_EQ(segment.patternMaps[0], stretch);
}

TEST(PlanRecords, ResetPatternMapKeepsItsObjectLists) {
    PatternMap pattern;
    pattern.state = PatterMapState::Generated;
    pattern.length = 20;
    pattern.entryPosition = {0, 0, 10};
    pattern.exitPosition = {0, 0, 30};
    pattern.coinMap = {Coin(1), Coin(2)};
    // Coins stand in for obstacles and other objects here because only the sizes of these two
    // lists are read afterwards.
    pattern.obstacleMap = {Coin(3)};
    pattern.otherMap = {Coin(4)};

    pattern.ResetPatternMap();

    EXPECT_EQ(pattern.state, PatterMapState::Unset);
    EXPECT_EQ(pattern.length, -1);
    EXPECT_EQ(pattern.entryPosition, Vector3::zero);
    EXPECT_EQ(pattern.exitPosition, Vector3::zero);
    ASSERT_EQ(pattern.coinMap.size(), 2u);
    // The second coin was made with z = 2, so reading 2 back shows that the entries themselves
    // survived in order, not just their count.
    EXPECT_EQ(pattern.coinMap[1].positionWRTentry.z, 2);
    EXPECT_EQ(pattern.obstacleMap.size(), 1u);
    EXPECT_EQ(pattern.otherMap.size(), 1u);
}

TEST(PlanRecords, ResetLevelMapHandsEverySegmentPlanBackInOrder) {
    LevelMap level;
    level.state = LevelMapState::Spawned;
    level.levelNo = 7;
    level.environment = Environment::Warehouse;
    level.spawnMode = SpawnMode::Static;
    level.numberOfChunks = 4;
    level.cumulativeDistance = {60, 120, 180};
    for (int i = 0; i < 3; ++i)
        level.segmentMaps.push_back(std::make_shared<SegmentMap>());
    // The reset empties level.segmentMaps, so the expected order has to be copied beforehand. The
    // copied shared pointers also keep the three plans alive through it.
    const auto plans = level.segmentMaps;

    // A cursor sharing a plan sees the very same record, before and after the reset.
    SpawnIndexes cursor;
    cursor.segmentMap = plans[1];
    std::vector<std::shared_ptr<SegmentMap>> reserve;
    level.ResetLevelMap([&](const std::shared_ptr<SegmentMap>& plan) { reserve.push_back(plan); });

    // Shared pointers compare by address, so this demands the same three records in their old
    // order: plans[0], plans[1], plans[2].
    EXPECT_EQ(reserve, plans);
    EXPECT_EQ(cursor.segmentMap, reserve[1]);
    EXPECT_EQ(level.state, LevelMapState::Unset);
    EXPECT_EQ(level.levelNo, -1);
    EXPECT_EQ(level.environment, Environment::Unset);
    EXPECT_EQ(level.spawnMode, SpawnMode::Unset);
    EXPECT_EQ(level.numberOfChunks, -1);
    EXPECT_TRUE(level.cumulativeDistance.empty());
    EXPECT_TRUE(level.segmentMaps.empty());
    // The index does not go back to the -1 of a new plan: after handing back three segment plans
    // it reads 3.
    EXPECT_EQ(level.index, 3);
}

// Pins down that ResetData leaves the plan, the length and the coin list as they were, so code
// that reuses a record can't count on it for clearing them. Null coins are enough, since only the
// list's size is read.
TEST(PlanRecords, ResetDataChangesNothing) {
    SpawnedLevelData placed;
    placed.levelMap = std::make_shared<LevelMap>();
    placed.spawnedLength = 140;
    placed.coins = {nullptr, nullptr};

    placed.ResetData();

    EXPECT_TRUE(placed.levelMap);
    EXPECT_EQ(placed.spawnedLength, 140);
    EXPECT_EQ(placed.coins.size(), 2u);
}

}  // namespace
}  // namespace Vellicor
