#include "platform/storage/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/File.h"

namespace Platform {

namespace {

constexpr const char* kFolderName = "vellicor";

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path& DataFolder::Override() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path DataFolder::Path() {
    if (!Override().empty())
        return Override();
    // The convention ignores a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / kFolderName;
    }
    const std::filesystem::path home = HomeFolder();
    if (home.empty())
        return std::filesystem::path(kFolderName);
    return home / ".local" / "share" / kFolderName;
}

void DataFolder::SetPath(std::filesystem::path folder) {
    Override() = std::move(folder);
}

void DataFolder::ResetPath() {
    Override().clear();
}

// A new folder survives a crash only once the folder holding it is synced;
// without that a first save could vanish together with its folder.
bool DataFolder::EnsureExists() {
    const std::filesystem::path folder = Path();
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return true;
    // The folders about to be made, the data folder first.
    std::vector<std::filesystem::path> created;
    for (std::filesystem::path p = folder; !p.empty() && !std::filesystem::exists(p, error);
         p = p.parent_path()) {
        created.push_back(p);
        if (p == p.parent_path())
            break;
    }
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Cannot create the data folder ", folder.string(), ": ", error.message());
        return false;
    }
    ::chmod(folder.c_str(), S_IRWXU);
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        const std::filesystem::path parent =
            it->has_parent_path() ? it->parent_path() : std::filesystem::path(".");
        std::string reason;
        if (!File::SyncFolder(parent, &reason)) {
            Log::Error("Created the data folder ", folder.string(),
                       ", but it may not survive a crash: ", reason);
            return false;
        }
    }
    return true;
}

}  // namespace Platform
