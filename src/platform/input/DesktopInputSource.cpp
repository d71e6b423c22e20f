/*
 * Turns SDL events into per-frame input snapshots. HandleEvent translates an event into a key or
 * pointer change and queues it; Sample copies the queues into the snapshot, empties them and
 * carries over what one frame could not show. State is kept per key and per pointing device
 * between samples, so a press shorter than a frame is still seen. SetWindowSize has to give the
 * real sizes before positions mean anything, since they start at 1 by 1.
 */
#include "platform/input/DesktopInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace Platform {

namespace {

constexpr std::int64_t kMouse = -1;

// Goes by scancode, the key's place, so W A S D stay in the same spot whatever the layout. None
// makes HandleEvent decline the event.
KeyCode KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_A:
            return KeyCode::A;
        case SDL_SCANCODE_D:
            return KeyCode::D;
        case SDL_SCANCODE_W:
            return KeyCode::W;
        case SDL_SCANCODE_S:
            return KeyCode::S;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_BACKSPACE:
        case SDL_SCANCODE_AC_BACK:
            return KeyCode::Escape;
        case SDL_SCANCODE_M:
            return KeyCode::Menu;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_F11:
            return KeyCode::F11;
        default:
            return KeyCode::None;
    }
}

}  // namespace

void DesktopInputSource::SetWindowSize(int windowWidth, int windowHeight, int pixelWidth,
                                       int pixelHeight) {
    // Clamped to 1 because MousePixels divides by the window size; a size of 0 would give infinite
    // or NaN positions.
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    pixelWidth_ = std::max(pixelWidth, 1);
    pixelHeight_ = std::max(pixelHeight, 1);
}

// SDL counts mouse rows from the top, the snapshot from the bottom, hence the flip. With an 800 by
// 600 window drawn at 1600 by 1200 pixels, (10, 599) gives (20, 0) and (10, 0) gives (20, 1198).
Vector2 DesktopInputSource::MousePixels(int x, int y) const {
    const float sx = static_cast<float>(pixelWidth_) / windowWidth_;
    const float sy = static_cast<float>(pixelHeight_) / windowHeight_;
    return {static_cast<float>(x) * sx, static_cast<float>(windowHeight_ - 1 - y) * sy};
}

// SDL gives finger positions as fractions of the window, so only the pixel size matters: y 0.25 at
// 1200 pixels high becomes 900.
Vector2 DesktopInputSource::TouchPixels(float x, float y) const {
    return {x * static_cast<float>(pixelWidth_), (1.0f - y) * static_cast<float>(pixelHeight_)};
}

bool DesktopInputSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = KeyOf(event.key.keysym.scancode);
            if (key == KeyCode::None)
                return false;
            // A repeat is still taken, but it must not reach Key, where it would count as a fresh
            // press.
            if (event.key.repeat == 0)
                Key(key, event.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch screens also send made-up mouse events; the fingers count.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return event.button.which == SDL_TOUCH_MOUSEID;
            mousePosition_ = MousePixels(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                mouseHeld_ = true;
                // Stays set until Sample, so a click that ends before the next frame still reads
                // as held once.
                mousePressed_ = true;
                PointerDown(kMouse, mousePosition_);
            } else {
                mouseHeld_ = false;
                PointerUp(kMouse, mousePosition_);
            }
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                return true;
            mousePosition_ = MousePixels(event.motion.x, event.motion.y);
            PointerMove(kMouse, mousePosition_);
            return true;
        case SDL_MOUSEWHEEL:
            // Adds up, as several wheel events can arrive within one frame.
            scroll_ += event.wheel.preciseY;
            return true;
        case SDL_FINGERDOWN:
            PointerDown(event.tfinger.fingerId, TouchPixels(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            PointerMove(event.tfinger.fingerId, TouchPixels(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERUP:
            PointerUp(event.tfinger.fingerId, TouchPixels(event.tfinger.x, event.tfinger.y));
            return true;
        default:
            return false;
    }
}

// A press that would come before the frames have seen the key at rest since
// its last release waits for the next sample (and what follows it of that key),
// so that each tap shows as held in one frame and at rest in another.
void DesktopInputSource::Key(KeyCode key, bool down) {
    const auto k = static_cast<std::size_t>(key);
    // Once one event of a key waits, its later ones wait too, or a release would overtake its own
    // press. With two taps between samples, the first press goes through and its release sets
    // released_, so the second press and its release both wait.
    if (waiting_.test(k) || (down && (released_.test(k) || upNext_.test(k)))) {
        waitingEvents_.push_back({key, down});
        waiting_.set(k);
        return;
    }
    held_.set(k, down);
    if (down) {
        pressed_.set(k);
        keyEvents_.push_back({key, true});
    } else if (pressed_.test(k)) {
        released_.set(k);  // the frame sees the key held first
    } else {
        keyEvents_.push_back({key, false});
        // The next sample shows the key at rest, so a new press before then has to wait its turn.
        upNext_.set(k);
    }
}

// Skips lifted pointers, which stay in the list until their end is reported, so a device that
// presses again gets a new entry. The result is good only until pointers_ grows or shrinks.
DesktopInputSource::Pointer* DesktopInputSource::Find(std::int64_t device) {
    for (Pointer& p : pointers_) {
        if (p.device == device && !p.ended)
            return &p;
    }
    return nullptr;
}

// A lifted pointer keeps its id until its Ended has gone out, so two touches in one snapshot never
// share an id: a second click before the first is reported gets 1 while 0 is still taken.
int DesktopInputSource::FreeId() const {
    for (int id = 0;; ++id) {
        const bool taken = std::any_of(pointers_.begin(), pointers_.end(),
                                       [id](const Pointer& p) { return p.id == id; });
        if (!taken)
            return id;
    }
}

void DesktopInputSource::PointerDown(std::int64_t device, Vector2 position) {
    if (Find(device) != nullptr)
        PointerUp(device, position);  // a lost release
    Pointer p;
    p.device = device;
    p.id = FreeId();
    // downPosition stays put while position follows the moves, so that Began can report where the
    // press landed.
    p.position = p.downPosition = position;
    p.began = true;
    pointers_.push_back(p);
    pointerEvents_.push_back({p.id, position, PointerPhase::Down});
}

void DesktopInputSource::PointerMove(std::int64_t device, Vector2 position) {
    Pointer* p = Find(device);
    if (p == nullptr)
        return;  // the mouse moving with no button held is not a drag
    p->position = position;
    p->moved = true;
    pointerEvents_.push_back({p->id, position, PointerPhase::Move});
}

void DesktopInputSource::PointerUp(std::int64_t device, Vector2 position) {
    Pointer* p = Find(device);
    if (p == nullptr)
        return;
    p->position = position;
    p->ended = true;
    pointerEvents_.push_back({p->id, position, PointerPhase::Up});
}

void DesktopInputSource::ReleaseAll() {
    // Waiting presses are dropped first; replayed at the next sample, they could leave a key held
    // whose release never arrives.
    waitingEvents_.clear();
    waiting_.reset();
    for (std::size_t k = 0; k < held_.size(); ++k) {
        if (held_.test(k))
            Key(static_cast<KeyCode>(k), false);
    }
    for (Pointer& p : pointers_) {
        if (!p.ended) {
            p.ended = true;
            pointerEvents_.push_back({p.id, p.position, PointerPhase::Up});
        }
    }
    mouseHeld_ = false;
}

void DesktopInputSource::Sample(std::int64_t, InputSnapshot& snapshot) {
    // Adding pressed_ shows a key as held even when it went up again before this sample.
    snapshot.held = held_ | pressed_;
    snapshot.mousePosition = mousePosition_;
    snapshot.mouseHeld = mouseHeld_ || mousePressed_;
    snapshot.scrollDelta = scroll_;
    snapshot.keyEvents.assign(keyEvents_.begin(), keyEvents_.end());
    snapshot.pointerEvents.assign(pointerEvents_.begin(), pointerEvents_.end());
    snapshot.touches.clear();
    for (Pointer& p : pointers_) {
        Touch touch{p.id, p.position, TouchPhase::Stationary};
        // One phase goes out per sample and began comes first, leaving moved and ended for the
        // next. Down at (10, 10), moved to (30, 10) and lifted before this sample gives Began at
        // (10, 10) now and Ended at (30, 10) next time.
        if (p.began) {
            touch = {p.id, p.downPosition, TouchPhase::Began};
            p.began = false;
        } else if (p.ended) {
            touch.phase = TouchPhase::Ended;
            p.device = INT64_MIN;  // gone after this sample
        } else if (p.moved) {
            touch.phase = TouchPhase::Moved;
            p.moved = false;
        }
        snapshot.touches.push_back(touch);
    }
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                   [](const Pointer& p) { return p.device == INT64_MIN; }),
                    pointers_.end());
    keyEvents_.clear();
    // The taps' releases go out at the next sample, then what waited comes in.
    upNext_ = released_;
    for (std::size_t k = 0; released_.any() && k < released_.size(); ++k) {
        if (released_.test(k))
            keyEvents_.push_back({static_cast<KeyCode>(k), false});
    }
    // These sets must be empty before the replay: a bit left in waiting_ would send that key's
    // replayed events straight back. upNext_ stays, so a press following a tap waits one more
    // sample, and two quick taps show as held, at rest, held, at rest.
    pressed_.reset();
    released_.reset();
    waiting_.reset();
    // Key may append to waitingEvents_ during the replay, so the loop reads from the other list;
    // swapping lets both keep their storage.
    std::swap(waitingEvents_, replaying_);
    waitingEvents_.clear();
    for (const KeyEvent& e : replaying_)
        Key(e.key, e.down);
    replaying_.clear();
    pointerEvents_.clear();
    scroll_ = 0.0f;
    mousePressed_ = false;
}

}  // namespace Platform
