/*
 * Turns the JSON text of an animation graph into a linked graph in two passes. The first reads
 * records whose parts refer to each other by name and checks each record by itself. The second
 * resolves those names to indices, so it builds parameters and clips first, then each layer's
 * states, and that layer's transitions last. Problems are gathered along the way rather than
 * ending the work at the first one, and a graph with any problem is dropped. Graphs that load are
 * shared through one cache, keyed by content folder and name.
 */
#include "platform/animation/AnimatorController.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>

#include "platform/animation/Animator.h"
#include "platform/assets/ContentReader.h"
#include "platform/assets/Resources.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"

namespace Platform {

// Events must lie within the clip and must not go back in time, though two may share a time. With
// a length of 2, the times 0.5, 0.5, 2.0 pass, while 0.5, 0.3 has its second event refused.
void AnimationClip::Check(const AnimationClip& self, ContentCheck& check) {
    if (self.name.empty())
        check.Refuse("name", "expected a text that is not empty");
    // Written as a negation so that a NaN length is refused too; `length <= 0` would let it
    // through.
    if (!(self.length > 0.0f))
        check.Refuse("length", "expected a length above 0");
    float previous = 0.0f;
    for (std::size_t i = 0; i < self.events.size(); ++i) {
        const AnimationEvent& event = self.events[i];
        const std::string at = ContentReader::Index("events", i);
        // The range is tested before the order, so an event gets one complaint about its time at
        // most.
        if (event.time < 0.0f || event.time > self.length)
            check.Refuse(at + ".time", "expected a time within the clip (0 to its length)");
        else if (event.time < previous)
            check.Refuse(at + ".time", "expected the events in time order");
        // This moves on even after a refused time, so each event is compared with its direct
        // neighbour. For 1.0, 0.4, 0.6 the second event alone is reported.
        previous = event.time;
        if (event.functionName.empty())
            check.Refuse(at + ".function", "expected a text that is not empty");
    }
}

namespace {

constexpr const char* kFolder = "Animators";

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// --- The file as written -------------------------------------------------------------
// Names tie the parts of a graph together (a state's clip, a transition's
// states, a condition's parameter); the field lists read them as texts and
// Build below resolves them.

void RefuseEmpty(ContentCheck& check, std::string_view field, const std::string& text) {
    if (text.empty())
        check.Refuse(field, "expected a text that is not empty");
}

// The starting value stays raw JSON here because the type that says how to read it is a field of
// the same record; BuildParameters reads it once both are known.
struct ParameterFile {
    std::string name;
    Type type = Type::Float;
    std::optional<Json> startValue;  // its kind follows the type

    static void Fields(auto& self, auto& visit) {
        visit("name", self.name);
        visit("type", self.type);
        visit("default", self.startValue);
    }
    static void Check(const ParameterFile& self, ContentCheck& check) {
        RefuseEmpty(check, "name", self.name);
    }
};

struct StateFile {
    std::string name;
    std::string clip;

    static void Fields(auto& self, auto& visit) {
        visit("name", self.name);
        visit("clip", self.clip);
    }
    static void Check(const StateFile& self, ContentCheck& check) {
        RefuseEmpty(check, "name", self.name);
        // BuildTransitions compares a transition's source with this text before it looks among the
        // states, so a state of this name could never be the source of its own transitions.
        if (self.name == AnimatorController::kAnyState)
            check.Refuse("name", "\"Any State\" names the source of transitions from every state");
        RefuseEmpty(check, "clip", self.clip);
    }
};

struct ConditionFile {
    std::string parameter;
    Mode mode = Mode::If;
    // A missing threshold must stay distinct from a written 0: BuildConditions demands one for
    // numbers and refuses one for bools and triggers.
    std::optional<Json> threshold;  // its kind follows the parameter's type

    static void Fields(auto& self, auto& visit) {
        visit("parameter", self.parameter);
        visit("mode", self.mode);
        visit("threshold", self.threshold);
    }
    static void Check(const ConditionFile& self, ContentCheck& check) {
        RefuseEmpty(check, "parameter", self.parameter);
    }
};

struct TransitionFile {
    std::string from;
    std::string to;
    std::vector<ConditionFile> conditions;
    // Left empty when not written, so that an exit time of 0 still counts as having one.
    std::optional<float> exitTime;
    std::optional<bool> canTransitionToSelf;

    static void Fields(auto& self, auto& visit) {
        visit("from", self.from);
        visit("to", self.to);
        visit("conditions", self.conditions, Optional);
        visit("exitTime", self.exitTime);
        visit("canTransitionToSelf", self.canTransitionToSelf);
    }
    // Checks what can be judged without the rest of the graph. Whether the two states and the
    // parameters exist is settled later, by BuildTransitions and BuildConditions.
    static void Check(const TransitionFile& self, ContentCheck& check) {
        RefuseEmpty(check, "from", self.from);
        RefuseEmpty(check, "to", self.to);
        const bool fromAny = self.from == AnimatorController::kAnyState;
        // The source is tested first, so a negative exit time on a transition from "Any State" is
        // reported for being there at all, not for its value.
        if (self.exitTime && fromAny)
            check.Refuse("exitTime", "a transition from \"Any State\" has no exit time");
        else if (self.exitTime && *self.exitTime < 0.0f)
            check.Refuse("exitTime", "expected an exit time of 0 or more");
        // The field's presence is what counts: an ordinary transition is refused even when it
        // writes true, the value BuildTransitions would fill in anyway.
        if (self.canTransitionToSelf && !fromAny)
            check.Refuse("canTransitionToSelf",
                         "only a transition from \"Any State\" has this choice");
        // Without either it would be taken in every step.
        if (self.conditions.empty() && !self.exitTime)
            check.Refuse("", "expected conditions or an exit time");
    }
};

struct LayerFile {
    std::string name;
    std::string defaultState;
    std::vector<StateFile> states;
    std::vector<TransitionFile> transitions;

    static void Fields(auto& self, auto& visit) {
        visit("name", self.name);
        visit("defaultState", self.defaultState);
        visit("states", self.states);
        visit("transitions", self.transitions, Optional);
    }
    static void Check(const LayerFile& self, ContentCheck& check) {
        RefuseEmpty(check, "name", self.name);
        RefuseEmpty(check, "defaultState", self.defaultState);
        // With at least one state, index 0 exists, which BuildLayers relies on when it falls back
        // to it for an unknown default state.
        if (self.states.empty())
            check.Refuse("states", "expected at least one state");
    }
};

struct GraphFile {
    std::vector<ParameterFile> parameters;
    std::vector<AnimationClip> clips;
    std::vector<LayerFile> layers;

    static void Fields(auto& self, auto& visit) {
        // May be left out, since a graph whose transitions all run on exit times needs no
        // parameters.
        visit("parameters", self.parameters, Optional);
        visit("clips", self.clips);
        visit("layers", self.layers);
    }
    static void Check(const GraphFile& self, ContentCheck& check) {
        if (self.clips.empty())
            check.Refuse("clips", "expected at least one clip");
        if (self.layers.empty())
            check.Refuse("layers", "expected at least one layer");
    }
};

// --- The graph ---------------------------------------------------------------------

int FindClip(const AnimatorController& graph, const std::string& name) {
    for (std::size_t i = 0; i < graph.clips.size(); ++i) {
        if (graph.clips[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// Compares the names themselves, not their hashes, and gives the first match. While a layer is
// being filled it sees just the states added so far, which is how BuildLayers detects duplicates.
int FindStateByName(const AnimatorControllerLayer& layer, const std::string& name) {
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// Which modes suit which parameter, and whether they compare with a threshold.
bool ModeSuits(Type type, Mode mode) {
    switch (type) {
        // A trigger takes If alone; unlike a bool, it cannot be tested for being unset.
        case Type::Trigger:
            return mode == Mode::If;
        case Type::Bool:
            return mode == Mode::If || mode == Mode::IfNot;
        case Type::Float:
            return mode == Mode::Greater || mode == Mode::Less;
        case Type::Int:
            return mode == Mode::Greater || mode == Mode::Less || mode == Mode::Equals ||
                   mode == Mode::NotEqual;
    }
    // Reached just for a value outside the enumeration, since each named type returns above.
    return false;
}

// Keeps the file's order, so a parameter's index in the graph equals its position in the file.
// Conditions store that index.
void BuildParameters(const GraphFile& file, ContentReader& r, AnimatorController& graph) {
    for (std::size_t i = 0; i < file.parameters.size(); ++i) {
        const ParameterFile& in = file.parameters[i];
        const std::string path = ContentReader::Index("parameters", i);
        AnimatorControllerParameter p;
        p.name = in.name;
        p.nameHash = Animator::StringToHash(p.name);
        p.type = in.type;
        // Without a written default the parameter keeps the zero or false it was created with.
        if (in.startValue) {
            const std::string field = ContentReader::Join(path, "default");
            // The type picks which of the three default members receives the value; the other two
            // stay at zero or false. A trigger has no member for one, so a written default is a
            // problem even if it is false.
            switch (p.type) {
                case Type::Float:
                    r.Read(*in.startValue, field, p.defaultFloat);
                    break;
                case Type::Int:
                    r.Read(*in.startValue, field, p.defaultInt);
                    break;
                case Type::Bool:
                    r.Read(*in.startValue, field, p.defaultBool);
                    break;
                case Type::Trigger:
                    r.Problem(field, "a trigger starts unset");
                    break;
            }
        }
        // Looked up before the parameter is added, or it would find itself. The match is by hash,
        // so two different names with equal hashes are refused as well; FindParameter could not
        // tell them apart.
        if (graph.FindParameter(p.nameHash) >= 0)
            r.Problem(ContentReader::Join(path, "name"), "another parameter has this name");
        // Added even when a problem was noted, so that conditions naming it still resolve and do
        // not cause follow-on complaints. The finished graph is dropped anyway.
        graph.parameters.push_back(std::move(p));
    }
}

void BuildClips(const GraphFile& file, ContentReader& r, AnimatorController& graph) {
    for (std::size_t i = 0; i < file.clips.size(); ++i) {
        // A copy, because the file record is const and the event hashes are filled in below.
        AnimationClip clip = file.clips[i];
        // FindClip sees the earlier clips alone at this point, so the second of two equal names is
        // the one reported.
        if (FindClip(graph, clip.name) >= 0)
            r.Problem(ContentReader::Index("clips", i) + ".name", "another clip has this name");
        for (AnimationEvent& event : clip.events)
            event.functionHash = Animator::StringToHash(event.functionName);
        graph.clips.push_back(std::move(clip));
    }
}

// Each condition passes three gates in order: its parameter must exist, its mode must suit that
// parameter's type, and its threshold must be present or absent as the type demands. The later
// gates need the type, so a failure at either of the first two skips to the next condition.
void BuildConditions(const TransitionFile& in, const std::string& path, ContentReader& r,
                     const AnimatorController& graph, AnimatorStateTransition& transition) {
    for (std::size_t i = 0; i < in.conditions.size(); ++i) {
        const ConditionFile& cin = in.conditions[i];
        const std::string cpath = ContentReader::Index(ContentReader::Join(path, "conditions"), i);
        AnimatorCondition condition;
        condition.mode = cin.mode;
        condition.parameter = graph.FindParameter(Animator::StringToHash(cin.parameter));
        // Skipping here also keeps -1 from being cast to a huge index when the type is looked up
        // below.
        if (condition.parameter < 0) {
            r.Problem(ContentReader::Join(cpath, "parameter"),
                      "no parameter of this graph has this name");
            continue;
        }
        const Type type = graph.parameters[static_cast<std::size_t>(condition.parameter)].type;
        if (!ModeSuits(type, condition.mode)) {
            r.Problem(ContentReader::Join(cpath, "mode"),
                      std::string("expected a mode for a parameter of type ") +
                          std::string(NameOf(type)));
            continue;
        }
        // Numbers are compared with a threshold; bools and triggers are tested by their own value.
        // So Greater on an Int needs one, and If on a Bool must not have one.
        const bool compares = type == Type::Int || type == Type::Float;
        const std::string tfield = ContentReader::Join(cpath, "threshold");
        if (!cin.threshold && compares) {
            r.Problem(tfield, "missing");
        } else if (cin.threshold && !compares) {
            r.Problem(tfield, "a bool or trigger condition has no threshold");
        } else if (cin.threshold && type == Type::Int) {
            // Read as an int because the parameter is one, then kept in the float that both number
            // types share. A threshold of 3 is stored as 3.0, and whole numbers up to 16,777,216
            // either side of zero convert exactly.
            int value = 0;
            if (r.Read(*cin.threshold, tfield, value))
                condition.threshold = static_cast<float>(value);
        } else if (cin.threshold) {
            r.Read(*cin.threshold, tfield, condition.threshold);
        }
        transition.conditions.push_back(condition);
    }
}

// Needs the layer's complete state list, because a transition may lead to a state written after
// its source.
void BuildTransitions(const LayerFile& in, const std::string& path, ContentReader& r,
                      const AnimatorController& graph, AnimatorControllerLayer& layer) {
    for (std::size_t i = 0; i < in.transitions.size(); ++i) {
        const TransitionFile& tin = in.transitions[i];
        const std::string tpath = ContentReader::Index(ContentReader::Join(path, "transitions"), i);
        AnimatorStateTransition transition;
        const bool fromAny = tin.from == AnimatorController::kAnyState;
        // -1 stands for two things here, "Any State" and an unknown name, so the tests below look
        // at `fromAny` first.
        const int source = fromAny ? -1 : FindStateByName(layer, tin.from);
        if (!fromAny && source < 0) {
            r.Problem(ContentReader::Join(tpath, "from"),
                      "expected \"Any State\" or a state of this layer");
        }
        // "Any State" is no valid destination: no state can bear that name, so the lookup gives -1
        // and the problem is noted.
        transition.destination = FindStateByName(layer, tin.to);
        if (transition.destination < 0)
            r.Problem(ContentReader::Join(tpath, "to"), "expected a state of this layer");
        // Runs even when a state name above did not resolve, so mistakes in the conditions show up
        // in the same report.
        BuildConditions(tin, tpath, r, graph, transition);
        // The flag keeps "no exit time" apart from an exit time of 0, as both leave 0 in the next
        // member.
        transition.hasExitTime = tin.exitTime.has_value();
        transition.exitTime = tin.exitTime.value_or(0.0f);
        transition.canTransitionToSelf = tin.canTransitionToSelf.value_or(true);
        // Each list keeps the order of the file, which decides between transitions that could be
        // taken together. A transition with an unknown source has no list to join and is left out;
        // its problem is already noted.
        if (fromAny)
            layer.anyStateTransitions.push_back(std::move(transition));
        else if (source >= 0)
            layer.states[static_cast<std::size_t>(source)].transitions.push_back(
                std::move(transition));
    }
}

void BuildLayers(const GraphFile& file, ContentReader& r, AnimatorController& graph) {
    for (std::size_t i = 0; i < file.layers.size(); ++i) {
        const LayerFile& in = file.layers[i];
        const std::string path = ContentReader::Index("layers", i);
        AnimatorControllerLayer layer;
        layer.name = in.name;
        // The layer is not yet in the graph, so it is compared with the earlier ones alone.
        for (const AnimatorControllerLayer& other : graph.layers) {
            if (other.name == layer.name)
                r.Problem(ContentReader::Join(path, "name"), "another layer has this name");
        }
        // The states all come before the default state and the transitions, since both are looked
        // up in this list.
        for (std::size_t s = 0; s < in.states.size(); ++s) {
            const StateFile& sin = in.states[s];
            const std::string spath = ContentReader::Index(ContentReader::Join(path, "states"), s);
            if (FindStateByName(layer, sin.name) >= 0)
                r.Problem(ContentReader::Join(spath, "name"),
                          "another state of this layer has this name");
            AnimatorState state;
            state.name = sin.name;
            state.nameHash = Animator::StringToHash(state.name);
            // An index into the graph's clips, which is why BuildClips has to run before the
            // layers.
            state.clip = FindClip(graph, sin.clip);
            if (state.clip < 0)
                r.Problem(ContentReader::Join(spath, "clip"),
                          "no clip of this graph has this name");
            // Added even with a problem, so that a state with an unknown clip can still be named
            // by transitions without further complaints.
            layer.states.push_back(std::move(state));
        }
        layer.defaultState = FindStateByName(layer, in.defaultState);
        if (layer.defaultState < 0) {
            r.Problem(ContentReader::Join(path, "defaultState"), "expected a state of this layer");
            // Keeps the index within the list while the remaining checks run; the noted problem
            // stops the graph from being handed out.
            layer.defaultState = 0;
        }
        BuildTransitions(in, path, r, graph, layer);
        graph.layers.push_back(std::move(layer));
    }
}

// The graph of a document, or null with every problem noted.
std::shared_ptr<const AnimatorController> Build(const Json& json, std::string name,
                                                ContentReader& r) {
    GraphFile file;
    // Stops here if any record is malformed, so the steps below can count on names that are not
    // empty, layers with states and no state called "Any State".
    if (!r.ReadRecord(json, "", file) || !r.clean())
        return nullptr;
    auto graph = std::make_shared<AnimatorController>();
    graph->name = std::move(name);
    // The order matters: conditions look up parameters and states look up clips, and both lookups
    // happen inside BuildLayers.
    BuildParameters(file, r, *graph);
    BuildClips(file, r, *graph);
    BuildLayers(file, r, *graph);
    // The three steps above note problems and carry on, so one attempt reports every name that
    // does not resolve, in all layers.
    if (!r.clean())
        return nullptr;
    return graph;
}

// A local static, created on first use, so it does not depend on the order in which global objects
// are set up.
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}

}  // namespace

// Also called while the graph is being built, where it covers the parameters added so far.
int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].nameHash == nameHash)
            return static_cast<int>(i);
    }
    return -1;
}

// A layer index out of range gives -1 like an unknown state. The negative test comes before the
// cast, which would turn -1 into a very large number.
int AnimatorController::FindState(int layer, int nameHash) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers.size())
        return -1;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == nameHash)
            return static_cast<int>(i);
    }
    return -1;
}

// Adds its lines to `problems` and leaves those already there.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(
    const Json& json, std::string name, std::vector<std::string>& problems) {
    std::vector<ContentProblem> noted;
    ContentReader reader(name, noted);
    std::shared_ptr<const AnimatorController> graph = Build(json, std::move(name), reader);
    // A problem with no field is written without the leading ": ". One on the field "layers"
    // becomes "layers: expected at least one layer".
    for (const ContentProblem& p : noted)
        problems.push_back(p.field.empty() ? p.problem : p.field + ": " + p.problem);
    return graph;
}

// Goes from name to file to document to graph and stops at the first step that fails, because each
// needs the result of the one before. It neither looks in the cache nor adds to it.
std::shared_ptr<const AnimatorController> AnimatorController::Read(
    std::string_view name, std::vector<ContentProblem>& problems) {
    const std::string path = std::string(kFolder) + "/" + std::string(name);
    const std::string file = Resources::FileOf(path);
    // Comes before the file is looked up, so a name that is not a plain asset name never gets as
    // far as the disk.
    if (ContentReader::AssetNameProblem(name)) {
        ContentReader::Note(problems, {file, "", "a graph is named by its file name alone"});
        return nullptr;
    }
    const std::optional<std::filesystem::path> at = Resources::FileUnder(path, problems);
    if (!at)
        return nullptr;
    const std::optional<ContentDocument> document =
        ContentReader::ReadDocument(*at, file, problems);
    if (!document)
        return nullptr;
    ContentReader reader(file, problems, document->text);
    return Build(document->json, std::string(name), reader);
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
    // Keyed by the content folder too, so a folder set later reads its own graphs.
    const std::string key = Resources::Root().string() + '\n' + std::string(name);
    if (auto cached = Cache().find(key); cached != Cache().end())
        return cached->second;
    std::vector<ContentProblem> problems;
    std::shared_ptr<const AnimatorController> graph = Read(name, problems);
    // Failures are not kept, so the next Load of the same name reads the file again and can
    // succeed once it is mended.
    if (graph != nullptr)
        Cache().emplace(key, graph);
    return graph;
}

// Drops the cache's own references. A graph still held elsewhere lives on until its last holder
// lets go, and a later Load makes a separate object.
void AnimatorController::UnloadAll() {
    Cache().clear();
}

}  // namespace Platform
