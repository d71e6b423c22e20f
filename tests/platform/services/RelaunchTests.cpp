// The desktop's relaunch: the application starts again from its first scene in
// the same world, at the start of the next frame, with every loaded scene gone.
#include <gtest/gtest.h>

#include "platform/app/SceneManager.h"
#include "platform/core/World.h"
#include "platform/services/AndroidBridge.h"
#include "support/Probe.h"

using Platform::AndroidBridge;
using Platform::GameObject;
using Platform::LoadSceneMode;
using Platform::SceneManager;
using Platform::World;
using Testing::Journal;
using Testing::Probe;

// Two scenes are registered with builders whose probes write their hooks into a journal, then a
// relaunch is requested and one world step applies it. The checks cover what is gone, what is
// built anew and in which order the hooks ran. With no world, or none that has a scene to build,
// the request is refused.
TEST(Relaunch, UnloadsEveryLoadedSceneWithItsHooksThenBuildsTheFirstSceneAgain) {
    Journal journal;
    World world;
    SceneManager& scenes = SceneManager::Of(world);
    int starts = 0;
    scenes.AddToBuild({"Start", [&](World& w) {
                           ++starts;
                           w.CreateGameObject("Start Root")->AddComponent<Probe>(&journal, "start");
                       }});
    scenes.AddToBuild({"Game", [&](World& w) {
                           w.CreateGameObject("Game Root")->AddComponent<Probe>(&journal, "game");
                       }});
    scenes.Load("Start");
    world.Step();
    scenes.Load("Game", LoadSceneMode::Additive);
    world.Step();
    Platform::Instantiate({"Made In Play", true, [](GameObject&) {}});
    // Forgets the hooks of the first builds, so what follows comes from the relaunch alone.
    journal.clear();

    ASSERT_TRUE(AndroidBridge::RelaunchApplication());
    EXPECT_TRUE(scenes.IsLoaded("Game")) << "a request, applied between frames";
    world.Step();
    // One build from the first load and one from the relaunch.
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(scenes.IsLoaded("Start"));
    EXPECT_FALSE(scenes.IsLoaded("Game"));
    EXPECT_EQ(scenes.loadedSceneCount(), 1);
    EXPECT_EQ(world.Find("Game Root"), nullptr);
    EXPECT_EQ(world.Find("Made In Play"), nullptr) << "made in play, it joined the first scene";
    // The scenes are torn down in the order they were loaded.
    EXPECT_EQ(Testing::Only(journal, "OnDestroy"), (Journal{"start.OnDestroy", "game.OnDestroy"}));
    EXPECT_EQ(Testing::Only(journal, "Awake"), (Journal{"start.Awake"}));
}

TEST(Relaunch, WithoutAWorldOrAnyBuiltSceneAsksNothing) {
    // No world exists yet; the next call has one, but without scenes.
    EXPECT_FALSE(AndroidBridge::RelaunchApplication());
    World world;
    EXPECT_FALSE(AndroidBridge::RelaunchApplication());
    EXPECT_EQ(SceneManager::Of(world).loadedSceneCount(), 0);
}
