/*
 * Turns values into text and fills numbered placeholders in a pattern. The Format template
 * converts its arguments with ToText first, then passes the finished strings to FormatIndexed,
 * which builds the result in one pass. Nothing is kept between calls.
 */
#include "platform/core/Format.h"

#include <cmath>

namespace Platform {

std::string ToText(std::string_view s) {
    return std::string(s);
}
std::string ToText(const std::string& s) {
    return s;
}
std::string ToText(const char* s) {
    return s != nullptr ? std::string(s) : std::string();
}
std::string ToText(bool b) {
    return b ? "True" : "False";
}
std::string ToText(char c) {
    return std::string(1, c);
}

namespace {
template <class F>
std::string FloatText(F value) {
    // std::to_chars would spell these "nan" and "inf", so they are handled first.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // The shortest form of a double fits, so the error code is not checked. No terminator is
    // written, hence the pointer pair.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string ToText(float f) {
    return FloatText(f);
}
std::string ToText(double d) {
    return FloatText(d);
}

std::string Detail::FormatIndexed(std::string_view pattern, const std::string* args,
                                  std::size_t count) {
    std::string out;
    out.reserve(pattern.size() + 16 * count);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Tested before placeholders, so "{{0}}" gives the text "{0}".
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            const std::size_t close = pattern.find('}', i);
            std::size_t index = 0;
            const auto digits =
                pattern.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
            const auto parsed =
                std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // With two arguments "{2}" fails the index test: only its brace is copied and the scan
            // resumes at "2".
            if (close == std::string_view::npos || parsed.ec != std::errc{} || index >= count) {
                out += c;  // not a placeholder we can fill: keep the text as it is
                continue;
            }
            out += args[index];
            // Inserted text is not scanned again, so braces in it stay as they are.
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Platform
