// The game scene holds the pool and the pattern converters, set up from the
// track's content.
#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "scenes/TrackAssets.h"
#include "track/PatternManager.h"
#include "track/PoolManager.h"

namespace Vellicor {
namespace {

TEST(GameSceneTrack, ThePoolAndThePatternConvertersComeFromTheContent) {
    Testing::FlowScene scene(false);
    const Scenes::TrackAssets& assets = Scenes::TrackAssets::Game();
    PoolManager* pool = PoolManager::instance;
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->poolDictionary, assets.content.poolDictionary);
    EXPECT_EQ(pool->templates, &assets.templates);
    ASSERT_NE(pool->_material, nullptr);
    EXPECT_EQ(pool->_material->name, "_Material");
    EXPECT_FALSE(pool->isPoolReady) << "the track asks for the fill";
    ASSERT_NE(PatternManager::instance, nullptr);
    EXPECT_EQ(PatternManager::instance->collection, assets.content.patternCollection);
    EXPECT_EQ(PatternManager::instance->brimwoldPatternKeys.size(), 2u);
}

}  // namespace
}  // namespace Vellicor
