#pragma once

#include <filesystem>
#include <string>

namespace Platform {

// The folder where the game keeps what it writes: the save, preferences, logs.
// It follows the desktop convention ($XDG_DATA_HOME/vellicor, else
// ~/.local/share/vellicor); the command line and tests point it elsewhere.
class DataFolder {
  public:
    static std::filesystem::path Path();
    // An explicit folder wins over the environment until ResetPath.
    static void SetPath(std::filesystem::path folder);
    static void ResetPath();
    // Creates the folder (owner-only) when missing and syncs the folders that
    // hold each new one; logs and returns false when either fails.
    static bool EnsureExists();

    // The lock file that tells one copy of the game from another.
    static constexpr const char* kLockFile = "vellicor.lock";
    // Takes an exclusive advisory lock on the folder's lock file, held until
    // the process ends or Unlock, so that two copies of the game never write
    // over each other's progress. False, with "another copy of the game is
    // using <folder>" in `reason`, when another process holds it; a folder that
    // cannot be locked at all (a read-only one) is only warned about.
    static bool Lock(std::string* reason = nullptr);
    static void Unlock();

  private:
    static std::filesystem::path& Override();
};

}  // namespace Platform
