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
    // The line (from 1) of a field of a JSON text, by the content reader's path
    // ("objects[3].position"): where the field's name stands in its object, or
    // where the element starts in its list. A path that goes further than the
    // text gives the line of the deepest part that is there (an object missing
    // a member gives its own line); 0 for a text that is not JSON. Keys that
    // hold "." or "[" are not followed.
    static int LineOf(std::string_view text, std::string_view path);
};

}  // namespace Platform
