// Pose sets: the game's own read and match their graphs and models; a broken
// one is refused with its file and field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/PoseLibrary.h"
#include "platform/assets/Resources.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

using Platform::PoseLibrary;

namespace {

// Checks pose sets in two ways: PoseLibrary::Check walks a content folder and returns its
// problems, while PoseLibrary::Find loads one set by name as the running game does. The first test
// runs both on the default content root, the second on a small folder written anew for each broken
// text. Both share the global resource root and the library's memory of earlier loads, so a new
// root is followed by Clear before Find is called. This helper turns problems into text, so they
// can be compared and a failed test prints them.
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

TEST(PoseLibrary, TheGamesPoseSetsReadAndPoseEveryClipOfTheirGraphs) {
    Platform::Resources::SetRoot({});
    PoseLibrary::Clear();
    // Compared with an empty list rather than by count, so a failure shows the problems
    // themselves.
    EXPECT_EQ(Lines(PoseLibrary::Check(Platform::Resources::Root())), std::vector<std::string>{});
    for (const char* name : {"Runner", "Boss"}) {
        const auto poses = PoseLibrary::Find(name);
        // Ends the test here, because the loop below reads through the pointer.
        ASSERT_NE(poses, nullptr) << name;
        const auto graph = Platform::AnimatorController::Load(name);
        ASSERT_NE(graph, nullptr);
        for (const Platform::AnimationClip& clip : graph->clips)
            EXPECT_NE(poses->Find(clip.name), nullptr) << name << ": " << clip.name;
    }
    // A graph without a pose set poses nothing, and says nothing.
    Testing::LogRecorder log;
    EXPECT_EQ(PoseLibrary::Find("Coin"), nullptr);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0);
}

TEST(PoseLibrary, ABrokenPoseSetNamesItsFileAndField) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text holds a single fault, as the test expects exactly one problem. The index in the
    // message points at the entry at fault: for keys at phases 0.5 and 0.2 it is [1], the one that
    // fails to rise.
    const Case cases[] = {
        {"[]", "expected an object"},
        {"{}", "clips: missing"},
        {R"({"clips": [{"clip": "Run", "pose": {}}]})", "clips[0].pose: unknown field"},
        {R"({"clips": [{"clip": "Walk"}]})",
         "clips[0].clip: expected a clip of the graph \"Arm\", not \"Walk\""},
        {R"({"clips": [{"clip": "Run"}, {"clip": "Run"}]})",
         "clips[1].clip: expected a clip no other entry poses"},
        {R"({"clips": [{"clip": "Run", "fade": -1}]})", "clips[0].fade: expected seconds"},
        {R"({"clips": [{"clip": "Run", "hold": [0.8, 0.2]}]})",
         "clips[0].hold: expected [from, to], two phases 0 to 1 rising"},
        {R"({"clips": [{"clip": "Run", "joints": {"Arm": [[0, 1, 2]]}}]})",
         "clips[0].joints.Arm[0]: expected [phase, x, y, z] with a phase from 0 to 1"},
        {R"({"clips": [{"clip": "Run", "joints": {"Arm": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]]}}]})",
         "clips[0].joints.Arm[1]: expected a phase after the key before"},
        {R"({"clips": [{"clip": "Run", "height": [[1.5, 0]]}]})",
         "clips[0].height[0]: expected [phase, height] with a phase from 0 to 1"},
        {R"({"clips": [{"clip": "Run", "joints": {"Tail": [[0, 10, 0, 0]]}}]})",
         "clips[0].joints.Tail: expected a joint of the model \"Arm\""},
    };
    for (const Case& c : cases) {
        Testing::TemporaryFolder content;
        std::filesystem::create_directories(content / "Animators" / "Poses");
        std::filesystem::create_directories(content / "Models");
        // The stream is a temporary, closed at the end of its statement, so the file is complete
        // before Check reads it. The graph has just the clip "Run" and the model below just the
        // joint "Arm", which makes "Walk" and "Tail" unknown.
        std::ofstream(content / "Animators" / "Arm.json")
            << R"({"clips": [{"name": "Run", "length": 1}],
                   "layers": [{"name": "Base", "defaultState": "Run",
                               "states": [{"name": "Run", "clip": "Run"}]}]})";
        std::ofstream(content / "Models" / "Arm.json")
            << R"({"joints": [{"name": "Arm", "parent": "", "position": [0, 1, 0]}],
                   "parts": [{"shape": "Box", "position": [0, 0, 0], "rotation": [0, 0, 0],
                              "size": [1, 1, 1], "color": [1, 1, 1], "texture": ""}]})";
        std::ofstream(content / "Animators" / "Poses" / "Arm.json") << c.text;
        const auto problems = Lines(PoseLibrary::Check(content.path()));
        ASSERT_EQ(problems.size(), 1u) << c.text;
        // rfind with position 0 can match only at the very beginning, so this tests that the line
        // starts with the file's path.
        EXPECT_EQ(problems[0].rfind("Animators/Poses/Arm.json: ", 0), 0u) << problems[0];
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];

        // The game reports it once and poses nothing by it.
        Platform::Resources::SetRoot(content.path());
        // Every case uses the name "Arm", so a result remembered from the case before would
        // otherwise answer for this one.
        PoseLibrary::Clear();
        Testing::LogRecorder log;
        const auto loaded = PoseLibrary::Find("Arm");
        // A second call on purpose: the error count below stays at one only if the failed load is
        // remembered.
        PoseLibrary::Find("Arm");
        // Decided by the wording of the expected problem: only the "Walk" and "Tail" cases mention
        // a graph or a model. A new case with either word in its message will be expected to load
        // without an error.
        const bool readsAlone = std::string(c.problem).find("graph") != std::string::npos ||
                                std::string(c.problem).find("model") != std::string::npos;
        // What only the content check sees (the graph's clips, the model's
        // joints) leaves the set usable; the rest leaves no set.
        EXPECT_EQ(loaded != nullptr, readsAlone) << c.text;
        EXPECT_EQ(log.Count(Platform::LogLevel::Error), readsAlone ? 0 : 1) << log.AllText();
        // Put back before the folder object goes out of scope at the end of the round, so that
        // neither the root nor a remembered "Arm" is left for later tests.
        Platform::Resources::SetRoot({});
        PoseLibrary::Clear();
    }
}
