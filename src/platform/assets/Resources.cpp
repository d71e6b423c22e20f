/*
 * Turns load paths into files under one content root and holds the process-wide cache that Load
 * fills. FileUnder and ListFolder both pass their argument through Resolve, so they accept and
 * refuse the same paths. ListFolder returns load paths without the extension, and FileUnder puts
 * it back when one of them is read.
 */
#include "platform/assets/Resources.h"

#include <algorithm>
#include <system_error>

#include "platform/core/Log.h"

namespace Platform {

namespace {

constexpr const char* kExtension = ".json";

std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

}  // namespace

std::map<Resources::CacheKey, std::shared_ptr<const void>>& Resources::Cache() {
    static std::map<CacheKey, std::shared_ptr<const void>> cache;
    return cache;
}

std::filesystem::path Resources::Root() {
    if (!RootOverride().empty())
        return RootOverride();
    return VELLICOR_DEFAULT_ASSETS_DIR;
}

void Resources::SetRoot(std::filesystem::path folder) {
    // Cache keys hold the type and load path but not the root, so without the unload below a path
    // already loaded would keep returning the old folder's record.
    RootOverride() = std::move(folder);
    UnloadAll();
}

void Resources::UnloadAll() {
    Cache().clear();
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) {
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute())
        return std::nullopt;
    // Whole path parts are compared: "a/../b" is refused, while "a..b" is one plain name and
    // passes.
    for (const auto& part : relative) {
        if (part == "..")
            return std::nullopt;
    }
    return Root() / relative;
}

// The extension is appended, not replaced, so "v1.2" becomes "v1.2.json".
std::optional<std::filesystem::path> Resources::FileUnder(std::string_view path,
                                                          std::vector<ContentProblem>& problems) {
    std::optional<std::filesystem::path> file = Resolve(path);
    if (!file) {
        ContentReader::Note(problems,
                            {FileOf(path), "", "not a load path inside the content folder"});
        return std::nullopt;
    }
    *file += kExtension;
    return file;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder,
                                               std::vector<ContentProblem>* problems) {
    std::vector<std::string> paths;
    const std::optional<std::filesystem::path> directory = Resolve(folder);
    std::error_code error;
    if (!directory || !std::filesystem::is_directory(*directory, error)) {
        if (problems != nullptr)
            ContentReader::Note(*problems, {std::string(folder), "", "missing folder"});
        else
            Log::Error("Asset folder \"", folder, "\": not found in ", Root().string());
        return paths;
    }
    for (const auto& entry : std::filesystem::directory_iterator(*directory, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != kExtension)
            continue;
        paths.push_back(std::string(folder) + "/" + entry.path().stem().string());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace Platform
