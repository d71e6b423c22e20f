#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/storage/JsonText.h"

namespace AnimationKit {

// A graph from its JSON text; fails the test, with the problems, when it has any.
inline std::shared_ptr<const Platform::AnimatorController> Graph(std::string_view text) {
    const std::optional<Platform::Json> json = Platform::JsonText::Parse(text);
    EXPECT_TRUE(json.has_value()) << text;
    if (!json)
        return nullptr;
    std::vector<std::string> problems;
    auto graph = Platform::AnimatorController::FromJson(*json, "Test", problems);
    for (const auto& p : problems)
        ADD_FAILURE() << p;
    return graph;
}

// The problems of a document that should not read.
inline std::vector<std::string> Problems(std::string_view text) {
    std::vector<std::string> problems;
    const std::optional<Platform::Json> json = Platform::JsonText::Parse(text);
    if (!json) {
        ADD_FAILURE() << "not JSON: " << text;
        return problems;
    }
    EXPECT_EQ(Platform::AnimatorController::FromJson(*json, "Test", problems), nullptr);
    return problems;
}

// Answers the listed event names and notes each call with the frame it came in.
class EventLog : public Platform::AnimationEventReceiver {
  public:
    struct Entry {
        std::string name;
        std::int64_t frame;
    };
    std::vector<Entry> entries;
    std::function<void(const std::string&)> onEvent;

    void Answer(const std::string& name) {
        names_.push_back(name);
        const std::size_t slot = names_.size() - 1;
        // One member per slot, so each name keeps its own.
        static constexpr void (EventLog::*kSlots[])() = {
            &EventLog::S0, &EventLog::S1, &EventLog::S2, &EventLog::S3, &EventLog::S4,
            &EventLog::S5, &EventLog::S6, &EventLog::S7, &EventLog::S8, &EventLog::S9};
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
        if (onEvent)
            onEvent(names_[slot]);
    }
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
    std::vector<std::string> names_;
};

}  // namespace AnimationKit
