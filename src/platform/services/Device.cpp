/*
 * Holds the values the device reports and makes the installation identifier on first use. A valid
 * identifier in the data folder is reused, and an absent or malformed one is replaced. When the
 * file's state or content cannot be learned, the run gets a temporary identifier and the file is
 * left alone.
 */
#include "platform/services/Device.h"

#include <openssl/rand.h>

#include <array>
#include <cctype>
#include <optional>
#include <random>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"

namespace Platform {

namespace {

// A version 4 UUID ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx") from the system's
// random source.
std::string NewInstallId() {
    std::array<unsigned char, 16> bytes{};
    // RAND_bytes returns 1 on success; on any other result the bytes come from std::random_device.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        for (unsigned char& b : bytes)
            b = static_cast<unsigned char>(device());
    }
    // The high four bits of byte 6 become the version, 4, and the top two bits of byte 8 become
    // the variant, binary 10. For example, 0xAB turns into 0x4B and 0xFF into 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, the ones
        // IsInstallId checks.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            id += '-';
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0F];
    }
    return id;
}

bool IsInstallId(const std::string& text) {
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

// The kept identifier, or a new one written to the data folder. The messages
// never carry the identifier itself.
std::string ReadOrMakeInstallId() {
    const std::filesystem::path file = DataFolder::Path() / Device::kInstallIdFile;
    std::string reason;
    const std::optional<bool> exists = File::CheckExists(file, &reason);
    // There are three cases: the file exists, it is absent (false), or the check itself failed (no
    // value). Only an absent or malformed file leads to the write below.
    if (exists.value_or(false)) {
        if (std::optional<std::string> text = File::ReadAll(file, &reason, 256)) {
            // The file is written with a line end, which has to go before the check for exactly 36
            // characters.
            while (!text->empty() && std::isspace(static_cast<unsigned char>(text->back())))
                text->pop_back();
            if (IsInstallId(*text))
                return *text;
            Log::Warning("The installation identifier in ", file.string(),
                         " is malformed; a new one replaces it");
        } else {
            Log::Warning("The installation identifier cannot be read (", reason,
                         "); this run uses a new one and keeps the file");
            return NewInstallId();
        }
    } else if (!exists) {
        Log::Warning("The installation identifier cannot be looked for (", reason,
                     "); this run uses a new one");
        return NewInstallId();
    }
    std::string id = NewInstallId();
    if (!File::WriteAllAtomic(file, id + "\n", &reason)) {
        Log::Warning("The installation identifier cannot be kept (", reason,
                     "); it holds for this run only");
    }
    return id;
}

}  // namespace

const std::string& Device::uniqueIdentifier() {
    // Empty means not asked for yet, so later calls return the same text without touching the
    // file.
    if (uniqueIdentifier_.empty())
        uniqueIdentifier_ = ReadOrMakeInstallId();
    return uniqueIdentifier_;
}

void Device::Reset() {
    model_ = kDesktopModel;
    platformLevel_ = kDesktopPlatformLevel;
    graphicsDeviceType_ = GraphicsDeviceType::OpenGLCore;
    uniqueIdentifier_.clear();
}

}  // namespace Platform
