/*
 * Runs the game's content check over whole asset folders and compares the problems it reports with
 * what is expected. ValidateFolder points the shared resource root at a folder, runs the check and
 * puts the old root back. Two tests want no problems at all, from the fixture set and from the
 * game's own assets. The table-driven test copies the fixture set into a temporary folder, breaks
 * the copy as its row says, and looks for a problem with the right file, field and text. The rows
 * lean on the fixture set being valid, so when that test fails, read its output before the
 * table's.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/audio/WavFile.h"
#include "scenes/GameContent.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace Vellicor {
namespace {

namespace fs = std::filesystem;
using Json = Platform::Json;
using Platform::ContentProblem;

const fs::path kFixture = fs::path(VELLICOR_TESTS_DIR) / "fixtures/content";

// Every file the game loads, as the tool checks it.
std::vector<ContentProblem> ValidateFolder(const fs::path& folder) {
    // The root is shared by the whole process, and other tests may load assets through it, so the
    // old one is kept and put back below.
    const fs::path previous = Platform::Resources::Root();
    Platform::Resources::SetRoot(folder);
    std::vector<ContentProblem> problems = Scenes::GameContent::Check();
    Platform::Resources::SetRoot(previous);
    return problems;
}

// Turns the problems into one string with a line for each. Comparing it with an empty string,
// instead of testing for an empty list, makes a failed test print the problems themselves.
std::string Lines(const std::vector<ContentProblem>& problems) {
    std::ostringstream out;
    for (const auto& problem : problems)
        out << problem << '\n';
    return out.str();
}

// The loader logs what it finds; the tests read the problems instead.
class QuietLog : public ::testing::Test {
  protected:
    Testing::LogRecorder log_;
};

using ContentValidation = QuietLog;

// The ground the table stands on: a row that allows a single problem fails too if the unbroken set
// has a problem of its own.
TEST_F(ContentValidation, FixtureContentIsValid) {
    EXPECT_EQ(Lines(ValidateFolder(kFixture)), "");
}

TEST_F(ContentValidation, GameContentIsValid) {
    EXPECT_EQ(Lines(ValidateFolder(VELLICOR_DEFAULT_ASSETS_DIR)), "");
}

// One broken rule per case, made from a copy of the fixture set.
struct BrokenCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // ASCII letters, digits and underscores, as GoogleTest demands.
    std::string name;
    std::string file;                   // relative to the content folder
    std::function<void(Json&)> change;  // empty: the file is removed
    // Where the problem is reported, which can differ from the file changed: taking GemPack out of
    // the icons is reported against Gift Data.json, where a gift asks for the picture.
    std::string expectedFile;
    // Dotted path to the value as the check writes it, compared whole, such as
    // objects[0].position. Empty when the problem concerns the file itself, as with one that is
    // not JSON.
    std::string expectedField;
    std::string expectedText;  // part of the problem's text
    // Takes precedence over change. A row that sets onlyLine must still pass an empty string here,
    // since the fields are filled by position.
    std::string rawText = {};  // written as the file instead of a change
    // The planner would loop or index nothing on it: the only line reported.
    bool onlyLine = false;
    int expectedLine = 0;  // of the file as the case writes it; 0: not checked
};

// GoogleTest finds this by its name and argument types and uses it to print the parameter. Without
// it a failed case would show the struct as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins the quiet log and the parameter. QuietLog already derives from ::testing::Test, so
// WithParamInterface supplies GetParam alone; TestWithParam would bring in a second Test base.
// SetUp makes a new copy for each row, Break alters it, and the test then validates it.
class BrokenContent : public QuietLog, public ::testing::WithParamInterface<BrokenCase> {
  protected:
    void SetUp() override {
        // A subfolder that does not exist yet; the recursive copy creates it and fills it with the
        // fixture's contents.
        folder_ = temporary_ / "content";
        fs::copy(kFixture, folder_, fs::copy_options::recursive);
    }

    // Applies the row's change to the copy in one of three ways, tried in this order: write
    // rawText as it stands, remove the file, or parse it, edit the JSON and write it back.
    void Break(const BrokenCase& c) const {
        const fs::path file = folder_ / c.file;
        // Must come before the test of change: a rawText row leaves change empty too, so the other
        // order would delete the file instead of damaging it.
        if (!c.rawText.empty()) {
            // The stream is a temporary that closes at the end of this statement, so the text is
            // written out before the check opens the file.
            std::ofstream(file) << c.rawText;
            return;
        }
        if (!c.change) {
            // remove_all and not remove, because a row may name a folder: Models goes with all its
            // files, which remove would refuse to do.
            fs::remove_all(file);
            return;
        }
        // Stays null when the file is not there. The row for Garage 2.json fits this: its change
        // fills in a whole new document.
        Json json;
        if (fs::exists(file))
            json = Json::parse(std::ifstream(file));
        c.change(json);
        std::ofstream(file) << json.dump(4);
    }

    Testing::TemporaryFolder temporary_;
    fs::path folder_;
};

// Looks for one problem that matches the row in file, field and text together. Further problems
// are allowed unless the row sets onlyLine, since one break can upset several rules.
TEST_P(BrokenContent, NamesTheFileAndFieldOfTheBrokenRule) {
    const BrokenCase& c = GetParam();
    Break(c);
    const std::vector<ContentProblem> problems = ValidateFolder(folder_);
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const ContentProblem& p) {
        // File and field are compared whole, the text as a part, so the wording around it may
        // change. An expectedLine of 0 leaves the line out of the test.
        return p.file == c.expectedFile && p.field == c.expectedField &&
               p.problem.find(c.expectedText) != std::string::npos &&
               (c.expectedLine == 0 || p.line == c.expectedLine);
    });
    // The failure text repeats the row's expectation and then lists all problems found, so a
    // renamed field or a reworded message can be read off directly.
    EXPECT_TRUE(found) << "expected " << c.expectedFile << ": " << c.expectedField << ": ..."
                       << c.expectedText << "... (line " << c.expectedLine << ")\ngot:\n"
                       << Lines(problems);
    // Together with the match above, a count of one means that the expected problem is the whole
    // report, with no follow-on complaints about the same break.
    if (c.onlyLine) {
        EXPECT_EQ(problems.size(), 1u) << Lines(problems);
    }
}

const char* const kGarageSet = "Spawn/Chunk Sets/Garage.json";
const char* const kGeneralSet = "Spawn/Chunk Sets/General.json";

// Makes a change that writes value at a JSON pointer. The pointer may name a field that does not
// exist yet, which the library then creates; the rows for misspelt fields and unknown zones rely
// on that.
std::function<void(Json&)> Set(std::string pointer, Json value) {
    // Both are captured by value, because the function is kept in the table long after the
    // arguments are gone. The pointer is parsed here, when the table is built, and not when the
    // change runs.
    return [pointer = Json::json_pointer(pointer), value](Json& json) { json[pointer] = value; };
}
// Makes a change that removes key from the object at parent; an empty parent is the whole
// document. A key that is not there is erased without complaint, and the case then fails for want
// of a problem.
std::function<void(Json&)> Erase(std::string parent, std::string key) {
    return [parent = Json::json_pointer(parent), key](Json& json) { json[parent].erase(key); };
}

// Each row lists name, file, change, expected file, field and text, then if needed rawText,
// onlyLine and the line. Many values miss a rule narrowly and depend on the fixture's own numbers.
// A valid tier adds up to 100, so an entry raised to 26 for a total of 101 was 25, and one lowered
// to 20 for a total of 90 was 30. Editing the fixture files can therefore make a row fail although
// the check has not changed.
const BrokenCase kBrokenCases[] = {
    // Chunk sets.
    {"MissingSetForFixedLevel",
     kGarageSet,
     {},
     "Spawn/Chunk Sets",
     "environment",
     "no usable chunk set for Garage"},
    {"SetWithoutEnd", "Spawn/Chunk Sets/Brimwold.json", Erase("/zoneChunks", "End"),
     "Spawn/Chunk Sets/Brimwold.json", "zoneChunks.End", "no usable chunks", "", true},
    {"SetWithEmptyPrimary", "Spawn/Chunk Sets/Cafeteria.json",
     Set("/zoneChunks/Primary", Json::array()), "Spawn/Chunk Sets/Cafeteria.json",
     "zoneChunks.Primary", "no usable chunks", "", true},
    {"GeneralWithoutStart", kGeneralSet, Erase("/zoneChunks", "Start"), kGeneralSet,
     "zoneChunks.Start", "no usable chunks"},
    {"GeneralWithoutStairsUp", kGeneralSet, Erase("/zoneChunks", "AscendingTransition"),
     kGeneralSet, "zoneChunks.AscendingTransition", "no usable chunks"},
    {"GeneralWithoutStairsDown", kGeneralSet, Erase("/zoneChunks", "DescendingTransition"),
     kGeneralSet, "zoneChunks.DescendingTransition", "no usable chunks"},
    {"WeightsNameASetWithoutLevels", "LTEP.json", Set("/ltepDictionary/1/1/environment", "General"),
     kGeneralSet, "zoneChunks.Primary", "a level can get"},
    {"SecondSetForOneEnvironment", "Spawn/Chunk Sets/Garage 2.json",
     [](Json& json) {
         // Replaces the whole document, so nothing has to be there beforehand. The environment is
         // the one Garage.json already claims, which makes this file the second claim.
         json = {{"environment", "Garage"}, {"zoneChunks", Json::object()}};
     },
     "Spawn/Chunk Sets/Garage 2.json", "environment", "a second chunk set for Garage"},
    {"SetNamesMissingChunk", kGarageSet, Set("/zoneChunks/Primary/0", "Garage Primery"), kGarageSet,
     "zoneChunks.Primary[0]", "Spawn/Chunks/Garage Primery.json does not exist"},
    {"UnknownZone", kGarageSet, Set("/zoneChunks/Middle", Json::array()), kGarageSet,
     "zoneChunks.Middle", "is not a Zone"},
    {"UnknownEnvironmentName", kGarageSet, Set("/environment", "Garag"), kGarageSet, "environment",
     "\"Garag\" is not a known name"},

    // Chunks and their segment collections.
    {"ChunkWithoutSpawnType", "Spawn/Chunks/Garage End.json", Erase("", "spawnType"),
     "Spawn/Chunks/Garage End.json", "spawnType", "missing"},
    {"ChunkNamesAPath", "Spawn/Chunks/Garage End.json", Set("/nameOfChunkSegment", "../../LTEP"),
     "Spawn/Chunks/Garage End.json", "nameOfChunkSegment", "is not an asset name"},
    {"CollectionKeysWithAGap", "Spawn/Chunk Segments/Garage Primary.json",
     [](Json& json) {
         // Moves the list from key 1 to key 2 by copying and then erasing, so the keys are 0 and
         // 2. Two keys must run 0 to 1, which makes 2 the key that is named.
         json["segmentsDictionary"]["2"] = json["segmentsDictionary"]["1"];
         json["segmentsDictionary"].erase("1");
     },
     "Spawn/Chunk Segments/Garage Primary.json", "segmentsDictionary.2", "keys must run 0 to 1"},
    {"CollectionWithEmptyList", "Spawn/Chunk Segments/Garage Primary.json",
     Set("/segmentsDictionary/1", Json::array()), "Spawn/Chunk Segments/Garage Primary.json",
     "segmentsDictionary.1", "empty list", "", true},
    {"CollectionWithoutKeys", "Spawn/Chunk Segments/Garage End.json",
     Set("/segmentsDictionary", Json::object()), "Spawn/Chunk Segments/Garage End.json",
     "segmentsDictionary", "no keys", "", true},
    {"CollectionKeyNotANumber", "Spawn/Chunk Segments/Garage End.json",
     Set("/segmentsDictionary/first", Json::array()), "Spawn/Chunk Segments/Garage End.json",
     "segmentsDictionary.first", "is not a whole number"},

    // Segments.
    {"RowWithNoWayThrough", "Spawn/Segments/GarageSegment_1.json",
     [](Json& json) {
         // The block on the left gets a twin in each other lane.
         for (const double x : {0.0, 2.5}) {
             // Adds a block in the middle and one in the right lane at z 35, level with the left
             // one, so no lane is open. The expected row from z 34.7 to 35.3 reaches 0.3 to either
             // side. The position's braces hold plain numbers, not name and value pairs, so the
             // library makes them an array.
             json["objects"].push_back({{"objectType", "Obstacle"},
                                        {"objectName", "Garage_path_blocker_block"},
                                        {"position", {x, 0, 35}}});
         }
     },
     "Spawn/Segments/GarageSegment_1.json", "objects",
     "no way through the row at z 34.7 to 35.3 (left: blocked, middle: blocked, right: blocked)",
     "", true},
    {"ExitBeforeEnter", "Spawn/Segments/GarageSegment_1.json", Set("/exit", {0, 0, -60}),
     "Spawn/Segments/GarageSegment_1.json", "exit", "must lie beyond Enter"},
    {"ZeroLength", "Spawn/Segments/GarageSegment_1.json", Set("/segmentLength", 0),
     "Spawn/Segments/GarageSegment_1.json", "segmentLength", "must be positive", "", true},
    {"NegativeLength", "Spawn/Segments/GarageSegment_1.json", Set("/segmentLength", -60),
     "Spawn/Segments/GarageSegment_1.json", "segmentLength", "must be positive", "", true},
    {"LengthOtherThanAnchors", "Spawn/Segments/GarageSegment_1.json", Set("/segmentLength", 50),
     "Spawn/Segments/GarageSegment_1.json", "segmentLength", "must equal Exit z minus Enter z"},
    {"SegmentNotPooledAsSegment", "Spawn/Segments/GarageSegment_1.json",
     Set("/objectType", "Decoration"), "Spawn/Segments/GarageSegment_1.json", "objectType",
     "must be Segment"},
    {"LengthAsText", "Spawn/Segments/GarageSegment_1.json", Set("/segmentLength", "60"),
     "Spawn/Segments/GarageSegment_1.json", "segmentLength", "expected a number, found a text"},
    {"MisspeltField", "Spawn/Segments/GarageSegment_1.json", Set("/isStatc", true),
     "Spawn/Segments/GarageSegment_1.json", "isStatc", "unknown field"},
    {"PositionOfTwoNumbers", "Spawn/Segments/GarageSegment_1.json",
     Set("/objects/0/position", {0, 35}), "Spawn/Segments/GarageSegment_1.json",
     "objects[0].position", "expected three numbers"},
    {"SetUpOnAStillObstacle", "Spawn/Segments/GarageSegment_1.json",
     Set("/objects/0/dynamicData", {{"moveDirection", "Left"}}),
     "Spawn/Segments/GarageSegment_1.json", "objects[0].dynamicData",
     "only a DynamicObstacle has a set-up"},
    {"InputPointAskingForNothing", "Spawn/Segments/TutorialSegment_1.json",
     Set("/inputPoints/1/expectedInput", "Unset"), "Spawn/Segments/TutorialSegment_1.json",
     "inputPoints[1].expectedInput", "must ask for an input"},
    {"CeilingWithoutSize", "Spawn/Segments/TutorialSegment_1.json", Erase("/ceilings/0", "size"),
     "Spawn/Segments/TutorialSegment_1.json", "ceilings[0].size", "missing"},

    // Pool pairs.
    {"BakedPairNotPooled", "Spawn/Segments/GarageSegment_1.json",
     Set("/objects/0/objectName", "TeleHandler"), "Spawn/Segments/GarageSegment_1.json", "objects",
     "pair (Obstacle, TeleHandler) is not in the pool dictionary"},
    {"SegmentPairNotPooled", "Spawn/Pool/Pool Dictionary.json",
     Erase("/objectDictionary/Segment", "CafeteriaEndingSegment"),
     "Spawn/Segments/CafeteriaEndingSegment.json", "objectName",
     "pair (Segment, CafeteriaEndingSegment) is not in the pool dictionary"},
    {"PatternPairNotPooled", "Spawn/Pool/Pool Dictionary.json",
     Erase("/objectDictionary/Obstacle", "Brimwold_path_blocker_slide"),
     "Spawn/Patterns/Brimwold Blockers.json", "objects",
     "pair (Obstacle, Brimwold_path_blocker_slide)"},
    {"PoolEntryNamesAnotherSegment", "Spawn/Pool/Pool Dictionary.json",
     Set("/objectDictionary/Segment/GarageSegment_1/gameObject", "GarageSegment_2"),
     "Spawn/Pool/Pool Dictionary.json", "objectDictionary.Segment.GarageSegment_1.gameObject",
     "carries the pair (Segment, GarageSegment_2)"},
    {"PoolEntryWithoutTemplate", "Spawn/Pool/Pool Dictionary.json",
     Set("/objectDictionary/Coin/Coin/gameObject", "Coin Disc"), "Spawn/Pool/Pool Dictionary.json",
     "objectDictionary.Coin.Coin.gameObject", "no template is named \"Coin Disc\""},
    {"MovingObstacleWithoutSetUp", "Spawn/Segments/GarageSegment_2.json",
     Erase("/objects/0", "dynamicData"), "Spawn/Segments/GarageSegment_2.json", "objects",
     "DynamicPoliceCar needs a dynamicData with its moveDirection"},
    {"NegativeQuantity", "Spawn/Pool/Pool Dictionary.json",
     Set("/objectDictionary/Coin/Coin/quantity", -1), "Spawn/Pool/Pool Dictionary.json",
     "objectDictionary.Coin.Coin.quantity", "must not be negative"},

    // Tier weights and chunk counts.
    {"TierMissing", "LTEP.json", Erase("/ltepDictionary", "3"), "LTEP.json", "ltepDictionary.3",
     "no environments for level tier 3"},
    {"TierShortOfAHundred", "LTEP.json", Set("/ltepDictionary/1/1/percentage", 20), "LTEP.json",
     "ltepDictionary.1", "add up to 90, not 100", "", true},
    // 2 + 53 + 45 make 100, but 0.02 + 0.53 + 0.45 in single precision stop below 1.
    {"TierShortOfOneAsTheDrawSumsIt", "LTEP.json",
     Set("/ltepDictionary/1", Json::array({{{"environment", "Brimwold"}, {"percentage", 2}},
                                           {{"environment", "Garage"}, {"percentage", 53}},
                                           {{"environment", "Warehouse"}, {"percentage", 45}}})),
     "LTEP.json", "ltepDictionary.1", "a draw of 1 falls past the last environment", "", true},
    {"TierOverAHundred", "LTEP.json", Set("/ltepDictionary/4/0/percentage", 26), "LTEP.json",
     "ltepDictionary.4", "add up to 101, not 100"},
    {"NoInterestFactors", "Level Interest Sequence.json",
     Set("/levelInterestFactor", Json::array()), "Level Interest Sequence.json",
     "levelInterestFactor", "empty list"},
    {"WeightsFileMissing", "LTEP.json", {}, "LTEP.json", "", "missing"},
    {"NotJson",
     "Level Interest Sequence.json",
     {},
     "Level Interest Sequence.json",
     "",
     "not valid JSON",
     "{\"levelInterestFactor\": [2, 3,"},

    // Every file is refused by the reader's rules with its field and line.
    {"WrongKindInAnAchievement", "Achievements.json",
     Set("/achievement/0/achievementTargetCount", "1000"), "Achievements.json",
     "achievement[0].achievementTargetCount", "expected a 32-bit whole number, found a text", "",
     true, 7},
    {"DailyRewardsWithoutTheSubscriptionCalendar", "Daily Rewards.json",
     Erase("", "dailySubscriptionRewards"), "Daily Rewards.json", "dailySubscriptionRewards",
     "missing", "", true, 1},
    {"MisspeltPoolField", "Spawn/Pool/Pool Dictionary.json",
     Set("/objectDictionary/Coin/Coin/quantiy", 60), "Spawn/Pool/Pool Dictionary.json",
     "objectDictionary.Coin.Coin.quantiy", "unknown field", "", true},
    {"CollectionNamesAMissingPattern", "Spawn/Pattern Collection/Master Pattern Collection.json",
     Set("/brimwoldPatterns/Design_1/0", "Brimwold Coin Lane"),
     "Spawn/Pattern Collection/Master Pattern Collection.json", "brimwoldPatterns.Design_1[0]",
     "Spawn/Patterns/Brimwold Coin Lane.json does not exist", "", true},
    // The run's word popup spells at most four letters.
    {"ADailyWordLongerThanTheWordPopup", "Daily Words.json", Set("/dailyWords/1/words", "SPRINT"),
     "Daily Words.json", "dailyWords[1].words", "has 6 letters; the word popup spells at most 4",
     "", true},
    {"NoCharacters", "Character Identifier.json", Set("/characters", Json::array()),
     "Character Identifier.json", "characters", "no characters", "", true},
    // A character's model and its boss's are models the game builds, of their kind.
    {"CharacterWearsABoss", "Character Identifier.json",
     Set("/characters/0/characterInfo", "Characters/Boss Male"), "Character Identifier.json",
     "characters[0].characterInfo", "is no character's model", "", true},
    {"UnknownBoss", "Character Identifier.json", Set("/femaleBossModel", "Characters/Nobody"),
     "Character Identifier.json", "femaleBossModel", "is no boss's model", "", true},
    {"BossModelMissing", "Models/Boss Female.json", {}, "Models/Boss Female.json", "",
     "but the template \"Characters/Boss Female\" draws it"},
    {"AchievementsMissing", "Achievements.json", {}, "Achievements.json", "", "missing", "", true},
    // Missions: four to a set, a kind and a goal each, a picture for every kind used.
    {"MissionSetOfThree", "Missions Data.json",
     [](Json& json) { json["missionSets"][0]["missions"].erase(3); }, "Missions Data.json",
     "missionSets[0].missions", "holds 3 missions; a set holds exactly 4", "", true},
    {"NoMissionSets", "Missions Data.json", Set("/missionSets", Json::array()),
     "Missions Data.json", "missionSets", "no mission sets", "", true},
    {"MissionOfNoKind", "Missions Data.json",
     Set("/missionSets/0/missions/1/currentMissionType", "Done"), "Missions Data.json",
     "missionSets[0].missions[1].currentMissionType", "is not a kind of mission", "", true},
    {"MissionGoalOfZero", "Missions Data.json", Set("/missionSets/0/missions/2/missionGoal_Int", 0),
     "Missions Data.json", "missionSets[0].missions[2].missionGoal_Int", "must be above 0", "",
     true},
    {"MissionKindWithoutPicture", "Mission Icons.json", Erase("/missionIcons", "JumpInteraction"),
     "Mission Icons.json", "missionIcons", "no \"JumpInteraction\", which a mission is", "", true},
    {"NoPictureOfAFinishedMission", "Mission Icons.json", Erase("/missionIcons", "Done"),
     "Mission Icons.json", "missionIcons", "no \"Done\" picture", "", true},
    {"SkipWayWithoutPicture", "Mission Skip Icons.json", Erase("/missionSkipIcons", "SkipWithGem"),
     "Mission Skip Icons.json", "missionSkipIcons", "no \"SkipWithGem\", which a mission offers",
     "", true},
    {"MovingObstacleAtMinusOneSpeed", "Spawn/Segments/GarageSegment_2.json",
     Set("/objects/0/dynamicData/moveSpeedPercentage", -1), "Spawn/Segments/GarageSegment_2.json",
     "objects[0].dynamicData.moveSpeedPercentage", "must be above -1"},

    // Animator graphs.
    {"ClipOfNoLength", "Animators/Runner.json", Set("/clips/0/length", 0), "Animators/Runner.json",
     "clips[0].length", "expected a length above 0", "", true},
    {"DefaultStateThatIsNone", "Animators/Coin.json", Set("/layers/0/defaultState", "Flying"),
     "Animators/Coin.json", "layers[0].defaultState", "expected a state of this layer", "", true},
    {"GraphATemplatePlaysIsMissing",
     "Animators/Coin.json",
     {},
     "Animators/Coin.json",
     "",
     "missing, but the template",
     "",
     true},

    // The characters' bodies and the poses of their clips.
    {"PoseOfAClipTheGraphLacks", "Animators/Poses/Boss.json", Set("/clips/0/clip", "Tango"),
     "Animators/Poses/Boss.json", "clips[0].clip",
     "expected a clip of the graph \"Boss\", not \"Tango\"", "", true},
    {"PoseKeyOutOfOrder", "Animators/Poses/Runner.json",
     Set("/clips/1/joints/Spine/1/0", 0.9), "Animators/Poses/Runner.json",
     "clips[1].joints.Spine[2]", "expected a phase after the key before", "", true},
    {"BodyPartOnAJointTheModelLacks", "Models/Boss.json", Set("/parts/0/joint", "Tail"),
     "Models/Boss.json", "parts[0].joint", "expected the name of one of the model's joints", "",
     true},
    {"BodyATemplateDressesIsMissing", "Models/Boss.json", {}, "Models/Boss.json", "",
     "missing, but the template \"Boss\" draws it", "", true},

    // Sounds.
    {"DamagedSound",
     "Audio/coinCollect.wav",
     {},
     "Audio/coinCollect.wav",
     "",
     "not a RIFF WAVE file",
     "not a sound",
     true},
    {"TakeOfAnotherRate",
     "Audio/coinCollect 2.wav",
     {},
     "Audio/coinCollect 2.wav",
     "",
     "its rate or channels differ",
     Platform::WavFile::Encode(44100, 1, std::vector<std::int16_t>(100, 0)),
     true},
    {"SoundMissing", "Audio/levelFailed.wav", {}, "Audio/levelFailed.wav", "", "missing", "", true},

    // Models.
    {"ModelsFolderMissing", "Models", {}, "Models", "", "missing folder"},
    {"ModelATemplateDrawsIsMissing",
     "Models/Coin.json",
     {},
     "Models/Coin.json",
     "",
     "missing, but the template",
     "",
     true},
    {"ModelPartOfAnUnknownShape", "Models/Coin.json", Set("/parts/0/shape", "Cone"),
     "Models/Coin.json", "parts[0].shape", "\"Cone\" is not a known name", "", true},

    // The home screen's catalogues and the names they take from each other.
    {"VaultWithoutSets", "Gift Data.json", Set("/retentionVaultDataSets", Json::array()),
     "Gift Data.json", "retentionVaultDataSets", "no gift sets", "", true},
    {"VaultSetWithoutGifts", "Gift Data.json",
     Set("/levelCompleteVaultDataSets/2/gifts", Json::array()), "Gift Data.json",
     "levelCompleteVaultDataSets[2].gifts", "no gifts", "", true},
    {"GiftOfNothing", "Gift Data.json", Set("/levelCompleteVaultDataSets/0/gifts/0/giftAmount_Int", 0),
     "Gift Data.json", "levelCompleteVaultDataSets[0].gifts[0].giftAmount_Int", "must be above 0",
     "", true},
    {"GiftOfAnUnknownType", "Gift Data.json",
     Set("/levelCompleteVaultDataSets/0/gifts/0/currentRewardType", "DiamondPack"),
     "Gift Data.json", "levelCompleteVaultDataSets[0].gifts[0].currentRewardType",
     "\"DiamondPack\" is not a known name", "", true},
    {"GiftTypeWithoutItsPicture", "Reward Type Icons.json",
     [](Json& json) {
         Json& icons = json["rewardTypeIcons"];
         // The list is searched by reward type and not by a fixed index, so the case holds when
         // icons are added or reordered. The loop uses an iterator because erase takes one.
         for (auto icon = icons.begin(); icon != icons.end(); ++icon) {
             if ((*icon)["rewardType"] == "GemPack") {
                 icons.erase(icon);
                 // Erasing makes the iterator invalid, so the loop must end here and not step on.
                 // One entry goes; the case takes it that GemPack is listed once.
                 break;
             }
         }
     },
     "Gift Data.json", "levelCompleteVaultDataSets[1].gifts[1].currentRewardType",
     "GemPack has no picture in \"Reward Type Icons\"", "", true},
    {"CharacterSoldUnderAProductTheGameDoesNotSell", "Character Identifier.json",
     [](Json& json) {
         // Price type and product are set together, so the case does not depend on how the fixture
         // sells its first character.
         json["characters"][0]["priceType"] = "Money";
         json["characters"][0]["sku"] = "character_9";
     },
     "Character Identifier.json", "characters[0].sku",
     "\"character_9\" is not a product the game sells", "", true},
    {"LeaderboardOutOfOrder", "Leaderboard Data.json", Set("/leaderboardData/1/highScore", 999999),
     "Leaderboard Data.json", "leaderboardData[1].highScore", "is above the", "", true},
    {"NoSocialMessages", "Social Message Data.json", Set("/socialMessages", Json::array()),
     "Social Message Data.json", "socialMessages", "no messages to show", "", true},
    {"GiftDataMissing", "Gift Data.json", {}, "Gift Data.json", "", "missing", "", true},
};

// Makes one test per row, named like
// Table/BrokenContent.NamesTheFileAndFieldOfTheBrokenRule/TierMissing, so that a single case can
// be run with a filter.
INSTANTIATE_TEST_SUITE_P(Table, BrokenContent, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             // Without this the tests would be numbered, and inserting a row would
                             // shift the names of those after it.
                             return info.param.name;
                         });

}  // namespace
}  // namespace Vellicor
