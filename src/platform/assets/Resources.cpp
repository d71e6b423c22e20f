#include "platform/assets/Resources.h"

#include <algorithm>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/File.h"
#include "platform/storage/Utf8.h"

namespace Platform {

namespace {

constexpr const char* kExtension = ".json";
// Authored documents are small; anything bigger is not one of ours.
constexpr std::size_t kReadLimit = 16u << 20;
// Enough to fix a broken file without flooding the log.
constexpr std::size_t kMaxReported = 20;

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
    for (const auto& part : relative) {
        if (part == "..")
            return std::nullopt;
    }
    return Root() / relative;
}

std::optional<Json> Resources::ReadDocument(std::string_view path, std::filesystem::path& file) {
    const std::optional<std::filesystem::path> base = Resolve(path);
    if (!base) {
        Log::Error("Asset \"", path, "\": not a load path inside the content folder");
        return std::nullopt;
    }
    file = *base;
    file += kExtension;
    std::string reason;
    const std::optional<std::string> text = File::ReadAll(file, &reason, kReadLimit);
    if (!text) {
        Log::Error("Asset \"", path, "\": ", reason);
        return std::nullopt;
    }
    if (!Utf8::IsValid(*text)) {
        Log::Error("Asset ", file.string(), ": expected UTF-8 text");
        return std::nullopt;
    }
    std::optional<Json> json = JsonText::Parse(*text);
    if (!json) {
        Log::Error("Asset ", file.string(), ": expected one JSON document");
        return std::nullopt;
    }
    return json;
}

bool Resources::Accept(const std::filesystem::path& file, const JsonReadReport& report) {
    if (report.complete())
        return true;
    std::vector<std::string> lines;
    for (const auto& problem : report.problems)
        lines.push_back(JsonReadReport::Describe(problem));
    for (const auto& field : report.missing)
        lines.push_back(field + ": expected it to be present");
    for (std::size_t i = 0; i < lines.size() && i < kMaxReported; ++i) {
        Log::Error("Asset ", file.string(), ": field ", lines[i]);
    }
    if (lines.size() > kMaxReported) {
        Log::Error("Asset ", file.string(), ": ", lines.size() - kMaxReported, " more problems");
    }
    return false;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder) {
    std::vector<std::string> paths;
    const std::optional<std::filesystem::path> directory = Resolve(folder);
    std::error_code error;
    if (!directory || !std::filesystem::is_directory(*directory, error)) {
        Log::Error("Asset folder \"", folder, "\": not found in ", Root().string());
        return paths;
    }
    for (const auto& entry : std::filesystem::directory_iterator(*directory, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != kExtension)
            continue;
        paths.push_back(std::string(folder) + "/" + entry.path().stem().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace Platform
