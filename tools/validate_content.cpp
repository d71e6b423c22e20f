// Checks the content in an assets folder (the built-in one by default): the
// track's, with the templates the game builds for it, the composite models and
// the poses of the animators' clips. Prints one line per problem, "file:
// field: problem". Exits with 1 when there is any, 2 on a wrong command line.

#include <filesystem>
#include <iostream>

#include "platform/animation/PoseLibrary.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Log.h"
#include "platform/render/ModelLibrary.h"
#include "scenes/TrackTemplates.h"
#include "track/ContentValidator.h"
#include "track/TrackContentLoader.h"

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

    // The problems are printed below; the loader's log lines would repeat them.
    Platform::Log::SetMinimumLevel(Platform::LogLevel::None);
    Vellicor::TrackContentLoader loader(folder);
    const Vellicor::TrackContent& content = loader.LoadAll();
    Platform::TemplateRegistry templates;
    Vellicor::Scenes::RegisterTrackTemplates(content, templates);
    const auto problems = Vellicor::ContentValidator().Validate(content, &templates);
    auto modelProblems = Platform::ModelLibrary::Check(folder);
    for (auto& problem : Platform::PoseLibrary::Check(folder))
        modelProblems.push_back(std::move(problem));
    for (const auto& problem : problems)
        std::cout << problem << '\n';
    for (const auto& problem : modelProblems)
        std::cout << problem << '\n';
    const std::size_t count = problems.size() + modelProblems.size();
    if (count > 0) {
        std::cerr << count << " problem(s) in " << folder.string() << '\n';
        return 1;
    }
    return 0;
}
