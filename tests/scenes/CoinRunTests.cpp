// A headless run of the game scene over the content's pieces, placed from the
// pool as the spawner places them (the spawner itself is not here yet): the
// runner keeps its lane and picks up exactly that lane's coins, single or in
// groups; the run's coin count and the mission and achievement counters
// agree, the level's end saves the counters, and Home after it credits the
// coins to the saved total.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "flow/ScoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "progress/GameDataManager.h"
#include "progress/SaveFile.h"
#include "scenes/TrackAssets.h"
#include "track/Coin.h"
#include "track/Poolable.h"
#include "track/SegmentTemplateData.h"
#include "ui/screens/LevelStatusUIController.h"

namespace Vellicor {
namespace {

using Platform::GameObject;
using Platform::Vector3;

// Segments one after another from `z`, each with its layout taken from the
// pool; returns the coins placed.
std::vector<Coin*> LayTrack(const std::vector<std::string>& segments, float z) {
    const auto& content = Scenes::TrackAssets::Game().content;
    PoolManager& pool = *PoolManager::instance;
    GameObject* origin = Platform::World::Current().CreateGameObject("Test Track");
    std::vector<Coin*> coins;
    for (const std::string& name : segments) {
        const auto data = content.segmentTemplates.Find(name);
        Poolable* segment = pool.GetObject(ObjectType::Segment, data->objectName);
        segment->transform()->SetParent(origin->transform(), false);
        segment->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, z - data->enter.z));
        segment->gameObject()->SetActive(true);
        for (const PoolObject& object : data->sortedPoolObjects) {
            Poolable* piece = pool.GetObject(object.objectType, object.objectName);
            piece->transform()->SetParent(segment->transform(), false);
            piece->transform()->SetLocalPosition(object.parentPosition + object.position);
            piece->transform()->SetLocalRotation(object.rotation);
            piece->gameObject()->SetActive(true);
            for (Coin* coin : piece->GetComponentsInChildren<Coin>())
                coins.push_back(coin);
        }
        z += data->segmentLength;
    }
    return coins;
}

TEST(CoinRun, TheRunnerPicksUpItsLanesCoinsAndTheCountersAndTheSavedTotalAgree) {
    Testing::FlowScene f;
    ASSERT_TRUE([&] {
        for (int i = 0; i < 300 && !PoolManager::instance->isPoolReady; ++i)
            f.world.Step();
        return PoolManager::instance->isPoolReady;
    }());
    f.MoveTrackAside();  // the spawner's own track stands clear of the one laid here
    f.spawn().isStartingAreaSet = true;
    f.world.Step(5);
    f.spawn().isTutorial = false;
    f.stats().repositionLimit = 1e6f;  // the pieces laid here do not take the shift

    // Middle-lane coins alone and in a group, a left-lane row, an obstacle on
    // the right and a level's last segment with its finish line.
    const float start = f.stats().thisTransform->position().z - 5.0f;
    const std::vector<Coin*> coins =
        LayTrack({"CafeteriaSegment_1", "GarageEndingSegment", "BrimwoldEndingSegment"}, start);
    int inLane = 0;
    for (const Coin* coin : coins) {
        if (std::fabs(coin->transform()->position().x) < 0.5f)
            ++inLane;
    }
    ASSERT_EQ(inLane, 5 + 6 + 6);
    ASSERT_EQ(coins.size(), 5u + 6u + 6u + 6u);

    f.ClickPlay();
    f.world.Step(30);
    f.camera().hasBeginningTransitionCompleted = true;
    f.stats().hasTransitionedToTrack = true;
    const float lastMid = start + 60.0f + 60.0f + 30.0f;
    for (int i = 0; i < 1200 && f.stats().thisTransform->position().z < lastMid; ++i)
        f.world.Step();
    ASSERT_GE(f.stats().thisTransform->position().z, lastMid) << "the runner ran the track";
    ASSERT_EQ(f.current(), GameStateName::GameRunning);

    int collected = 0;
    for (const Coin* coin : coins) {
        const bool mine = std::fabs(coin->transform()->position().x) < 0.5f;
        EXPECT_EQ(!coin->gameObject()->activeSelf(), mine) << coin->transform()->position();
        collected += coin->gameObject()->activeSelf() ? 0 : 1;
    }
    const GameData& live = GameDataManager::instance->gameData;
    EXPECT_EQ(ScoreManager::instance->currenCoin, inLane);
    EXPECT_EQ(live.achievementResource.CoinCollection, inLane);
    EXPECT_EQ(live.missionResource.CoinCollection, inLane);
    const int totalBefore = live.resource.totalCoins;

    // The progress tracker's mark past the last segment's Mid.
    f.spawn().levelEndReached = true;
    ASSERT_TRUE([&] {
        for (int i = 0; i < 600 && f.current() != GameStateName::GameLevelCompleted; ++i)
            f.world.Step();
        return f.current() == GameStateName::GameLevelCompleted;
    }());
    const GameDataManager& data = *GameDataManager::instance;
    const auto readBack = [&] {
        return SaveFile::Load(data.dataFilePath, data.encryption, data.encrypt);
    };
    SaveFile::LoadResult saved = readBack();
    ASSERT_EQ(saved.outcome, SaveFile::Outcome::Loaded);
    EXPECT_EQ(saved.data.achievementResource.CoinCollection, collected);
    EXPECT_EQ(saved.data.missionResource.CoinCollection, collected);
    EXPECT_EQ(saved.data.resource.totalCoins, totalBefore) << "not credited before Home";

    f.WaitForEndButtons();
    LevelStatusUIController::instance->gameOverHomeButton->Click();
    EXPECT_EQ(ScoreManager::instance->currenCoin, 0);
    saved = readBack();
    ASSERT_EQ(saved.outcome, SaveFile::Outcome::Loaded);
    EXPECT_EQ(saved.data.resource.totalCoins, totalBefore + collected);
    EXPECT_EQ(saved.data.missionResource.CoinCollection, collected);
}

}  // namespace
}  // namespace Vellicor
