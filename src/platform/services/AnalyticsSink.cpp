/*
 * Writes each record as one JSON object on a line of its own, appended to the file of its back
 * end. The parameter and the value to sum are left out when the record has none, so a reader has
 * to treat both as optional.
 */
#include "platform/services/AnalyticsSink.h"

#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/storage/File.h"

namespace Platform {

namespace {

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
                    out += buffer;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace

void JsonLinesAnalyticsSink::Write(const AnalyticsRecord& record) {
    std::string line = "{\"time\":" + JsonString(Clock::UtcNow().ToIsoString()) +
                       ",\"event\":" + JsonString(record.name);
    if (!record.parameterName.empty()) {
        line += ",\"parameters\":{" + JsonString(record.parameterName) + ":" +
                ToText(record.parameterValue) + "}";
    }
    if (record.valueToSum)
        line += ",\"valueToSum\":" + ToText(*record.valueToSum);
    line += "}\n";
    // A failed append reaches the code that logged the event as an exception.
    std::string reason;
    if (!File::Append(PathOf(record.backend), line, &reason))
        throw std::runtime_error(reason);
}

}  // namespace Platform
