#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The steps of a file replacement, named so that tests can make one of them fail.
enum class FileStep { Open, Write, Sync, Rename, FolderSync };

// Whole-file operations. Replacing a file goes through a temporary file in the
// same folder that is written, synced and renamed over the old one, then the
// folder is synced: a crash or a failed step leaves the old file or the new one
// complete, never a mix. Failures come back as false / nullopt with a reason
// that names the path and the system's error; nothing here logs.
class File {
  public:
    static constexpr std::size_t kDefaultReadLimit = 64u << 20;

    static bool Exists(const std::filesystem::path& path);
    // The same, but nullopt (with `reason`) when the system cannot tell, so that
    // a caller about to create the file does not take an error for absence.
    static std::optional<bool> CheckExists(const std::filesystem::path& path,
                                           std::string* reason = nullptr);
    // The whole content; nullopt when it cannot be read, is larger than `limit`
    // bytes or is not a regular file (a FIFO, a device or a folder is refused
    // at once, never waited on).
    static std::optional<std::string> ReadAll(const std::filesystem::path& path,
                                              std::string* reason = nullptr,
                                              std::size_t limit = kDefaultReadLimit);
    // Replaces (or creates) the file with `content` (owner read/write only).
    // On false the old file, if any, is untouched. True with `durable` false
    // (and `reason` set): the new file is in place, but its folder could not be
    // synced, so a crash now could still bring the old one back.
    static bool WriteAllAtomic(const std::filesystem::path& path, std::string_view content,
                               std::string* reason = nullptr, bool* durable = nullptr);
    // Adds `content` at the end of the file, creating it owner read/write only.
    // A FIFO, a device or a folder in its place is refused, never waited on.
    static bool Append(const std::filesystem::path& path, std::string_view content,
                       std::string* reason = nullptr);
    // Makes the entries of `folder` (files and folders created, renamed or
    // removed in it) survive a crash.
    static bool SyncFolder(const std::filesystem::path& folder, std::string* reason = nullptr);
    // Renames without replacing anything that already sits at `to`.
    static bool MoveNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                              std::string* reason = nullptr);
    static bool Delete(const std::filesystem::path& path, std::string* reason = nullptr);
    // Removes what a replacement of `path` interrupted by a crash left behind.
    static void RemoveStaleTemporaries(const std::filesystem::path& path);

    // Has a write past the process's file-size limit (RLIMIT_FSIZE) fail with
    // an error, as any failed write does, instead of killing the process with
    // SIGXFSZ: a file being replaced then stays whole. Once, at start.
    static void IgnoreFileSizeSignal();

    // Tests: the hook is asked before each step and fails it by returning true.
    using FaultHook = std::function<bool(FileStep)>;
    static void SetFaultHook(FaultHook hook);

  private:
    static bool Fails(FileStep step);
};

}  // namespace Platform
