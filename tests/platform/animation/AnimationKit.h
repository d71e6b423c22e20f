#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/storage/JsonText.h"
#include "support/AnimationEventLog.h"

namespace AnimationKit {

using EventLog = Testing::AnimationEventLog;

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

}  // namespace AnimationKit
