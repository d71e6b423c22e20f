#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "progress/Encryption.h"
#include "progress/GameData.h"
#include "progress/GameDataJson.h"

namespace Vellicor {

// The save record's file: its content (one line of Base64 cipher text, or the
// JSON itself when enciphering is off), reading it back and replacing it
// whole. Nothing here logs the record or the cipher's secrets.
class SaveFile {
  public:
    enum class Outcome {
        Loaded,      // `data` holds the record read
        Missing,     // there is no file
        Unreadable,  // the file exists but holds no record; `reason` says why
    };
    struct LoadResult {
        Outcome outcome = Outcome::Missing;
        GameData data;
        std::string reason;
        // Fields that kept their construction values (Loaded only).
        Platform::JsonReadReport report;
    };

    // A save is a few kilobytes; anything far bigger is not one.
    static constexpr std::size_t kReadLimit = 16u << 20;

    // The file's content for `data`; empty only when the cipher has no usable key.
    static std::string Encode(const GameData& data, const Encryption& encryption, bool encrypt);
    static LoadResult Decode(std::string_view content, const Encryption& encryption, bool encrypt);

    static LoadResult Load(const std::filesystem::path& path, const Encryption& encryption,
                           bool encrypt);
    // Replaces the file atomically and durably. False (`reason` set) on failure:
    // the old file is untouched, or, when only the sync of the folder failed,
    // the new one is in place but a crash could still bring the old one back.
    static bool Store(const std::filesystem::path& path, const GameData& data,
                      const Encryption& encryption, bool encrypt, std::string* reason);

    // Renames an unreadable file to "<name>.corrupt-<UTC time>" (for example
    // "vellicor-game-data.encrypted.corrupt-20261226T041900Z", with a counter
    // when that is taken) so that a new save never overwrites it.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                                          Platform::DateTime utcNow,
                                                          std::string* reason);
    // Copies a file that loaded with problems to "<name>.damaged-<UTC time>"
    // (with a counter when that is taken), so that the values the load could
    // not use can still be recovered by hand once a new save replaces it.
    static std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& path,
                                                         Platform::DateTime utcNow,
                                                         std::string* reason);
};

}  // namespace Vellicor
