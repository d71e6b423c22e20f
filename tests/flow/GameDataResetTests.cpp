// The save reset over the real scene: the save file goes and the game starts
// again from its splash with a first-run save and the tutorial; no save of the
// old game writes its record back. Where the game cannot restart it plays on
// from a first-run record; a file that cannot be deleted leaves all as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "flow/FlowScene.h"
#include "flow/GameDataReset.h"
#include "progress/SaveFile.h"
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

// A save some levels in: coins earned, the tutorial long done.
void Play(GameData& saved) {
    saved.resource.totalCoins = 4321;
    saved.resource.totalGems = 17;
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

}  // namespace

TEST(SaveReset, ThePlayedSaveGoesAndTheGameStartsAgainFromTheSplashIntoTheTutorial) {
    FlowScene f;
    ASSERT_LT(f.StepUntil(S::GamePreparation), 600);
    Play(f.saved());
    GameDataManager* old = GameDataManager::instance;
    old->SaveGameData();
    f.world.Step();
    ASSERT_EQ(ReadSave(*old).data.resource.totalCoins, 4321);
    const std::filesystem::path file = old->dataFilePath;

    AddReset(f.world)->ResetGameData();
    EXPECT_FALSE(std::filesystem::exists(file));
    // Until the restart the old game still runs; a save of its record (a
    // pause on focus loss, say) must not bring the file back.
    old->SaveGameData();
    EXPECT_FALSE(std::filesystem::exists(file));

    Testing::LogRecorder log;
    f.gm = nullptr;  // the machine is the one the new start builds
    f.world.Step();
    EXPECT_EQ(GameDataManager::instance, nullptr) << "the old manager went with its scene";
    EXPECT_NE(f.world.FindObjectOfType<Vellicor::SplashController>(), nullptr);
    EXPECT_TRUE(f.scenes().IsLoaded(Vellicor::Scenes::kSplashSceneName));

    ASSERT_LT(f.StepUntil(S::GamePreparation, 60 * 20), 60 * 20);
    ASSERT_NE(GameDataManager::instance, nullptr);
    ExpectFirstRun(f.saved());
    EXPECT_TRUE(f.spawn().isTutorial);
    const auto fresh = ReadSave(*GameDataManager::instance);
    ASSERT_EQ(fresh.outcome, Vellicor::SaveFile::Outcome::Loaded);
    ExpectFirstRun(fresh.data);

    // The first run begins with the tutorial, and what it saves is a first run's.
    for (int i = 0; i < 600 && f.world.FindObjectOfType<Vellicor::SplashController>(); ++i)
        f.world.Step();
    f.Press(f.ui().playButton);
    ASSERT_LT(f.StepUntil(S::GameTutorial, 60 * 20), 60 * 20);
    GameDataManager::instance->SaveGameData();
    ExpectFirstRun(ReadSave(*GameDataManager::instance).data);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0) << log.Text(Platform::LogLevel::Error);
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
