/*
 * Runs GameDataManager against a temporary folder and checks what the record in memory, the save
 * file and the log hold after starts, saves and loads, with good, absent, old and damaged files
 * and with file steps made to fail. A test typically prepares a save, calls Launch, which builds a
 * world and runs the component's creation step, and then reads the file back without the manager's
 * help. The data folder, clock, device, cipher settings and fault hook are shared by the whole
 * program, so the fixture sets them before each test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/storage/Base64.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "platform/storage/JsonText.h"
#include "progress/Achievements.h"
#include "progress/DailyRewards.h"
#include "progress/GameDataManager.h"
#include "progress/SaveCipherSettings.h"
#include "progress/SaveFile.h"
#include "support/LedgerCheck.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace {

using Platform::DateTime;
using Platform::File;
using Platform::FileStep;
using Platform::LogLevel;
using namespace Vellicor;

// Names of files put aside carry this time as 20261226T041900Z, so a change here has to be
// repeated in the expected names.
const DateTime kStart = DateTime::FromCivil(2026, 12, 26, 4, 19, 0, Platform::DateTimeKind::Utc);

class GameDataManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Platform::DataFolder::SetPath(folder.path());
        Platform::Clock::SetFixed(kStart);
        Platform::Device::Reset();
        Platform::Resources::SetRoot({});
        SaveCipherSettings::SetCurrent(SaveCipherSettings::Defaults());
        // Returning true makes the step fail. Counting Rename steps gives the number of writes,
        // and a rename told to fail is counted too. The hook captures the fixture, so TearDown has
        // to clear it.
        File::SetFaultHook([this](FileStep step) {
            if (step == FileStep::Rename)
                ++writes;
            return failing && step == *failing;
        });
    }
    void TearDown() override {
        // The world goes first, while the temporary folder, fixed clock and hook are still in
        // place, so whatever a component does on its way out stays inside the test.
        world.reset();
        File::SetFaultHook({});
        Platform::DataFolder::ResetPath();
        Platform::Clock::UseSystemClock();
        Platform::Device::Reset();
        // nullopt drops the chosen settings, after which the next use looks for the settings file
        // again.
        SaveCipherSettings::SetCurrent(std::nullopt);
    }

    // Starts a fresh world with the save component, as the game scene does;
    // `configure` sets scene values before the creation step runs.
    GameDataManager* Launch(const std::function<void(GameDataManager&)>& configure = {}) {
        // The old world must be gone before the new component starts, or the new one would find
        // GameDataManager::instance taken and destroy itself as a later copy. Pointers from an
        // earlier Launch are dead from here on.
        world.reset();
        world = std::make_unique<Platform::World>();
        Platform::GameObject* object = world->CreateGameObject("GameDataManager");
        // On an active object the creation step runs inside AddComponent, before configure could
        // set encrypt or dataFileName. On an inactive one it waits for SetActive(true).
        object->SetActive(false);
        auto* manager = object->AddComponent<GameDataManager>();
        if (configure)
            configure(*manager);
        // Zeroed after the old world has closed and after the test wrote its own files, so the
        // count begins with this start.
        writes = 0;
        object->SetActive(true);
        return manager;
    }

    // The extension follows the manager's encrypt flag: .encrypted when it is on, .json when it is
    // off.
    std::filesystem::path SavePath(const char* extension = ".encrypted") const {
        return folder / (std::string("vellicor-game-data") + extension);
    }

    // The order is whatever the directory gives, so check that there is one file before indexing
    // the result. Copies marked .damaged- are a different case and are not matched.
    std::vector<std::filesystem::path> AsideFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // Builds its own cipher from the default password, so it shows what is on disk and not what
    // the manager holds in memory.
    SaveFile::LoadResult ReadBack(bool encrypt = true) const {
        return SaveFile::Load(SavePath(encrypt ? ".encrypted" : ".json"),
                              Encryption(SaveCipherSettings::Defaults().password), encrypt);
    }

    // Declared before world because members are destroyed in reverse order: the folder outlives
    // the components that write to it.
    Testing::TemporaryFolder folder;
    std::unique_ptr<Platform::World> world;
    int writes = 0;
    // While this is empty no step fails. Tests set it just around the call that should fail,
    // because their own File::WriteAllAtomic calls meet the same hook.
    std::optional<FileStep> failing;
};

// What a brand-new save holds on a phone (or, with `tv`, on a TV device).
void ExpectFirstRunValues(const GameData& d, bool tv) {
    // First-run values differ in places from those of a newly constructed GameData: numberOfChunks
    // is 1 and not 6, triggerTutorial is true and not false.
    EXPECT_EQ(d.gameDataStuctureVersion, "1.0");
    EXPECT_EQ(d.buildVersion, VELLICOR_VERSION);
    EXPECT_EQ(d.freeAdSpinAmount, 2);
    EXPECT_EQ(d.unUsedAdSpinAmount, 0);
    EXPECT_TRUE(d.settings.isSoundOn);
    EXPECT_TRUE(d.settings.isMusicOn);
    EXPECT_FALSE(d.settings.isHapticOn || d.settings.isGDPR_On || d.settings.hasConsent);
    EXPECT_EQ(d.resource.totalCoins, tv ? 2500 : 1000);
    EXPECT_EQ(d.resource.totalGems, tv ? 25 : 5);
    EXPECT_EQ(d.resource.totalHoverboards, tv ? 6 : 3);
    EXPECT_EQ(d.resource.totalToiletPaperRolls, tv ? 6 : 3);
    EXPECT_EQ(d.resource.totalCards, 0);
    EXPECT_EQ(d.fixedPriceAmount.hoverboardValue, 500);
    EXPECT_EQ(d.fixedPriceAmount.toiletPaperValue, 500);
    EXPECT_EQ(d.score.highestScore, 0);
    EXPECT_EQ(d.score.lastScore, 1);
    EXPECT_EQ(d.progress.levelPlayed, 1);
    EXPECT_EQ(d.progress.playerXPLevel, 1);
    EXPECT_EQ(d.rater.initialLaunchCount, 5);
    EXPECT_EQ(d.rater.remindLaterLaunchCount, 6);
    EXPECT_EQ(d.rater.rateCounter, 0);
    EXPECT_FALSE(d.rater.firstTime || d.rater.rated);
    EXPECT_EQ(d.abilityStatus.hoverboardLevel, 0);
    EXPECT_EQ(d.abilityStatus.magnetLevel, 0);
    EXPECT_EQ(d.missionProgress.currenMissionSet, 0);
    EXPECT_EQ(d.missionProgress.missionsCompleted, std::vector<bool>(4, false));
    EXPECT_EQ(d.missionProgress.currentMissionProgressCount, std::vector<int>(4, 0));
    EXPECT_EQ(d.giftStatus.nextLevelCompleteLevel, 5);
    EXPECT_EQ(d.giftStatus.nextRetentionVaultLevel, 15);
    EXPECT_EQ(d.giftStatus.levelVaultReward_Int, 0);
    EXPECT_EQ(d.giftStatus.levelCompleteVaultCollect, VaultGiftAvailableType::Locked);
    EXPECT_EQ(d.giftStatus.retentionVaultCollect, VaultGiftAvailableType::Locked);

    // The list lengths come from the assets and not from numbers written here, so a day or an
    // achievement added to an asset needs no change in this helper.
    const auto rewards = Platform::Resources::Load<DailyRewards>(DailyRewards::kPath);
    const auto achievements = Platform::Resources::Load<Achievements>(Achievements::kPath);
    // A fatal check in a helper ends just the helper; the calling test goes on.
    ASSERT_TRUE(rewards && achievements);
    EXPECT_EQ(d.rewardDayProgress,
              std::vector<RewardDayType>(rewards->dailyRewards.size(), RewardDayType::Locked));
    EXPECT_EQ(d.rewardDaySubscriptionProgress,
              std::vector<RewardDayType>(rewards->dailySubscriptionRewards.size(),
                                         RewardDayType::Locked));
    ASSERT_EQ(d.achievementProgress.size(), achievements->achievement.size());
    for (const AchievementData& a : d.achievementProgress) {
        EXPECT_FALSE(a.isCompleted || a.isCollected);
        EXPECT_EQ(a.currentAchievementCount, 0);
    }
    EXPECT_EQ(d.unlockedCharacterIDs, std::vector<std::string>{"runner_001"});
    EXPECT_EQ(d.selectedCharacterID, "runner_001");
    EXPECT_EQ(d.highlightedCharacterID, std::nullopt);
    EXPECT_FALSE(d.isRemoveAds);
    EXPECT_EQ(d.levelData.currentLevel, 1);
    EXPECT_EQ(d.levelData.lastEnvironment, Environment::Tutorial);
    EXPECT_EQ(d.levelData.nextEnvironmen, Environment::Brimwold);
    EXPECT_EQ(d.levelData.lastZone, Zones::Executive);
    EXPECT_EQ(d.levelData.numberOfChunks, 1);
    EXPECT_TRUE(d.levelData.triggerTutorial);
    EXPECT_EQ(d.firstDailyGiftTime.ticks, 0);
}

TEST_F(GameDataManagerTest, AFirstStartOnAPhoneWritesTheFirstRunRecordTwice) {
    GameDataManager* manager = Launch();
    EXPECT_EQ(GameDataManager::instance, manager);
    EXPECT_EQ(manager->dataFilePath, SavePath().string());
    // One write more than a start that finds a good save, which writes once, as the test of a
    // second start shows.
    EXPECT_EQ(writes, 2);
    ExpectFirstRunValues(manager->gameData, false);

    const SaveFile::LoadResult file = ReadBack();
    ASSERT_EQ(file.outcome, SaveFile::Outcome::Loaded);
    ExpectFirstRunValues(file.data, false);
    EXPECT_EQ(file.data.gameSaveTime, kStart);
    EXPECT_TRUE(file.report.complete());
}

TEST_F(GameDataManagerTest, AFirstStartOnATvDeviceGivesTheLargerPurse) {
    // The model has to be set before Launch, because the creation step fills the purse.
    Platform::Device::SetModel("Amazon AFTMM");
    ExpectFirstRunValues(Launch()->gameData, true);
}

TEST_F(GameDataManagerTest, ASecondStartReadsTheRecordBackAndStampsIt) {
    GameDataManager* first = Launch();
    Testing::SetAmount(Currency::Coins, 4321);
    // An old version goes into the file on purpose, so that finding VELLICOR_VERSION later proves
    // the start replaced it.
    first->gameData.buildVersion = "0.0.1";
    first->SaveGameData();

    // 30 hours after 26 December, 04:19 is 27 December, 10:19, the time the rewritten file must
    // carry.
    Platform::Clock::Advance(Platform::TimeSpan::FromHours(30));
    GameDataManager* second = Launch();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(second->gameData.resource.totalCoins, 4321);
    EXPECT_EQ(second->gameData.buildVersion, VELLICOR_VERSION);
    const SaveFile::LoadResult file = ReadBack();
    ASSERT_EQ(file.outcome, SaveFile::Outcome::Loaded);
    EXPECT_EQ(file.data.resource.totalCoins, 4321);
    EXPECT_EQ(file.data.gameSaveTime, kStart + Platform::TimeSpan::FromHours(30));
}

TEST_F(GameDataManagerTest, TheFileIsOneBase64LineOrPlainJson) {
    Launch();
    const std::string encrypted = *File::ReadAll(SavePath());
    EXPECT_EQ(encrypted.find_first_of("\r\n"), std::string::npos);
    EXPECT_TRUE(Platform::Base64::Decode(encrypted));
    EXPECT_FALSE(Platform::JsonText::Parse(encrypted));

    // With encrypt off the file name changes too, so this start works on a .json file and not on
    // the encrypted one above.
    Launch([](GameDataManager& m) { m.encrypt = false; });
    const auto plain = Platform::JsonText::Parse(*File::ReadAll(SavePath(".json")));
    ASSERT_TRUE(plain);
    EXPECT_EQ((*plain)["resource"]["totalCoins"], 1000);
    EXPECT_EQ(ReadBack(false).outcome, SaveFile::Outcome::Loaded);
}

TEST_F(GameDataManagerTest, ALaterCopyDestroysItselfAndLeavesTheRecord) {
    GameDataManager* first = Launch();
    Testing::SetAmount(Currency::Gems, 77);
    Platform::GameObject* other = world->CreateGameObject("Second GameDataManager");
    const int writesBefore = writes;
    // The object is active, so the creation step runs inside this call. The copy has to stop
    // before it works out a path, which the empty dataFilePath shows.
    auto* second = other->AddComponent<GameDataManager>();
    EXPECT_EQ(writes, writesBefore);  // the copy neither loads nor saves
    EXPECT_TRUE(other->isDestroyed());
    EXPECT_TRUE(second->dataFilePath.empty());
    EXPECT_EQ(GameDataManager::instance, first);
    EXPECT_EQ(first->gameData.resource.totalGems, 77);
    // The copy was marked as destroyed but could still be read above. instance is checked again
    // after a step, because a copy that cleared it on its way out would leave the game without its
    // manager.
    world->Step();
    EXPECT_EQ(GameDataManager::instance, first);
}

TEST_F(GameDataManagerTest, ASceneFileNameThatIsAPathIsRefused) {
    Testing::LogRecorder log;
    // The name would lead out of the data folder, so the manager logs one error and uses the
    // default name.
    GameDataManager* manager = Launch([](GameDataManager& m) { m.dataFileName = "../escape"; });
    EXPECT_EQ(manager->dataFilePath, SavePath().string());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(GameDataManagerTest, ASaveThatCannotBeLookedUpIsNotTakenForNone) {
    Testing::LogRecorder log;
    // Common file systems limit a name to 255 bytes, so 300 letters make the lookup itself fail,
    // which is not the same as being told that there is no file.
    GameDataManager* manager =
        Launch([](GameDataManager& m) { m.dataFileName = std::string(300, 'n'); });
    ExpectFirstRunValues(manager->gameData, false);
    // Only the load's error: no new save is attempted over one that may be there.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.AllText();
    EXPECT_NE(log.AllText().find("cannot look for"), std::string::npos) << log.AllText();
}

// A valid save's JSON with one change made to it.
std::string EditedRecordJson(const std::function<void(Platform::Json&)>& edit) {
    // Starts from construction values, with 4321 coins as the mark that this record was loaded and
    // not a new one. The edit works on parsed JSON, so it can put in wrong types that GameData
    // could not hold.
    GameData data;
    data.resource.totalCoins = 4321;
    Platform::Json json = Platform::Json::parse(GameDataJson::Write(data));
    edit(json);
    return json.dump();
}

TEST_F(GameDataManagerTest, EveryBadFileEndsInACompleteRecordWithTheFileKept) {
    const Encryption cipher(SaveCipherSettings::Defaults().password);
    const Encryption otherKey("some-other-password-for-the-file");
    GameData valid;
    valid.resource.totalCoins = 4321;
    const std::string good = SaveFile::Encode(valid, cipher, true);
    const auto bytes = *Platform::Base64::Decode(good);

    // FirstRun means no file: a new record and no error. KeptAside means nothing usable: the file
    // is put aside under a .corrupt- name, one error is logged and the record starts anew. Kept
    // means a readable record, completed where needed, with warnings but no error.
    enum class Expect { FirstRun, KeptAside, Kept };
    struct Case {
        const char* name;
        std::optional<std::string> content;  // nullopt: no file
        Expect expect;
        bool encrypt = true;
    };
    auto flipped = bytes;
    // In CBC mode a changed bit garbles its own 16-byte block and flips one bit in the next, while
    // the padding at the far end can still be right. Such a file can get through decryption and
    // then has to be caught by the checks on the text.
    flipped[flipped.size() / 2] ^= 0x10;
    const Case cases[] = {
        {"missing", std::nullopt, Expect::FirstRun},
        {"empty", "", Expect::KeptAside},
        {"truncated", good.substr(0, good.size() / 2 / 4 * 4), Expect::KeptAside},
        {"bit-flipped", Platform::Base64::Encode(flipped), Expect::KeptAside},
        {"not Base64", "{" + good.substr(1), Expect::KeptAside},
        {"another key", SaveFile::Encode(valid, otherKey, true), Expect::KeptAside},
        {"not UTF-8", cipher.Encrypt("\xff\xfe{\"resource\":{}}"), Expect::KeptAside},
        {"not JSON", cipher.Encrypt("coins=4321"), Expect::KeptAside},
        {"JSON list", cipher.Encrypt("[1, 2, 3]"), Expect::KeptAside},
        {"JSON of something else", cipher.Encrypt(R"({"name": "x", "coins": 4321})"),
         Expect::KeptAside},
        {"plain, not JSON", "\x01\x02garbage", Expect::KeptAside, false},
        {"plain, empty object", "{}", Expect::KeptAside, false},
        {"short lists", cipher.Encrypt(EditedRecordJson([](Platform::Json& j) {
             j["rewardDayProgress"] = {3, 3, 1};
             j["achievementProgress"] = Platform::Json::array();
             j["missionProgress"]["missionsCompleted"] = {true};
             // Lists are fitted in both directions: these five counts are cut to four, and the
             // single flag above is extended to four.
             j["missionProgress"]["currentMissionProgressCount"] = {5, 6, 7, 8, 9};
             // With no character unlocked and none selected, the start has to supply "runner_001"
             // for both.
             j["unlockedCharacterIDs"] = Platform::Json::array();
             j["selectedCharacterID"] = nullptr;
         })),
         Expect::Kept},
        {"wrong-typed field", cipher.Encrypt(EditedRecordJson([](Platform::Json& j) {
             j["resource"]["totalGems"] = "plenty";
             j["settings"] = 5;
         })),
         Expect::Kept},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied so that a file put aside by the previous case is not counted in
        // this one.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            std::filesystem::remove(entry.path());
        }
        const auto path = SavePath(c.encrypt ? ".encrypted" : ".json");
        if (c.content) {
            ASSERT_TRUE(File::WriteAllAtomic(path, *c.content));
        }

        Testing::LogRecorder log;
        GameDataManager* manager = Launch([&](GameDataManager& m) { m.encrypt = c.encrypt; });
        const GameData& d = manager->gameData;

        // Complete whatever happened: every sub-record and every sized list.
        const auto rewards = Platform::Resources::Load<DailyRewards>(DailyRewards::kPath);
        const auto achievements = Platform::Resources::Load<Achievements>(Achievements::kPath);
        EXPECT_EQ(d.rewardDayProgress.size(), rewards->dailyRewards.size());
        EXPECT_EQ(d.rewardDaySubscriptionProgress.size(), rewards->dailySubscriptionRewards.size());
        EXPECT_EQ(d.achievementProgress.size(), achievements->achievement.size());
        EXPECT_EQ(d.missionProgress.missionsCompleted.size(), 4u);
        EXPECT_EQ(d.missionProgress.currentMissionProgressCount.size(), 4u);
        EXPECT_EQ(d.unlockedCharacterIDs, std::vector<std::string>{"runner_001"});
        EXPECT_EQ(d.selectedCharacterID, "runner_001");

        const auto aside = AsideFiles();
        switch (c.expect) {
            case Expect::FirstRun:
                ExpectFirstRunValues(d, false);
                EXPECT_TRUE(aside.empty());
                EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.AllText();
                break;
            case Expect::KeptAside:
                ExpectFirstRunValues(d, false);
                ASSERT_EQ(aside.size(), 1u);
                EXPECT_EQ(aside[0].filename().string(),
                          path.filename().string() + ".corrupt-20261226T041900Z");
                // The bytes must be untouched, because the start writes a new save under the old
                // name. Both sides are optionals, so an unreadable file fails here too.
                EXPECT_EQ(File::ReadAll(aside[0]), c.content);
                EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.AllText();
                break;
            case Expect::Kept:
                EXPECT_EQ(d.resource.totalCoins, 4321);
                EXPECT_TRUE(aside.empty());
                EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.AllText();
                // The number of warnings is left open; at least one has to tell that the save was
                // not whole.
                EXPECT_GE(log.Count(LogLevel::Warning), 1);
                break;
        }

        // Nothing secret or private reaches the log.
        const SaveCipherSettings secrets = SaveCipherSettings::Defaults();
        // The quoted key would give away a dump of the JSON, and 4321 a logged amount. Keep kStart
        // away from times such as 04:32:10, which would put 4321 into the name of a file put
        // aside.
        for (const std::string& secret :
             {secrets.password, secrets.saltValue, secrets.initVector,
              std::string("\"gameDataStuctureVersion\""), std::string("4321")}) {
            EXPECT_EQ(log.AllText().find(secret), std::string::npos) << log.AllText();
        }

        // Whatever the start met, an ordinary save afterwards has to work and be readable.
        Testing::SetAmount(Currency::Gems, 99);
        manager->SaveGameData();
        const SaveFile::LoadResult file = ReadBack(c.encrypt);
        ASSERT_EQ(file.outcome, SaveFile::Outcome::Loaded);
        EXPECT_EQ(file.data.resource.totalGems, 99);
    }
}

TEST_F(GameDataManagerTest, ASaveWithManyBadValuesIsReportedBriefly) {
    const Encryption cipher(SaveCipherSettings::Defaults().password);
    ASSERT_TRUE(
        File::WriteAllAtomic(SavePath(), cipher.Encrypt(EditedRecordJson([](Platform::Json& j) {
            // Each of the 5000 texts is a wrong value of its own. One warning apiece would flood
            // the log, so the report has to be shortened.
            j["rewardDayProgress"] = std::vector<std::string>(5000, "bad");
        }))));
    Testing::LogRecorder log;
    EXPECT_EQ(Launch()->gameData.resource.totalCoins, 4321);
    EXPECT_LE(log.Count(LogLevel::Warning), 40) << log.AllText();
}

TEST_F(GameDataManagerTest, ASecondBadFileTheSameSecondIsKeptBesideTheFirst) {
    ASSERT_TRUE(File::WriteAllAtomic(SavePath(), "damaged"));
    Launch();
    // The first Launch left a good save, which this replaces. The clock has not moved, so both bad
    // files ask for the same name, and a count of two shows that the second did not overwrite the
    // first.
    ASSERT_TRUE(File::WriteAllAtomic(SavePath(), "damaged again"));
    Launch();
    EXPECT_EQ(AsideFiles().size(), 2u);
}

TEST_F(GameDataManagerTest, ALaterLoadOfADamagedFileKeepsTheProgressInPlay) {
    GameDataManager* manager = Launch();
    Testing::SetAmount(Currency::Coins, 4321);
    manager->SaveGameData();
    // The gems are changed in memory and not saved, so the 77 found in the file at the end must
    // come from the live record.
    Testing::SetAmount(Currency::Gems, 77);
    ASSERT_TRUE(File::WriteAllAtomic(SavePath(), "damaged"));

    Testing::LogRecorder log;
    // The checks follow at once, so the load has to finish inside StartCoroutine, without a step
    // of the world.
    manager->StartCoroutine(manager->LoadGameData());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.AllText();
    EXPECT_EQ(manager->gameData.resource.totalCoins, 4321);
    EXPECT_EQ(manager->gameData.resource.totalGems, 77);
    ASSERT_EQ(AsideFiles().size(), 1u);
    EXPECT_EQ(File::ReadAll(AsideFiles()[0]), "damaged");
    const SaveFile::LoadResult file = ReadBack();
    ASSERT_EQ(file.outcome, SaveFile::Outcome::Loaded);
    EXPECT_EQ(file.data.resource.totalGems, 77);
}

TEST_F(GameDataManagerTest, AFailedWriteKeepsThePreviousSave) {
    GameDataManager* manager = Launch();
    Testing::SetAmount(Currency::Coins, 111);
    manager->SaveGameData();
    // These steps run up to and including the rename that puts the new file in place, so a failure
    // in one must leave the 111 coins on disk. FolderSync comes after the rename and has a test of
    // its own.
    for (FileStep step : {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        Testing::LogRecorder log;
        Testing::SetAmount(Currency::Coins, 222);
        failing = step;
        manager->SaveGameData();
        failing.reset();
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.AllText();

        const SaveFile::LoadResult file = ReadBack();
        ASSERT_EQ(file.outcome, SaveFile::Outcome::Loaded);
        EXPECT_EQ(file.data.resource.totalCoins, 111);
        EXPECT_EQ(file.data.missionProgress.missionsCompleted.size(), 4u);
        EXPECT_TRUE(file.report.complete());
    }
    // The 222 coins stayed in memory through the four failures, so one save without a fault is
    // enough to write them.
    manager->SaveGameData();
    EXPECT_EQ(ReadBack().data.resource.totalCoins, 222);
}

TEST_F(GameDataManagerTest, AWholeSubRecordMissingTakesItsFirstRunValuesAFieldItsDefault) {
    const Encryption cipher(SaveCipherSettings::Defaults().password);
    ASSERT_TRUE(
        File::WriteAllAtomic(SavePath(), cipher.Encrypt(EditedRecordJson([](Platform::Json& j) {
            j.erase("fixedPriceAmount");
            // A number in place of a record counts as an absent record, so settings takes its
            // first-run values, with sound and music on.
            j["settings"] = 5;
            j["levelData"]["currentLevel"] = 7;
            // This field is missing inside a record that is present, so it takes the construction
            // value, false, although a first run has true.
            j["levelData"].erase("triggerTutorial");
        }))));
    Testing::LogRecorder log;
    const GameData& d = Launch()->gameData;

    EXPECT_EQ(d.fixedPriceAmount.hoverboardValue, 500) << "absent: its first-run prices";
    EXPECT_EQ(d.fixedPriceAmount.toiletPaperValue, 500);
    EXPECT_TRUE(d.settings.isSoundOn && d.settings.isMusicOn) << "not a record: first-run values";
    EXPECT_EQ(d.levelData.currentLevel, 7) << "a present sub-record keeps what it holds";
    EXPECT_FALSE(d.levelData.triggerTutorial) << "and a field missing in it its default";
    EXPECT_EQ(d.resource.totalCoins, 4321);
    // The names come in the declared order of GameData and not in the order of the edits above.
    EXPECT_NE(log.AllText().find("settings, fixedPriceAmount"), std::string::npos) << log.AllText();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.AllText();
    const SaveFile::LoadResult file = ReadBack();
    EXPECT_EQ(file.data.fixedPriceAmount.hoverboardValue, 500);
    EXPECT_TRUE(file.report.complete());
}

// A save from before the gift queue was kept has no pending gifts: it is
// whole, not damaged, and starts with none.
TEST_F(GameDataManagerTest, ASaveFromBeforePendingGiftsLoadsWholeWithNone) {
    const Encryption cipher(SaveCipherSettings::Defaults().password);
    // Unlike a missing totalGems, which a later test treats as a problem, this absence must be
    // neither reported nor cause a copy.
    ASSERT_TRUE(File::WriteAllAtomic(
        SavePath(),
        cipher.Encrypt(EditedRecordJson([](Platform::Json& j) { j.erase("pendingGifts"); }))));
    Testing::LogRecorder log;
    const GameData& d = Launch()->gameData;
    EXPECT_TRUE(d.pendingGifts.empty());
    EXPECT_EQ(d.resource.totalCoins, 4321) << "the rest as saved";
    for (const char* said : {"pendingGifts", "absent", "could not be"})
        EXPECT_EQ(log.AllText().find(said), std::string::npos) << log.AllText();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos);
    EXPECT_TRUE(ReadBack().report.complete());
}

TEST_F(GameDataManagerTest, ASaveThatLoadedWithProblemsIsCopiedBeforeItIsReplaced) {
    const Encryption cipher(SaveCipherSettings::Defaults().password);
    const std::string damaged = cipher.Encrypt(
        EditedRecordJson([](Platform::Json& j) { j["resource"]["totalCoins"] = "4321 coins"; }));
    ASSERT_TRUE(File::WriteAllAtomic(SavePath(), damaged));
    Testing::LogRecorder log;
    // The text "4321 coins" is not converted. Since resource itself is present, the field takes
    // its construction value 0 and not the first-run 1000.
    EXPECT_EQ(Launch()->gameData.resource.totalCoins, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.AllText();

    const auto copy = folder / "vellicor-game-data.encrypted.damaged-20261226T041900Z";
    // The start has already replaced the save with a repaired one holding 0 coins, so the old
    // amount survives only in this copy, which must match byte for byte.
    EXPECT_EQ(File::ReadAll(copy), damaged) << "the player's old values can be recovered";
    EXPECT_TRUE(ReadBack().report.complete()) << "the save itself is repaired";

    Launch();  // a complete save is not copied again
    ASSERT_TRUE(File::WriteAllAtomic(SavePath(), damaged));
    Launch();  // another damaged save in the same second goes beside the first
    // The name without a suffix is already taken by the first copy, so the second gets -1.
    EXPECT_EQ(File::ReadAll(folder / "vellicor-game-data.encrypted.damaged-20261226T041900Z-1"),
              damaged);
    std::size_t copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        copies += entry.path().filename().string().find(".damaged-") != std::string::npos;
    EXPECT_EQ(copies, 2u);
}

TEST_F(GameDataManagerTest, ASaveWithProblemsThatCannotBeCopiedIsNeverWrittenOver) {
    const Encryption cipher(SaveCipherSettings::Defaults().password);
    const std::string damaged = cipher.Encrypt(
        EditedRecordJson([](Platform::Json& j) { j["resource"].erase("totalGems"); }));
    ASSERT_TRUE(File::WriteAllAtomic(SavePath(), damaged));
    // Open fails before there is a copy, FolderSync at a point where the copy is not yet known to
    // last; both count as having none. The save is still damaged after the first round, so the
    // second needs no new file.
    for (FileStep step : {FileStep::Open, FileStep::FolderSync}) {
        SCOPED_TRACE(static_cast<int>(step));
        Testing::LogRecorder log;
        failing = step;
        GameDataManager* manager = Launch();
        failing.reset();
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.AllText();
        // The fault is already gone, so the refusal to write comes from the manager and not from
        // the hook.
        manager->SaveGameData();
        EXPECT_EQ(File::ReadAll(SavePath()), damaged);
        EXPECT_EQ(manager->gameData.resource.totalCoins, 4321) << "the game plays on";
    }
}

TEST_F(GameDataManagerTest, AFolderThatCannotBeSyncedAfterTheRenameIsAFailedSave) {
    GameDataManager* manager = Launch();
    Testing::LogRecorder log;
    Testing::SetAmount(Currency::Coins, 222);
    // The rename has been done by now, so the new file may be in place, but without the folder
    // sync it could be lost in a power cut. The save is therefore reported as failed.
    failing = FileStep::FolderSync;
    manager->SaveGameData();
    failing.reset();
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.AllText();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.AllText();
    EXPECT_NE(log.AllText().find("Could not save"), std::string::npos) << log.AllText();

    // The record stays in play, and the next save writes it.
    Testing::SetAmount(Currency::Gems, 33);
    manager->SaveGameData();
    // Still the one error from before: the second save went through.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    const SaveFile::LoadResult file = ReadBack();
    EXPECT_EQ(file.data.resource.totalCoins, 222);
    EXPECT_EQ(file.data.resource.totalGems, 33);
}

TEST_F(GameDataManagerTest, TheCipherComesFromTheSettingsFile) {
    std::ofstream(folder / SaveCipherSettings::kFileName)
        << R"({"password": "a-password-set-by-file"})";
    // SetUp chose the defaults, which would be used instead of the file; clearing them makes the
    // start read it.
    SaveCipherSettings::SetCurrent(std::nullopt);
    Launch();
    const SaveCipherSettings defaults = SaveCipherSettings::Defaults();
    const Encryption fromFile("a-password-set-by-file", defaults.saltValue, defaults.initVector);
    // ReadBack uses the default password, so Unreadable proves that the file's password was in
    // use. Salt and vector are not in the file and stay at their defaults, as fromFile assumes.
    EXPECT_EQ(ReadBack().outcome, SaveFile::Outcome::Unreadable);
    EXPECT_EQ(SaveFile::Load(SavePath(), fromFile, true).outcome, SaveFile::Outcome::Loaded);
}

}  // namespace
