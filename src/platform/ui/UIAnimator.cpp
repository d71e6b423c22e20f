/*
 * Drives properties of rectangles and graphics from keyframe tracks grouped into named states.
 * Enter selects a state at time zero and writes its pose at once; after that each Advance either
 * follows a matching transition or moves the time on and writes the pose through Apply, Evaluate
 * and Write. States and parameters are referred to by their index, so their order must not change
 * once tracks or transitions exist. Targets are checked only when a track is added, and must stay
 * alive while the animator can still write to them.
 */
#include "platform/ui/UIAnimator.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIModule.h"

namespace Platform {

// Returns the index that AddTrack and AddTransition take. A length that is not positive is kept as
// 0. When the first state is entered here it has no tracks yet, so tracks added later show from
// the next Advance.
int UIAnimator::AddState(std::string name, float length, bool loop) {
    states_.push_back({std::move(name), length > 0.0f ? length : 0.0f, loop, {}});
    // A switched-on animator is always in some state: the first is the default.
    if (states_.size() == 1 && isActiveAndEnabled())
        Enter(0);
    return static_cast<int>(states_.size()) - 1;
}

void UIAnimator::AddTrack(int state, RectTransform* target, UIAnimatedProperty property,
                          std::vector<UIKeyframe> keys) {
    // Read and Write choose between the rectangle and the graphic by the property alone, so a
    // mismatched pair let through here would make them use the pointer that was not set.
    const bool onRect =
        property != UIAnimatedProperty::Alpha && property != UIAnimatedProperty::FillAmount;
    if (state < 0 || state >= static_cast<int>(states_.size()) || target == nullptr || !onRect) {
        Log::Error(
            "UIAnimator: a rectangle track needs a state, a target and a rectangle property");
        return;
    }
    Track track;
    track.rect = target;
    Keep(state, std::move(track), property, std::move(keys));
}

void UIAnimator::AddTrack(int state, Graphic* target, UIAnimatedProperty property,
                          std::vector<UIKeyframe> keys) {
    // Read and Write cast the graphic to Image without a check for the fill amount; this
    // dynamic_cast is what makes that cast valid.
    const bool fits =
        property == UIAnimatedProperty::Alpha ||
        (property == UIAnimatedProperty::FillAmount && dynamic_cast<Image*>(target) != nullptr);
    if (state < 0 || state >= static_cast<int>(states_.size()) || target == nullptr || !fits) {
        Log::Error("UIAnimator: a graphic track needs a state, a target and alpha or fill amount");
        return;
    }
    Track track;
    track.graphic = target;
    Keep(state, std::move(track), property, std::move(keys));
}

void UIAnimator::Keep(int state, Track track, UIAnimatedProperty property,
                      std::vector<UIKeyframe> keys) {
    track.property = property;
    track.keys = std::move(keys);
    // Read switches on the property, so that must be set first. The value is the target's at this
    // moment: one already moved by a running state is remembered as moved.
    track.defaultValue = Read(track);  // the pose Rebind returns to
    states_[static_cast<std::size_t>(state)].tracks.push_back(std::move(track));
}

// A parameter not met before is created as false, so a transition that waits for false can fire on
// the next Advance in its `from` state. The state indices are not checked here: Advance skips a
// `to` out of range, and a `from` that matches no state never fires.
void UIAnimator::AddTransition(int from, int to, std::string parameter, bool value) {
    int index = ParameterIndex(parameter);
    if (index < 0) {
        parameters_.push_back({std::move(parameter), false});
        index = static_cast<int>(parameters_.size()) - 1;
    }
    transitions_.push_back({from, to, index, value});
}

int UIAnimator::ParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// An unknown name is added rather than ignored, so a value set before the transition that uses it
// is still there when AddTransition looks the name up.
void UIAnimator::SetBool(std::string_view name, bool value) {
    const int index = ParameterIndex(name);
    if (index >= 0)
        parameters_[static_cast<std::size_t>(index)].value = value;
    else
        parameters_.push_back({std::string(name), value});
}

bool UIAnimator::GetBool(std::string_view name) const {
    const int index = ParameterIndex(name);
    return index >= 0 && parameters_[static_cast<std::size_t>(index)].value;
}

std::string_view UIAnimator::currentState() const {
    return current_ >= 0 ? std::string_view(states_[static_cast<std::size_t>(current_)].name)
                         : std::string_view();
}

// Does nothing while switched off. Playing the current state restarts it from time zero, and of
// two states with the same name the first added is entered.
void UIAnimator::Play(std::string_view state) {
    if (!isActiveAndEnabled())
        return;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == state) {
            Enter(static_cast<int>(i));
            return;
        }
    }
    Log::Warning("UIAnimator on ", gameObject()->name(), ": no state named ", state);
}

// The defaults of all states go back before the first state is entered, so properties that state
// does not drive lose what others left in them, and its own pose at time zero then goes on top.
// While switched off, no state is current until OnEnable enters the first.
void UIAnimator::Rebind() {
    for (const State& s : states_) {
        for (const Track& t : s.tracks)
            Write(t, t.defaultValue);
    }
    for (Parameter& p : parameters_)
        p.value = false;
    current_ = -1;
    time_ = 0.0f;
    if (isActiveAndEnabled() && !states_.empty())
        Enter(0);
}

// Switching on starts again from the first state, but parameters keep their values, so a
// transition may lead away on the next Advance.
void UIAnimator::OnEnable() {
    module().AddAnimator(this);
    if (!states_.empty())
        Enter(0);
}

void UIAnimator::OnDisable() {
    module().RemoveAnimator(this);
}

void UIAnimator::Enter(int state) {
    current_ = state;
    time_ = 0.0f;
    Apply();
}

void UIAnimator::Advance(float dt) {
    if (current_ < 0)
        return;
    // Transitions are tried in the order added and the first match wins. Entering uses up the
    // whole step: `dt` is not added to the new state, and at most one transition is taken per
    // call, so two states that lead to each other cannot loop here.
    for (const Transition& t : transitions_) {
        if (t.from == current_ &&
            parameters_[static_cast<std::size_t>(t.parameter)].value == t.value && t.to >= 0 &&
            t.to < static_cast<int>(states_.size())) {
            Enter(t.to);
            return;
        }
    }
    const State& s = states_[static_cast<std::size_t>(current_)];
    // With length 2, going from 1.75 by 0.5 gives 2.25, which a looping state wraps to 0.25 and
    // any other holds at 2, its last pose.
    time_ += dt * speed;
    if (s.loop && s.length > 0.0f)
        time_ = std::fmod(time_, s.length);
    else if (time_ > s.length)
        time_ = s.length;
    Apply();
}

// Only the current state's tracks are written: a property it has no track for keeps what the
// previous state left. Where two tracks drive the same property, the later one wins.
void UIAnimator::Apply() const {
    if (current_ < 0)
        return;
    for (const Track& t : states_[static_cast<std::size_t>(current_)].tracks)
        Write(t, Evaluate(t.keys, time_));
}

// Keys must be in ascending time; before the first and after the last the end value holds. Keys
// (0, 10) and (2, 20) at time 0.5 give 10 + 10 * 0.5 / 2 = 12.5. Two keys at the same time make a
// step: the earlier value holds at that time, the later one starts right after. A track with no
// keys yields 0, which Apply still writes.
float UIAnimator::Evaluate(const std::vector<UIKeyframe>& keys, float time) {
    if (keys.empty())
        return 0.0f;
    if (time <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const UIKeyframe& a = keys[i - 1];
            const UIKeyframe& b = keys[i];
            const float span = b.time - a.time;
            return span > 0.0f ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
        }
    }
    return keys.back().value;
}

float UIAnimator::Read(const Track& t) {
    switch (t.property) {
        case UIAnimatedProperty::AnchoredPositionX:
            return t.rect->anchoredPosition.x;
        case UIAnimatedProperty::AnchoredPositionY:
            return t.rect->anchoredPosition.y;
        case UIAnimatedProperty::ScaleX:
        // A track holds a single number, so the uniform scale is read from x, and Write puts it on
        // both axes.
        case UIAnimatedProperty::Scale:
            return t.rect->localScale.x;
        case UIAnimatedProperty::ScaleY:
            return t.rect->localScale.y;
        case UIAnimatedProperty::RotationZ:
            return t.rect->localRotationZ;
        case UIAnimatedProperty::Alpha:
            return t.graphic->color.a;
        case UIAnimatedProperty::FillAmount:
            return static_cast<const Image*>(t.graphic)->fillAmount();
    }
    return 0.0f;
}

void UIAnimator::Write(const Track& t, float v) {
    switch (t.property) {
        case UIAnimatedProperty::AnchoredPositionX:
            t.rect->anchoredPosition.x = v;
            break;
        case UIAnimatedProperty::AnchoredPositionY:
            t.rect->anchoredPosition.y = v;
            break;
        case UIAnimatedProperty::ScaleX:
            t.rect->localScale.x = v;
            break;
        case UIAnimatedProperty::ScaleY:
            t.rect->localScale.y = v;
            break;
        case UIAnimatedProperty::Scale:
            t.rect->localScale.x = v;
            t.rect->localScale.y = v;
            break;
        case UIAnimatedProperty::RotationZ:
            t.rect->localRotationZ = v;
            break;
        case UIAnimatedProperty::Alpha:
            t.graphic->color.a = v;
            break;
        case UIAnimatedProperty::FillAmount:
            static_cast<Image*>(t.graphic)->SetFillAmount(v);
            break;
    }
}

}  // namespace Platform
