#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/assets/ContentProblem.h"
#include "platform/storage/EnumEntry.h"
#include "platform/storage/JsonText.h"

namespace Platform {

enum class AnimatorControllerParameterType : int { Float, Int, Bool, Trigger };

// How a condition compares its parameter: If / IfNot for bools and triggers,
// Greater / Less for numbers, Equals / NotEqual for integers.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

inline std::span<const EnumEntry<AnimatorControllerParameterType>> EnumEntries(
    AnimatorControllerParameterType) {
    static constexpr std::array<EnumEntry<AnimatorControllerParameterType>, 4> kEntries{{
        {AnimatorControllerParameterType::Float, "Float"},
        {AnimatorControllerParameterType::Int, "Int"},
        {AnimatorControllerParameterType::Bool, "Bool"},
        {AnimatorControllerParameterType::Trigger, "Trigger"},
    }};
    return kEntries;
}

inline std::span<const EnumEntry<AnimatorConditionMode>> EnumEntries(AnimatorConditionMode) {
    static constexpr std::array<EnumEntry<AnimatorConditionMode>, 6> kEntries{{
        {AnimatorConditionMode::If, "If"},
        {AnimatorConditionMode::IfNot, "IfNot"},
        {AnimatorConditionMode::Greater, "Greater"},
        {AnimatorConditionMode::Less, "Less"},
        {AnimatorConditionMode::Equals, "Equals"},
        {AnimatorConditionMode::NotEqual, "NotEqual"},
    }};
    return kEntries;
}

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    int parameter = 0;  // index into the graph's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    int destination = 0;  // index into the layer's states
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.0f;            // in clip lengths since the state was entered
    bool canTransitionToSelf = true;  // only read for Any State transitions
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int clip = 0;  // index into the graph's clips
    std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

/*
 * The authored state graph of one character or prop, read from
 * assets/Animators/<name>.json (the format is in assets/README.md).
 *
 * The graph holds the parameters with their starting values, the clips, and
 * one or more layers. Each layer plays one state at a time and moves between
 * states by transitions: those from "Any State" are tried first, in the order
 * written, then those of the current state; the first whose conditions all
 * hold (and whose exit time has come, if it has one) is taken. Layers run side
 * by side on the shared parameters, so a prop's motion (a board under the
 * feet, a glance over the shoulder) plays to its end whatever the main layer
 * does.
 *
 * The content reader reads the file through field lists (the parts of the
 * graph name each other, which the loader resolves). A file is used whole or
 * not at all: every problem is reported with the file, the field, its line
 * and what was expected, unknown members included.
 */
class AnimatorController {
  public:
    static constexpr std::string_view kAnyState = "Any State";

    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorControllerLayer> layers;

    // Index of the parameter with this name hash, or -1.
    int FindParameter(int nameHash) const;
    // Index of the layer's state with this name hash, or -1.
    int FindState(int layer, int nameHash) const;

    // The graph of Animators/<name> in the content folder, read once and shared;
    // null, with its problems logged, when it is missing or unusable.
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);
    // The same graph read afresh, not kept: null, with its problems noted (and
    // logged), when it is missing or unusable.
    static std::shared_ptr<const AnimatorController> Read(std::string_view name,
                                                          std::vector<ContentProblem>& problems);
    // Builds a graph from its JSON form; null when `problems` gained any line
    // ("field: problem"), each of which is also logged.
    static std::shared_ptr<const AnimatorController> FromJson(const Json& json, std::string name,
                                                              std::vector<std::string>& problems);
    // Forgets the graphs read so far (the content folder changed).
    static void UnloadAll();
};

}  // namespace Platform
