// Composite models: the game's own all read, and a broken one is refused with
// its file and field named, once.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/render/ModelLibrary.h"
#include "platform/storage/File.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

using Platform::ModelLibrary;

namespace {

// The validator's line of each problem.
std::vector<std::string> Lines(const std::vector<Platform::ContentProblem>& problems) {
    std::vector<std::string> lines;
    for (const auto& problem : problems) {
        std::ostringstream line;
        // Goes through the problem's own stream operator, so the tests compare the text a person
        // would read.
        line << problem;
        lines.push_back(line.str());
    }
    return lines;
}

}  // namespace

TEST(ModelLibrary, EveryModelOfTheGameReads) {
    // Compared with an empty list instead of testing for emptiness, so that a failure prints the
    // problems found.
    EXPECT_EQ(Lines(ModelLibrary::Check(Platform::Resources::Root())), std::vector<std::string>{});
    const auto runner = ModelLibrary::Find("Runner");
    ASSERT_NE(runner, nullptr);
    EXPECT_GT(runner->parts.size(), 5u);
    // The game holds the runner's model 0.1 above its feet; the soles stand there.
    EXPECT_NEAR(runner->bounds.min().y, -0.1f, 0.01f);
    // The runner and the boss are built on one template: the same joints.
    const auto boss = ModelLibrary::Find("Boss");
    ASSERT_NE(boss, nullptr);
    // Equal counts together with the names looked up below are what let one set of joint names
    // serve both models.
    ASSERT_EQ(boss->joints.size(), runner->joints.size());
    for (const char* joint : {"Hips", "Spine", "Head", "Back", "Left Upper Arm", "Left Lower Arm",
                              "Left Hand", "Right Upper Arm", "Right Lower Arm", "Right Hand",
                              "Left Upper Leg", "Left Lower Leg", "Left Foot", "Right Upper Leg",
                              "Right Lower Leg", "Right Foot"}) {
        // FindJoint gives the joint's index, so 0 is a valid answer and a negative one means the
        // name is not there.
        EXPECT_GE(runner->FindJoint(joint), 0) << joint;
        EXPECT_GE(boss->FindJoint(joint), 0) << joint;
    }
    EXPECT_GT(boss->bounds.max().y, runner->bounds.max().y + 0.2f) << "a head taller";
}

TEST(ModelLibrary, AJointedModelPlacesItsPartsByTheirJointsRest) {
    Testing::TemporaryFolder content;
    std::filesystem::create_directories(content / "Models");
    ASSERT_TRUE(Platform::File::WriteAllAtomic(content / "Models" / "Arm.json", R"({
        "joints": [{"name": "Shoulder", "parent": "", "position": [0, 1, 0]},
                   {"name": "Elbow", "parent": "Shoulder", "position": [0, -0.3, 0]}],
        "parts": [{"shape": "Capsule", "position": [0, -0.15, 0], "rotation": [0, 0, 0],
                   "size": [0.1, 0.3, 0.1], "color": [1, 1, 1], "texture": "", "joint": "Elbow"},
                  {"shape": "Box", "position": [0, 0, 0], "rotation": [0, 0, 0],
                   "size": [0.1, 0.1, 0.1], "color": [1, 1, 1], "texture": ""}]})"));
    // Check reads the folder it is given, so it works before the resource root is moved there.
    EXPECT_EQ(Lines(ModelLibrary::Check(content.path())), std::vector<std::string>{});
    Platform::Resources::SetRoot(content.path());
    // Models are kept once read, so the library is emptied after the root changes. Otherwise
    // answers from the earlier root could stand.
    ModelLibrary::Clear();
    const auto arm = ModelLibrary::Find("Arm");
    ASSERT_NE(arm, nullptr);
    ASSERT_EQ(arm->joints.size(), 2u);
    // Parents are held as indices into the joint list, and a parent must be listed before its
    // children.
    EXPECT_EQ(arm->joints[1].parent, 0);
    // Rest positions are added up along the chain: the shoulder at 1 and the elbow 0.3 below it
    // give 0.7 in the model's space.
    EXPECT_EQ(arm->joints[1].restPosition, Platform::Vector3(0, 0.7f, 0));
    EXPECT_EQ(arm->parts[0].joint, 1);
    // The position is in the model's space, 0.7 - 0.15 = 0.55, while localPosition keeps the
    // offset from the elbow as written. The first serves the model at rest, the second a joint
    // that moves.
    EXPECT_EQ(arm->parts[0].position, Platform::Vector3(0, 0.55f, 0));
    EXPECT_EQ(arm->parts[0].localPosition, Platform::Vector3(0, -0.15f, 0));
    // A part that names no joint is marked -1 and keeps the position written in the file.
    EXPECT_EQ(arm->parts[1].joint, -1);
    // The box at the origin is 0.1 high and so reaches down to -0.05. It is the lowest part, since
    // the capsule ends at 0.55 - 0.15 = 0.4.
    EXPECT_NEAR(arm->bounds.min().y, -0.05f, 1e-5f);
    // The root and the kept models are shared by the whole process, so both are put back for the
    // tests that read the game's own models.
    Platform::Resources::SetRoot({});
    ModelLibrary::Clear();
}

TEST(ModelLibrary, ABrokenModelNamesItsFileAndField) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text is broken in one way only, because the loop expects exactly one problem from it. A
    // new case must be complete in every other field.
    const Case cases[] = {
        {"[]", "expected an object"},
        {"{}", "parts: missing"},
        {R"({"parts": []})", "parts: expected a list of at least one part"},
        {R"({"parts": [{"shape": "Cone", "position": [0, 0, 0], "rotation": [0, 0, 0],
             "size": [1, 1, 1], "color": [1, 1, 1], "texture": ""}]})",
         "parts[0].shape: \"Cone\" is not a known name; expected Box, Cylinder, Capsule, Sphere or "
         "Quad"},
        {R"({"parts": [{"shape": "Box", "position": [0, 0], "rotation": [0, 0, 0],
             "size": [1, 1, 1], "color": [1, 1, 1], "texture": ""}]})",
         "parts[0].position: expected three numbers"},
        {R"({"parts": [{"shape": "Box", "position": [0, 0, 0], "rotation": [0, 0, 0],
             "size": [1, 0, 1], "color": [1, 1, 1], "texture": ""}]})",
         "parts[0].size: expected three numbers above zero"},
        {R"({"parts": [{"shape": "Box", "position": [0, 0, 0], "rotation": [0, 0, 0],
             "size": [1, 1, 1], "color": [2, 1, 1], "texture": ""}]})",
         "parts[0].color: expected numbers from 0 to 1"},
        {R"({"parts": [{"shape": "Box", "position": [0, 0, 0], "rotation": [0, 0, 0],
             "size": [1, 1, 1], "color": [1, 1, 1], "texture": "Marble"}]})",
         "parts[0].texture: expected the name of a made texture"},
        {R"({"parts": [{"shape": "Box", "position": [0, 0, 0], "rotation": [0, 0, 0],
             "size": [1, 1, 1], "color": [1, 1, 1]}]})",
         "parts[0].texture: missing"},
        {R"({"parts": [{"shape": "Box", "position": [0, 0, 0], "rotation": [0, 0, 0],
             "size": [1, 1, 1], "color": [1, 1, 1], "texture": "", "colour": [1, 1, 1]}]})",
         "parts[0].colour: unknown field"},
        {R"({"joints": [{"name": "Hips", "parent": "Spine", "position": [0, 1, 0]}],
             "parts": [{"shape": "Box", "position": [0, 0, 0], "rotation": [0, 0, 0],
             "size": [1, 1, 1], "color": [1, 1, 1], "texture": ""}]})",
         "joints[0].parent: expected \"\" or a joint listed before this one"},
        {R"({"joints": [{"name": "Hips", "parent": "", "position": [0, 1, 0]}],
             "parts": [{"shape": "Box", "position": [0, 0, 0], "rotation": [0, 0, 0],
             "size": [1, 1, 1], "color": [1, 1, 1], "texture": "", "joint": "Knee"}]})",
         "parts[0].joint: expected the name of one of the model's joints"},
        {R"({"joints": [{"name": "Hips", "parent": "", "position": [0, 1, 0], "turn": 1}],
             "parts": [{"shape": "Box", "position": [0, 0, 0], "rotation": [0, 0, 0],
             "size": [1, 1, 1], "color": [1, 1, 1], "texture": ""}]})",
         "joints[0].turn: unknown field"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the previous broken file from adding its own problem.
        Testing::TemporaryFolder content;
        std::filesystem::create_directories(content / "Models");
        ASSERT_TRUE(Platform::File::WriteAllAtomic(content / "Models" / "Desk.json", c.text));
        const auto problems = Lines(ModelLibrary::Check(content.path()));
        ASSERT_EQ(problems.size(), 1u) << c.text;
        // A search from the end that may start no later than 0 succeeds only when the text begins
        // with the prefix. The file is named relative to the content folder, with a forward slash.
        EXPECT_EQ(problems[0].rfind("Models/Desk.json: ", 0), 0u) << problems[0];
        // The expected text is looked for anywhere in the line, so wording around it may change
        // without failing the case.
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
}

TEST(ModelLibrary, AModelThatDoesNotReadIsReportedOnceAndDrawsNothing) {
    Testing::LogRecorder log;
    // Starts from an empty library, so the first lookup has to try the file and report.
    ModelLibrary::Clear();
    EXPECT_EQ(ModelLibrary::Find("No Such Model"), nullptr);
    EXPECT_EQ(ModelLibrary::Find("No Such Model"), nullptr);
    // Two lookups, one error: the failure is remembered too, so a renderer that asks every frame
    // does not fill the log.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1);
    // A name with a path in it is refused even though it would lead back to a model that exists.
    EXPECT_EQ(ModelLibrary::Find("../Models/Runner"), nullptr) << "names stay in the folder";
    EXPECT_TRUE(log.Contains("by its file name alone"));
}
