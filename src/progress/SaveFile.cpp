/*
 * Turns a GameData record into file content and back, and keeps problem files beside the save.
 * Store runs Encode and then an atomic write; Load checks that the file exists, reads it and hands
 * the content to Decode, which deciphers it if asked and parses the JSON. The encrypt flag must
 * match between writing and reading, because the content isn't probed for its form. Load and Store
 * don't call KeepAside or KeepCopy, so a caller that wants the old file kept must run them before
 * the next Store.
 */
#include "progress/SaveFile.h"

#include <cstdio>

#include "platform/storage/File.h"

namespace Vellicor {

namespace {

// Uses no colons, which some file systems refuse, and fixed-width fields, so names sort by time: 7
// March 2025, 09:05:02 gives "20250307T090502Z". The Z is fixed text, so the time passed in must
// already be UTC.
std::string FileNameTime(Platform::DateTime utc) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc.Year(), utc.Month(),
                  utc.Day(), utc.Hour(), utc.Minute(), utc.Second());
    return text;
}

// Names beside `path` for keeping it: "<name>.<kind>-<UTC time>", then with
// "-1", "-2", ... for the later tries.
constexpr int kAsideNames = 100;

// Changes only the last path component, so the result stays in the same folder as the original.
// Attempt 0 adds no counter; attempt 2 ends in "-2".
std::filesystem::path AsideName(const std::filesystem::path& path, const char* kind,
                                Platform::DateTime utc, int attempt) {
    std::string name = path.filename().string() + "." + kind + "-" + FileNameTime(utc);
    if (attempt > 0)
        name += "-" + std::to_string(attempt);
    std::filesystem::path aside = path;
    aside.replace_filename(name);
    return aside;
}

}  // namespace

std::string SaveFile::Encode(const GameData& data, const Encryption& encryption, bool encrypt) {
    std::string json = GameDataJson::Write(data);
    if (!encrypt)
        return json;
    return encryption.Encrypt(json);
}

SaveFile::LoadResult SaveFile::Decode(std::string_view content, const Encryption& encryption,
                                      bool encrypt) {
    LoadResult result;
    // Set before any work because a new LoadResult says Missing; the early returns below then
    // report Unreadable without setting it again.
    result.outcome = Outcome::Unreadable;
    std::string plain;
    if (encrypt) {
        Encryption::Failure failure = Encryption::Failure::None;
        std::optional<std::string> text = encryption.TryDecrypt(content, &failure);
        if (!text) {
            result.reason = failure == Encryption::Failure::NotBase64
                                ? "not Base64 text"
                                : "not readable with this key (wrong key or damaged)";
            return result;
        }
        plain = std::move(*text);
    }
    // When enciphering is off, the parser reads the caller's content directly and `plain` stays
    // empty.
    GameDataJson::ReadResult read = GameDataJson::Read(encrypt ? std::string_view(plain) : content);
    if (read.status != GameDataJson::Status::Record) {
        result.reason = GameDataJson::Describe(read.status);
        return result;
    }
    result.outcome = Outcome::Loaded;
    result.data = std::move(read.data);
    result.report = std::move(read.report);
    return result;
}

SaveFile::LoadResult SaveFile::Load(const std::filesystem::path& path, const Encryption& encryption,
                                    bool encrypt) {
    std::string reason;
    const std::optional<bool> exists = Platform::File::CheckExists(path, &reason);
    if (!exists) {
        // Taking this for "no save" would write a new one over the player's.
        LoadResult result;
        result.outcome = Outcome::Unreadable;
        result.reason = reason;
        return result;
    }
    if (!*exists)
        return LoadResult{};
    // A failed read counts as Unreadable, not Missing, since the check above has already found a
    // file.
    const std::optional<std::string> content = Platform::File::ReadAll(path, &reason, kReadLimit);
    if (!content) {
        LoadResult result;
        result.outcome = Outcome::Unreadable;
        result.reason = reason;
        return result;
    }
    return Decode(*content, encryption, encrypt);
}

bool SaveFile::Store(const std::filesystem::path& path, const GameData& data,
                     const Encryption& encryption, bool encrypt, std::string* reason) {
    const std::string content = Encode(data, encryption, encrypt);
    // Stops before the write, so an existing save isn't replaced by an empty file.
    if (content.empty()) {
        if (reason)
            *reason = "the save cipher has no usable key";
        return false;
    }
    bool durable = false;
    return Platform::File::WriteAllAtomic(path, content, reason, &durable) && durable;
}

std::optional<std::filesystem::path> SaveFile::KeepAside(const std::filesystem::path& path,
                                                         Platform::DateTime utcNow,
                                                         std::string* reason) {
    for (int attempt = 0; attempt < kAsideNames; ++attempt) {
        const std::filesystem::path aside = AsideName(path, "corrupt", utcNow, attempt);
        if (Platform::File::Exists(aside))
            continue;
        if (Platform::File::MoveNoReplace(path, aside, reason))
            return aside;
        // If the name exists now, something took it between the check and the move, so the next
        // name is tried. If it is still free, the move failed for another reason that a new name
        // wouldn't cure.
        if (!Platform::File::Exists(aside))
            return std::nullopt;
    }
    if (reason)
        *reason = "no free name to keep " + path.string() + " aside";
    return std::nullopt;
}

std::optional<std::filesystem::path> SaveFile::KeepCopy(const std::filesystem::path& path,
                                                        Platform::DateTime utcNow,
                                                        std::string* reason) {
    // Copies the stored content without deciphering it, so reading the copy later takes the same
    // key as the original.
    const std::optional<std::string> content = Platform::File::ReadAll(path, reason, kReadLimit);
    if (!content)
        return std::nullopt;
    for (int attempt = 0; attempt < kAsideNames; ++attempt) {
        const std::filesystem::path copy = AsideName(path, "damaged", utcNow, attempt);
        // The atomic write replaces what it finds, so this check is what spares earlier copies: a
        // second copy within the same second gets the suffix "-1".
        if (Platform::File::Exists(copy))
            continue;
        // Only a copy that survives a crash may let the original be replaced.
        bool durable = false;
        if (!Platform::File::WriteAllAtomic(copy, *content, reason, &durable) || !durable)
            return std::nullopt;
        return copy;
    }
    if (reason)
        *reason = "no free name to keep a copy of " + path.string();
    return std::nullopt;
}

}  // namespace Vellicor
