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
        line << problem;
        lines.push_back(line.str());
    }
    return lines;
}

}  // namespace

TEST(ModelLibrary, EveryModelOfTheGameReads) {
    EXPECT_EQ(Lines(ModelLibrary::Check(Platform::Resources::Root())), std::vector<std::string>{});
    const auto runner = ModelLibrary::Find("Runner");
    ASSERT_NE(runner, nullptr);
    EXPECT_GT(runner->parts.size(), 5u);
    // The feet stand on the model's origin.
    EXPECT_NEAR(runner->bounds.min().y, 0.0f, 0.05f);
}

TEST(ModelLibrary, ABrokenModelNamesItsFileAndField) {
    struct Case {
        const char* text;
        const char* problem;
    };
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
    };
    for (const Case& c : cases) {
        Testing::TemporaryFolder content;
        std::filesystem::create_directories(content / "Models");
        ASSERT_TRUE(Platform::File::WriteAllAtomic(content / "Models" / "Desk.json", c.text));
        const auto problems = Lines(ModelLibrary::Check(content.path()));
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_EQ(problems[0].rfind("Models/Desk.json: ", 0), 0u) << problems[0];
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
}

TEST(ModelLibrary, AModelThatDoesNotReadIsReportedOnceAndDrawsNothing) {
    Testing::LogRecorder log;
    ModelLibrary::Clear();
    EXPECT_EQ(ModelLibrary::Find("No Such Model"), nullptr);
    EXPECT_EQ(ModelLibrary::Find("No Such Model"), nullptr);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1);
    EXPECT_EQ(ModelLibrary::Find("../Models/Runner"), nullptr) << "names stay in the folder";
    EXPECT_TRUE(log.Contains("by its file name alone"));
}
