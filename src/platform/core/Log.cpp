/*
 * Delivers messages that have passed the level check to the installed sink, or to standard error
 * when there is none.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace Platform {

namespace {
// Built on first use, so logging during static initialization finds a constructed sink.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::None:
            return "none";
    }
    return "?";
}

void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void Log::Emit(LogLevel level, std::string_view message) {
    if (const Sink& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    // The precision bounds the read, as a string view need not be null-terminated.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                 message.data());
}

}  // namespace Platform
