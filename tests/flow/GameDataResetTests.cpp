// The save reset over the real scene, pressed on the settings tab: the save
// file goes and the game starts again from its splash with a first-run save
// and the tutorial; no save of the old game writes its record back, and no
// handler of the old game is left to call. Where the game cannot restart it plays on
// from a first-run record; a file that cannot be deleted leaves all as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "flow/FlowScene.h"
#include "flow/GameDataReset.h"
#include "platform/core/Transform.h"
#include "platform/services/Device.h"
#include "progress/SaveFile.h"
#include "support/LedgerCheck.h"
#include "support/LogRecorder.h"
#include "ui/shell/SplashController.h"

using Testing::FlowScene;
using S = Vellicor::GameStateName;
using Vellicor::GameData;
using Vellicor::GameDataManager;
using Vellicor::GameDataReset;

namespace {

Vellicor::SaveFile::LoadResult ReadSave(const GameDataManager& data) {
    return Vellicor::SaveFile::Load(data.dataFilePath, data.encryption, data.encrypt);
}

// A save some levels in (the save in play's): coins earned, the tutorial long done.
void Play(GameData& saved) {
    Testing::SetAmount(Vellicor::Currency::Coins, 4321);
    Testing::SetAmount(Vellicor::Currency::Gems, 17);
    saved.score.highestScore = 98765;
    saved.levelData.currentLevel = 7;
    saved.levelData.lastEnvironment = Vellicor::Environment::Brimwold;
    saved.levelData.triggerTutorial = false;
}

void ExpectFirstRun(const GameData& d) {
    EXPECT_EQ(d.resource.totalCoins, 1000);
    EXPECT_EQ(d.resource.totalGems, 5);
    EXPECT_EQ(d.score.highestScore, 0);
    EXPECT_EQ(d.levelData.currentLevel, 1);
    EXPECT_EQ(d.levelData.lastEnvironment, Vellicor::Environment::Tutorial);
    EXPECT_TRUE(d.levelData.triggerTutorial);
}

GameDataReset* AddReset(Platform::World& world) {
    return world.CreateGameObject("Game Data Reset")->AddComponent<GameDataReset>();
}

// The settings tab as a player opens it from the menu, and its reset button.
Platform::Button* OpenSettingsForTheReset(FlowScene& f) {
    f.Press(f.ui().settingsButton);
    f.world.Step(2);
    EXPECT_TRUE(f.ui().SettingsPanel->activeInHierarchy());
    Platform::Transform* button = f.ui().SettingsPanel->transform()->Find("Box/Reset Game Data Button");
    return button != nullptr ? button->gameObject()->GetComponent<Platform::Button>() : nullptr;
}

// From the restart's splash into the new game's menu, the splash gone.
void IntoTheNewMenu(FlowScene& f) {
    f.gm = nullptr;  // the machine is the one the new start builds
    ASSERT_LT(f.StepUntil(S::GamePreparation, 60 * 20), 60 * 20);
    for (int i = 0; i < 600 && f.world.FindObjectOfType<Vellicor::SplashController>(); ++i)
        f.world.Step();
}

}  // namespace

TEST(SaveReset, ThePlayedSaveGoesAndTheGameStartsAgainFromTheSplashIntoTheTutorial) {
    FlowScene f;
    Play(f.saved());
    f.IntoTheMenu(f.saved().levelData.currentLevel);
    ASSERT_LT(f.StepUntil(S::GamePreparation), 600);
    GameDataManager* old = GameDataManager::instance;
    old->SaveGameData();
    f.world.Step();
    ASSERT_EQ(ReadSave(*old).data.resource.totalCoins, 4321);
    const std::filesystem::path file = old->dataFilePath;
    Platform::Button* reset = OpenSettingsForTheReset(f);
    ASSERT_NE(reset, nullptr);

    f.Press(reset);
    f.world.Step();
    EXPECT_FALSE(std::filesystem::exists(file));
    // Until the restart at the next frame the old game still runs; a save of
    // its record (a pause on focus loss, say) must not bring the file back.
    old->SaveGameData();
    EXPECT_FALSE(std::filesystem::exists(file));

    Testing::LogRecorder log;
    f.world.Step();
    EXPECT_EQ(GameDataManager::instance, nullptr) << "the old manager went with its scene";
    EXPECT_NE(f.world.FindObjectOfType<Vellicor::SplashController>(), nullptr);
    EXPECT_TRUE(f.scenes().IsLoaded(Vellicor::Scenes::kSplashSceneName));

    IntoTheNewMenu(f);
    ASSERT_NE(GameDataManager::instance, nullptr);
    ExpectFirstRun(f.saved());
    EXPECT_TRUE(f.spawn().isTutorial);
    const auto fresh = ReadSave(*GameDataManager::instance);
    ASSERT_EQ(fresh.outcome, Vellicor::SaveFile::Outcome::Loaded);
    ExpectFirstRun(fresh.data);

    // The first run begins with the tutorial, and what it saves is a first run's.
    f.PressPlay();
    ASSERT_LT(f.StepUntil(S::GameTutorial, 60 * 20), 60 * 20);
    GameDataManager::instance->SaveGameData();
    ExpectFirstRun(ReadSave(*GameDataManager::instance).data);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0) << log.Text(Platform::LogLevel::Error);
}

// On a TV the settings tab takes the back key for the old interface; after
// the restart the key reaches the new menu, which asks before quitting.
TEST(SaveReset, TheBackKeyOfTheNewMenuReachesNoHandlerOfTheOldGame) {
    Platform::Device::SetModel("Amazon AFTMM");
    {
        Testing::LogRecorder log;
        FlowScene f;
        f.IntoTheMenu();
        ASSERT_LT(f.StepUntil(S::GamePreparation), 600);
        Platform::Button* reset = OpenSettingsForTheReset(f);
        ASSERT_NE(reset, nullptr);
        ASSERT_EQ(Vellicor::InputManager::BackEvent.Count(), 1) << "the tab's own back handler";
        f.Press(reset);
        f.world.Step(2);
        IntoTheNewMenu(f);
        ASSERT_FALSE(f.ui().ExitPanel->activeSelf());
        f.PressBack();
        f.world.Step(2);
        EXPECT_TRUE(f.ui().ExitPanel->activeSelf());
        EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0) << log.Text(Platform::LogLevel::Error);
    }
    Platform::Device::Reset();
}

// The save's manager on its own, as in a world that lists no scenes to start.
class SaveResetWithoutRestart : public ::testing::Test {
  protected:
    void SetUp() override {
        Platform::DataFolder::SetPath(folder.path());
        data = world.CreateGameObject("Game Data Manager")->AddComponent<GameDataManager>();
        Play(data->gameData);
        data->SaveGameData();
    }
    void TearDown() override { Platform::DataFolder::ResetPath(); }

    Testing::TemporaryFolder folder;
    Platform::World world;
    GameDataManager* data = nullptr;
};

TEST_F(SaveResetWithoutRestart, PlaysOnFromAFirstRunRecordThatTheNextSaveWrites) {
    Testing::LogRecorder log;
    AddReset(world)->ResetGameData();
    EXPECT_FALSE(std::filesystem::exists(data->dataFilePath));
    EXPECT_TRUE(log.Contains("cannot restart")) << log.AllText();
    ExpectFirstRun(data->gameData);
    data->SaveGameData();
    const auto written = ReadSave(*data);
    ASSERT_EQ(written.outcome, Vellicor::SaveFile::Outcome::Loaded);
    ExpectFirstRun(written.data);
}

TEST_F(SaveResetWithoutRestart, AFileThatCannotBeDeletedLeavesTheSaveAndTheRecordAsTheyWere) {
    // A folder in the save file's place cannot be unlinked.
    std::filesystem::remove(data->dataFilePath);
    std::filesystem::create_directories(std::filesystem::path(data->dataFilePath) / "inside");
    Testing::LogRecorder log;
    AddReset(world)->ResetGameData();
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1) << log.AllText();
    EXPECT_TRUE(std::filesystem::is_directory(data->dataFilePath));
    EXPECT_EQ(data->gameData.resource.totalCoins, 4321);
    EXPECT_EQ(data->gameData.levelData.currentLevel, 7);
}
