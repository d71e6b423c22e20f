/*
 * Works out where the game's data lives, creates that folder and holds a lock on it. Each
 * operation asks for the path afresh, so an override set earlier applies to creation and locking
 * alike. The lock file sits inside the folder, so the folder has to exist before the lock can be
 * taken. The held lock is one process-wide descriptor, and it stays with the folder it was taken
 * in even if the path changes later.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/File.h"

namespace Platform {

namespace {

constexpr const char* kFolderName = "vellicor";

int lockDescriptor = -1;  // open while this process holds the folder

// Prefers a non-empty HOME, then the user's entry in the password database; an empty path means
// that neither gave one.
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

}  // namespace

// An empty path stands for "no override", so setting an empty folder has the same effect as
// ResetPath.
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
    // With no home folder known, the result is relative to the working directory.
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
    // Climbs to the nearest folder that exists. If only ~/.local is there, the list becomes
    // ~/.local/share/vellicor, then ~/.local/share. This has to run before the folders are
    // created, as nothing would be missing afterwards.
    for (std::filesystem::path p = folder; !p.empty() && !std::filesystem::exists(p, error);
         p = p.parent_path()) {
        created.push_back(p);
        // The root is its own parent, so without this the climb could go on forever.
        if (p == p.parent_path())
            break;
    }
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Cannot create the data folder ", folder.string(), ": ", error.message());
        return false;
    }
    ::chmod(folder.c_str(), S_IRWXU);
    // Goes from the outermost folder inwards: in the example ~/.local is synced for "share", then
    // ~/.local/share for "vellicor".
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

bool DataFolder::Lock(std::string* reason) {
    // Asking again must not open the file a second time: flock treats a second open as a rival,
    // even within one process.
    if (lockDescriptor >= 0)
        return true;
    const std::filesystem::path folder = Path();
    const std::filesystem::path file = folder / kLockFile;
    // A symbolic link in place of the lock file is refused. Close-on-exec matters because a
    // started program that inherited the descriptor would keep the lock alive.
    const int fd =
        ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat info {};
    const bool opened = fd >= 0 && ::fstat(fd, &info) == 0;
    if (!opened || !S_ISREG(info.st_mode)) {
        const std::string why = !opened ? std::strerror(errno) : "it is not a regular file";
        if (fd >= 0)
            ::close(fd);
        Log::Warning("The data folder ", folder.string(), " cannot be locked (", file.string(),
                     ": ", why, "); another copy of the game could use it at the same time");
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            if (reason)
                *reason = "another copy of the game is using " + folder.string();
            return false;
        }
        Log::Warning("The data folder ", folder.string(), " cannot be locked (",
                     std::strerror(error), "); another copy of the game could use it too");
        return true;
    }
    // Left open on purpose: the lock lasts as long as the descriptor, and the system drops it even
    // after a crash.
    lockDescriptor = fd;
    return true;
}

void DataFolder::Unlock() {
    // Closing releases the lock. The file itself stays on disk, so its mere presence does not mean
    // that the folder is in use.
    if (lockDescriptor >= 0)
        ::close(lockDescriptor);
    lockDescriptor = -1;
}

}  // namespace Platform
