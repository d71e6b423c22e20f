#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace Testing {

// Collects every log line while it lives (and keeps them off standard error).
class LogRecorder {
  public:
    struct Line {
        Platform::LogLevel level;
        std::string text;
    };

    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    int Count(Platform::LogLevel level) const;
    // The lines of one level, joined by newlines (for failure messages).
    std::string Text(Platform::LogLevel level) const;
    std::string AllText() const;
    // Whether some line holds the text.
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<Line> lines_;
    Platform::LogLevel previousMinimum_;
};

}  // namespace Testing
