#pragma once

#include <ostream>
#include <string>

namespace Platform {

// One thing wrong with authored content: the file (relative to the assets
// folder), the field inside it (a dotted path, "" for the whole file) and what
// is wrong.
struct ContentProblem {
    std::string file;
    std::string field;
    std::string problem;

    bool operator==(const ContentProblem&) const = default;
};

// "file: field: problem", the validator's line ("file: problem" for the whole file).
inline std::ostream& operator<<(std::ostream& out, const ContentProblem& p) {
    out << p.file << ": ";
    if (!p.field.empty())
        out << p.field << ": ";
    return out << p.problem;
}

}  // namespace Platform
