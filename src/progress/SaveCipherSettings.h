#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Vellicor {

// The save cipher's secrets: the key derivation's password and salt and the
// cipher's initialisation vector. Built-in defaults serve every device; the
// optional file "save-cipher.json" in the data folder replaces any of them
// ({"password": ..., "saltValue": ..., "initVector": ...}). The values are
// never logged or shown; problems with the file name only the entry.
struct SaveCipherSettings {
    static constexpr const char* kFileName = "save-cipher.json";
    static constexpr std::size_t kInitVectorSize = 16;

    std::string password;
    std::string saltValue;
    std::string initVector;

    static SaveCipherSettings Defaults();
    // Defaults overlaid with the entries of `file`; an absent file is no problem,
    // a malformed one or entry is logged and the default kept.
    static SaveCipherSettings Load(const std::filesystem::path& file);
    // The settings of this process: read from the data folder on first use.
    static const SaveCipherSettings& Current();
    // Tests: use these settings (or, with nullopt, read the file again on next use).
    static void SetCurrent(std::optional<SaveCipherSettings> settings);

  private:
    static std::optional<SaveCipherSettings>& Slot();
};

}  // namespace Vellicor
