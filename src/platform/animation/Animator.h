#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace Platform {

class AnimationScene;
class AnimatorController;
enum class AnimatorControllerParameterType : int;
struct AnimationClip;
struct AnimationEvent;

// Where one layer of an animator stands, for the renderer and for tests.
struct AnimatorStateInfo {
    std::string_view name;        // the state
    std::string_view clip;        // the clip it plays
    float normalizedTime = 0.0f;  // clip lengths since the state was entered
    float length = 0.0f;          // of the clip, in seconds
    bool loop = false;
    // How far through the clip the pose is: 0..1, starting over for a loop,
    // held at 1 once a clip that does not loop has ended.
    float phase = 0.0f;
    bool IsName(std::string_view state) const { return name == state; }
};

// Where one layer's clock stands, for posing: the graph's clip it plays, the
// seconds since its state was entered (at the animator's speed), and a number
// that changes each time a state is entered, the same one again included.
struct AnimatorLayerClock {
    int clip = -1;
    double time = 0.0;
    std::uint32_t entry = 0;
};

/*
 * Plays an authored state graph (AnimatorController) on its object.
 *
 * Parameters (float, integer, bool, trigger) are set by name or by the hash
 * of the name (StringToHash), which callers may compute once. A trigger stays
 * set until a transition that tests it is taken, which clears it.
 *
 * The world's animation pass, after the update phase, advances every active
 * and enabled animator by frame time x `speed`. For each layer, in order: the
 * first transition that holds is taken (the new state starts from its
 * beginning), then the layer's clock moves on and the clip's events that it
 * passed fire, in time order; an event exactly at a state's start fires in
 * the first pass after the state was entered. An animator at speed 0 (or
 * below) stands still: no time, no transition, no event. Events call the
 * members that AnimationEventReceiver components on this object registered
 * under the event's name; an event that no receiver answers is logged.
 *
 * `Play` jumps to a state at once, from its start; `Rebind` puts parameters
 * and every layer back where the graph starts them. An animator switched off
 * and on again starts over the same way. Neither changes `speed`.
 */
class Animator : public Component {
  public:
    Animator() = default;
    ~Animator() override;

    float speed = 1.0f;

    // FNV-1a over the name's bytes: the same in every run and on every machine.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (char c : name) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash);
    }

    // --- The graph ---------------------------------------------------------------
    // The graph of assets/Animators/<name>.json; a graph that does not load is
    // logged and leaves the animator without one.
    void SetController(std::string_view graphName);
    void SetController(std::shared_ptr<const AnimatorController> graph);
    const AnimatorController* runtimeAnimatorController() const { return graph_.get(); }
    // The name the graph was asked for by, loaded or not ("" when set as a graph).
    const std::string& graphName() const { return graphName_; }

    // --- Parameters --------------------------------------------------------------
    // A name the graph does not have, or a parameter of another type, is logged
    // and changes nothing; a read of one gives 0 or false.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    // Also reads whether a trigger is set.
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    // --- Playback ----------------------------------------------------------------
    // The state of that name on the first layer that has one, from its start.
    void Play(std::string_view stateName);
    void Play(int stateNameHash, int layer = -1);
    void Rebind();

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // An empty record for a layer that does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    AnimatorLayerClock GetLayerClock(int layer) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AnimationScene;

    std::string graphName_;

    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerClock {
        int state = 0;
        double time = 0.0;  // seconds since the state was entered
        bool fresh = true;  // not yet advanced since it was entered
        std::uint32_t entry = 0;
    };

    // The animation pass's step for this animator.
    void Advance(float deltaTime);
    void TakeTransition(std::size_t layer);
    // False when an event changed what plays (or switched this animator off),
    // so that the rest of this pass must not act on what it had read.
    bool AdvanceLayer(std::size_t layer, double step);
    bool Fire(const AnimationEvent& event, const AnimationClip& clip, std::uint32_t generation);
    void Dispatch(const AnimationEvent& event, const AnimationClip& clip);

    // Index of a parameter of that type, or -1 (logged); a trigger passes for a
    // bool when `triggerToo`.
    int Find(int id, std::string_view name, AnimatorControllerParameterType type,
             bool triggerToo) const;
    template <class V>
    void Write(int id, std::string_view name, AnimatorControllerParameterType type, V Value::*field,
               V value);
    template <class V>
    V Read(int id, std::string_view name, AnimatorControllerParameterType type,
           V Value::*field) const;
    void EnterState(std::size_t layer, int state);

    std::shared_ptr<const AnimatorController> graph_;
    std::vector<Value> values_;
    std::vector<LayerClock> layers_;
    AnimationScene* scene_ = nullptr;
    std::size_t slot_ = 0;
    std::uint32_t generation_ = 0;  // changes with Play, Rebind and a new graph
    std::uint32_t entries_ = 0;     // states entered on any layer, ever
    bool wasDisabled_ = false;
};

}  // namespace Platform
