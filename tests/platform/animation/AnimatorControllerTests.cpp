// The authored state graph: what a valid file gives, every kind of fault a
// file can have, the loader's report, and the graphs the game ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AnimationKit.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/Resources.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

using Platform::AnimatorConditionMode;
using Platform::AnimatorController;
using Platform::AnimatorControllerParameterType;

namespace {

// Feeds JSON documents to AnimatorController and checks the graph or the problem texts that come
// back. This valid document is parsed directly by the first test and written to disk for the
// loader's. The faulty ones go through AnimationKit::Problems, which also fails the test when the
// text is not JSON or when a graph is returned in spite of its faults. The loader tests depend on
// the Resources root, a setting shared by the whole process, so each sets the root it needs.
constexpr const char* kGraph = R"({
    "parameters": [
        {"name": "state", "type": "Int", "default": -1},
        {"name": "speedy", "type": "Float", "default": 0.5},
        {"name": "riding", "type": "Bool", "default": true},
        {"name": "poke", "type": "Trigger"}
    ],
    "clips": [
        {"name": "Stand", "length": 1, "loop": true},
        {"name": "Wave", "length": 0.5, "events": [{"time": 0.25, "function": "Hello"}]}
    ],
    "layers": [{
        "name": "Base",
        "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": "Stand"}, {"name": "Waving", "clip": "Wave"}],
        "transitions": [
            {"from": "Any State", "to": "Waving", "canTransitionToSelf": false,
             "conditions": [{"parameter": "state", "mode": "Equals", "threshold": 3}]},
            {"from": "Waving", "to": "Idle", "exitTime": 1}
        ]
    }]
})";

}  // namespace

TEST(AnimatorGraph, AValidFileGivesItsParametersClipsAndLayers) {
    // Graph turns every reported problem into a test failure, so a document that loads with
    // complaints does not pass either.
    const auto graph = AnimationKit::Graph(kGraph);
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(graph->parameters.size(), 4u);
    EXPECT_EQ(graph->parameters[0].defaultInt, -1);
    EXPECT_EQ(graph->parameters[1].defaultFloat, 0.5f);
    EXPECT_TRUE(graph->parameters[2].defaultBool);
    EXPECT_EQ(graph->parameters[3].type, AnimatorControllerParameterType::Trigger);
    // The result is an index into parameters, which keep the order of the file: "poke" is the
    // fourth, so 3.
    EXPECT_EQ(graph->FindParameter(Platform::Animator::StringToHash("poke")), 3);

    ASSERT_EQ(graph->clips.size(), 2u);
    EXPECT_TRUE(graph->clips[0].loop);
    EXPECT_FALSE(graph->clips[1].loop) << "a clip does not loop unless it says so";
    ASSERT_EQ(graph->clips[1].events.size(), 1u);
    // An event keeps the hash of its function's name, so a receiver has to be matched by the same
    // StringToHash.
    EXPECT_EQ(graph->clips[1].events[0].functionHash, Platform::Animator::StringToHash("Hello"));

    const auto& layer = graph->layers.at(0);
    // State names are resolved to indices into the layer's states while reading; "Idle" comes
    // first, so it is 0.
    EXPECT_EQ(layer.defaultState, 0);
    // Transitions from "Any State" are kept on the layer, the others on the state they leave. The
    // file's single list of two is therefore split into one here and one under "Waving".
    ASSERT_EQ(layer.anyStateTransitions.size(), 1u);
    EXPECT_FALSE(layer.anyStateTransitions[0].canTransitionToSelf);
    EXPECT_EQ(layer.anyStateTransitions[0].conditions[0].mode, AnimatorConditionMode::Equals);
    // The threshold is held as a float even where the parameter is an Int.
    EXPECT_EQ(layer.anyStateTransitions[0].conditions[0].threshold, 3.0f);
    ASSERT_EQ(layer.states[1].transitions.size(), 1u);
    // Giving an exitTime in the file is what sets this flag; the transition has no conditions and
    // depends on it.
    EXPECT_TRUE(layer.states[1].transitions[0].hasExitTime);
    EXPECT_EQ(layer.states[1].transitions[0].destination, 0);
}

TEST(AnimatorGraph, EveryFaultOfAFileIsReportedWithItsField) {
    // One clip and one layer around the part under test.
    const auto doc = [](const std::string& parameters, const std::string& clips,
                        const std::string& layer) {
        // Each argument lands inside the brackets of its array: an empty string gives an empty
        // array, and several items need their own commas.
        return "{\"parameters\": [" + parameters + "], \"clips\": [" + clips + "], \"layers\": [" +
               layer + "]}";
    };
    // Both states below play clip "C", so rows that spoil the clip keep its name. Otherwise the
    // states would add a problem of their own.
    const std::string clip = R"({"name": "C", "length": 1})";
    // Has no outer braces, because layer() adds them together with the transitions.
    const std::string twoStates =
        R"("name": "L", "defaultState": "A", "states": [{"name": "A", "clip": "C"}, {"name": "B", "clip": "C"}])";
    // With an empty string this is a valid layer of two states and no transitions, which leaves
    // the fault to the other parts of the document.
    const auto layer = [&](const std::string& transitions) {
        return "{" + twoStates + ", \"transitions\": [" + transitions + "]}";
    };
    const std::string intParam = R"({"name": "n", "type": "Int"})";
    const std::string boolParam = R"({"name": "b", "type": "Bool"})";
    struct Case {
        const char* what;
        std::string document;
        // A fragment that may stand anywhere in a problem, so a row can leave out the start of the
        // field's path, as those beginning with "conditions[0]" do.
        const char* problem;
    };
    // A row may hold more faults than the one it names: the first has an unknown member and also
    // no layer. That is why the wanted text is searched for among all the problems and their
    // number is not checked. A new rule in the reader needs a row here with the exact field path
    // and wording.
    const Case cases[] = {
        {"unknown member", R"({"clips": [], "layers": [], "colour": 1})", "colour: unknown field"},
        {"misspelt optional member",
         doc("", R"({"name": "C", "length": 1, "loops": true})", layer("")),
         "clips[0].loops: unknown field"},
        {"missing clips", R"({"layers": []})", "clips: missing"},
        {"no layer", doc("", clip, ""), "layers: expected at least one layer"},
        {"unknown parameter type", doc(R"({"name": "n", "type": "Integer"})", clip, layer("")),
         "parameters[0].type: \"Integer\" is not a known name; expected Float, Int, Bool or "
         "Trigger"},
        {"default of the wrong kind",
         doc(R"({"name": "n", "type": "Int", "default": 1.5})", clip, layer("")),
         "parameters[0].default: expected a 32-bit whole number"},
        {"trigger with a default",
         doc(R"({"name": "t", "type": "Trigger", "default": true})", clip, layer("")),
         "parameters[0].default: a trigger starts unset"},
        {"two parameters of one name", doc(intParam + "," + intParam, clip, layer("")),
         "parameters[1].name: another parameter has this name"},
        {"clip of no length", doc("", R"({"name": "C", "length": 0})", layer("")),
         "clips[0].length: expected a length above 0"},
        {"event past the clip's end",
         doc("", R"({"name": "C", "length": 1, "events": [{"time": 1.5, "function": "F"}]})",
             layer("")),
         "clips[0].events[0].time: expected a time within the clip"},
        {"events out of order",
         doc("",
             R"({"name": "C", "length": 1, "events": [{"time": 0.5, "function": "F"}, {"time": 0.2, "function": "G"}]})",
             layer("")),
         "clips[0].events[1].time: expected the events in time order"},
        {"event without a function",
         doc("", R"({"name": "C", "length": 1, "events": [{"time": 0.5}]})", layer("")),
         "clips[0].events[0].function: missing"},
        {"state of an unknown clip",
         doc("", clip,
             R"({"name": "L", "defaultState": "A", "states": [{"name": "A", "clip": "D"}]})"),
         "layers[0].states[0].clip: no clip of this graph has this name"},
        {"state named Any State",
         doc("", clip,
             R"({"name": "L", "defaultState": "Any State", "states": [{"name": "Any State", "clip": "C"}]})"),
         "layers[0].states[0].name: \"Any State\" names the source"},
        {"unknown default state",
         doc("", clip,
             R"({"name": "L", "defaultState": "Z", "states": [{"name": "A", "clip": "C"}]})"),
         "layers[0].defaultState: expected a state of this layer"},
        {"transition to an unknown state",
         doc("", clip, layer(R"({"from": "A", "to": "Z", "exitTime": 1})")),
         "layers[0].transitions[0].to: expected a state of this layer"},
        {"transition from an unknown state",
         doc("", clip, layer(R"({"from": "Z", "to": "A", "exitTime": 1})")),
         "layers[0].transitions[0].from: expected \"Any State\" or a state"},
        {"condition on an unknown parameter",
         doc("", clip,
             layer(
                 R"({"from": "A", "to": "B", "conditions": [{"parameter": "x", "mode": "If"}]})")),
         "conditions[0].parameter: no parameter of this graph has this name"},
        {"mode that does not suit the parameter",
         doc(boolParam, clip,
             layer(
                 R"({"from": "A", "to": "B", "conditions": [{"parameter": "b", "mode": "Equals", "threshold": 1}]})")),
         "conditions[0].mode: expected a mode for a parameter of type Bool"},
        {"comparison without a threshold",
         doc(intParam, clip,
             layer(
                 R"({"from": "A", "to": "B", "conditions": [{"parameter": "n", "mode": "Greater"}]})")),
         "conditions[0].threshold: missing"},
        {"bool condition with a threshold",
         doc(boolParam, clip,
             layer(
                 R"({"from": "A", "to": "B", "conditions": [{"parameter": "b", "mode": "If", "threshold": 1}]})")),
         "conditions[0].threshold: a bool or trigger condition has no threshold"},
        {"exit time from Any State",
         doc("", clip, layer(R"({"from": "Any State", "to": "B", "exitTime": 1})")),
         "transitions[0].exitTime: a transition from \"Any State\" has no exit time"},
        {"transition taken in every step", doc("", clip, layer(R"({"from": "A", "to": "B"})")),
         "layers[0].transitions[0]: expected conditions or an exit time"},
        {"self choice on a state's transition",
         doc("", clip,
             layer(R"({"from": "A", "to": "B", "exitTime": 1, "canTransitionToSelf": false})")),
         "canTransitionToSelf: only a transition from \"Any State\" has this choice"},
    };
    for (const Case& c : cases) {
        // Problems also expects a null graph, so each fault must refuse the whole file and not
        // just the faulty part.
        const std::vector<std::string> problems = AnimationKit::Problems(c.document);
        bool found = false;
        std::string all;
        // Goes through the whole list even after a match, so that the failure message can show
        // everything that was reported.
        for (const auto& p : problems) {
            found = found || p.find(c.problem) != std::string::npos;
            all += "\n  " + p;
        }
        // Does not stop at a failure, so the remaining rows still run; c.what tells which row
        // failed.
        EXPECT_TRUE(found) << c.what << ": wanted \"" << c.problem << "\", got" << all;
    }
}

TEST(AnimatorGraph, TheLoaderReportsTheFileAndFieldAndSharesWhatItRead) {
    Testing::TemporaryFolder content;
    // Load looks for its name plus ".json" in this folder under the content root.
    std::filesystem::create_directories(content / "Animators");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Load reads it.
    std::ofstream(content / "Animators" / "Good.json") << kGraph;
    // Has two faults, a negative length and no layer; the test asks only for the report of the
    // first.
    std::ofstream(content / "Animators" / "Bad.json")
        << R"({"clips": [{"name": "C", "length": -1}], "layers": []})";
    // A fault of the graph as a whole shows once its parts read.
    std::ofstream(content / "Animators" / "Empty.json")
        << R"({"clips": [{"name": "C", "length": 1}], "layers": []})";
    Platform::Resources::SetRoot(content.path());

    const auto first = AnimatorController::Load("Good");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Good");
    // Comparing shared pointers compares addresses, so an equal graph read a second time would
    // fail here.
    EXPECT_EQ(AnimatorController::Load("Good"), first) << "read once and shared";

    // Records from here on, after the valid file has been loaded.
    Testing::LogRecorder log;
    EXPECT_EQ(AnimatorController::Load("Bad"), nullptr);
    EXPECT_TRUE(
        log.Contains("Animators/Bad.json: clips[0].length: expected a length above 0 (line 1)"))
        << log.AllText();
    // The clip is valid here, so the missing layer is the fault that must be reported.
    EXPECT_EQ(AnimatorController::Load("Empty"), nullptr);
    EXPECT_TRUE(log.Contains("Animators/Empty.json: layers: expected at least one layer"))
        << log.AllText();
    // A file that does not exist gives null like a faulty one, so callers have one result to test
    // for.
    EXPECT_EQ(AnimatorController::Load("Missing"), nullptr);
    EXPECT_EQ(AnimatorController::Load("../Good"), nullptr) << "names stay inside the folder";
    // Puts the root back before the temporary folder goes, so that later tests do not look for
    // content in it.
    Platform::Resources::SetRoot({});
}

TEST(AnimatorGraph, EveryGraphTheGameShipsLoads) {
    // Set here as well, so the result does not depend on the root an earlier test left behind.
    Platform::Resources::SetRoot({});
    Testing::LogRecorder log;
    // Asked for by name because the walk below sees only files that exist and would not notice one
    // that is gone.
    for (const char* name : {"Runner", "Boss", "Glass Door"})
        EXPECT_NE(AnimatorController::Load(name), nullptr) << name;
    // Picks up graphs that are not in the list above, so a newly added file is checked without a
    // change here.
    for (const auto& entry :
         std::filesystem::directory_iterator(Platform::Resources::Root() / "Animators")) {
        if (entry.path().extension() == ".json") {
            // The stem drops the extension, which Load adds itself: "Glass Door.json" is asked for
            // as "Glass Door".
            EXPECT_NE(AnimatorController::Load(entry.path().stem().string()), nullptr)
                << entry.path();
        }
    }
    // A graph could load and still log an error, which the null checks alone would not show.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0) << log.AllText();
}
