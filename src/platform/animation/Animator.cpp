/*
 * Steps the layers of a state graph and fires the events of the clips they play. The animation
 * pass enters at Advance: for each layer TakeTransition may change the state, AdvanceLayer moves
 * the clock, and Fire and Dispatch hand the events passed to the object's receivers. Parameter
 * calls go through Write and Read, which share the checks in Find. values_ and layers_ run
 * parallel to the graph's parameters and layers, so they are resized whenever the graph is set. A
 * receiver may change what plays in the middle of a step, so generation_ is compared after each
 * event and the step is dropped once it has moved.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/AnimationScene.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Platform {

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// A long frame over a very short loop would otherwise fire its events without
// end; past this many turns of the loop in one step the rest are dropped.
constexpr double kMaxLoopsPerStep = 8.0;

}  // namespace

// OnDisable already clears scene_ through Remove, so this only acts for an animator destroyed
// while still listed, whose slot would otherwise dangle.
Animator::~Animator() {
    if (scene_ != nullptr)
        scene_->Remove(*this);
}

// --- The graph -------------------------------------------------------------------

void Animator::SetController(std::string_view graphName) {
    // The other overload clears graphName_, so the name is stored after it has run.
    SetController(AnimatorController::Load(graphName));
    graphName_ = std::string(graphName);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> graph) {
    graphName_.clear();
    graph_ = std::move(graph);
    // Both tables get their size before Rebind, which fills them by index. A null graph leaves
    // them empty, so layerCount() is 0 and the layer queries return early.
    values_.assign(graph_ != nullptr ? graph_->parameters.size() : 0, Value{});
    layers_.assign(graph_ != nullptr ? graph_->layers.size() : 0, LayerClock{});
    Rebind();
}

// --- Parameters ----------------------------------------------------------------------

int Animator::Find(int id, std::string_view name, Type type, bool triggerToo) const {
    const int index = graph_ != nullptr ? graph_->FindParameter(id) : -1;
    if (index < 0) {
        // The overloads that take a hash pass an empty name, so the hash is all there is to log.
        if (name.empty()) {
            Log::Warning("Animator on \"", gameObject()->name(), "\": no parameter with hash ", id);
        } else {
            Log::Warning("Animator on \"", gameObject()->name(), "\": no parameter \"", name, "\"");
        }
        return -1;
    }
    const Type found = graph_->parameters[static_cast<std::size_t>(index)].type;
    if (found != type && !(triggerToo && found == Type::Trigger)) {
        Log::Warning("Animator on \"", gameObject()->name(), "\": parameter \"",
                     graph_->parameters[static_cast<std::size_t>(index)].name, "\" is a ",
                     NameOf(found), ", not a ", NameOf(type));
        return -1;
    }
    return index;
}

// Triggers are not accepted in place of bools here, so SetBool on a trigger is logged and changes
// nothing.
template <class V>
void Animator::Write(int id, std::string_view name, Type type, V Value::*field, V value) {
    if (const int i = Find(id, name, type, false); i >= 0)
        values_[static_cast<std::size_t>(i)].*field = value;
}

// Only a bool read also accepts a trigger; a failed lookup gives the zero value of V.
template <class V>
V Animator::Read(int id, std::string_view name, Type type, V Value::*field) const {
    const int i = Find(id, name, type, type == Type::Bool);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].*field : V{};
}

void Animator::SetFloat(std::string_view name, float value) {
    Write(StringToHash(name), name, Type::Float, &Value::f, value);
}
void Animator::SetFloat(int id, float value) {
    Write(id, {}, Type::Float, &Value::f, value);
}
float Animator::GetFloat(std::string_view name) const {
    return Read(StringToHash(name), name, Type::Float, &Value::f);
}
float Animator::GetFloat(int id) const {
    return Read(id, {}, Type::Float, &Value::f);
}
void Animator::SetInteger(std::string_view name, int value) {
    Write(StringToHash(name), name, Type::Int, &Value::i, value);
}
void Animator::SetInteger(int id, int value) {
    Write(id, {}, Type::Int, &Value::i, value);
}
int Animator::GetInteger(std::string_view name) const {
    return Read(StringToHash(name), name, Type::Int, &Value::i);
}
int Animator::GetInteger(int id) const {
    return Read(id, {}, Type::Int, &Value::i);
}
void Animator::SetBool(std::string_view name, bool value) {
    Write(StringToHash(name), name, Type::Bool, &Value::b, value);
}
void Animator::SetBool(int id, bool value) {
    Write(id, {}, Type::Bool, &Value::b, value);
}
bool Animator::GetBool(std::string_view name) const {
    return Read(StringToHash(name), name, Type::Bool, &Value::b);
}
bool Animator::GetBool(int id) const {
    return Read(id, {}, Type::Bool, &Value::b);
}
// A trigger is kept in the same member as a bool, which is why If conditions and GetBool can read
// it.
void Animator::SetTrigger(std::string_view name) {
    Write(StringToHash(name), name, Type::Trigger, &Value::b, true);
}
void Animator::SetTrigger(int id) {
    Write(id, {}, Type::Trigger, &Value::b, true);
}
void Animator::ResetTrigger(std::string_view name) {
    Write(StringToHash(name), name, Type::Trigger, &Value::b, false);
}
void Animator::ResetTrigger(int id) {
    Write(id, {}, Type::Trigger, &Value::b, false);
}

// --- Playback ----------------------------------------------------------------------------

void Animator::EnterState(std::size_t layer, int state) {
    // Marking the clock fresh lets an event at time 0 fire. The entry number comes from one
    // counter for all layers, so entering the same state again still changes it. generation_ is
    // left alone because TakeTransition calls this within a step that must go on; Play and Rebind
    // raise it themselves.
    LayerClock& clock = layers_[layer];
    clock.state = state;
    clock.time = 0.0;
    clock.fresh = true;
    clock.entry = ++entries_;
}

void Animator::Play(std::string_view stateName) {
    const int hash = StringToHash(stateName);
    for (int layer = 0; layer < layerCount(); ++layer) {
        if (graph_->FindState(layer, hash) >= 0) {
            Play(hash, layer);
            return;
        }
    }
    Log::Warning("Animator on \"", gameObject()->name(), "\": no state \"", stateName, "\"");
}

void Animator::Play(int stateNameHash, int layer) {
    if (layer < 0) {
        for (int l = 0; l < layerCount(); ++l) {
            if (graph_->FindState(l, stateNameHash) >= 0) {
                layer = l;
                break;
            }
        }
    }
    const int state = graph_ != nullptr ? graph_->FindState(layer, stateNameHash) : -1;
    if (state < 0) {
        Log::Warning("Animator on \"", gameObject()->name(), "\": no state with hash ",
                     stateNameHash, " on layer ", layer);
        return;
    }
    EnterState(static_cast<std::size_t>(layer), state);
    // When a receiver calls Play, this ends the running step, so the new state's clock is not
    // moved until the next pass.
    ++generation_;
}

void Animator::Rebind() {
    // Raised even without a graph: a receiver that sets a null graph must stop the step before it
    // reads the old one again.
    ++generation_;
    if (graph_ == nullptr)
        return;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const AnimatorControllerParameter& p = graph_->parameters[i];
        // A trigger starts unset whatever its authored default, since only the Bool type takes
        // defaultBool.
        values_[i] = Value{p.defaultFloat, p.defaultInt, p.type == Type::Bool && p.defaultBool};
    }
    for (std::size_t layer = 0; layer < layers_.size(); ++layer)
        EnterState(layer, graph_->layers[layer].defaultState);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount())
        return info;
    const LayerClock& clock = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState& state = graph_->layers[static_cast<std::size_t>(layer)]
                                     .states[static_cast<std::size_t>(clock.state)];
    const AnimationClip& clip = graph_->clips[static_cast<std::size_t>(state.clip)];
    info.name = state.name;
    info.clip = clip.name;
    info.length = clip.length;
    info.loop = clip.loop;
    // At 5 s into a 2 s clip turns is 2.5: a loop has phase 0.5, any other clip phase 1, and
    // normalizedTime is 2.5 for both.
    const double turns = clock.time / clip.length;
    info.normalizedTime = static_cast<float>(turns);
    info.phase = static_cast<float>(clip.loop ? turns - std::floor(turns) : std::min(turns, 1.0));
    return info;
}

AnimatorLayerClock Animator::GetLayerClock(int layer) const {
    AnimatorLayerClock out;
    if (layer < 0 || layer >= layerCount())
        return out;
    const LayerClock& clock = layers_[static_cast<std::size_t>(layer)];
    out.clip = graph_->layers[static_cast<std::size_t>(layer)]
                   .states[static_cast<std::size_t>(clock.state)]
                   .clip;
    // The time is not wrapped for a loop, so it keeps growing past the clip's length.
    out.time = clock.time;
    out.entry = clock.entry;
    return out;
}

void Animator::OnEnable() {
    AnimationScene::Of(*gameObject()->world()).Add(*this);
    // The first enable skips Rebind, so parameters set before it survive. The flag is never
    // cleared, so every enable after a disable starts over.
    if (wasDisabled_)
        Rebind();
}

void Animator::OnDisable() {
    // scene_ is already null if the scene was destroyed first, as its destructor lets go of the
    // animators still listed.
    if (scene_ != nullptr)
        scene_->Remove(*this);
    wasDisabled_ = true;
}

// --- The animation pass --------------------------------------------------------------------

void Animator::Advance(float deltaTime) {
    if (graph_ == nullptr)
        return;
    const double step = static_cast<double>(deltaTime) * static_cast<double>(speed);
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(step > 0.0))
        return;
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        // The transition is tested against the clock before this step, and a state entered here
        // then receives the whole step in the same pass.
        TakeTransition(layer);
        // One false result also skips the layers after this one, since the graph or their clocks
        // may have been replaced.
        if (!AdvanceLayer(layer, step))
            return;
    }
}

namespace {

bool Holds(const AnimatorCondition& c, const std::vector<AnimatorControllerParameter>& params,
           float f, int i, bool b) {
    switch (c.mode) {
        case Mode::If:
            return b;
        case Mode::IfNot:
            return !b;
        case Mode::Greater:
            return params[static_cast<std::size_t>(c.parameter)].type == Type::Int
                       ? static_cast<float>(i) > c.threshold
                       : f > c.threshold;
        case Mode::Less:
            return params[static_cast<std::size_t>(c.parameter)].type == Type::Int
                       ? static_cast<float>(i) < c.threshold
                       : f < c.threshold;
        case Mode::Equals:
            // Equals and NotEqual look at the integer value only and cut the threshold to a whole
            // number, so 3.0 compares as 3.
            return i == static_cast<int>(c.threshold);
        case Mode::NotEqual:
            return i != static_cast<int>(c.threshold);
    }
    return false;
}

}  // namespace

void Animator::TakeTransition(std::size_t layer) {
    const AnimatorControllerLayer& graphLayer = graph_->layers[layer];
    LayerClock& clock = layers_[layer];
    const AnimatorState& current = graphLayer.states[static_cast<std::size_t>(clock.state)];
    const float length = graph_->clips[static_cast<std::size_t>(current.clip)].length;

    auto holds = [&](const AnimatorStateTransition& t) {
        // Exit time counts in clip lengths: 0.75 on a 2 s clip holds from 1.5 s on, and stays true
        // through later turns of a loop.
        if (t.hasExitTime && clock.time / length < t.exitTime)
            return false;
        // All conditions must hold; a transition with none is taken as soon as its exit time, if
        // it has one, is reached.
        for (const AnimatorCondition& c : t.conditions) {
            const Value& v = values_[static_cast<std::size_t>(c.parameter)];
            if (!Holds(c, graph_->parameters, v.f, v.i, v.b))
                return false;
        }
        return true;
    };
    auto take = [&](const AnimatorStateTransition& t) {
        // Only the transition taken uses up its triggers. Values are shared by the layers, so a
        // trigger cleared by an earlier layer is already unset when a later one tests it in this
        // pass.
        for (const AnimatorCondition& c : t.conditions) {
            if (graph_->parameters[static_cast<std::size_t>(c.parameter)].type == Type::Trigger)
                values_[static_cast<std::size_t>(c.parameter)].b = false;
        }
        EnterState(layer, t.destination);
    };

    for (const AnimatorStateTransition& t : graphLayer.anyStateTransitions) {
        // Without this skip, an any-state transition whose condition stays true would restart its
        // own state in every pass.
        if (!t.canTransitionToSelf && t.destination == clock.state)
            continue;
        if (holds(t)) {
            take(t);
            return;
        }
    }
    for (const AnimatorStateTransition& t : current.transitions) {
        if (holds(t)) {
            take(t);
            return;
        }
    }
}

bool Animator::AdvanceLayer(std::size_t layer, double step) {
    LayerClock& clock = layers_[layer];
    const AnimatorState& state =
        graph_->layers[layer].states[static_cast<std::size_t>(clock.state)];
    const AnimationClip& clip = graph_->clips[static_cast<std::size_t>(state.clip)];
    const double from = clock.time;
    const double to = from + step;
    const bool fresh = clock.fresh;
    // The clock is stored before any event fires, so a receiver sees the new time, and a state it
    // enters with Play is not overwritten afterwards.
    clock.time = to;
    clock.fresh = false;
    if (clip.events.empty())
        return true;

    // An event at the very start of a state fires in its first step only.
    auto passed = [&](double at) { return (fresh ? at >= from : at > from) && at <= to; };
    // Apart from a fresh state, a step covers times after from up to and including to, so an event
    // on the border of two steps fires once: with steps ending at 0.5 and 1.0, one at 0.5 belongs
    // to the first.
    const std::uint32_t generation = generation_;
    const double length = clip.length;
    if (!clip.loop) {
        for (const AnimationEvent& event : clip.events) {
            if (passed(event.time) && !Fire(event, clip, generation))
                return false;
        }
        return true;
    }
    // For a 1 s loop going from 0.9 to 2.1, turns 0 to 2 are visited and an event at 0.05 fires at
    // 1.05 and 2.05.
    double turn = std::floor(from / length);
    // The cap drops events only; the clock has already moved the full step, and the dropped ones
    // are not made up later.
    const double lastTurn = std::min(std::floor(to / length), turn + kMaxLoopsPerStep);
    for (; turn <= lastTurn; turn += 1.0) {
        for (const AnimationEvent& event : clip.events) {
            if (passed(turn * length + event.time) && !Fire(event, clip, generation))
                return false;
        }
    }
    return true;
}

bool Animator::Fire(const AnimationEvent& event, const AnimationClip& clip,
                    std::uint32_t generation) {
    Dispatch(event, clip);
    // A receiver may also have disabled or destroyed this animator, which generation_ does not
    // show by itself.
    return generation_ == generation && isActiveAndEnabled() && !isDestroyed();
}

void Animator::Dispatch(const AnimationEvent& event, const AnimationClip& clip) {
    GameObject* object = gameObject();
    bool received = false;
    // By index: a receiver may add components while it runs.
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        if (component->isDestroyed())
            continue;
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component))
            received = receiver->ReceiveAnimationEvent(event.functionHash) || received;
    }
    if (!received) {
        Log::Error("Animation event \"", event.functionName, "\" of clip \"", clip.name, "\" on \"",
                   object->name(), "\" has no receiver");
    }
}

}  // namespace Platform
