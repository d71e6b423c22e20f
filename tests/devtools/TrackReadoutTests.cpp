// The track as the spawner placed it, read from a spawner whose levels are
// laid by hand: segments and their stretches, the level under a point, the
// pieces near a stretch and their cars.
#include <gtest/gtest.h>

#include <memory>

#include "devtools/TrackReadout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "track/ChunkSpawner.h"
#include "track/MovingObstacleTrigger.h"
#include "track/MovingObstacleV2.h"
#include "track/Poolable.h"
#include "track/Segment.h"

namespace {

using Platform::Vector3;

class TrackReadoutTest : public ::testing::Test {
  protected:
    // The levels start out empty: each test adds its own through Level, in the order the track
    // would have them.
    TrackReadoutTest() {
        spawner = world.CreateGameObject("Spawner")->AddComponent<Vellicor::ChunkSpawner>();
    }

    // Adds a level after those already there and makes it the current one, so the level of the
    // latest call is the one placed last. The number lives in the level map, which is why a map is
    // made even though nothing else in it is set.
    std::shared_ptr<Vellicor::SpawnedLevelData> Level(int number) {
        auto level = std::make_shared<Vellicor::SpawnedLevelData>();
        level->levelMap = std::make_shared<Vellicor::LevelMap>();
        level->levelMap->levelNo = number;
        spawner->spawnedLevelDatas.push_back(level);
        spawner->currentSpawnedLevelData = level;
        return level;
    }

    Vellicor::Poolable* Segment(Vellicor::SpawnedLevelData& level, const char* name, float from,
                                float to, float y) {
        Platform::GameObject* root = world.CreateGameObject(name);
        root->transform()->SetPosition({0, y, from});
        auto* piece = root->AddComponent<Vellicor::Poolable>();
        auto* segment = root->AddComponent<Vellicor::Segment>();
        segment->enter = world.CreateGameObject("Enter", root->transform())->transform();
        segment->exit = world.CreateGameObject("Exit", root->transform())->transform();
        // Set in world coordinates after the parent has been placed, so the ends stand at `from`
        // and `to` exactly and not offset by the root's position.
        segment->enter->SetPosition({0, y, from});
        segment->exit->SetPosition({0, y, to});
        level.segments.push_back(piece);
        // Returned so that a test can switch the segment off after it has been listed.
        return piece;
    }

    // A piece with one box of each kind: an obstacle, a trigger, an untagged one.
    Vellicor::Poolable* Piece(std::vector<Vellicor::Poolable*>& list, float z) {
        Platform::GameObject* root = world.CreateGameObject("Piece");
        root->transform()->SetPosition({0, 0, z});
        auto* piece = root->AddComponent<Vellicor::Poolable>();
        for (const char* tag : {"Obstacle", "Obstacle", "Untagged"}) {
            Platform::GameObject* body = world.CreateGameObject("Body", root->transform());
            body->SetTag(tag);
            body->AddComponent<Platform::BoxCollider>();
        }
        // Child 1 is the second body tagged as an obstacle. As a trigger it must be left out, and
        // the untagged third one too, so just one of the three boxes counts.
        root->transform()->GetChild(1)->gameObject()->GetComponent<Platform::BoxCollider>()
            ->isTrigger = true;
        list.push_back(piece);
        return piece;
    }

    // Owns the spawner and the laid objects; the raw pointers in this fixture are good for as long
    // as it lives.
    Platform::World world;
    Vellicor::ChunkSpawner* spawner = nullptr;
};

TEST_F(TrackReadoutTest, SegmentsAreListedWithTheirLevelAndStretch) {
    auto first = Level(3);
    Segment(*first, "Straight", 0, 40, 0);
    auto second = Level(4);
    // Switched off but still in the level's list: it must be read with `standing` false and not
    // dropped, which would shift the indexes checked below.
    Segment(*second, "Descending Stairway", 40, 80, 0)->gameObject()->SetActive(false);
    Segment(*second, "Straight", 80, 120, -6);

    DevTools::TrackReadout track(*spawner);
    const std::vector<DevTools::SegmentReading>& segments = track.Segments();
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[1].name, "Descending Stairway");
    EXPECT_EQ(segments[1].level, 4);
    EXPECT_FALSE(segments[1].standing);
    EXPECT_TRUE(segments[2].standing);
    EXPECT_TRUE(segments[2].hasEnds);
    EXPECT_FLOAT_EQ(segments[2].enterZ, 80);
    EXPECT_FLOAT_EQ(segments[2].exitZ, 120);
    EXPECT_FLOAT_EQ(segments[2].floorY, -6);

    // A parked segment still says which level stands under a point.
    struct Case {
        float z;
        int level;
    };
    // A stretch holds its start and not its end: 40 is already level 4 though the segment of level
    // 3 ends there, and 120, the end of the last one, is no level at all, as is -1 before the
    // first.
    for (const Case c : {Case{-1, 0}, Case{0, 3}, Case{39.9f, 3}, Case{40, 4}, Case{119, 4},
                         Case{120, 0}})
        EXPECT_EQ(track.LevelUnder(c.z), c.level) << "at " << c.z;
    // Level 4 was made last, so it is the spawner's current level.
    EXPECT_EQ(track.LevelPlacedLast(), 4);
}

// Pieces are read by their origin within the stretch, standing only; a
// segment's own boxes come with every standing segment. Only solid boxes
// tagged as obstacles are a piece's.
TEST_F(TrackReadoutTest, PiecesNearAStretchAreTheStandingOnesWithTheirSolidObstacleBoxes) {
    auto level = Level(2);
    Piece(level->obstacles, 5);
    Piece(level->others, 50);
    // Its origin is inside both stretches asked for below, so being switched off is all that keeps
    // it out.
    Piece(level->obstacles, 20)->gameObject()->SetActive(false);
    Segment(*level, "Straight", 0, 100, 0);

    DevTools::TrackReadout track(*spawner);
    // From 0 to 30 the piece at 5 counts, the one at 50 is too far and the one at 20 is off; the
    // segment makes two. It comes after the obstacle, which the indexes below rely on.
    const std::vector<DevTools::PieceReading>& near = track.PiecesNear(0, 30);
    ASSERT_EQ(near.size(), 2u) << "the obstacle at 5 and the segment";
    EXPECT_EQ(near[0].boxes.size(), 1u);
    EXPECT_FALSE(near[0].car);
    EXPECT_TRUE(near[1].boxes.empty());
    // The longer stretch takes in the piece at 50 from the level's other pieces, so that list is
    // read as well as the obstacles.
    EXPECT_EQ(track.PiecesNear(0, 60).size(), 3u);
}

TEST_F(TrackReadoutTest, ACarIsReadWithItsDirectionSpeedAndTrigger) {
    auto level = Level(2);
    Vellicor::Poolable* piece = Piece(level->dynamicObstacles, 40);
    auto* car = piece->gameObject()->AddComponent<Vellicor::MovingObstacleV2>();
    car->moveDirection = Vellicor::MoveDirection::Backward;
    car->moveSpeedPercentage = 0.5f;
    // An object of its own, not a child of the car, so the reading must give its world position of
    // 25 and not a distance from the car at 40.
    Platform::GameObject* trigger = world.CreateGameObject("Trigger");
    trigger->transform()->SetPosition({0, 0, 25});
    car->triggerPoint = trigger->AddComponent<Vellicor::MovingObstacleTrigger>();

    DevTools::TrackReadout track(*spawner);
    ASSERT_EQ(track.PiecesNear(0, 60).size(), 1u);
    // A copy, so the checks that follow do not depend on what a later call to PiecesNear does with
    // its result.
    const DevTools::PieceReading reading = track.PiecesNear(0, 60)[0];
    ASSERT_TRUE(reading.car);
    EXPECT_TRUE(reading.car->drivesAtRunner);
    EXPECT_FALSE(reading.car->moving);
    EXPECT_FLOAT_EQ(reading.car->speedShare, 0.5f);
    ASSERT_TRUE(reading.car->triggerZ);
    EXPECT_FLOAT_EQ(*reading.car->triggerZ, 25);
    // Changed after the readout was made and already asked: the same readout must show the new
    // state on the next call.
    car->isMoving = true;
    EXPECT_TRUE(track.PiecesNear(0, 60)[0].car->moving) << "read anew each time";
}

// A readout made without a spawner must answer each question with an empty list or 0, so a caller
// can ask before there is a track.
TEST(TrackReadout, WithoutATrackNothingIsRead) {
    DevTools::TrackReadout track;
    EXPECT_FALSE(track.present());
    EXPECT_TRUE(track.Segments().empty());
    EXPECT_TRUE(track.PiecesNear(-1000, 1000).empty());
    EXPECT_EQ(track.LevelUnder(0), 0);
    EXPECT_EQ(track.LevelPlacedLast(), 0);
}

}  // namespace
