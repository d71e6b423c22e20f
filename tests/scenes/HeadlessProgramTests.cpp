// The game's program, run headless as anyone runs it, with the input scripts
// under scripts/input: the tutorial played into level 2, as the engine's log
// tells it; from a save past the tutorial, play alone ends in the level-failed
// screen; a bad script is refused.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/storage/File.h"
#include "support/TemporaryFolder.h"

namespace {

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// The program with `arguments`, its data in `folder`.
ProgramRun Program(const Testing::TemporaryFolder& folder, const std::string& arguments) {
    const std::filesystem::path out = folder / "stdout.txt";
    const std::filesystem::path err = folder / "stderr.txt";
    const std::string command = std::string("'") + VELLICOR_PROGRAM + "' --headless --data-dir '" +
                                (folder / "data").string() + "' " + arguments + " >'" +
                                out.string() + "' 2>'" + err.string() + "'";
    ProgramRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Platform::File::ReadAll(out).value_or("");
    run.err = Platform::File::ReadAll(err).value_or("");
    return run;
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
    const ProgramRun run = Program(folder, "--frames 2700 " + Script("tutorial.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.out,
                    "states: ApplicationStart > GamePreparation > GameBeginning > "
                    "GameTutorial"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "levels started: 1 2")) << run.out;
    EXPECT_TRUE(Has(run.out, "in level 2, score ")) << run.out;
    EXPECT_TRUE(run.err.empty()) << "every press found its button: " << run.err;

    // The engine's log of the whole run: the start-up, the tutorial with its
    // death and paid continue, its end and the menu's play into level 2.
    const std::vector<std::string> expected{
        "___Analytics_Initialized___",
        "Game_Started",
        "Game_Started",
        "Button_Pressed____Play",
        "Level_Started_0001",
        "Level_Failed_Reason_____DeathByBoss",
        "Button_Pressed____Game_End_ContinueWith_Gem_Success_1",
        "Used_PaperRoll",
        "Level_Completed_0001",
        "Environment___Tutorial",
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
        Vellicor::GameDataManager::instance->SaveGameData();
        std::filesystem::copy(f.folder.path(), folder / "data",
                              std::filesystem::copy_options::recursive);
    }
    const ProgramRun run = Program(folder, "--frames 3000 " + Script("play.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.out, "GameBeginning > GameRunning > GameDying > GameEnded")) << run.out;
    EXPECT_FALSE(Has(run.out, "GameTutorial")) << run.out;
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
