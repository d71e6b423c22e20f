/*
 * Turns gestures, key presses and clicks into input events, each stamped with the frame it is due
 * in, and hands them over frame by frame. The giving methods only queue into pending_, counting
 * from frame_; Sample then moves the events due into the snapshot and keeps held_ up to date.
 * Sample has to be called for each frame in turn, as an event whose frame is passed over is
 * dropped undelivered.
 */
#include "autoplay/BotHands.h"

#include <algorithm>

#include "platform/app/Screen.h"

namespace Autoplay {

namespace {

using Platform::KeyCode;
using Platform::Touch;
using Platform::TouchPhase;
using Platform::Vector2;

// Past the game's swipe threshold (0.02 widths) in one frame, and far short
// of its time limit.
constexpr float kSwipeWidths = 0.25f;

Vector2 Middle() {
    return {static_cast<float>(Platform::Screen::width()) * 0.5f,
            static_cast<float>(Platform::Screen::height()) * 0.5f};
}

Vector2 Direction(Gesture gesture) {
    switch (gesture) {
        case Gesture::Left:
            return {-1.0f, 0.0f};
        case Gesture::Right:
            return {1.0f, 0.0f};
        case Gesture::Up:
            return {0.0f, 1.0f};
        case Gesture::Down:
            return {0.0f, -1.0f};
    }
    return {};
}

}  // namespace

// Every key starts with 0, free from the first frame on; the vector is indexed by the key code's
// value.
BotHands::BotHands() : keyFreeFrom_(static_cast<std::size_t>(KeyCode::Count), 0) {
    // A swipe or a tap leaves at most three events in flight; a handful of
    // gestures may overlap.
    pending_.reserve(32);
}

KeyCode BotHands::KeyOf(Gesture gesture) {
    switch (gesture) {
        case Gesture::Left:
            return KeyCode::LeftArrow;
        case Gesture::Right:
            return KeyCode::RightArrow;
        case Gesture::Up:
            return KeyCode::UpArrow;
        case Gesture::Down:
            return KeyCode::DownArrow;
    }
    return KeyCode::None;
}

// Each key has its own wait, so one key's press never delays another's. PressKey doesn't check
// this itself; the caller asks first.
bool BotHands::CanPress(KeyCode key) const {
    return frame_ >= keyFreeFrom_[static_cast<std::size_t>(key)];
}

// The length is taken from the width for vertical swipes too: at 1080 pixels wide, any swipe
// travels 270.
void BotHands::SwipeByTouch(Gesture gesture) {
    const Vector2 from = Middle();
    const Vector2 to =
        from + Direction(gesture) * (kSwipeWidths * static_cast<float>(Platform::Screen::width()));
    Add({frame_, Kind::Touch, KeyCode::None, Touch{0, from, TouchPhase::Began}, {}});
    Add({frame_ + 1, Kind::Touch, KeyCode::None, Touch{0, to, TouchPhase::Moved}, {}});
    Add({frame_ + 2, Kind::Touch, KeyCode::None, Touch{0, to, TouchPhase::Ended}, {}});
    // Swipes and taps share finger 0, so the next may start only once this one has ended: given in
    // frame 100, it ends in 102 and frees the finger in 103.
    fingerFreeFrom_ = frame_ + 3;
}

void BotHands::SwipeByKey(Gesture gesture) {
    PressKey(KeyOf(gesture));
}

void BotHands::Tap() {
    const Vector2 at = Middle();
    Add({frame_, Kind::Touch, KeyCode::None, Touch{0, at, TouchPhase::Began}, {}});
    Add({frame_ + 1, Kind::Touch, KeyCode::None, Touch{0, at, TouchPhase::Ended}, {}});
    fingerFreeFrom_ = frame_ + 2;
}

// Down for this frame, up in the next, and free again the frame after: the
// game's axes must read rest between two presses of one direction.
void BotHands::PressKey(KeyCode key) {
    Add({frame_, Kind::KeyDown, key, {}, {}});
    Add({frame_ + 1, Kind::KeyUp, key, {}, {}});
    keyFreeFrom_[static_cast<std::size_t>(key)] = frame_ + 2;
}

// Both events fall in one frame; Sample keeps the queue's order, so Down comes before Up.
void BotHands::Click(Vector2 position) {
    Add({frame_, Kind::Pointer, KeyCode::None, {}, {0, position, Platform::PointerPhase::Down}});
    Add({frame_, Kind::Pointer, KeyCode::None, {}, {0, position, Platform::PointerPhase::Up}});
}

void BotHands::Sample(std::int64_t frame, Platform::InputSnapshot& snapshot) {
    for (const Event& e : pending_) {
        if (e.frame != frame)
            continue;
        switch (e.kind) {
            case Kind::KeyDown:
            case Kind::KeyUp: {
                const bool down = e.kind == Kind::KeyDown;
                const auto bit = static_cast<std::size_t>(e.key);
                // Only a real change is reported: a second down for a key already held adds no
                // event.
                if (held_.test(bit) != down) {
                    held_.set(bit, down);
                    snapshot.keyEvents.push_back({e.key, down});
                }
                break;
            }
            case Kind::Touch:
                snapshot.touches.push_back(e.touch);
                break;
            case Kind::Pointer:
                snapshot.pointerEvents.push_back(e.pointer);
                if (e.pointer.phase == Platform::PointerPhase::Down)
                    snapshot.mousePosition = e.pointer.position;
                break;
        }
    }
    // Copied even in a frame without events, so that a key stays held until its up event.
    snapshot.held = held_;
    // Erased after the loop, which an erase inside would invalidate; later frames' events stay
    // queued.
    std::erase_if(pending_, [frame](const Event& e) { return e.frame <= frame; });
}

}  // namespace Autoplay
