#include "platform/input/Input.h"

#include <memory>

#include "platform/core/World.h"

namespace Platform {

namespace {

class InputModule : public WorldModule {
  public:
    void BeginFrame() override { Input::Sample(Time::frameCount()); }
};

InputModule gModule;

}  // namespace

void Input::Attach(World& world, InputSource* source) {
    source_ = source;
    Reset();
    world.AddModule(&gModule);
}

void Input::Detach(World& world) {
    world.RemoveModule(&gModule);
    source_ = nullptr;
    Reset();
}

void Input::Sample(std::int64_t frame) {
    std::swap(previous_, current_);
    current_.held.reset();
    current_.touches.clear();
    current_.mouseHeld = false;
    current_.keyEvents.clear();
    current_.pointerEvents.clear();
    current_.navigation.clear();
    current_.scrollDelta = 0.0f;
    if (source_ != nullptr)
        source_->Sample(frame, current_);
}

bool Input::HasEvent(KeyCode key, bool down) {
    for (const KeyEvent& e : current_.keyEvents) {
        if (e.key == key && e.down == down)
            return true;
    }
    return false;
}

void Input::Reset() {
    current_ = InputSnapshot{};
    previous_ = InputSnapshot{};
}

bool Input::GetKey(KeyCode key) {
    return Held(current_, key);
}
bool Input::GetKeyDown(KeyCode key) {
    return (Held(current_, key) && !Held(previous_, key)) || HasEvent(key, true);
}
bool Input::GetKeyUp(KeyCode key) {
    return (!Held(current_, key) && Held(previous_, key)) || HasEvent(key, false);
}

float Input::GetAxisRaw(std::string_view axis) {
    int value = 0;
    if (axis == "Horizontal") {
        value = (GetKey(KeyCode::RightArrow) || GetKey(KeyCode::D) ? 1 : 0) -
                (GetKey(KeyCode::LeftArrow) || GetKey(KeyCode::A) ? 1 : 0);
    } else if (axis == "Vertical") {
        value = (GetKey(KeyCode::UpArrow) || GetKey(KeyCode::W) ? 1 : 0) -
                (GetKey(KeyCode::DownArrow) || GetKey(KeyCode::S) ? 1 : 0);
    }
    return static_cast<float>(value);
}

bool Input::GetButton(std::string_view button) {
    return button == "Tap" && GetKey(KeyCode::Space);
}

bool Input::GetButtonDown(std::string_view button) {
    return button == "Tap" && GetKeyDown(KeyCode::Space);
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount())
        return Touch{};
    return current_.touches[static_cast<std::size_t>(index)];
}

}  // namespace Platform
