// The in-run level progress bar (its fill from the distance run, its texts)
// and the level list (the saved level advanced, the automatic play after a
// scene load).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/ReferenceManager.h"
#include "platform/app/SceneManager.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "progress/GameDataManager.h"
#include "progress/Level.h"
#include "progress/LevelProgressionStatus.h"
#include "progress/Levels.h"
#include "runner/PlayerStatsManager.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace Vellicor {
namespace {

using Platform::GameObject;
using Platform::LogLevel;
using Platform::UIFactory;
using Platform::UIPlace;
using Platform::Vector3;

// The list is filled in before the sequence is handed out as const, so a test cannot change the
// factors the level list holds; an empty list is allowed and stands for missing content.
std::shared_ptr<const LevelInterestSequence> Factors(std::vector<int> factors) {
    auto sequence = std::make_shared<LevelInterestSequence>();
    sequence->levelInterestFactor = std::move(factors);
    return sequence;
}

// A fresh world with its own data folder and save, a runner's record, and
// the bar on a canvas; every save's file write is counted.
class LevelProgress : public ::testing::Test {
  protected:
    // The data folder and the clock are replaced before the save manager is created, so whatever
    // it reads of either at that moment is already the test's own. The saved level 4 set here is
    // what the bar's first step is later checked against.
    LevelProgress() {
        Platform::DataFolder::SetPath(folder.path());
        Platform::Clock::SetFixed(
            Platform::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));
        data = world.CreateGameObject("Game Data Manager")->AddComponent<GameDataManager>();
        saved().currentLevel = 4;
        stats = world.CreateGameObject("Runner")->AddComponent<PlayerStatsManager>();
        GameObject& canvas =
            *UIFactory::CreateCanvas(world, "Canvas", 0, {1920, 1080}, 0.5f)->gameObject();
        GameObject* object = world.CreateGameObject("Levels");
        // Kept inactive until the filler and both texts are assigned, so nothing that runs on
        // activation can meet a null reference.
        object->SetActive(false);
        bar = object->AddComponent<LevelProgressionStatus>();
        bar->progressFiller = UIFactory::CreateImage(canvas, "Fill", UIPlace::Fill(), {});
        bar->currentLevelText = UIFactory::CreateText(canvas, "Current", UIPlace::Fill(), "4", 40);
        bar->nextLevelText = UIFactory::CreateText(canvas, "Next", UIPlace::Fill(), "", 40);
        levels = object->AddComponent<Levels>();
        object->SetActive(true);
        // The rename step stands for one finished file write, so counting it counts saves. The
        // hook answers false for every step because it only observes and asks for no failure.
        Platform::File::SetFaultHook([this](Platform::FileStep step) {
            if (step == Platform::FileStep::Rename)
                ++writes;
            return false;
        });
    }
    ~LevelProgress() override {
        // The hook holds this fixture's address and would outlive it, so it goes first. The fixed
        // clock and the folder path are global as well and would leak into the next test.
        Platform::File::SetFaultHook({});
        Platform::Clock::UseSystemClock();
        Platform::DataFolder::ResetPath();
    }

    // A reference into the live save: a test that assigns through it changes what the bar and the
    // level list read next.
    LevelData& saved() { return data->gameData.levelData; }
    float fill() const { return bar->progressFiller->fillAmount(); }
    // Steps until one more physics step has run.
    void StepFixed() {
        // Frames and physics steps need not run one for one, so the target is a physics step count
        // and frames are run until it is reached.
        const std::int64_t target = world.fixedStepCount() + 1;
        while (world.fixedStepCount() < target)
            world.Step();
    }

    // Members are destroyed in reverse order, so the world and its components go while the
    // temporary folder and the log recorder still exist.
    Testing::LogRecorder log;
    Testing::TemporaryFolder folder;
    Platform::World world;
    // The world owns the components; these pointers are borrowed and hold only as long as their
    // objects do.
    GameDataManager* data = nullptr;
    PlayerStatsManager* stats = nullptr;
    LevelProgressionStatus* bar = nullptr;
    Levels* levels = nullptr;
    int writes = 0;
};

// --- The bar --------------------------------------------------------------------------

TEST_F(LevelProgress, ItStartsEmptyWithTheSavedLevelsNextNumber) {
    // A fill of 0.6 is planted before each of the three calls, so a reading of 0 proves that the
    // call emptied the bar and not that it was empty already.
    bar->progressFiller->SetFillAmount(0.6f);
    world.Step();
    EXPECT_EQ(fill(), 0);
    EXPECT_EQ(bar->nextLevelText->text, "5");
    EXPECT_EQ(bar->currentLevelText->text, "4") << "left as the scene set it";

    bar->progressFiller->SetFillAmount(0.6f);
    // The argument is the current level and the text shows the one after it, so 11 gives "12",
    // just as the saved 4 gave "5".
    bar->AssignLevelUIData(11);
    EXPECT_EQ(fill(), 0);
    EXPECT_EQ(bar->nextLevelText->text, "12");

    bar->progressFiller->SetFillAmount(0.6f);
    // This reset differs from the other two in clearing both texts, the current level's included.
    bar->InitialLevelProgress();
    EXPECT_EQ(fill(), 0);
    EXPECT_EQ(bar->nextLevelText->text, "");
    EXPECT_EQ(bar->currentLevelText->text, "");
}

TEST_F(LevelProgress, EachPhysicsStepAddsTheDistanceTheRunnerMoved) {
    world.Step();
    stats->hasMoved = true;
    // The flag and the amount work as a pair: the physics step adds 0.25 to 3 and lowers the flag,
    // so one movement is counted once even if the amount stays behind.
    stats->movedAmount = 0.25f;
    bar->progression = 3;
    StepFixed();
    EXPECT_FLOAT_EQ(bar->progression, 3.25f);
    EXPECT_FALSE(stats->hasMoved);
    stats->movedAmount = 9;  // a step in which the runner did not move
    StepFixed();
    EXPECT_FLOAT_EQ(bar->progression, 3.25f);
}

// The fill is the share of the level's length run, kept within 0..1; while
// the length is not known, or not positive, the bar stays as it was.
TEST_F(LevelProgress, TheFillIsTheShareOfTheLevelRunWithinZeroAndOne) {
    struct Case {
        float initialZ, endZ, progression, fill;
    };
    // The distance run counts from the level's start and is not a position: from 20 to 220 the
    // length is 200, so 50 run gives 50 / 200 = 0.25. A run of 260 over 200 is held at 1, and -0.5
    // at 0. The last row has lengths 0, 0 and -20, which must not be divided by.
    const Case cases[] = {
        {0, 200, 0, 0},   {0, 200, 100, 0.5f}, {0, 200, 200, 1},
        {0, 200, 260, 1}, {0, 200, -0.5f, 0},  {20, 220, 50, 0.25f},
        {0, 0, 50, 0.7f}, {50, 50, 10, 0.7f},  {60, 40, 10, 0.7f},
    };
    world.Step();
    for (const Case& c : cases) {
        // 0.7 is the result of none of the cases with a positive length, so finding it afterwards
        // means the bar was left alone.
        bar->progressFiller->SetFillAmount(0.7f);
        bar->initialPosition = Vector3(0, 0, c.initialZ);
        bar->endPosition = Vector3(0, 0, c.endZ);
        bar->progression = c.progression;
        world.Step();
        EXPECT_FLOAT_EQ(fill(), c.fill)
            << c.initialZ << " to " << c.endZ << ", " << c.progression << " run";
    }
}

// --- The level list -------------------------------------------------------------------

TEST_F(LevelProgress, AdvancingTheLevelCountsItsChunksFromTheRepeatingFactors) {
    // Ten factors make the cycle easy to follow: the new level 13 is one full cycle and 3 more,
    // index 3 holds 8, and with 1 added the level gets 9 chunks. Level 14 moves on to index 4 and
    // gets 9 + 1.
    levels->sequence = Factors({5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    saved().currentLevel = 12;
    levels->IncrementToNextLevel(Zones::Garage);
    EXPECT_EQ(saved().currentLevel, 13);
    EXPECT_EQ(saved().numberOfChunks, 8 + 1) << "the fourth factor, one cycle on";
    EXPECT_EQ(saved().lastZone, Zones::Garage);
    EXPECT_EQ(writes, 1);

    saved().lastEnvironment = Environment::Brimwold;
    saved().nextEnvironmen = Environment::Warehouse;
    saved().triggerTutorial = true;
    // The call without a zone keeps the last zone, takes the next environment over as the last one
    // and lowers the tutorial flag. Its returned record agrees with the save.
    const LevelData record = levels->IncrementToNextLevel();
    EXPECT_EQ(saved().currentLevel, 14);
    EXPECT_EQ(saved().numberOfChunks, 9 + 1);
    EXPECT_EQ(saved().lastEnvironment, Environment::Warehouse);
    EXPECT_FALSE(saved().triggerTutorial);
    EXPECT_EQ(saved().lastZone, Zones::Garage);
    EXPECT_EQ(record.currentLevel, 14);
    EXPECT_EQ(record.lastEnvironment, Environment::Warehouse);
    EXPECT_EQ(writes, 2);
}

TEST_F(LevelProgress, WithoutFactorsTheLevelStays) {
    levels->sequence = Factors({});
    saved().currentLevel = 12;
    saved().numberOfChunks = 6;
    // Both forms are called on the empty list, and each gives up before changing or writing
    // anything: even the zone passed in is not stored, and each call logs one error.
    levels->IncrementToNextLevel(Zones::Garage);
    EXPECT_EQ(levels->IncrementToNextLevel().currentLevel, 12);
    EXPECT_EQ(saved().currentLevel, 12);
    EXPECT_EQ(saved().numberOfChunks, 6);
    EXPECT_NE(saved().lastZone, Zones::Garage);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("no level interest factors; the level stays at 12"));
}

TEST_F(LevelProgress, ASecondLevelListRemovesItself) {
    GameObject* second = world.CreateGameObject("Second Levels");
    // The first list keeps the instance pointer, and by the end of the step the newcomer is gone
    // together with its whole object, not just its component.
    second->AddComponent<Levels>();
    world.Step();
    EXPECT_EQ(Levels::instance, levels);
    EXPECT_EQ(world.Find("Second Levels"), nullptr);
    EXPECT_NE(world.Find("Levels"), nullptr);
}

// Asked twice before a load, play is still pressed once, and not again at a
// later load. The handler outlives the list that asked, whose scene the load
// may replace.
TEST_F(LevelProgress, AfterTheNextSceneLoadPlayIsPressedOnce) {
    Platform::SceneManager& scenes = Platform::SceneManager::Of(world);
    int presses = 0;
    // The builder runs on each load and makes a new button, so the press counter lives outside it
    // and adds up over all loads.
    scenes.AddToBuild(
        {"Menu", [&](Platform::World& w) {
             GameObject* holder = w.CreateGameObject("Reference Manager");
             auto* references = holder->AddComponent<ReferenceManager>();
             GameObject& canvas =
                 *UIFactory::CreateCanvas(w, "Canvas", 0, {1920, 1080}, 0.5f)->gameObject();
             references->playButton =
                 UIFactory::CreateButton(canvas, "Play", UIPlace::Fill(), "PLAY", 40, {});
             references->playButton->onClick.Add([&] { ++presses; });
         }});
    world.Step();
    levels->OnSceneLoad();
    levels->OnSceneLoad();
    scenes.Load("Menu");
    world.Step();
    EXPECT_EQ(presses, 1);
    scenes.Load("Menu");
    world.Step();
    EXPECT_EQ(presses, 1);

    // A request is used up by one load, so a new one is needed here. The asking list is destroyed
    // and a step is run before the load, yet the press still comes and brings the count to 2.
    levels->OnSceneLoad();
    world.Destroy(levels->gameObject());
    world.Step();
    scenes.Load("Menu");
    world.Step();
    EXPECT_EQ(presses, 2);
    // No handler may stay subscribed once its press is done, or later loads would start play by
    // themselves.
    EXPECT_EQ(scenes.sceneLoaded.Count(), 0);
}

TEST(Level, ItsSerialIsAlsoItsDifficulty) {
    const Level level(7, {InputSet{3, 40.0f, {0.5f}, {InputManipulator::Jump}}});
    EXPECT_EQ(level.serial, 7);
    EXPECT_EQ(level.difficulty, 7);
    EXPECT_EQ(level.inputSets.size(), 1u);
}

}  // namespace
}  // namespace Vellicor
