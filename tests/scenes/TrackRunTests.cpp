// The game scene's runner runs, without input, through levels of the game's
// content: the track stands end to end ahead of it and is taken back behind
// it; and two headless runs with one seed place the same track on the real
// calendar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "runner/PlayerCollisionManager.h"
#include "runner/PlayerMovementController.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawner.h"
#include "track/Poolable.h"
#include "track/Segment.h"
#include "track/SpawnManager_V4.h"

namespace Vellicor {
namespace {

using Platform::Vector3;

ChunkSpawner& Spawner() {
    return *ChunkSpawnManager_V4::instance->chunkSpawner;
}

// Where a world z lies on the track, the floating-origin shifts given back.
float TrackZ(float worldZ) {
    const PlayerStatsManager& stats = *PlayerStatsManager::instance;
    return worldZ + static_cast<float>(stats.repositionCount) * stats.repositionLimit;
}

// Boots the scene until its first segment stands, then lets the runner run
// as a run does once the camera's opening has ended. It is the runner of
// its moves alone: without the contact rules it runs through what it meets
// and never waits at a tutorial point for an input.
void StartRunning(Testing::FlowScene& f) {
    f.world.Destroy(f.scene.player->GetComponent<PlayerCollisionManager>());
    PlayerMovementController::instance->plClMngr = nullptr;
    for (int i = 0; i < 300 && !f.spawn().isStartingAreaSet; ++i)
        f.world.Step();
    ASSERT_TRUE(f.spawn().isStartingAreaSet);
    // The menu, entered once the starting area stands, puts the camera in its
    // opening pose: the run begins after that.
    for (int i = 0; i < 10 && f.current() != Vellicor::GameStateName::GamePreparation; ++i)
        f.world.Step();
    ASSERT_EQ(f.current(), Vellicor::GameStateName::GamePreparation);
    f.session().hasGameSessionStarted = true;
    f.camera().hasBeginningTransitionCompleted = true;
    PlayerMovementController::instance->SetInitialRunConditions();
}

struct Margin {
    const std::vector<Poolable*> SpawnedLevelData::*list;
    float behind;
};
constexpr Margin kObjectMargins[] = {
    {&SpawnedLevelData::obstacles, 30}, {&SpawnedLevelData::dynamicObstacles, 30},
    {&SpawnedLevelData::coins, 20},     {&SpawnedLevelData::powerUps, 20},
    {&SpawnedLevelData::letters, 20},   {&SpawnedLevelData::others, 20},
};

TEST(TrackRun, TheRunnerRunsThroughThreeLevelsOnTrackThatStandsAheadAndGoesBehind) {
    Testing::FlowScene f;
    StartRunning(f);
    const Platform::Transform& runner = *f.stats().thisTransform;
    float thirdLevelEnd = -1;  // on the track, once its last segment stands
    int frames = 0;
    std::size_t mostLive = 0;
    std::vector<Poolable*> underOrigin;
    while (thirdLevelEnd < 0 || TrackZ(runner.position().z) < thirdLevelEnd) {
        ASSERT_LT(++frames, 60 * 60 * 20) << "the runner got stuck at " << runner.position().z;
        f.world.Step();
        ASSERT_FALSE(f.stats().isRunOver);
        const float z = runner.position().z;
        const ChunkSpawner& spawner = Spawner();

        // End to end, from behind the runner to well ahead of it.
        const Segment* previous = nullptr;
        std::size_t listed = 0;
        for (const auto& level : spawner.spawnedLevelDatas) {
            for (Poolable* piece : level->segments) {
                const Segment* segment = piece->GetComponent<Segment>();
                ASSERT_LE(z, segment->exit->position().z + 40.01f) << "a segment stayed behind";
                ASSERT_LE(segment->enter->position().z, z + 100.01f) << "queued too far ahead";
                if (previous != nullptr) {
                    ASSERT_LT(
                        Vector3::Distance(previous->exit->position(), segment->enter->position()),
                        1e-3f)
                        << "level " << level->levelMap->levelNo;
                }
                previous = segment;
                ++listed;
            }
            for (const Margin& margin : kObjectMargins) {
                for (const Poolable* piece : (*level).*margin.list) {
                    // The lists are taken back from their heads, and a head can
                    // lie a little further on than the objects behind it.
                    ASSERT_LE(z, piece->transform()->position().z + margin.behind + 1.0f)
                        << piece->gameObject()->name() << " stayed behind";
                }
                listed += ((*level).*margin.list).size();
            }
        }
        ASSERT_NE(previous, nullptr);
        if (frames > 10) {
            ASSERT_GE(previous->exit->position().z, z + 60) << "the track ran out ahead";
        }
        // Nothing stands on the track that the spawner does not know of.
        SpawnManager_V4::instance->spawnOrigin->gameObject()->GetComponentsInChildren(underOrigin);
        EXPECT_LE(underOrigin.size(), listed);
        mostLive = std::max(mostLive, underOrigin.size());

        if (thirdLevelEnd < 0 && spawner.spawnedLevelDatas.size() >= 3) {
            const LevelMap& third = *spawner.spawnedLevelDatas[2]->levelMap;
            EXPECT_EQ(third.levelNo, 3);
            const Segment* last = third.segmentMaps.back()->spawnedSegment;
            if (last != nullptr)
                thirdLevelEnd = TrackZ(last->exit->position().z);
        }
    }
    EXPECT_GT(f.stats().repositionCount, 10) << "the floating origin moved the world";
    // The track stands from 40 behind the runner to about 100 ahead of it;
    // the content holds a few dozen pieces over such a stretch.
    EXPECT_LE(mostLive, 250u);
    std::printf("[ info ] %d frames, %d shifts, at most %zu pieces standing\n", frames,
                f.stats().repositionCount, mostLive);
}

// --- A headless run repeats from its seed ---------------------------------------------

// The levels a run took with their environments and segments, and every piece
// standing, by name and place on the track.
using TrackRecord = std::tuple<std::vector<std::string>, std::vector<std::string>>;

TrackRecord RunWithSeed(std::int32_t seed) {
    Platform::HeadlessDriver::SeedRandom(seed);
    Testing::FlowScene f;
    StartRunning(f);
    TrackRecord record;
    auto& [levels, pieces] = record;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        f.world.Step();
        // Each level as it is taken, whole.
        const auto& taken = Spawner().spawnedLevelDatas;
        if (taken.size() == levels.size())
            continue;
        const LevelMap& plan = *taken.back()->levelMap;
        std::string line = std::to_string(plan.levelNo) + " " +
                           std::string(Platform::NameOf(plan.environment)) + ":";
        for (const auto& segment : plan.segmentMaps)
            line += " " + std::string(Platform::NameOf(segment->objectName));
        levels.push_back(line);
    }
    std::vector<Poolable*> standing;
    SpawnManager_V4::instance->spawnOrigin->gameObject()->GetComponentsInChildren(standing);
    for (const Poolable* piece : standing) {
        const Vector3 p = piece->transform()->position();
        pieces.push_back(piece->gameObject()->name() + " " + std::to_string(p.x) + " " +
                         std::to_string(p.y) + " " + std::to_string(TrackZ(p.z)));
    }
    return record;
}

class SeededRun : public ::testing::Test {
  protected:
    ~SeededRun() override { Platform::Random::UseClockForReseeds(); }
};

TEST_F(SeededRun, TwoHeadlessRunsWithOneSeedPlaceTheSameTrack) {
    const TrackRecord first = RunWithSeed(5);
    const TrackRecord again = RunWithSeed(5);
    ASSERT_GE(std::get<0>(first).size(), 2u) << "the run reached its second level";
    EXPECT_EQ(std::get<0>(first), std::get<0>(again));
    EXPECT_EQ(std::get<1>(first), std::get<1>(again));
    // The seed decides: another one draws another track.
    EXPECT_NE(RunWithSeed(6), first);
}

}  // namespace
}  // namespace Vellicor
