// The game scene holds the pool and the pattern converters, set up from the
// track's content.
#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "runner/AIMovementController.h"
#include "scenes/TrackAssets.h"
#include "track/ChunkObject.h"
#include "track/ChunkSpawnManage_V2.h"
#include "track/ChunkSpawnManager.h"
#include "track/ChunkSpawnManager_V3.h"
#include "track/PatternManager.h"
#include "track/PoolManager.h"
#include "track/SpawnManager.h"
#include "track/Tile.h"

namespace Vellicor {
namespace {

// Checks what the game scene holds for its track, first as built and then after it has run into
// the menu. The managers are reached through their static instances, so each test builds its scene
// before it looks at them. The pool and the pattern converter are compared with the shared track
// assets, while the older generators are looked for among the scene's objects.
TEST(GameSceneTrack, ThePoolAndThePatternConvertersComeFromTheContent) {
    Testing::FlowScene scene(false);
    const Scenes::TrackAssets& assets = Scenes::TrackAssets::Game();
    PoolManager* pool = PoolManager::instance;
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->poolDictionary, assets.content.poolDictionary);
    // Compares addresses: the pool points at the shared templates and has no copy, so those assets
    // must outlive it.
    EXPECT_EQ(pool->templates, &assets.templates);
    ASSERT_NE(pool->_material, nullptr);
    EXPECT_EQ(pool->_material->name, "_Material");
    EXPECT_FALSE(pool->isPoolReady) << "the track asks for the fill";
    ASSERT_NE(PatternManager::instance, nullptr);
    EXPECT_EQ(PatternManager::instance->collection, assets.content.patternCollection);
    EXPECT_EQ(PatternManager::instance->brimwoldPatternKeys.size(), 2u);
}

TEST(GameSceneTrack, NoOlderGeneratorIsStartedByTheGame) {
    Testing::FlowScene scene;
    // The game gets 600 frames in which it could start an older generator; looking straight after
    // the build would prove little.
    scene.world.Step(600);  // through the splash into the menu
    EXPECT_TRUE(scene.world.FindObjectsOfType<SpawnManager>(true).empty());
    EXPECT_TRUE(scene.world.FindObjectsOfType<ChunkSpawnManage_V2>(true).empty());
    EXPECT_TRUE(scene.world.FindObjectsOfType<ChunkSpawnManager>(true).empty());
    EXPECT_TRUE(scene.world.FindObjectsOfType<Tile>(true).empty());
    EXPECT_TRUE(scene.world.FindObjectsOfType<ChunkObject>(true).empty());
    // This one does exist, so its absence cannot be the test: it has to be idle instead, with its
    // flag off and both of its lists empty.
    const ChunkSpawnManager_V3* older = ChunkSpawnManager_V3::instance;
    ASSERT_NE(older, nullptr) << "it keeps the starting area";
    EXPECT_FALSE(older->isGenerating);
    EXPECT_TRUE(older->TobeSpawnedIndex.empty());
    EXPECT_TRUE(older->spawnedSegments.empty());
    ASSERT_NE(AIMovementController::instance, nullptr);
    EXPECT_NE(AIMovementController::instance->turnController, nullptr)
        << "made by the boss's start step, and never turning";
}

}  // namespace
}  // namespace Vellicor
