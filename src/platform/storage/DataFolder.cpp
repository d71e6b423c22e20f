#include "platform/storage/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"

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

bool DataFolder::EnsureExists() {
    const std::filesystem::path folder = Path();
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return true;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Cannot create the data folder ", folder.string(), ": ", error.message());
        return false;
    }
    ::chmod(folder.c_str(), S_IRWXU);
    return true;
}

}  // namespace Platform
