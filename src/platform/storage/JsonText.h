#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Objects keep their members in the order they were written, and integers stay
// exact 64-bit values.
using Json = nlohmann::ordered_json;

class JsonText {
  public:
    // nullopt when the text is not one JSON value. No reason is given on
    // purpose: the parser's messages quote the text, which may be private.
    static std::optional<Json> Parse(std::string_view text);
    // Compact, on one line; never throws (text that is not UTF-8 is replaced).
    static std::string Write(const Json& json, int indent = -1);
    // The JSON kind of a value, for messages ("an object", "a string"...).
    static const char* KindName(const Json& json);
};

}  // namespace Platform
