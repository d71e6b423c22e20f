#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UIBehaviour.h"

namespace Platform {

class Graphic;
class RectTransform;

enum class UIAnimatedProperty {
    AnchoredPositionX,
    AnchoredPositionY,
    ScaleX,
    ScaleY,
    Scale,  // x and y together
    RotationZ,
    Alpha,      // of a graphic's colour
    FillAmount  // of an image
};

struct UIKeyframe {
    float time = 0.0f;
    float value = 0.0f;
};

/*
 * An animator for interface objects: named states, each a clip of timed
 * property tracks (keys joined by straight lines, held before the first and
 * after the last), played one at a time. The first state added is the default
 * one. An animator that is switched off does nothing: Play on it has no
 * effect, and switching it on again starts the default state from its
 * beginning. It advances in the world's animation pass by `speed` times the
 * frame time; a state that does not loop holds its last pose. A transition
 * leaves a state for another as soon as a bool parameter has a given value.
 * Rebind puts every animated property back to the value it had when its
 * track was added (the default pose), clears the parameters and starts the
 * default state again.
 */
class UIAnimator : public UIBehaviour {
  public:
    float speed = 1.0f;

    // --- Authoring --------------------------------------------------------
    // Returns the state's index for the calls below.
    int AddState(std::string name, float length, bool loop = false);
    // A track on a rectangle (positions, scales, rotation) or on a graphic
    // (alpha; fill amount on an image). A property that does not belong to the
    // target is refused with an error in the log.
    void AddTrack(int state, RectTransform* target, UIAnimatedProperty property,
                  std::vector<UIKeyframe> keys);
    void AddTrack(int state, Graphic* target, UIAnimatedProperty property,
                  std::vector<UIKeyframe> keys);
    void AddTransition(int from, int to, std::string parameter, bool value);

    // --- Playing ------------------------------------------------------------
    // Starts the state from its beginning (also when it is playing already).
    void Play(std::string_view state);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void Rebind();

    // The state playing, empty when there is none, and its time in seconds.
    std::string_view currentState() const;
    float stateTime() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class UIModule;
    struct Track {
        RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;
        UIAnimatedProperty property = UIAnimatedProperty::AnchoredPositionX;
        std::vector<UIKeyframe> keys;
        float defaultValue = 0.0f;
    };
    struct State {
        std::string name;
        float length = 0.0f;
        bool loop = false;
        std::vector<Track> tracks;
    };
    struct Transition {
        int from, to, parameter;
        bool value;
    };
    struct Parameter {
        std::string name;
        bool value = false;
    };

    void Keep(int state, Track track, UIAnimatedProperty property, std::vector<UIKeyframe> keys);
    void Advance(float dt);
    void Enter(int state);
    void Apply() const;
    int ParameterIndex(std::string_view name) const;
    static float Read(const Track& track);
    static void Write(const Track& track, float value);
    static float Evaluate(const std::vector<UIKeyframe>& keys, float time);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<Parameter> parameters_;
    int current_ = -1;
    float time_ = 0.0f;
};

}  // namespace Platform
