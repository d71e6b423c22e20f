// A run over the game's own content from a save past the tutorial: with no
// input the runner dies at the first blocker in its lane, and a continue
// clears it away and runs on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flow/FlowScene.h"
#include "flow/GameDyingState.h"
#include "progress/GameDataManager.h"
#include "runner/PlayerCollisionManager.h"
#include "scenes/TrackAssets.h"
#include "services/AnalyticTriggerer.h"
#include "track/PoolManager.h"
#include "track/Poolable.h"

using Platform::GameObject;
using Platform::Vector3;
using Testing::FlowScene;
using Vellicor::GameStateName;
using Vellicor::ObjectName;
using Vellicor::ObjectType;

namespace {

// Frames until the test holds, at most `limit`; false when it never did.
template <class Test>
bool StepUntil(Platform::World& world, Test test, int limit) {
    for (int i = 0; i < limit && !test(); ++i)
        world.Step();
    return test();
}

// Stands in for the spawner's part of the floating-origin shift: the track the
// test laid moves back with the runner in the same physics step.
class TrackShift : public Platform::Component {
  public:
    int seen = 0;
    int executionPriority() const override { return 1; }  // after the runner's step
    void FixedUpdate() override {
        const Vellicor::PlayerStatsManager& stats = *Vellicor::PlayerStatsManager::instance;
        if (stats.repositionCount == seen)
            return;
        transform()->Translate(
            Vector3(0.0f, 0.0f,
                    -stats.repositionLimit * static_cast<float>(stats.repositionCount - seen)),
            Platform::Space::World);
        seen = stats.repositionCount;
    }
};

// Lays segments end to end from the pool, each with the objects its content
// places in it, as the spawner will.
class Track {
  public:
    explicit Track(Platform::World& world)
        : root_(world.CreateGameObject("Test Track")), pool_(*Vellicor::PoolManager::instance) {
        root_->AddComponent<TrackShift>();
    }
    void Lay(const char* segment) {
        const auto data =
            Vellicor::Scenes::TrackAssets::Game().content.segmentTemplates.Find(segment);
        Place(ObjectType::Segment, data->objectName, Vector3(0.0f, 0.0f, end_));
        for (const Vellicor::PoolObject& object : data->sortedPoolObjects) {
            GameObject* piece =
                Place(object.objectType, object.objectName,
                      Vector3(0.0f, 0.0f, end_) + object.parentPosition + object.position);
            piece->transform()->SetLocalRotation(object.rotation);
            if (object.objectType == ObjectType::Obstacle && object.position.x == 0.0f &&
                firstBlocker == nullptr) {
                firstBlocker = piece;
            }
        }
        end_ += data->segmentLength;
    }
    GameObject* firstBlocker = nullptr;  // the first in the middle lane

  private:
    GameObject* Place(ObjectType type, ObjectName name, Vector3 at) {
        Vellicor::Poolable* piece = pool_.GetObject(type, name);
        piece->transform()->SetParent(root_->transform(), false);
        piece->transform()->SetLocalPosition(at);
        piece->gameObject()->SetActive(true);
        return piece->gameObject();
    }
    GameObject* root_;
    Vellicor::PoolManager& pool_;
    float end_ = 0.0f;
};

}  // namespace

TEST(RunOverContent, WithNoInputTheRunDiesAtTheFirstBlockerInItsLaneAndAContinueRunsOn) {
    FlowScene f;
    f.MoveTrackAside();
    Vellicor::AnalyticTriggerer::deathReason = Vellicor::DeathReason::Unset;
    Vellicor::LevelData& level = Vellicor::GameDataManager::instance->gameData.levelData;
    level.currentLevel = 2;
    level.triggerTutorial = false;
    Vellicor::PoolManager::instance->PreparePool();
    ASSERT_TRUE(StepUntil(
        f.world, [] { return Vellicor::PoolManager::instance->isPoolReady; }, 600));

    // The level's opening and then its main segments; the first blocker in the
    // middle lane stands 50 into the third, past a shift of the world.
    Track track(f.world);
    for (const char* segment : {"BrimwoldInitialSegment", "BrimwoldSegment_1", "BrimwoldSegment_2"})
        track.Lay(segment);
    ASSERT_NE(track.firstBlocker, nullptr);
    const float blockerZ = track.firstBlocker->transform()->position().z;
    EXPECT_EQ(blockerZ, 170.0f);

    f.Enter(GameStateName::GameBeginning);
    f.camera().hasBeginningTransitionCompleted = true;
    f.stats().hasTransitionedToTrack = true;
    f.world.Step();
    ASSERT_EQ(f.current(), GameStateName::GameRunning) << "not the tutorial";

    ASSERT_TRUE(StepUntil(
        f.world, [&] { return f.stats().isRunOver; }, 60 * 30));
    EXPECT_EQ(Vellicor::AnalyticTriggerer::deathReason, Vellicor::DeathReason::DeathByCollision);
    EXPECT_EQ(f.stats().stumbleLocation, Vellicor::StumbleLocation::FrontMiddle);
    EXPECT_EQ(f.session().numberOfDeath, 1);
    const auto sent = f.analytics.Names("engine");
    EXPECT_EQ(std::count(sent.begin(), sent.end(),
                         std::string("Level_Failed_Reason_____DeathByCollision")),
              1);
    // Struck head-on: the runner's front at the blocker's, 0.25 before its root.
    EXPECT_EQ(f.stats().repositionCount, 1);
    const float front = f.scene.player->transform()->position().z + 0.4f;
    EXPECT_NEAR(front, track.firstBlocker->transform()->position().z - 0.25f, 0.3f);
    EXPECT_NEAR(blockerZ - 100.0f, track.firstBlocker->transform()->position().z, 1e-3f)
        << "the track moved with the world";

    f.world.Step(30);  // the push-back and the boss's run-in
    ASSERT_EQ(f.current(), GameStateName::GameDying);
    EXPECT_EQ(Vellicor::AnalyticTriggerer::deathReason, Vellicor::DeathReason::DeathByCollision);

    // A continue clears the blocker, and the world comes back up to speed on
    // the resumed run's ramp rather than at once.
    f.gm->isDyingPanelActive = true;  // the continue panel is up
    static_cast<Vellicor::GameDyingState*>(f.gm->currentState)->Continue();
    EXPECT_FALSE(track.firstBlocker->activeSelf());
    f.world.Step(20);
    ASSERT_EQ(f.current(), GameStateName::GameRunning);
    EXPECT_GT(f.gm->globalSpeedFactor, 0.0f);
    EXPECT_LT(f.gm->globalSpeedFactor, 1.0f);
    const float z = f.scene.player->transform()->position().z;
    f.world.Step(120);
    EXPECT_EQ(f.gm->globalSpeedFactor, 1.0f);
    EXPECT_GT(f.scene.player->transform()->position().z, z + 10.0f);
    EXPECT_FALSE(f.stats().hasDied);
}
