/*
 * Catches log lines for tests to count, print or search. The constructor remembers the minimum
 * level, sets it to Info and points the log's sink at `lines_`; the destructor takes the sink away
 * and puts the level back.
 */
#include "support/LogRecorder.h"

namespace Testing {

LogRecorder::LogRecorder() : previousMinimum_(Platform::Log::minimumLevel()) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Info);
    Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

// Use one recorder at a time: the end of an inner one empties the sink and leaves an outer one
// catching nothing.
LogRecorder::~LogRecorder() {
    Platform::Log::SetSink({});
    Platform::Log::SetMinimumLevel(previousMinimum_);
}

int LogRecorder::Count(Platform::LogLevel level) const {
    int count = 0;
    for (const Line& line : lines_)
        count += line.level == level ? 1 : 0;
    return count;
}

std::string LogRecorder::Text(Platform::LogLevel level) const {
    std::string text;
    for (const Line& line : lines_) {
        if (line.level == level)
            text += line.text + "\n";
    }
    return text;
}

std::string LogRecorder::AllText() const {
    std::string text;
    for (const Line& line : lines_)
        text += line.text + "\n";
    return text;
}

// Searches line by line, so a text that runs over two lines is not found. An empty text is found
// as soon as there is one line.
bool LogRecorder::Contains(std::string_view text) const {
    for (const Line& line : lines_) {
        if (line.text.find(text) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace Testing
