/*
 * Reads, replaces, appends, moves and deletes whole files with direct system calls, reporting
 * failures through a return value and an optional reason. A replacement writes and syncs a hidden
 * temporary file, renames it over the target and then syncs the folder; that order is what keeps a
 * whole file in place at each moment. One naming rule for temporaries is shared by the writer and
 * the later clean-up, so both must change together. A process-wide hook can make chosen steps fail
 * as if the system had refused them.
 */
#include "platform/storage/File.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

namespace Platform {

namespace {

File::FaultHook& CurrentHook() {
    static File::FaultHook hook;
    return hook;
}

void SetReason(std::string* reason, std::string text) {
    if (reason)
        *reason = std::move(text);
}

// Takes the error number as a value, so that a caller can save errno, clean up and still report
// the original cause.
std::string SystemError(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

// Temporary files sit beside their target as hidden "<name>.tmp-XXXXXX".
std::string TemporaryPrefix(const std::filesystem::path& path) {
    std::string prefix(1, '.');
    prefix += path.filename().string();
    prefix += ".tmp-";
    return prefix;
}

// Owns one descriptor and closes it at the end of the scope unless Close came first. Copying is
// disabled because two owners would close the same number twice.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now so that the caller sees the error a deferred write may report.
    int Close() {
        const int result = ::close(fd_);
        // Forgotten even when close reports an error: Linux has released the number by then, and
        // closing it again could hit a file opened since.
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

// A single write may take only part of the data: if 6 of 10 bytes go through, the loop continues
// with the remaining 4. An interrupted call is repeated, and empty content succeeds without a
// write.
bool WriteFully(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

bool File::SyncFolder(const std::filesystem::path& folder, std::string* reason) {
    // The simulated failure sets errno, so it takes the same reporting path as a real one.
    if (Fails(FileStep::FolderSync)) {
        SetReason(reason, SystemError("cannot sync the folder", folder, errno));
        return false;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        SetReason(reason, SystemError("cannot open the folder", folder, errno));
        return false;
    }
    Descriptor descriptor(fd);
    if (::fsync(fd) != 0) {
        SetReason(reason, SystemError("cannot sync the folder", folder, errno));
        return false;
    }
    return true;
}

void File::IgnoreFileSizeSignal() {
    ::signal(SIGXFSZ, SIG_IGN);
}

void File::SetFaultHook(FaultHook hook) {
    // An empty function switches the hook off again.
    CurrentHook() = std::move(hook);
}

// Callers put this before the real call in an "or" or a conditional, so a step failed by the hook
// is never carried out.
bool File::Fails(FileStep step) {
    const FaultHook& hook = CurrentHook();
    if (hook && hook(step)) {
        errno = EIO;
        return true;
    }
    return false;
}

bool File::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // An error also counts as "not there"; CheckExists tells the two apart.
    return std::filesystem::exists(path, error);
}

std::optional<bool> File::CheckExists(const std::filesystem::path& path, std::string* reason) {
    std::error_code error;
    // A missing file leaves `error` clear. It is set when the status cannot be found out, for
    // instance when a parent folder may not be searched.
    const bool exists = std::filesystem::exists(path, error);
    if (error) {
        SetReason(reason, "cannot look for " + path.string() + ": " + error.message());
        return std::nullopt;
    }
    return exists;
}

std::optional<std::string> File::ReadAll(const std::filesystem::path& path, std::string* reason,
                                         std::size_t limit) {
    // Not blocking: a FIFO or a device put where a file should be would wait
    // for a writer, or never end. Only a regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        SetReason(reason, SystemError("cannot open", path, errno));
        return std::nullopt;
    }
    Descriptor descriptor(fd);
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer concerns the very file that will
    // be read even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        SetReason(reason, SystemError("cannot read", path, errno));
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        SetReason(reason, path.string() + " is not a regular file");
        return std::nullopt;
    }
    std::string content;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            SetReason(reason, SystemError("cannot read", path, errno));
            return std::nullopt;
        }
        if (got == 0)
            break;
        // Counts the bytes really read, so a file that grows during the read is still caught. With
        // a limit of 20000, a first read of 16384 fits and a second of 4000 is refused; exactly
        // 20000 bytes would pass.
        if (content.size() + static_cast<std::size_t>(got) > limit) {
            SetReason(reason,
                      path.string() + " is larger than " + std::to_string(limit) + " bytes");
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

bool File::WriteAllAtomic(const std::filesystem::path& path, std::string_view content,
                          std::string* reason, bool* durable) {
    // Cleared first, so each early return reports "not durable".
    if (durable)
        *durable = false;
    // The temporary has to be in the target's folder, because rename cannot cross filesystems. A
    // bare file name means the working directory.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // For "save.json" this ends in ".save.json.tmp-XXXXXX".
    std::string pattern = (folder / TemporaryPrefix(path)).string() + "XXXXXX";
    // mkostemp writes the chosen name over the six X characters, so it needs a writable,
    // null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');

    const int fd = Fails(FileStep::Open) ? -1 : ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        SetReason(reason, SystemError("cannot create a temporary file for", path, errno));
        return false;
    }
    const std::filesystem::path temporary(name.data());
    Descriptor descriptor(fd);
    // Common exit for failures before the target is replaced. It saves errno before close and
    // unlink can overwrite it, removes the temporary and returns false for the caller to pass on.
    auto abandon = [&](const char* what) {
        const int error = errno;
        if (descriptor.get() >= 0)
            descriptor.Close();
        ::unlink(temporary.c_str());
        SetReason(reason, SystemError(what, path, error));
        return false;
    };

    if (Fails(FileStep::Write) || !WriteFully(fd, content))
        return abandon("cannot write");
    // Must come before the rename: otherwise a crash could leave the target's name on content that
    // never reached the disk.
    if (Fails(FileStep::Sync) || ::fsync(fd) != 0)
        return abandon("cannot sync");
    // Closed before the rename, so that a late write error still leaves the old file in place.
    if (descriptor.Close() != 0)
        return abandon("cannot close");
    if (Fails(FileStep::Rename) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        return abandon("cannot replace");
    }
    // The new content is in place either way; without the folder sync a crash
    // right now could bring the old file back, which is still a whole file.
    std::string unsynced;
    // Still a success, since the rename has happened; only `durable` and the reason tell the
    // caller about the missing sync.
    if (!SyncFolder(folder, &unsynced)) {
        SetReason(reason, path.string() + " is replaced, but " + unsynced);
        return true;
    }
    if (durable)
        *durable = true;
    return true;
}

bool File::Append(const std::filesystem::path& path, std::string_view content,
                  std::string* reason) {
    // O_APPEND puts each write at the current end of the file. Without O_NONBLOCK, opening a FIFO
    // would wait for a reader.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        SetReason(reason, SystemError("cannot open", path, errno));
        return false;
    }
    Descriptor descriptor(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        SetReason(reason, SystemError("cannot append to", path, errno));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        SetReason(reason, path.string() + " is not a regular file");
        return false;
    }
    // Bytes written before a failure stay in the file, so false does not mean that it is
    // unchanged. Success does not include a sync to disk.
    if (!WriteFully(fd, content) || descriptor.Close() != 0) {
        SetReason(reason, SystemError("cannot append to", path, errno));
        return false;
    }
    return true;
}

bool File::MoveNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                         std::string* reason) {
    // The system checks the target and renames in one step, so no file can appear at `to` in
    // between, as it could after a separate existence check.
    int result = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // Filesystems without the no-replace rename: a hard link refuses an existing target too.
        result = ::link(from.c_str(), to.c_str());
        // After the link the file has both names. If the old one cannot be removed, the new one is
        // taken back, so a failed move leaves the file where it was.
        if (result == 0 && ::unlink(from.c_str()) != 0) {
            const int error = errno;
            ::unlink(to.c_str());
            // Restores the cause, which the second unlink may have overwritten, for the message
            // below.
            errno = error;
            result = -1;
        }
    }
    if (result != 0) {
        SetReason(reason, SystemError("cannot move aside", from, errno));
        return false;
    }
    const std::filesystem::path folder =
        to.has_parent_path() ? to.parent_path() : std::filesystem::path(".");
    // The result is not checked, because the move itself is already done.
    SyncFolder(folder);
    return true;
}

bool File::Delete(const std::filesystem::path& path, std::string* reason) {
    // A file that is already gone counts as deleted.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        SetReason(reason, SystemError("cannot delete", path, errno));
        return false;
    }
    return true;
}

void File::RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string prefix = TemporaryPrefix(path);
    std::error_code error;
    // A folder that cannot be opened yields no entries, so nothing is removed.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Matches the prefix plus exactly six characters: for "save.json" that is 15 + 6 = 21, so
        // longer or shorter names are left alone. A replacement of the same path still in progress
        // would match too and lose its temporary, so the two must not overlap.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

}  // namespace Platform
