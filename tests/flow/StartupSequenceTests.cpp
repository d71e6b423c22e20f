// The start-up from the splash: the splash's half of the loading bar, the
// game scene's loader and activator frame by frame, the order in which the
// managers wake, the waits for the track and the splash's removal; and the
// two scene holders it relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "flow/DramaStage.h"
#include "flow/FlowScene.h"
#include "flow/MainSceneObjectsLoader.h"
#include "flow/ReferenceManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/app/Application.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GameDataManager.h"
#include "runner/AIMovementController.h"
#include "runner/AnimationHelper.h"
#include "scenes/GameContent.h"
#include "support/LogRecorder.h"
#include "support/Probe.h"
#include "support/TemporaryFolder.h"
#include "ui/shell/SplashController.h"

using Platform::GameObject;
using Testing::FlowScene;
using Testing::Journal;
using Vellicor::InitializationManager;
using Vellicor::MainSceneObjectsLoader;

namespace {

// Steps a FlowScene world one frame at a time and checks which objects exist, which are active and
// what has been logged. Tests of the full sequence start at the splash, step until the game scene
// is loaded and count frames from there. PlaceTheTrack then sets the two flags that the last waits
// look at, so no finished track is needed. Manager instances may be used only after the frame that
// wakes them. A journal or log is declared before the scene, so that it outlives the scene's
// teardown.
constexpr std::string_view kGame = Vellicor::Scenes::kGameSceneName;

// Looks the bar up afresh at each call and dereferences it unchecked, so call it only while the
// splash's display exists.
Platform::Image& Bar(FlowScene& f) {
    return *f.world.Find("Loading Bar")->GetComponent<Platform::Image>();
}

// Gives null once the splash is gone, which the tests take as the sign of its removal.
Vellicor::SplashController* Splash(FlowScene& f) {
    return f.world.FindObjectOfType<Vellicor::SplashController>();
}

// Steps a game started from the splash until the game scene has loaded; that
// frame is the game scene's frame 0.
void StepToTheGameScene(FlowScene& f) {
    // A frame is 1/60 s, so 400 frames are about 6.7 s. The load is due at about 5 s, and the
    // bound ends the loop if it never comes.
    for (int i = 0; i < 400 && !f.scenes().IsLoaded(kGame); ++i)
        f.world.Step();
    ASSERT_TRUE(f.scenes().IsLoaded(kGame));
}

// The track stands, as the spawner would leave it.
void PlaceTheTrack() {
    // Both instances must be awake before this is called, which takes four frames after the game
    // scene has loaded; the callers step five.
    Vellicor::PoolManager::instance->isPoolReady = true;
    Vellicor::SpawnManager_V2::instance->isStartingAreaSet = true;
}

// Counts lines, not occurrences. A shared beginning such as "Start-up still waiting" therefore
// counts the warnings of both waits together.
int LinesWith(const Testing::LogRecorder& log, std::string_view text) {
    int count = 0;
    for (const auto& line : log.lines())
        count += line.text.find(text) != std::string::npos ? 1 : 0;
    return count;
}

}  // namespace

TEST(Splash, FillsHalfTheBarAtATenthASecondThenLoadsTheGameSceneBesideItself) {
    FlowScene f(FlowScene::From::Splash);
    // 150 frames are 2.5 s, which at 0.1 a second fill 0.25 of the bar. The tolerance of 0.005 is
    // worth three frames.
    f.world.Step(150);
    EXPECT_NEAR(Bar(f).fillAmount(), 0.25f, 0.005f);
    EXPECT_FALSE(f.scenes().IsLoaded(kGame));

    StepToTheGameScene(f);
    EXPECT_NEAR(f.world.time(), 5.0, 0.05);
    EXPECT_GT(Bar(f).fillAmount(), 0.5f) << "the load waits until the fill has passed one half";
    // One frame adds about 0.0017, so this bound allows the load to begin only a few frames after
    // the half is passed.
    EXPECT_LT(Bar(f).fillAmount(), 0.51f);
    ASSERT_NE(Splash(f), nullptr) << "the splash stays on screen";
    // The game scene is added without becoming the active one, so the splash keeps that role and
    // two scenes are loaded.
    EXPECT_EQ(f.scenes().activeSceneName(), Vellicor::Scenes::kSplashSceneName);
    EXPECT_EQ(f.scenes().loadedSceneCount(), 2);
}

TEST(Splash, WithContentTheStartUpRefusedSaysWhyInPlaceOfTheBarAndLoadsNothing) {
    {
        // The check's result is kept by GameContent, so the root can be put back before the folder
        // object ends and the splash below still meets the refusal.
        Testing::TemporaryFolder empty;
        Platform::Resources::SetRoot(empty.path());
        Vellicor::Scenes::GameContent::CheckAtStart();
        Platform::Resources::SetRoot({});
    }
    const std::string refusal = Vellicor::Scenes::GameContent::refusal();
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // number of further problems after "(and " is left open.
    EXPECT_EQ(
        refusal.rfind("Spawn/Pattern Collection/Master Pattern Collection.json: missing (and ", 0),
        0u)
        << refusal;
    {
        FlowScene f(FlowScene::From::Splash);
        // 600 frames are 10 s, twice what the bar needs to reach its load point, so a scene that
        // is still absent is not merely late.
        f.world.Step(600);
        EXPECT_FALSE(f.scenes().IsLoaded(kGame));
        EXPECT_EQ(f.world.Find("Loading Bar"), nullptr);
        GameObject* problem = f.world.Find("Content Problem");
        ASSERT_NE(problem, nullptr);
        EXPECT_EQ(problem->GetComponent<Platform::Text>()->text, refusal);
        EXPECT_NE(f.world.Find("Content Refused"), nullptr);
    }
    // The game's own content passes: nothing is refused any more.
    EXPECT_TRUE(Vellicor::Scenes::GameContent::CheckAtStart().empty());
    // The refusal is static state shared by the whole process. Had it stayed set, later tests that
    // start from the splash would meet it too.
    EXPECT_EQ(Vellicor::Scenes::GameContent::refusal(), "");
}

TEST(StartUp, CreatesOneObjectAFrameThenWakesTheManagersGroupByGroup) {
    Journal journal;  // outlives the world, whose teardown still reports
    FlowScene f(FlowScene::From::Splash);
    StepToTheGameScene(f);
    // The start-up adds to whatever fill the splash left, so the expected values below are sums on
    // this one.
    const float left = Bar(f).fillAmount();

    // Frame 0: the runner, which stays switched off until its group.
    auto* runner = f.world.FindObjectOfType<Vellicor::PlayerStatsManager>(true);
    ASSERT_NE(runner, nullptr);
    EXPECT_FALSE(runner->gameObject()->activeSelf());
    // The argument true takes in inactive objects, so null here means that the boss does not exist
    // yet, not that it is switched off.
    EXPECT_EQ(f.world.FindObjectOfType<Vellicor::AIMovementController>(true), nullptr);

    f.world.Step();  // frame 1: the boss, switched off too
    auto* boss = f.world.FindObjectOfType<Vellicor::AIMovementController>(true);
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->gameObject()->activeSelf());
    EXPECT_EQ(Vellicor::DramaStage::instance, nullptr);

    f.world.Step();  // frame 2: the opening stage
    ASSERT_NE(Vellicor::DramaStage::instance, nullptr);
    EXPECT_NE(f.world.FindWithTag("InitialStage"), nullptr);
    EXPECT_EQ(f.world.FindObjectOfType<InitializationManager>(), nullptr);

    f.world.Step();  // frame 3: the activator, with its first fill and event
    auto* activator = f.world.FindObjectOfType<InitializationManager>();
    ASSERT_NE(activator, nullptr);
    // The activator must hold the very objects made in frames 0 and 1, since it is the one that
    // switches them on.
    EXPECT_EQ(activator->player, runner->gameObject());
    EXPECT_EQ(activator->ai, boss->gameObject());
    EXPECT_FLOAT_EQ(Bar(f).fillAmount(), left + 0.1f);
    EXPECT_EQ(f.analytics.Names("engine").back(), "___Analytics_Initialized___");
    // The game manager's object exists but is inactive, so its Awake has not run and no instance
    // is set.
    EXPECT_EQ(Vellicor::GameManager::instance, nullptr);
    EXPECT_FALSE(MainSceneObjectsLoader::instance->isInitialized);

    // Every object the groups switch on notes its creation step.
    bool saveReadBeforeAnyStart = false;
    for (GameObject* o :
         {activator->adController, activator->adSdkManager, activator->analyticsManager,
          activator->gameManager, activator->referenceManager, activator->uiManager,
          activator->inputManager, activator->spawnManager, activator->player, activator->ai,
          activator->gameDataManager, activator->audioManager, activator->rater,
          activator->poolManager}) {
        ASSERT_NE(o, nullptr);
        // On an active object the probe would wake as soon as it is added, and its entry would
        // come before the activator's own order.
        ASSERT_FALSE(o->activeSelf()) << o->name();
        o->AddComponent<Testing::Probe>(&journal, o->name());
    }
    // Runs inside the probe's Awake. The probe was added after the manager's own component, and
    // the hook relies on the manager having set its instance by then.
    activator->gameDataManager->GetComponent<Testing::Probe>()->onAwake = [&] {
        const auto* data = Vellicor::GameDataManager::instance;
        // Sampled at this moment because order cannot be told afterwards: no Start has run, the
        // save file is on disk and the data in memory carries the running version.
        saveReadBeforeAnyStart = Testing::Only(journal, "Start").empty() &&
                                 std::filesystem::exists(data->dataFilePath) &&
                                 data->gameData.buildVersion == Platform::Application::version();
    };

    f.world.Step();  // frame 4: all seven groups
    // The sequence is compared as a whole, so moving an object to another group fails here. The
    // runner and the boss wake before the game data manager, so their Awake comes ahead of its
    // own.
    EXPECT_EQ(Testing::Only(journal, "Awake"),
              (Journal{"Ad Controller.Awake", "Ad Mediation Manager.Awake",
                       "Analytics Manager.Awake", "Game Manager.Awake", "Reference Manager.Awake",
                       "UI Manager.Awake", "Input Manager.Awake", "Spawn Manager.Awake",
                       "Player.Awake", "Boss.Awake", "Game Data Manager.Awake",
                       "Audio Manager.Awake", "Rater.Awake", "Pool Manager.Awake"}));
    EXPECT_TRUE(saveReadBeforeAnyStart);
    EXPECT_TRUE(activator->isDone);
    EXPECT_TRUE(MainSceneObjectsLoader::instance->isInitialized);
    // Frame 3 gave 0.1 and this frame gives 0.25 more: a bar left at 0.502 now stands at 0.852.
    EXPECT_NEAR(Bar(f).fillAmount(), left + 0.35f, 1e-5f);
    EXPECT_TRUE(runner->gameObject()->activeSelf() && boss->gameObject()->activeSelf());

    f.world.Step();  // frame 5: their start steps, the machine's first state among them
    // One Start for each of the 14 probed objects, a frame after they woke. A Start can therefore
    // rely on the Awake of every object in the groups.
    EXPECT_EQ(Testing::Only(journal, "Start").size(), 14u);
    EXPECT_EQ(Vellicor::GameManager::instance->gameStates.size(), 1u);
}

TEST(StartUp, OnceTheTrackStandsGivesTheRunnerItsEffectsAndRemovesTheSplashHalfASecondLater) {
    Testing::LogRecorder log;
    FlowScene f(FlowScene::From::Splash);
    StepToTheGameScene(f);
    // Reaches frame 5, where the managers are awake and started, so their instances can be used
    // below.
    f.world.Step(5);
    Vellicor::PoolManager::instance->isPoolReady = true;
    f.world.Step(30);
    EXPECT_NE(Splash(f), nullptr) << "the splash waits for the starting area too";
    auto& stats = *Vellicor::PlayerStatsManager::instance;
    // The effects are handed over after both waits, so a filled pool alone must leave this null.
    EXPECT_EQ(stats.celebrationParticle, nullptr);

    PlaceTheTrack();
    f.world.Step();
    // Taken after the frame that saw both flags, so the half second is measured from that frame.
    const double stoodAt = f.world.time();
    EXPECT_EQ(stats.celebrationParticle,
              f.world.Find("Confetti 1")->GetComponent<Platform::ParticleSystem>());
    EXPECT_EQ(
        stats.gameObject()->GetComponentInChildren<Vellicor::AnimationHelper>()->glassdoorAnimator,
        f.world.FindWithTag("GlassDoor")->GetComponentInChildren<Platform::Animator>());
    EXPECT_FLOAT_EQ(Bar(f).fillAmount(), 1.0f);

    // Sixty frames are twice the delay. The check inside runs only while the splash exists, so a
    // splash still present at 0.5 s or later fails.
    for (int i = 0; i < 60 && Splash(f) != nullptr; ++i) {
        EXPECT_LT(f.world.time() - stoodAt, 0.5);
        f.world.Step();
    }
    ASSERT_EQ(Splash(f), nullptr);
    EXPECT_GE(f.world.time() - stoodAt, 0.5);
    // The removal may fall at most one frame after the half second; 1e-9 absorbs the rounding of
    // the summed frame times.
    EXPECT_LT(f.world.time() - stoodAt, 0.5 + 1.0 / 60.0 + 1e-9);
    f.world.Step();
    EXPECT_EQ(f.world.Find("Loading Bar"), nullptr) << "the whole display goes with it";
    // Only the splash's objects are removed; its scene stays loaded.
    EXPECT_TRUE(f.scenes().IsLoaded(Vellicor::Scenes::kSplashSceneName));
    EXPECT_EQ(f.current(), Vellicor::GameStateName::GamePreparation);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0) << log.Text(Platform::LogLevel::Error);
}

// The parameter is the fill found on the bar when the game scene takes over.
class LoadingBar : public ::testing::TestWithParam<float> {};

TEST_P(LoadingBar, StaysWithinZeroAndOneWhateverTheSplashLeft) {
    FlowScene f(FlowScene::From::Splash);
    StepToTheGameScene(f);
    const float left = GetParam();
    // Replaces the splash's fill in frame 0, before the start-up has added its first share.
    Bar(f).SetFillAmount(left);
    f.world.Step(5);
    PlaceTheTrack();
    for (int i = 0; i < 40; ++i) {
        const float fill = Bar(f).fillAmount();
        ASSERT_TRUE(fill >= 0.0f && fill <= 1.0f) << fill << " in frame " << i;
        f.world.Step();
        // Bar would dereference null once the display is gone, so the loop must end before it
        // reads the fill again.
        if (Splash(f) == nullptr)
            break;
    }
    EXPECT_EQ(Splash(f), nullptr);
}

// The first five frames add 0.35. From 0.51 that gives 0.86, but from 0.8 and 1.0 the plain sums
// would be 1.15 and 1.35, so these two need the limit at 1.
INSTANTIATE_TEST_SUITE_P(Left, LoadingBar, ::testing::Values(0.0f, 0.51f, 0.8f, 1.0f));

TEST(StartUp, AWaitForTheTrackLeavesOneWarningAfterTenSecondsAndGoesOnWaiting) {
    Testing::LogRecorder log;
    FlowScene f(false);  // waiting for the pool from the next frame
    // A pool whose fill never ends: it is stopped as soon as the track starts it.
    for (int frame = 0; frame < 595; ++frame) {
        f.world.Step();
        if (Vellicor::PoolManager::instance != nullptr)
            Vellicor::PoolManager::instance->StopPoolPreparation();
    }
    // 595 frames are about 9.92 s, just short of the limit; ten more bring the wait to about 10.08
    // s.
    EXPECT_EQ(LinesWith(log, "Start-up still waiting"), 0);
    f.world.Step(10);
    EXPECT_EQ(LinesWith(log, "Start-up still waiting for the object pool to be filled after 10 s"),
              1);
    // Another 15 s, long enough for a warning repeated every ten seconds to show up.
    f.world.Step(900);
    EXPECT_EQ(LinesWith(log, "Start-up still waiting"), 1);

    Vellicor::PoolManager::instance->isPoolReady = true;
    // The second wait counts its own ten seconds from here, whatever the first one took.
    f.world.Step(605);
    EXPECT_EQ(LinesWith(log, "Start-up still waiting for the track's starting area after 10 s"), 1);
    f.world.Step(900);
    EXPECT_EQ(LinesWith(log, "Start-up still waiting"), 2);
    // A warning does not end the wait: the step after it has still not run.
    EXPECT_EQ(Vellicor::PlayerStatsManager::instance->celebrationParticle, nullptr);
}

TEST(StartUp, WithoutTheSplashTheBarIsSkippedAndTheEndSaysWhatIsMissing) {
    Testing::LogRecorder log;
    FlowScene f;
    EXPECT_TRUE(f.activator->isDone);
    EXPECT_EQ(f.current(), Vellicor::GameStateName::ApplicationStart);
    f.FinishStartUp();
    // The closing delay is 30 frames, so 31 carry the start-up past its end, where the splash is
    // looked for.
    f.world.Step(31);
    EXPECT_EQ(LinesWith(log, "Splash Controller Not Found"), 1);
    // One error in total, so the bar updates skipped on the way must not log errors of their own.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1) << log.Text(Platform::LogLevel::Error);
}

TEST(SceneHolders, ASecondReferenceHolderGoesAtOnceAndASecondStageLeavesTheFirstInPlace) {
    FlowScene f;
    Vellicor::ReferenceManager* holder = Vellicor::ReferenceManager::instance;
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->playButton, f.scene.playButton);
    GameObject* copy = f.world.CreateGameObject("Second Reference Manager");
    copy->AddComponent<Vellicor::ReferenceManager>();
    // Checked before any step: the component destroys its object while it is being added.
    EXPECT_TRUE(copy->isDestroyed());
    EXPECT_EQ(Vellicor::ReferenceManager::instance, holder);
    // Lets the copy's teardown run, which must not clear the instance that belongs to the first
    // holder.
    f.world.Step();
    EXPECT_EQ(Vellicor::ReferenceManager::instance, holder);

    Vellicor::DramaStage* stage = Vellicor::DramaStage::instance;
    ASSERT_NE(stage, nullptr);
    auto* second = f.world.CreateGameObject("Second Stage")->AddComponent<Vellicor::DramaStage>();
    // Unlike the reference holder, a second stage is kept; it just does not take over the
    // instance.
    EXPECT_EQ(Vellicor::DramaStage::instance, stage);
    EXPECT_EQ(second->stageArea, second->gameObject()) << "each stage still takes its own area";
    EXPECT_FALSE(second->gameObject()->isDestroyed());
}

TEST(SceneHolders, TheStagesResetShowsItAgainWithTheDoorAtItsStart) {
    FlowScene f;
    Vellicor::DramaStage& stage = *Vellicor::DramaStage::instance;
    Platform::Animator& door = *stage.glassDoorAnimator;
    // The door has to leave its first state, or the reset below would have nothing to undo.
    door.SetEnabled(true);
    door.Play("Open Close");
    f.world.Step(10);
    stage.DeactivateStage();
    EXPECT_FALSE(stage.stageArea->activeSelf());
    stage.ResetStage();
    EXPECT_TRUE(stage.stageArea->activeSelf());
    EXPECT_EQ(door.GetCurrentAnimatorStateInfo().name, "Closed");
}
