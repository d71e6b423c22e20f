#include "platform/animation/AnimatorController.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>

#include "platform/animation/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"

namespace Platform {

namespace {

constexpr const char* kFolder = "Animators";
// Enough to mend a broken file without flooding the log.
constexpr std::size_t kMaxReported = 20;

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Reads one graph document and notes every problem with its field's path; a
// read that fails leaves its target as it was so that the pass goes on.
class GraphReader {
  public:
    explicit GraphReader(std::vector<std::string>& problems) : problems_(problems) {}

    std::size_t count() const { return problems_.size(); }

    void Problem(const std::string& field, const std::string& problem) {
        problems_.push_back(field.empty() ? problem : field + ": " + problem);
    }

    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }
    static std::string Index(const std::string& path, std::size_t i) {
        return path + "[" + std::to_string(i) + "]";
    }

    bool IsObject(const Json& value, const std::string& field) {
        if (value.is_object())
            return true;
        Expected(field, "an object", value);
        return false;
    }

    // Members that the format does not know are errors: a misspelt optional
    // member would otherwise pass unnoticed.
    void OnlyKnown(const Json& object, const std::string& path,
                   std::initializer_list<std::string_view> known) {
        for (const auto& member : object.items()) {
            bool found = false;
            for (std::string_view k : known)
                found = found || member.key() == k;
            if (!found)
                Problem(Join(path, member.key()), "not a member of this format");
        }
    }

    const Json* Member(const Json& object, const std::string& path, std::string_view key,
                       bool required) {
        const auto it = object.find(key);
        if (it != object.end())
            return &it.value();
        if (required)
            Problem(Join(path, key), "expected it to be present");
        return nullptr;
    }

    const Json* List(const Json& object, const std::string& path, std::string_view key,
                     bool required) {
        const Json* value = Member(object, path, key, required);
        if (value != nullptr && !value->is_array()) {
            Expected(Join(path, key), "a list", *value);
            return nullptr;
        }
        return value;
    }

    bool Text(const Json& object, const std::string& path, std::string_view key, std::string& out) {
        const Json* value = Member(object, path, key, true);
        if (value == nullptr)
            return false;
        if (!value->is_string() || value->get_ref<const std::string&>().empty()) {
            Expected(Join(path, key), "a text that is not empty", *value);
            return false;
        }
        out = value->get<std::string>();
        return true;
    }

    bool Number(const Json& value, const std::string& field, float& out) {
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
            Expected(field, "a number", value);
            return false;
        }
        out = value.get<float>();
        return true;
    }

    bool Integer(const Json& value, const std::string& field, int& out) {
        if (!value.is_number_integer() || value.get<std::int64_t>() < INT32_MIN ||
            value.get<std::int64_t>() > INT32_MAX) {
            Expected(field, "a 32-bit integer", value);
            return false;
        }
        out = value.get<int>();
        return true;
    }

    bool Bool(const Json& value, const std::string& field, bool& out) {
        if (!value.is_boolean()) {
            Expected(field, "true or false", value);
            return false;
        }
        out = value.get<bool>();
        return true;
    }

    template <class E>
    bool Name(const Json& value, const std::string& field, E& out) {
        if (value.is_string()) {
            if (const std::optional<E> found = ValueOf<E>(value.get_ref<const std::string&>())) {
                out = *found;
                return true;
            }
        }
        std::string expected = "one of";
        for (const auto& entry : EnumEntries(E{})) {
            expected += ' ';
            expected += entry.name;
        }
        Expected(field, expected, value);
        return false;
    }

  private:
    void Expected(const std::string& field, const std::string& what, const Json& found) {
        Problem(field, "expected " + what + ", found " + JsonText::KindName(found));
    }

    std::vector<std::string>& problems_;
};

// --- Parts of the graph ------------------------------------------------------------

void ReadParameters(GraphReader& r, const Json& root, AnimatorController& graph) {
    const Json* list = r.List(root, "", "parameters", false);
    if (list == nullptr)
        return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = GraphReader::Index("parameters", i);
        const Json& item = (*list)[i];
        if (!r.IsObject(item, path))
            continue;
        r.OnlyKnown(item, path, {"name", "type", "default"});
        AnimatorControllerParameter p;
        r.Text(item, path, "name", p.name);
        p.nameHash = Animator::StringToHash(p.name);
        if (const Json* type = r.Member(item, path, "type", true))
            r.Name(*type, GraphReader::Join(path, "type"), p.type);
        if (const Json* value = r.Member(item, path, "default", false)) {
            const std::string field = GraphReader::Join(path, "default");
            switch (p.type) {
                case Type::Float:
                    r.Number(*value, field, p.defaultFloat);
                    break;
                case Type::Int:
                    r.Integer(*value, field, p.defaultInt);
                    break;
                case Type::Bool:
                    r.Bool(*value, field, p.defaultBool);
                    break;
                case Type::Trigger:
                    r.Problem(field, "a trigger starts unset");
                    break;
            }
        }
        if (!p.name.empty() && graph.FindParameter(p.nameHash) >= 0)
            r.Problem(GraphReader::Join(path, "name"), "another parameter has this name");
        graph.parameters.push_back(std::move(p));
    }
}

void ReadEvents(GraphReader& r, const Json& clipJson, const std::string& path,
                AnimationClip& clip) {
    const Json* list = r.List(clipJson, path, "events", false);
    if (list == nullptr)
        return;
    float previous = 0.0f;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string eventPath = GraphReader::Index(GraphReader::Join(path, "events"), i);
        const Json& item = (*list)[i];
        if (!r.IsObject(item, eventPath))
            continue;
        r.OnlyKnown(item, eventPath, {"time", "function"});
        AnimationEvent event;
        if (const Json* time = r.Member(item, eventPath, "time", true)) {
            const std::string field = GraphReader::Join(eventPath, "time");
            if (r.Number(*time, field, event.time)) {
                if (event.time < 0.0f || event.time > clip.length)
                    r.Problem(field, "expected a time within the clip (0 to its length)");
                else if (event.time < previous)
                    r.Problem(field, "expected the events in time order");
                previous = event.time;
            }
        }
        r.Text(item, eventPath, "function", event.functionName);
        event.functionHash = Animator::StringToHash(event.functionName);
        clip.events.push_back(std::move(event));
    }
}

void ReadClips(GraphReader& r, const Json& root, AnimatorController& graph) {
    const Json* list = r.List(root, "", "clips", true);
    if (list == nullptr)
        return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = GraphReader::Index("clips", i);
        const Json& item = (*list)[i];
        if (!r.IsObject(item, path))
            continue;
        r.OnlyKnown(item, path, {"name", "length", "loop", "events"});
        AnimationClip clip;
        if (r.Text(item, path, "name", clip.name)) {
            for (const AnimationClip& other : graph.clips) {
                if (other.name == clip.name)
                    r.Problem(GraphReader::Join(path, "name"), "another clip has this name");
            }
        }
        if (const Json* length = r.Member(item, path, "length", true)) {
            const std::string field = GraphReader::Join(path, "length");
            if (r.Number(*length, field, clip.length) && !(clip.length > 0.0f))
                r.Problem(field, "expected a length above 0");
        }
        if (const Json* loop = r.Member(item, path, "loop", false))
            r.Bool(*loop, GraphReader::Join(path, "loop"), clip.loop);
        ReadEvents(r, item, path, clip);
        graph.clips.push_back(std::move(clip));
    }
    if (list->empty())
        r.Problem("clips", "expected at least one clip");
}

int FindClip(const AnimatorController& graph, const std::string& name) {
    for (std::size_t i = 0; i < graph.clips.size(); ++i) {
        if (graph.clips[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

void ReadStates(GraphReader& r, const Json& layerJson, const std::string& path,
                const AnimatorController& graph, AnimatorControllerLayer& layer) {
    const Json* list = r.List(layerJson, path, "states", true);
    if (list == nullptr)
        return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string statePath = GraphReader::Index(GraphReader::Join(path, "states"), i);
        const Json& item = (*list)[i];
        if (!r.IsObject(item, statePath))
            continue;
        r.OnlyKnown(item, statePath, {"name", "clip"});
        AnimatorState state;
        if (r.Text(item, statePath, "name", state.name)) {
            const std::string field = GraphReader::Join(statePath, "name");
            if (state.name == AnimatorController::kAnyState)
                r.Problem(field, "\"Any State\" names the source of transitions from every state");
            for (const AnimatorState& other : layer.states) {
                if (other.name == state.name)
                    r.Problem(field, "another state of this layer has this name");
            }
        }
        state.nameHash = Animator::StringToHash(state.name);
        std::string clip;
        if (r.Text(item, statePath, "clip", clip)) {
            state.clip = FindClip(graph, clip);
            if (state.clip < 0)
                r.Problem(GraphReader::Join(statePath, "clip"),
                          "no clip of this graph has this name");
        }
        layer.states.push_back(std::move(state));
    }
    if (list->empty())
        r.Problem(GraphReader::Join(path, "states"), "expected at least one state");
}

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
    return false;
}

void ReadConditions(GraphReader& r, const Json& item, const std::string& path,
                    const AnimatorController& graph, AnimatorStateTransition& transition) {
    const Json* list = r.List(item, path, "conditions", false);
    if (list == nullptr)
        return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string cpath = GraphReader::Index(GraphReader::Join(path, "conditions"), i);
        const Json& cjson = (*list)[i];
        if (!r.IsObject(cjson, cpath))
            continue;
        r.OnlyKnown(cjson, cpath, {"parameter", "mode", "threshold"});
        AnimatorCondition condition;
        std::string parameter;
        const Type* type = nullptr;
        if (r.Text(cjson, cpath, "parameter", parameter)) {
            condition.parameter = graph.FindParameter(Animator::StringToHash(parameter));
            if (condition.parameter < 0) {
                r.Problem(GraphReader::Join(cpath, "parameter"),
                          "no parameter of this graph has this name");
            } else {
                type = &graph.parameters[static_cast<std::size_t>(condition.parameter)].type;
            }
        }
        bool modeRead = false;
        if (const Json* mode = r.Member(cjson, cpath, "mode", true))
            modeRead = r.Name(*mode, GraphReader::Join(cpath, "mode"), condition.mode);
        if (type == nullptr || !modeRead)
            continue;
        if (!ModeSuits(*type, condition.mode)) {
            r.Problem(GraphReader::Join(cpath, "mode"),
                      std::string("expected a mode for a parameter of type ") +
                          std::string(NameOf(*type)));
            continue;
        }
        const bool compares = *type == Type::Int || *type == Type::Float;
        const Json* threshold = r.Member(cjson, cpath, "threshold", compares);
        const std::string tfield = GraphReader::Join(cpath, "threshold");
        if (threshold != nullptr && !compares) {
            r.Problem(tfield, "a bool or trigger condition has no threshold");
        } else if (threshold != nullptr && *type == Type::Int) {
            int value = 0;
            if (r.Integer(*threshold, tfield, value))
                condition.threshold = static_cast<float>(value);
        } else if (threshold != nullptr) {
            r.Number(*threshold, tfield, condition.threshold);
        }
        transition.conditions.push_back(condition);
    }
}

void ReadTransitions(GraphReader& r, const Json& layerJson, const std::string& path,
                     const AnimatorController& graph, AnimatorControllerLayer& layer) {
    const Json* list = r.List(layerJson, path, "transitions", false);
    if (list == nullptr)
        return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string tpath = GraphReader::Index(GraphReader::Join(path, "transitions"), i);
        const Json& item = (*list)[i];
        if (!r.IsObject(item, tpath))
            continue;
        const std::size_t noted = r.count();
        r.OnlyKnown(item, tpath, {"from", "to", "conditions", "exitTime", "canTransitionToSelf"});
        AnimatorStateTransition transition;
        std::string from, to;
        int source = -1;
        bool fromAny = false;
        if (r.Text(item, tpath, "from", from)) {
            fromAny = from == AnimatorController::kAnyState;
            source = fromAny ? -1 : FindStateByName(layer, from);
            if (!fromAny && source < 0) {
                r.Problem(GraphReader::Join(tpath, "from"),
                          "expected \"Any State\" or a state of this layer");
            }
        }
        if (r.Text(item, tpath, "to", to)) {
            transition.destination = FindStateByName(layer, to);
            if (transition.destination < 0)
                r.Problem(GraphReader::Join(tpath, "to"), "expected a state of this layer");
        }
        ReadConditions(r, item, tpath, graph, transition);
        if (const Json* exit = r.Member(item, tpath, "exitTime", false)) {
            const std::string field = GraphReader::Join(tpath, "exitTime");
            if (fromAny) {
                r.Problem(field, "a transition from \"Any State\" has no exit time");
            } else if (r.Number(*exit, field, transition.exitTime)) {
                if (transition.exitTime < 0.0f)
                    r.Problem(field, "expected an exit time of 0 or more");
                transition.hasExitTime = true;
            }
        }
        if (const Json* self = r.Member(item, tpath, "canTransitionToSelf", false)) {
            const std::string field = GraphReader::Join(tpath, "canTransitionToSelf");
            if (!fromAny)
                r.Problem(field, "only a transition from \"Any State\" has this choice");
            else
                r.Bool(*self, field, transition.canTransitionToSelf);
        }
        // Without either it would be taken in every step.
        if (transition.conditions.empty() && !transition.hasExitTime && r.count() == noted)
            r.Problem(tpath, "expected conditions or an exit time");
        if (fromAny)
            layer.anyStateTransitions.push_back(std::move(transition));
        else if (source >= 0)
            layer.states[static_cast<std::size_t>(source)].transitions.push_back(
                std::move(transition));
    }
}

void ReadLayers(GraphReader& r, const Json& root, AnimatorController& graph) {
    const Json* list = r.List(root, "", "layers", true);
    if (list == nullptr)
        return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = GraphReader::Index("layers", i);
        const Json& item = (*list)[i];
        if (!r.IsObject(item, path))
            continue;
        r.OnlyKnown(item, path, {"name", "defaultState", "states", "transitions"});
        AnimatorControllerLayer layer;
        if (r.Text(item, path, "name", layer.name)) {
            for (const AnimatorControllerLayer& other : graph.layers) {
                if (other.name == layer.name)
                    r.Problem(GraphReader::Join(path, "name"), "another layer has this name");
            }
        }
        ReadStates(r, item, path, graph, layer);
        std::string defaultState;
        if (r.Text(item, path, "defaultState", defaultState)) {
            layer.defaultState = FindStateByName(layer, defaultState);
            if (layer.defaultState < 0) {
                r.Problem(GraphReader::Join(path, "defaultState"),
                          "expected a state of this layer");
                layer.defaultState = 0;
            }
        }
        ReadTransitions(r, item, path, graph, layer);
        graph.layers.push_back(std::move(layer));
    }
    if (list->empty())
        r.Problem("layers", "expected at least one layer");
}

std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}

}  // namespace

int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].nameHash == nameHash)
            return static_cast<int>(i);
    }
    return -1;
}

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

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(
    const Json& json, std::string name, std::vector<std::string>& problems) {
    const std::size_t before = problems.size();
    GraphReader r(problems);
    auto graph = std::make_shared<AnimatorController>();
    graph->name = std::move(name);
    if (!r.IsObject(json, "")) {
        return nullptr;
    }
    r.OnlyKnown(json, "", {"parameters", "clips", "layers"});
    ReadParameters(r, json, *graph);
    ReadClips(r, json, *graph);
    ReadLayers(r, json, *graph);
    if (problems.size() != before)
        return nullptr;
    return graph;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
    // Keyed by the content folder too, so a folder set later reads its own graphs.
    const std::string key = Resources::Root().string() + '\n' + std::string(name);
    if (auto cached = Cache().find(key); cached != Cache().end())
        return cached->second;
    if (name.empty() || name.find('/') != std::string_view::npos) {
        Log::Error("Animator graph \"", name, "\": expected a plain file name");
        return nullptr;
    }
    const std::string path = std::string(kFolder) + "/" + std::string(name);
    std::vector<ContentProblem> unreadable;
    const std::optional<Json> json = Resources::ReadDocument(path, unreadable);
    if (!json)
        return nullptr;
    const std::string file = Resources::FileOf(path);
    std::vector<std::string> problems;
    std::shared_ptr<const AnimatorController> graph = FromJson(*json, std::string(name), problems);
    for (std::size_t i = 0; i < problems.size() && i < kMaxReported; ++i)
        Log::Error("Asset ", file, ": field ", problems[i]);
    if (problems.size() > kMaxReported)
        Log::Error("Asset ", file, ": ", problems.size() - kMaxReported, " more problems");
    if (graph != nullptr)
        Cache().emplace(key, graph);
    return graph;
}

void AnimatorController::UnloadAll() {
    Cache().clear();
}

}  // namespace Platform
