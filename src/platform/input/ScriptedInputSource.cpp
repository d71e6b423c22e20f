#include "platform/input/ScriptedInputSource.h"

namespace Platform {

void ScriptedInputSource::Press(std::int64_t frame, KeyCode key) {
    keyChanges_[frame].push_back({key, true});
}

void ScriptedInputSource::Release(std::int64_t frame, KeyCode key) {
    keyChanges_[frame].push_back({key, false});
}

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
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        AddTouch(frame + i, Touch{fingerId, Vector2::Lerp(from, to, t), TouchPhase::Moved});
    }
    AddTouch(frame + frames + 1, Touch{fingerId, to, TouchPhase::Ended});
}

void ScriptedInputSource::Clear() {
    keyChanges_.clear();
    touches_.clear();
    held_.reset();
}

void ScriptedInputSource::Sample(std::int64_t frame, InputSnapshot& snapshot) {
    if (const auto it = keyChanges_.find(frame); it != keyChanges_.end()) {
        for (const KeyChange& change : it->second) {
            held_.set(static_cast<std::size_t>(change.key), change.down);
        }
    }
    snapshot.held = held_;
    snapshot.touches.clear();
    if (const auto it = touches_.find(frame); it != touches_.end()) {
        snapshot.touches.insert(snapshot.touches.end(), it->second.begin(), it->second.end());
    }
}

}  // namespace Platform
