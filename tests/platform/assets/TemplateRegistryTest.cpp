/*
 * Tests a registry that keeps recipes for game objects under their names: registering a known name
 * again must overwrite the entry where it stands, and lookups that fail must be logged.
 */
#include <gtest/gtest.h>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/World.h"
#include "support/LogRecorder.h"

namespace {

using Platform::GameObject;
using Platform::LogLevel;
using Platform::TemplateRegistry;

TEST(TemplateRegistry, FindsByNameAndReplacesARecipeInPlace) {
    Testing::LogRecorder log;
    TemplateRegistry registry;
    registry.Register({"Coin", false, [](GameObject& root) { root.SetTag("Coin"); }});
    const Platform::Template* coin = registry.Find("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_FALSE(coin->active);

    // The second registration changes both the flag and the recipe, so the object built through
    // the old pointer gets the tag "Gold".
    registry.Register({"Coin", true, [](GameObject& root) { root.SetTag("Gold"); }});
    EXPECT_EQ(registry.Find("Coin"), coin) << "a held pointer stays valid";
    EXPECT_EQ(registry.size(), 1u);
    Platform::World world;
    EXPECT_EQ(world.Instantiate(*coin)->tag(), "Gold");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(TemplateRegistry, AMissOrANamelessTemplateIsLogged) {
    Testing::LogRecorder log;
    TemplateRegistry registry;
    EXPECT_EQ(registry.Find("Sofa"), nullptr);
    EXPECT_FALSE(registry.Contains("Sofa"));
    registry.Register({"", true, {}});
    EXPECT_EQ(registry.size(), 0u);
    // One error is for the failed Find and one for the nameless Register; Contains only asks and
    // logs nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Template \"Sofa\" is not registered"));
}

}  // namespace
