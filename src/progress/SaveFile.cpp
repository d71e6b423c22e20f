#include "progress/SaveFile.h"

#include <cstdio>

#include "platform/storage/File.h"

namespace Vellicor {

namespace {

std::string FileNameTime(Platform::DateTime utc) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc.Year(), utc.Month(),
                  utc.Day(), utc.Hour(), utc.Minute(), utc.Second());
    return text;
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
    if (content.empty()) {
        if (reason)
            *reason = "the save cipher has no usable key";
        return false;
    }
    return Platform::File::WriteAllAtomic(path, content, reason);
}

std::optional<std::filesystem::path> SaveFile::KeepAside(const std::filesystem::path& path,
                                                         Platform::DateTime utcNow,
                                                         std::string* reason) {
    const std::string stem = path.filename().string() + ".corrupt-" + FileNameTime(utcNow);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path aside = path;
        aside.replace_filename(attempt == 0 ? stem : stem + "-" + std::to_string(attempt));
        if (Platform::File::Exists(aside))
            continue;
        if (Platform::File::MoveNoReplace(path, aside, reason))
            return aside;
        if (!Platform::File::Exists(aside))
            return std::nullopt;
    }
    if (reason)
        *reason = "no free name to keep " + path.string() + " aside";
    return std::nullopt;
}

}  // namespace Vellicor
