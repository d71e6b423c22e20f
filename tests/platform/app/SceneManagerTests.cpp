// Scenes: loads and unloads queued and applied between frames, additive loads
// beside the first scene, unloads with their objects' hooks, the active scene
// that runtime objects join, and misuse reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/SceneManager.h"
#include "platform/core/World.h"
#include "support/LogRecorder.h"
#include "support/Probe.h"

using Platform::GameObject;
using Platform::LoadSceneMode;
using Platform::SceneManager;
using Platform::World;
using Testing::Journal;
using Testing::Probe;

namespace {

// Two scenes whose roots carry probes (one root with a child, one root), and a
// third whose builder asks for another load.
struct Rig {
    Journal journal;  // outlives the world, whose teardown still reports
    World world;
    SceneManager& scenes = SceneManager::Of(world);

    Rig() {
        scenes.AddToBuild(
            {"First", [this](World& w) {
                 GameObject* root = w.CreateGameObject("First Root");
                 root->AddComponent<Probe>(&journal, "first");
                 root->CreateChild("First Child")->AddComponent<Probe>(&journal, "firstChild");
             }});
        scenes.AddToBuild(
            {"Second", [this](World& w) {
                 w.CreateGameObject("Second Root")->AddComponent<Probe>(&journal, "second");
             }});
        scenes.AddToBuild({"Chained", [this](World& w) {
                               w.CreateGameObject("Chained Root");
                               scenes.Load("Second", LoadSceneMode::Additive);
                           }});
    }
    void LoadFirstThenSecondBesideIt() {
        scenes.Load("First");
        world.Step();
        scenes.Load("Second", LoadSceneMode::Additive);
        world.Step();
    }
    std::vector<std::string> Roots(const char* scene) {
        std::vector<GameObject*> roots;
        scenes.GetRootObjects(scene, roots);
        std::vector<std::string> names;
        for (GameObject* r : roots)
            names.push_back(r->name());
        return names;
    }
};

}  // namespace

TEST(SceneManager, ALoadIsAppliedAtTheStartOfTheNextFrameBeforeAnythingElseRuns) {
    Rig rig;
    rig.scenes.Load(0);
    EXPECT_EQ(rig.world.Find("First Root"), nullptr) << "only a request until the next frame";
    EXPECT_FALSE(rig.scenes.IsLoaded("First"));
    rig.world.Step();
    ASSERT_TRUE(rig.scenes.IsLoaded("First"));
    EXPECT_EQ(rig.scenes.activeSceneName(), "First");
    // Its objects woke inside the load and started in the same frame.
    EXPECT_EQ(Testing::Only(rig.journal, "Start"), (Journal{"first.Start", "firstChild.Start"}));
    EXPECT_EQ(rig.journal.front(), "first.Awake");

    // A load that a builder asks for waits for the frame after.
    rig.scenes.Load("Chained", LoadSceneMode::Additive);
    rig.world.Step();
    EXPECT_TRUE(rig.scenes.IsLoaded("Chained"));
    EXPECT_FALSE(rig.scenes.IsLoaded("Second"));
    rig.world.Step();
    EXPECT_TRUE(rig.scenes.IsLoaded("Second"));
}

TEST(SceneManager, AnAdditiveLoadKeepsTheFirstSceneWhichRuntimeObjectsGoOnJoining) {
    Rig rig;
    rig.LoadFirstThenSecondBesideIt();
    EXPECT_EQ(rig.scenes.loadedSceneCount(), 2);
    EXPECT_EQ(rig.Roots("First"), (std::vector<std::string>{"First Root"}));
    EXPECT_EQ(rig.Roots("Second"), (std::vector<std::string>{"Second Root"}));
    EXPECT_EQ(rig.scenes.activeSceneName(), "First");

    GameObject* made = rig.world.CreateGameObject("Made Later");
    GameObject* under = rig.world.Find("Second Root")->CreateChild("Under Second");
    EXPECT_EQ(rig.scenes.SceneNameOf(*made), "First");
    EXPECT_EQ(rig.scenes.SceneNameOf(*under), "Second");
    EXPECT_EQ(rig.scenes.SceneNameOf(*rig.world.Find("First Child")), "First");
}

TEST(SceneManager, UnloadingDestroysTheScenesObjectsWithTheirHooksAndASingleLoadUnloadsAll) {
    Rig rig;
    rig.LoadFirstThenSecondBesideIt();
    rig.world.CreateGameObject("Made Later");  // joins the active First
    rig.journal.clear();

    rig.scenes.Unload("First");
    rig.world.Step();
    EXPECT_FALSE(rig.scenes.IsLoaded("First"));
    EXPECT_EQ(Testing::Only(rig.journal, "OnDestroy"),
              (Journal{"first.OnDestroy", "firstChild.OnDestroy"}));
    EXPECT_EQ(Testing::Only(rig.journal, "OnDisable").size(), 2u);
    EXPECT_EQ(rig.world.Find("Made Later"), nullptr);
    EXPECT_EQ(rig.world.Find("First Child"), nullptr);
    EXPECT_NE(rig.world.Find("Second Root"), nullptr);
    EXPECT_EQ(rig.scenes.activeSceneName(), "Second") << "the first scene still loaded";

    // A single load unloads every scene first, so the old objects are gone
    // before the new ones wake.
    rig.journal.clear();
    rig.scenes.Load("First");
    rig.world.Step();
    ASSERT_GE(rig.journal.size(), 2u);
    EXPECT_EQ(rig.journal[0], "second.OnDisable");
    EXPECT_EQ(rig.journal[1], "second.OnDestroy");
    EXPECT_EQ(rig.scenes.loadedSceneCount(), 1);
    EXPECT_EQ(rig.scenes.activeSceneName(), "First");
}

// The freed object's place in the world stays empty until enough places are.
TEST(SceneManager, AnUnloadAfterAnObjectWasFreedPassesOverItsEmptyPlace) {
    Rig rig;
    rig.LoadFirstThenSecondBesideIt();
    rig.world.Destroy(rig.world.Find("Second Root"));
    rig.world.Step();
    rig.scenes.Unload("First");
    rig.world.Step();
    EXPECT_FALSE(rig.scenes.IsLoaded("First"));
    EXPECT_EQ(rig.world.Find("First Root"), nullptr);
}

// Raised once per load, after the builder's objects woke and the scene became
// active; a handler may take itself off the list while it is raised.
TEST(SceneManager, TheLoadedNotificationFollowsEachBuiltScene) {
    Rig rig;
    std::vector<std::string> heard;
    Platform::EventKey once;
    rig.scenes.sceneLoaded.Add([&](const Platform::Scene& scene, LoadSceneMode mode) {
        heard.push_back(scene.name + (mode == LoadSceneMode::Additive ? " additive" : " single") +
                        " active " + std::string(rig.scenes.activeSceneName()) + " after " +
                        (rig.journal.empty() ? "nothing" : rig.journal.back()));
    });
    once = rig.scenes.sceneLoaded.Add([&](const Platform::Scene&, LoadSceneMode) {
        heard.push_back("once");
        rig.scenes.sceneLoaded.Remove(once);
    });
    rig.LoadFirstThenSecondBesideIt();
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "First single active First after firstChild.OnEnable", "once",
                         "Second additive active First after second.OnEnable"}));
}

TEST(SceneManager, MisuseIsLoggedAndChangesNothing) {
    Testing::LogRecorder log;
    Rig rig;
    rig.scenes.Load(7);
    rig.scenes.Load("Nowhere");
    rig.scenes.Unload("Second");  // in the list, but not loaded when the request is applied
    EXPECT_EQ(rig.scenes.AddToBuild({"First", {}}), 0) << "a second scene of the name";
    rig.world.Step();
    EXPECT_EQ(rig.scenes.loadedSceneCount(), 0);
    EXPECT_EQ(rig.scenes.sceneCountInBuildSettings(), 3);
    EXPECT_TRUE(log.Contains("Cannot load scene with build index 7: the build list holds 3"));
    EXPECT_TRUE(log.Contains("Cannot load scene \"Nowhere\""));
    EXPECT_TRUE(log.Contains("Cannot unload scene \"Second\": it is not loaded"));
    EXPECT_TRUE(log.Contains("Scene \"First\" is already in the build list"));
}

// A load in the background is ready at the next frame's start and waits there
// while its activation is held back; in request order, one held back holds
// back the next.
TEST(SceneManager, ABackgroundLoadIsReadyAFrameLaterAndBuiltOnceItsActivationIsAllowed) {
    Testing::LogRecorder log;
    Rig rig;
    rig.scenes.Load("First");
    rig.world.Step();
    const auto held = rig.scenes.LoadAsync("Second", LoadSceneMode::Additive);
    const auto after = rig.scenes.LoadAsync("Chained", LoadSceneMode::Additive);
    ASSERT_TRUE(held && after);
    held->allowSceneActivation = false;
    EXPECT_EQ(held->progress(), 0.0f);
    rig.world.Step(3);
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_FLOAT_EQ(after->progress(), 0.9f);
    EXPECT_FALSE(held->isDone() || after->isDone());
    EXPECT_FALSE(rig.scenes.IsLoaded("Second") || rig.scenes.IsLoaded("Chained"));

    held->allowSceneActivation = true;
    rig.world.Step();
    EXPECT_TRUE(held->isDone() && after->isDone());
    EXPECT_EQ(held->progress(), 1.0f);
    EXPECT_EQ(rig.Roots("Second"), std::vector<std::string>{"Second Root"});
    EXPECT_TRUE(rig.scenes.IsLoaded("Chained"));
    EXPECT_EQ(rig.scenes.loadedSceneCount(), 3) << "additive: the first scene stays";
    EXPECT_EQ(rig.scenes.activeSceneName(), "First");

    EXPECT_EQ(rig.scenes.LoadAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Cannot load scene \"Nowhere\": it is not in the build list"));
}
