/*
 * Records animation events for tests. Answer gives a name the next free slot and registers that
 * slot's member function as its handler. When the event comes, the function passes its slot number
 * to Note, which looks up the name, adds an entry with the current frame and then runs `onEvent`.
 * Names and Count read the entries back.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/core/Time.h"

namespace Testing {

// Answers the listed event names and notes each call with the frame it came in.
class AnimationEventLog : public Platform::AnimationEventReceiver {
  public:
    struct Entry {
        std::string name;
        std::int64_t frame;
    };
    std::vector<Entry> entries;
    std::function<void(const std::string&)> onEvent;

    // At most ten names.
    void Answer(const std::string& name) {
        // An eleventh name is dropped silently, and its events leave no entry.
        if (names_.size() == 10)
            return;
        names_.push_back(name);
        const std::size_t slot = names_.size() - 1;
        // One member per slot, so each name keeps its own.
        static constexpr void (AnimationEventLog::*kSlots[])() = {
            &AnimationEventLog::S0, &AnimationEventLog::S1, &AnimationEventLog::S2,
            &AnimationEventLog::S3, &AnimationEventLog::S4, &AnimationEventLog::S5,
            &AnimationEventLog::S6, &AnimationEventLog::S7, &AnimationEventLog::S8,
            &AnimationEventLog::S9};
        RegisterAnimationEvent(name, kSlots[slot]);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : entries)
            out.push_back(e.name);
        return out;
    }
    int Count(std::string_view name) const {
        int n = 0;
        for (const auto& e : entries)
            n += e.name == name ? 1 : 0;
        return n;
    }

  private:
    void Note(std::size_t slot) {
        entries.push_back({names_[slot], Platform::Time::frameCount()});
        // The entry is added first, so a callback that reads `entries` already finds its own event
        // there.
        if (onEvent)
            onEvent(names_[slot]);
    }
    // The handlers take no argument and so cannot tell which event called them; the fixed number
    // in each one does that.
    void S0() { Note(0); }
    void S1() { Note(1); }
    void S2() { Note(2); }
    void S3() { Note(3); }
    void S4() { Note(4); }
    void S5() { Note(5); }
    void S6() { Note(6); }
    void S7() { Note(7); }
    void S8() { Note(8); }
    void S9() { Note(9); }
    // A name's index is its slot, so names must not be removed or reordered.
    std::vector<std::string> names_;
};

}  // namespace Testing
