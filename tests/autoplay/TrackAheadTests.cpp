/*
 * Checks how boxes standing on the track become rows of blocked lanes and gaps between lanes, with
 * each cell's stretch along z and its height above the floor. The fixture lays pieces and segments
 * into one level that the spawner also holds. Read then wraps the spawner in a new TrackReadout
 * and hands it to the TrackAhead under test, with the runner's position and a speed of 20.
 * Whatever a test needs must be laid before it calls Read, since the rows are worked out from the
 * track as it stands then.
 */
#include <gtest/gtest.h>

#include <memory>

#include "autoplay/TrackAhead.h"
#include "devtools/TrackReadout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "track/ChunkSpawner.h"
#include "track/MovingObstacleV2.h"
#include "track/Poolable.h"
#include "track/Segment.h"

namespace Autoplay {
namespace {

using Platform::Vector3;

// A level of the spawner's with pieces laid by hand: each a pooled piece with
// one box, tagged as the track's obstacles are.
class TrackAheadTest : public ::testing::Test {
  protected:
    TrackAheadTest() {
        spawner = world.CreateGameObject("Spawner")->AddComponent<Vellicor::ChunkSpawner>();
        // The spawner shares this level through the shared_ptr, so pieces added to it later are
        // seen without registering them again.
        spawner->spawnedLevelDatas.push_back(level);
    }

    Vellicor::Poolable* Piece(Vector3 centre, Vector3 size, const char* tag = "Obstacle") {
        Platform::GameObject* root = world.CreateGameObject("Piece");
        root->transform()->SetPosition(centre);
        auto* piece = root->AddComponent<Vellicor::Poolable>();
        Platform::GameObject* body = world.CreateGameObject("Body", root->transform());
        body->SetTag(tag);
        body->AddComponent<Platform::BoxCollider>()->SetSize(size);
        // The root carries the position and the body sits at its origin, so `centre` is the centre
        // of the box itself.
        body->transform()->SetLocalPosition(Vector3::zero);
        level->obstacles.push_back(piece);
        return piece;
    }

    void Floor(float from, float to, float y) {
        Platform::GameObject* root = world.CreateGameObject("Segment");
        auto* piece = root->AddComponent<Vellicor::Poolable>();
        auto* segment = root->AddComponent<Vellicor::Segment>();
        segment->enter = world.CreateGameObject("Enter", root->transform())->transform();
        segment->exit = world.CreateGameObject("Exit", root->transform())->transform();
        segment->enter->SetPosition({0, y, from});
        segment->exit->SetPosition({0, y, to});
        level->segments.push_back(piece);
    }

    const std::vector<Row>& Read(float runnerZ = 0) {
        ReadingPoint at;
        at.z = runnerZ;
        DevTools::TrackReadout track(*spawner);
        return reader.Read(track, at, 20.0f);
    }

    Platform::World world;
    Vellicor::ChunkSpawner* spawner = nullptr;
    std::shared_ptr<Vellicor::SpawnedLevelData> level =
        std::make_shared<Vellicor::SpawnedLevelData>();
    TrackAhead reader;
};

TEST_F(TrackAheadTest, ABoxBlocksTheLanesItReachesIntoAndAPropBetweenLanesOnlyTheGap) {
    Piece({0, 0.5f, 10}, {1, 1, 1});             // the middle lane's band
    Piece({1.25f, 0.45f, 30}, {1.5f, 0.9f, 1});  // between middle and right, in neither band
    // In the left lane but not tagged as an obstacle, so it gives no row: two rows are expected
    // from three pieces.
    Piece({-2.5f, 0.5f, 50}, {1, 1, 1}, "Untagged");
    const std::vector<Row>& rows = Read();
    ASSERT_EQ(rows.size(), 2u);
    const Row& box = rows[0];
    EXPECT_FALSE(box.cells[0].blocked);
    EXPECT_TRUE(box.cells[1].blocked);
    EXPECT_FALSE(box.cells[2].blocked);
    EXPECT_FLOAT_EQ(box.cells[1].from, 9.5f);
    EXPECT_FLOAT_EQ(box.cells[1].top, 1.0f);
    const Row& prop = rows[1];
    EXPECT_FALSE(prop.cells[1].blocked);
    EXPECT_FALSE(prop.cells[2].blocked);
    EXPECT_FALSE(prop.gaps[0].blocked);
    EXPECT_TRUE(prop.gaps[1].blocked);
}

TEST_F(TrackAheadTest, HeightsAreReadAboveTheFloorOfTheSegmentUnderTheBox) {
    Floor(0, 40, 0);
    Floor(40, 80, -6);
    Piece({0, 0.5f, 20}, {1, 1, 1});
    // Centre -5.5 with a half height of 0.5 spans -6 to -5; less this segment's floor at -6 that
    // is 0 to 1, as for the box on the first segment.
    Piece({0, -5.5f, 60}, {1, 1, 1});
    const std::vector<Row>& rows = Read();
    ASSERT_EQ(rows.size(), 2u);
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(row.cells[1].bottom, 0.0f);
        EXPECT_FLOAT_EQ(row.cells[1].top, 1.0f);
    }
}

// A car coming at the runner at its speed meets it halfway: its lane is
// blocked from there (less a tenth of a second), and it can be neither
// jumped nor slid under.
TEST_F(TrackAheadTest, ACarDrivingAtTheRunnerBlocksItsLaneFromWhereTheyMeet) {
    Vellicor::Poolable* car = Piece({2.5f, 0.75f, 42}, {2, 1.5f, 4});
    // Piece files everything under the fixed obstacles; a car belongs in the dynamic list alone,
    // or it would be laid twice.
    level->obstacles.pop_back();
    level->dynamicObstacles.push_back(car);
    auto* mover = car->gameObject()->AddComponent<Vellicor::MovingObstacleV2>();
    mover->moveDirection = Vellicor::MoveDirection::Backward;
    mover->moveSpeedPercentage = 1.0f;
    mover->isMoving = true;
    const std::vector<Row>& rows = Read(10);
    ASSERT_EQ(rows.size(), 1u);
    const Cell& lane = rows[0].cells[2];
    ASSERT_TRUE(lane.blocked);
    // The car's near face is at 42 - 2 = 40, 30 ahead of the runner at 10. At equal speeds they
    // meet after 15, at 25, and a tenth of a second at speed 20 takes off 2, which gives 23.
    EXPECT_FLOAT_EQ(lane.from, 10 + (40 - 10) / 2.0f - 2.0f);
    // The far end is the car's back where it stands now, 42 + 2.
    EXPECT_FLOAT_EQ(lane.to, 44);
    EXPECT_EQ(lane.top, kFar);
    EXPECT_EQ(lane.bottom, 0);
}

}  // namespace
}  // namespace Autoplay
