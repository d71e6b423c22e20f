/*
 * Stores input events in one map per kind, keyed by frame number, and plays back a frame's entries
 * when Sample asks for that frame. Tap, Swipe and Click are built from the single-event methods.
 * Only held_ carries over between calls: Sample applies the frame's key changes to it, then copies
 * it out. Frames with key changes must therefore be sampled in order, as a frame passed over never
 * alters held_.
 */
#include "platform/input/ScriptedInputSource.h"

namespace Platform {

void ScriptedInputSource::Press(std::int64_t frame, KeyCode key) {
    keyChanges_[frame].push_back({key, true});
}

void ScriptedInputSource::Release(std::int64_t frame, KeyCode key) {
    keyChanges_[frame].push_back({key, false});
}

// A length below 1 counts as 1, so a tap at frame 10 with frames = 0 is released in frame 11.
void ScriptedInputSource::Tap(std::int64_t frame, KeyCode key, std::int64_t frames) {
    Press(frame, key);
    Release(frame + (frames < 1 ? 1 : frames), key);
}

void ScriptedInputSource::AddTouch(std::int64_t frame, Touch touch) {
    touches_[frame].push_back(touch);
}

void ScriptedInputSource::Swipe(std::int64_t frame, Vector2 from, Vector2 to, int frames,
                                int fingerId) {
    AddTouch(frame, Touch{fingerId, from, TouchPhase::Began});
    for (int i = 1; i <= frames; ++i) {
        // Starting at i = 1 makes the last step land exactly on `to`: with frames = 4, x from 0 to
        // 8 gives 2, 4, 6, 8.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        AddTouch(frame + i, Touch{fingerId, Vector2::Lerp(from, to, t), TouchPhase::Moved});
    }
    AddTouch(frame + frames + 1, Touch{fingerId, to, TouchPhase::Ended});
}

void ScriptedInputSource::AddPointer(std::int64_t frame, PointerEvent event) {
    pointers_[frame].push_back(event);
}

void ScriptedInputSource::Click(std::int64_t frame, Vector2 position, int pointerId) {
    AddPointer(frame, PointerEvent{pointerId, position, PointerPhase::Down});
    AddPointer(frame, PointerEvent{pointerId, position, PointerPhase::Up});
}

void ScriptedInputSource::Scroll(std::int64_t frame, float delta) {
    scrolls_[frame] += delta;
}

void ScriptedInputSource::Clear() {
    keyChanges_.clear();
    touches_.clear();
    pointers_.clear();
    scrolls_.clear();
    // Without this, keys pressed before the clear would stay held with no release left to free
    // them.
    held_.reset();
}

// A press of a key already down, or a release of one already up, changes
// nothing and reports nothing, as a keyboard would.
void ScriptedInputSource::Sample(std::int64_t frame, InputSnapshot& snapshot) {
    if (const auto it = keyChanges_.find(frame); it != keyChanges_.end()) {
        for (const KeyChange& change : it->second) {
            const auto bit = static_cast<std::size_t>(change.key);
            if (held_.test(bit) == change.down)
                continue;
            held_.set(bit, change.down);
            snapshot.keyEvents.push_back({change.key, change.down});
        }
    }
    // Copied after the changes, so a key pressed and released in this frame shows as two events
    // but not as held.
    snapshot.held = held_;
    if (const auto it = touches_.find(frame); it != touches_.end()) {
        snapshot.touches.insert(snapshot.touches.end(), it->second.begin(), it->second.end());
    }
    if (const auto it = pointers_.find(frame); it != pointers_.end()) {
        snapshot.pointerEvents.insert(snapshot.pointerEvents.end(), it->second.begin(),
                                      it->second.end());
    }
    if (const auto it = scrolls_.find(frame); it != scrolls_.end())
        snapshot.scrollDelta += it->second;
}

}  // namespace Platform
