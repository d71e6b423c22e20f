/*
 * Gathers log lines for as long as the object lives: the constructor sets the minimum level to
 * Info and installs a sink that fills `lines_`, and Count, Text and AllText read from that list.
 */
#include "support/LogCapture.h"

namespace Vellicor::Testing {

LogCapture::LogCapture() : previousMinimum_(Platform::Log::minimumLevel()) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Info);
    Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

// The sink holds `this`, so it has to go before the object does. It is emptied, not set back to an
// earlier one, so captures cannot be nested.
LogCapture::~LogCapture() {
    Platform::Log::SetSink({});
    Platform::Log::SetMinimumLevel(previousMinimum_);
}

int LogCapture::Count(Platform::LogLevel level) const {
    int count = 0;
    for (const Line& line : lines_)
        count += line.level == level ? 1 : 0;
    return count;
}

std::string LogCapture::Text(Platform::LogLevel level) const {
    std::string text;
    for (const Line& line : lines_) {
        if (line.level == level)
            text += line.text + "\n";
    }
    return text;
}

std::string LogCapture::AllText() const {
    std::string text;
    for (const Line& line : lines_)
        text += line.text + "\n";
    return text;
}

}  // namespace Vellicor::Testing
