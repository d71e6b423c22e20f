#pragma once

#include <ostream>
#include <string>

namespace Platform {

// One thing wrong with authored content: the file (relative to the assets
// folder), the field inside it (a dotted path, "" for the whole file), what
// is wrong, and the line of the file where the field stands (the line of its
// name; for a missing field, of the object that lacks it), 0 when the file
// has no such place.
struct ContentProblem {
    std::string file;
    std::string field;
    std::string problem;
    int line = 0;

    bool operator==(const ContentProblem&) const = default;
};

// "file: field: problem (line N)", the validator's line ("file: problem" for
// the whole file).
inline std::ostream& operator<<(std::ostream& out, const ContentProblem& p) {
    out << p.file << ": ";
    if (!p.field.empty())
        out << p.field << ": ";
    out << p.problem;
    if (p.line > 0)
        out << " (line " << p.line << ")";
    return out;
}

}  // namespace Platform
