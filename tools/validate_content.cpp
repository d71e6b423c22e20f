// Checks the content in an assets folder (the built-in one by default): every
// file the game loads, by the rules the game loads it with, the rules between
// the track's files, and that every segment can be run through (see
// scenes/GameContent.h). Prints one line per problem, "file: field: problem
// (line N)". Exits with 1 when there is any, 2 on a wrong command line.

#include <filesystem>
#include <iostream>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "scenes/GameContent.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: validate_content [assets folder]\n";
        return 2;
    }
    const std::filesystem::path folder =
        argc == 2 ? std::filesystem::path(argv[1]) : Platform::Resources::Root();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::cerr << "validate_content: " << folder.string() << " is not a folder\n";
        return 2;
    }

    // The problems are printed below; the readers' log lines would repeat them.
    Platform::Log::SetMinimumLevel(Platform::LogLevel::None);
    Platform::Resources::SetRoot(folder);
    const auto problems = Vellicor::Scenes::GameContent::Check();
    for (const auto& problem : problems)
        std::cout << problem << '\n';
    if (!problems.empty()) {
        std::cerr << problems.size() << " problem(s) in " << folder.string() << '\n';
        return 1;
    }
    return 0;
}
