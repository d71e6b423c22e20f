#pragma once

#include <filesystem>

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

  private:
    static std::filesystem::path& Override();
};

}  // namespace Platform
