/*
 * Keeps two input snapshots for a world, this frame's and the last one's. Sample swaps the pair,
 * empties the current one, lets the source write into it and then derives navigation actions from
 * the key presses. Comparing the two tells which keys went down or up, with the event list
 * covering changes the held bits miss.
 */
#include "platform/input/InputModule.h"

#include <utility>

#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace Platform {

namespace {

// Leaves action unset when it returns false, so the caller must check the result first.
bool NavigationOf(KeyCode key, NavigationAction& action) {
    switch (key) {
        case KeyCode::LeftArrow:
            action = NavigationAction::MoveLeft;
            return true;
        case KeyCode::RightArrow:
            action = NavigationAction::MoveRight;
            return true;
        case KeyCode::UpArrow:
            action = NavigationAction::MoveUp;
            return true;
        case KeyCode::DownArrow:
            action = NavigationAction::MoveDown;
            return true;
        case KeyCode::Tab:
            action = NavigationAction::Next;
            return true;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
        case KeyCode::RemoteCenter:
            action = NavigationAction::Submit;
            return true;
        case KeyCode::Escape:
            action = NavigationAction::Cancel;
            return true;
        default:
            return false;
    }
}

}  // namespace

namespace {

// Room for a busy frame's events, so that a frame's snapshot grows nothing.
void Reserve(InputSnapshot& s) {
    constexpr std::size_t kRoom = 16;
    s.touches.reserve(kRoom);
    s.keyEvents.reserve(kRoom);
    s.pointerEvents.reserve(kRoom);
    s.navigation.reserve(kRoom);
}

// Clearing the lists keeps their storage, so the room made by Reserve survives a Reset.
void Clear(InputSnapshot& s) {
    s.held.reset();
    s.touches.clear();
    s.mousePosition = Vector2{};
    s.mouseHeld = false;
    s.keyEvents.clear();
    s.pointerEvents.clear();
    s.navigation.clear();
    s.scrollDelta = 0.0f;
}

}  // namespace

InputModule::InputModule(World& world) : world_(world) {
    Reserve(current_);
    Reserve(previous_);
}

InputModule::~InputModule() {
    // Input may have this module cached, and that pointer would dangle once the module is gone.
    Input::ModuleGone(this);
}

void InputModule::BeginFrame() {
    Sample(world_.frameCount());
}

// The two snapshots swap rather than copy, so their lists keep their storage
// and a steady frame allocates nothing.
void InputModule::Sample(std::int64_t frame) {
    std::swap(previous_, current_);
    // After the swap this holds the frame before last, so its keys and lists must be emptied
    // before the source fills them.
    current_.held.reset();
    current_.touches.clear();
    current_.mouseHeld = false;
    current_.keyEvents.clear();
    current_.pointerEvents.clear();
    current_.navigation.clear();
    current_.scrollDelta = 0.0f;
    // With no source the frame stays without keys, and those held in the frame before read as let
    // go.
    if (source_ != nullptr)
        source_->Sample(frame, current_);
    AddNavigation();
}

void InputModule::AddNavigation() {
    for (const KeyEvent& e : current_.keyEvents) {
        NavigationAction action;
        // Releases are passed over, so one tap gives one action.
        if (e.down && NavigationOf(e.key, action))
            current_.navigation.push_back(action);
    }
}

void InputModule::Reset() {
    // Both are cleared: if the previous snapshot stayed, keys held in it would read as just
    // released.
    Clear(current_);
    Clear(previous_);
}

// Finds changes the held bits cannot show: a key let go and pressed again between two samples is
// held in both snapshots, and only its events tell.
bool InputModule::HasEvent(KeyCode key, bool down) const {
    for (const KeyEvent& e : current_.keyEvents) {
        if (e.key == key && e.down == down)
            return true;
    }
    return false;
}

}  // namespace Platform
