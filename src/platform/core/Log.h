#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace Platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 3 };

// The game's log. Messages below the minimum level cost one comparison: the
// arguments are only formatted when the message is kept.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(Args&&... args) {
        Write(LogLevel::Info, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Warning(Args&&... args) {
        Write(LogLevel::Warning, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Error(Args&&... args) {
        Write(LogLevel::Error, std::forward<Args>(args)...);
    }

    static bool IsEnabled(LogLevel level) { return level >= minimumLevel_; }
    static LogLevel minimumLevel() { return minimumLevel_; }
    static void SetMinimumLevel(LogLevel level) { minimumLevel_ = level; }

    // Replaces where messages go (standard error by default); an empty sink restores it.
    static void SetSink(Sink sink);

    template <class... Args>
    static void Write(LogLevel level, Args&&... args) {
        if (!IsEnabled(level))
            return;
        std::ostringstream out;
        (out << ... << std::forward<Args>(args));
        Emit(level, out.str());
    }

  private:
    static void Emit(LogLevel level, std::string_view message);
    static inline LogLevel minimumLevel_ = LogLevel::Info;
};

const char* LogLevelName(LogLevel level);

}  // namespace Platform
