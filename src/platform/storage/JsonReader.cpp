/*
 * Holds the type checks that the reader's templates lean on: numbers come back as optionals, and a
 * mismatch ends up in the shared report as path, expected form and kind found.
 */
#include "platform/storage/JsonReader.h"

#include <cmath>

namespace Platform {

std::string JsonReadReport::Describe(const Problem& problem) {
    // The root has the empty path, so it gets words instead of a field name.
    return (problem.field.empty() ? std::string("the document") : problem.field) + ": expected " +
           problem.expected + ", found " + problem.found;
}

std::string JsonReader::Join(const std::string& path, std::string_view name) {
    if (path.empty())
        return std::string(name);
    std::string joined = path;
    joined += '.';
    joined += name;
    return joined;
}

std::optional<std::int64_t> JsonReader::Integer(const Json& json) {
    // The library's is_number_integer is also true for unsigned values, hence the second test;
    // those go through the range check below, where 9223372036854775808 gives nullopt.
    if (json.is_number_integer() && !json.is_number_unsigned())
        return json.get<std::int64_t>();
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(INT64_MAX))
            return static_cast<std::int64_t>(value);
    }
    return std::nullopt;
}

std::optional<std::int64_t> JsonReader::Bits64(const Json& json) {
    if (json.is_number_unsigned())
        return static_cast<std::int64_t>(json.get<std::uint64_t>());
    if (json.is_number_integer())
        return json.get<std::int64_t>();
    return std::nullopt;
}

std::optional<double> JsonReader::Number(const Json& json) {
    if (!json.is_number())
        return std::nullopt;
    const double value = json.get<double>();
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// Returns false in every case, so a caller can note the problem and leave in one statement.
bool JsonReader::Fail(const std::string& path, std::string expected, const Json& found) {
    report_.problems.push_back({path, std::move(expected), JsonText::KindName(found)});
    return false;
}

}  // namespace Platform
