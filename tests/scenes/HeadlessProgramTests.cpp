// The game's program, run headless as anyone runs it, with the input scripts
// under scripts/input: the tutorial played into level 2, as the engine's log
// tells it; from a save past the tutorial, play alone ends in the level-failed
// screen; a bad script is refused.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "progress/Ledger.h"
#include "scenes/RunningOnTrack.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "support/TemporaryFolder.h"

namespace {

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// The program with `arguments` as a shell gives them, its output in `folder`
// and its home there too, so that its default data folder is the test's. With
// `fileSizeLimit`, it cannot write a file past that many bytes.
ProgramRun RunProgram(const Testing::TemporaryFolder& folder, const std::string& arguments,
                      std::optional<rlim_t> fileSizeLimit = std::nullopt) {
    const std::filesystem::path out = folder / "stdout.txt";
    const std::filesystem::path err = folder / "stderr.txt";
    // A program that waits for ever fails with the timeout's status, 124.
    const std::string command = "umask 022; HOME='" + (folder / "home").string() +
                                "' XDG_DATA_HOME= timeout 60 '" + VELLICOR_PROGRAM + "' " +
                                arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
    ProgramRun run;
    const pid_t child = ::fork();
    if (child == 0) {
        if (fileSizeLimit) {
            const rlimit limit{*fileSizeLimit, *fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int raw = 0;
    if (child < 0 || ::waitpid(child, &raw, 0) != child)
        return run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Platform::File::ReadAll(out).value_or("");
    run.err = Platform::File::ReadAll(err).value_or("");
    return run;
}

// The program headless with `arguments`, its data in `folder`.
ProgramRun Program(const Testing::TemporaryFolder& folder, const std::string& arguments) {
    return RunProgram(folder,
                      "--headless --data-dir '" + (folder / "data").string() + "' " + arguments);
}

std::string Script(const char* name) {
    return std::string("--input '") + VELLICOR_SOURCE_DIR + "/scripts/input/" + name + "'";
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The event names of an analytics back end's log in the data folder, in order.
std::vector<std::string> LoggedEvents(const Testing::TemporaryFolder& folder,
                                      const std::string& backend) {
    const std::string text =
        Platform::File::ReadAll(folder / "data" / ("analytics-" + backend + ".jsonl")).value_or("");
    const std::string key = "\"event\":\"";
    std::vector<std::string> names;
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
        at += key.size();
        names.push_back(text.substr(at, text.find('"', at) - at));
    }
    return names;
}

}  // namespace

TEST(HeadlessProgram, TheTutorialScriptPlaysThroughTheTutorialIntoLevelTwo) {
    Testing::TemporaryFolder folder;
    const ProgramRun run = Program(folder, "--frames 3000 " + Script("tutorial.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.out,
                    "states: ApplicationStart > GamePreparation > GameBeginning > "
                    "GameTutorial"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "levels started: 1 2")) << run.out;
    EXPECT_TRUE(Has(run.out, "in level 2, score ")) << run.out;
    EXPECT_FALSE(Has(run.err, "could be pressed")) << "every press found its button: " << run.err;

    // The engine's log of the whole run: the consent given, the start-up, the tutorial with its
    // death and paid continue, its magnet, its hoverboard ride and its throw,
    // its end, the character panel that the first return to the menu at level
    // 2 opens, and the menu's play into level 2.
    const std::vector<std::string> expected{
        "Consent_Given",
        "___Analytics_Initialized___",
        "Game_Started",
        "Game_Started",
        "Button_Pressed____Play",
        "Level_Started_0001",
        "Level_Failed_Reason_____DeathByBoss",
        "Button_Pressed____Game_End_ContinueWith_Gem_Success_1",
        "Collected_Magnet",
        "Used_Hoverboard",
        "Used_PaperRoll",
        "Level_Completed_0001",
        "Environment___Tutorial",
        "Button_Pressed____Mission_SkipWithCoin_InGame_Canvas",
        "Button_Pressed____CharacterPanel",
        "Button_Pressed____Play",
        "Level_Started_0002",
    };
    EXPECT_EQ(LoggedEvents(folder, "engine"), expected);
}

TEST(HeadlessProgram, FromASavePastTheTutorialPlayAloneEndsOnTheLevelFailedScreen) {
    Testing::TemporaryFolder folder;
    {
        // A player at level 2, as the program's own save keeps it.
        Testing::FlowScene f;
        f.saved().levelData.currentLevel = 2;
        f.saved().levelData.triggerTutorial = false;
        f.saved().levelData.lastEnvironment = Vellicor::Environment::Brimwold;
        Testing::FlowScene::CharacterPanelSeen();
        Vellicor::GameDataManager::instance->SaveGameData();
        std::filesystem::copy(f.folder.path(), folder / "data",
                              std::filesystem::copy_options::recursive);
    }
    const ProgramRun run = Program(folder, "--frames 3000 " + Script("play.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.out, "GameBeginning > GameRunning > GameDying > GameEnded")) << run.out;
    EXPECT_FALSE(Has(run.out, "GameTutorial")) << run.out;
}

// The back key in the menu asks; Quit ends the program at once with status 0,
// long before its frames are up, and the save stands as it was.
TEST(HeadlessProgram, QuitOnTheExitQuestionEndsTheProgramWithStatusZeroAndTheSaveIntact) {
    Testing::TemporaryFolder folder;
    {
        Testing::FlowScene f;
        f.saved().levelData.currentLevel = 3;
        f.saved().levelData.triggerTutorial = false;
        Vellicor::Ledger::Change(Vellicor::Currency::Coins,
                                 4321 - f.saved().resource.totalCoins,
                                 Vellicor::LedgerReason::RunCoins);
        Testing::FlowScene::CharacterPanelSeen();
        Vellicor::GameDataManager::instance->SaveGameData();
        std::filesystem::copy(f.folder.path(), folder / "data",
                              std::filesystem::copy_options::recursive);
    }
    const ProgramRun run = Program(folder, "--frames 20000 " + Script("quit.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(Has(run.err, "could be pressed")) << run.err;
    EXPECT_FALSE(Has(run.out, "20000 frames")) << "ended by the quit: " << run.out;
    const std::vector<std::string> events = LoggedEvents(folder, "engine");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "Button_Pressed____ExitPanel_Quit_Game");

    Testing::FlowScene again(Testing::FlowScene::From::GameScene);
    Testing::StartOn(again, folder / "data", [] {});
    EXPECT_EQ(again.saved().levelData.currentLevel, 3);
    EXPECT_EQ(again.saved().resource.totalCoins, 4321);
    Platform::DataFolder::ResetPath();
}

// A first launch shows the consent notice and loads nothing until it is
// accepted; a run without a player says how to accept it. Accepted once
// (here by --accept-consent), it is never asked again.
TEST(HeadlessProgram, AFirstLaunchWaitsAtTheConsentNoticeUntilItIsAcceptedOnce) {
    Testing::TemporaryFolder folder;
    const ProgramRun asked = Program(folder, "--frames 600");
    ASSERT_EQ(asked.status, 0) << asked.err;
    EXPECT_TRUE(Has(asked.out, "states: none")) << asked.out;
    EXPECT_TRUE(Has(asked.err, "the run ended at the consent notice")) << asked.err;
    EXPECT_TRUE(Has(asked.err, "--accept-consent")) << asked.err;
    EXPECT_EQ(Platform::File::ReadAll(folder / "data" / "preferences.json"),
              R"({"has_consent":0})");

    const ProgramRun accepted = Program(folder, "--frames 600 --accept-consent");
    ASSERT_EQ(accepted.status, 0) << accepted.err;
    EXPECT_TRUE(Has(accepted.out, "states: ApplicationStart > GamePreparation")) << accepted.out;
    EXPECT_FALSE(Has(accepted.err, "consent notice")) << accepted.err;

    const ProgramRun later = Program(folder, "--frames 600");
    EXPECT_TRUE(Has(later.out, "states: ApplicationStart > GamePreparation")) << later.out;
    EXPECT_FALSE(Has(later.err, "consent notice")) << later.err;
    EXPECT_EQ(Platform::File::ReadAll(folder / "data" / "preferences.json"),
              R"({"has_consent":1})");
}

TEST(HeadlessProgram, ABadScriptIsRefusedWithItsLineAndNothingRuns) {
    Testing::TemporaryFolder folder;
    ASSERT_TRUE(Platform::File::WriteAllAtomic(folder / "bad.txt", "1 press Play\n2 jump\n"));
    const ProgramRun run = Program(folder, "--input '" + (folder / "bad.txt").string() + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.err, "bad.txt: line 2: unknown action 'jump'")) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_FALSE(std::filesystem::exists(folder / "data")) << "refused before the data folder";
}

TEST(HeadlessProgram, AFifoGivenAsTheInputScriptIsRefusedByNameWithoutWaitingOnIt) {
    Testing::TemporaryFolder folder;
    const std::filesystem::path fifo = folder / "play.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const ProgramRun run = Program(folder, "--input '" + fifo.string() + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.err, "input script refused: " + fifo.string() + " is not a regular file"))
        << run.err;
}

TEST(HeadlessProgram, AnEmptyDataFolderIsRefusedRatherThanTakenForTheDefaultOne) {
    Testing::TemporaryFolder folder;
    const ProgramRun run = RunProgram(folder, "--headless --data-dir ''");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.err, "--data-dir wants a folder")) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_FALSE(std::filesystem::exists(folder / "home")) << "the default folder is untouched";
}

// Whatever the program writes to its data folder only its owner may read: the
// save, the installation identifier, the analytics logs, the lock.
TEST(HeadlessProgram, TheDataFolderAndEveryFileInItAreOwnerOnly) {
    Testing::TemporaryFolder folder;
    const ProgramRun run = RunProgram(folder, "--headless --frames 600 --accept-consent --data-dir '" +
                                                  (folder / "data").string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(folder / "data").permissions() & fs::perms::all, fs::perms::owner_all);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "data")) {
        names.push_back(entry.path().filename().string());
        EXPECT_EQ(entry.status().permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << names.back();
    }
    EXPECT_GE(names.size(), 6u)
        << "the save, the preferences, the identifier and three analytics logs";
}

// A second copy of the game on a folder in use says so and leaves it as it is.
TEST(HeadlessProgram, ASecondCopyOnAFolderInUseStopsTouchingNothing) {
    Testing::TemporaryFolder folder;
    ASSERT_EQ(Program(folder, "--accept-consent").status, 0) << "a first run leaves a save";
    namespace fs = std::filesystem;
    auto contents = [&] {
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder / "data")) {
            const std::string content = Platform::File::ReadAll(entry.path()).value_or("?");
            files.push_back(entry.path().filename().string() + ", " +
                            std::to_string(content.size()) + " bytes, hash " +
                            std::to_string(std::hash<std::string>{}(content)) + ", written " +
                            std::to_string(entry.last_write_time().time_since_epoch().count()));
        }
        std::sort(files.begin(), files.end());
        return files;
    };
    const std::vector<std::string> before = contents();

    Platform::DataFolder::SetPath(folder / "data");
    ASSERT_TRUE(Platform::DataFolder::Lock());  // the first copy, still playing
    const ProgramRun second = Program(folder, "");
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.err,
              "vellicor: another copy of the game is using " + (folder / "data").string() + "\n");
    EXPECT_TRUE(second.out.empty()) << second.out;
    EXPECT_EQ(contents(), before);

    Platform::DataFolder::Unlock();
    Platform::DataFolder::ResetPath();
    EXPECT_EQ(Program(folder, "").status, 0) << "free again once the first copy ends";
}

// A file-size limit below the save's size: the save fails, is logged as failed,
// and the old one stays as it was; the game plays on.
TEST(HeadlessProgram, ASaveLargerThanTheFileSizeLimitFailsAndKeepsTheOldSave) {
    Testing::TemporaryFolder folder;
    ASSERT_EQ(Program(folder, "--accept-consent").status, 0) << "a first run leaves a save";
    const std::filesystem::path save = folder / "data" / "vellicor-game-data.encrypted";
    const std::optional<std::string> before = Platform::File::ReadAll(save);
    ASSERT_TRUE(before);
    ASSERT_GT(before->size(), 2048u);

    const ProgramRun run =
        RunProgram(folder, "--headless --data-dir '" + (folder / "data").string() + "'", 2048);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.err, "[error] Could not save the game")) << run.err;
    EXPECT_TRUE(Has(run.err, "File too large")) << run.err;
    EXPECT_TRUE(Has(run.out, "headless, 600 frames")) << run.out;
    EXPECT_EQ(Platform::File::ReadAll(save), before);
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
            << entry.path();
}

TEST(HeadlessProgram, ContentThatCannotBeLoadedIsRefusedWithOneLineNamingTheFile) {
    struct Case {
        const char* removed;  // from a copy of the game's content; "" for no folder at all
        std::string line;     // the start of the one line on the error output
    };
    const Case cases[] = {
        {"Spawn/Pool/Pool Dictionary.json",
         "vellicor: the game's content cannot be loaded: Spawn/Pool/Pool Dictionary.json: "
         "missing\n"},
        {"Spawn/Chunk Sets",
         "vellicor: the game's content cannot be loaded: Spawn/Chunk Sets: missing folder (and "},
        {"Spawn/Segments/GarageSegment_3.json",
         "vellicor: the game's content cannot be loaded: Spawn/Pool/Pool Dictionary.json: "
         "objectDictionary.Segment.GarageSegment_3.gameObject: names a segment template "
         "\"GarageSegment_3\", but Spawn/Segments/GarageSegment_3.json does not exist (line "},
        {"", "vellicor: the game's content cannot be loaded: "},
    };
    for (const Case& c : cases) {
        Testing::TemporaryFolder folder;
        const std::filesystem::path content = folder / "content";
        if (*c.removed != '\0') {
            std::filesystem::copy(VELLICOR_DEFAULT_ASSETS_DIR, content,
                                  std::filesystem::copy_options::recursive);
            std::filesystem::remove_all(content / c.removed);
        }
        const ProgramRun run = Program(folder, "--assets '" + content.string() + "'");
        EXPECT_EQ(run.status, 1) << c.removed;
        EXPECT_EQ(run.err.rfind(c.line, 0), 0u) << c.removed << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_FALSE(std::filesystem::exists(folder / "data")) << "refused before the data folder";
    }
}
