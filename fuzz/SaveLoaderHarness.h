#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Clock.h"
#include "progress/Encryption.h"
#include "progress/GameDataJson.h"
#include "progress/SaveCipherSettings.h"
#include "progress/SaveFile.h"

namespace Vellicor::Fuzz {

// Holds the clock still for one input, then gives back what was there.
class FixedClock {
  public:
    FixedClock() : wasFixed_(Platform::Clock::isFixed()), before_(Platform::Clock::UtcNow()) {
        Platform::Clock::SetFixed(Platform::DateTime::FromCivil(2026, 1, 1));
    }
    ~FixedClock() {
        if (wasFixed_) {
            Platform::Clock::SetFixed(before_);
        } else {
            Platform::Clock::UseSystemClock();
        }
    }

  private:
    bool wasFixed_;
    Platform::DateTime before_;
};

// One input for the save loader. The first byte picks the way in:
//   0: the rest is a plain JSON save file;
//   1: the rest is an enciphered save file (Base64 text);
//   2: the rest is enciphered first, then loaded as a file.
// Returns what went wrong, or nothing. Beyond not crashing, a loaded record
// must write out and read back to the same text, and the enciphered way must
// agree with the plain one.
inline std::string CheckSaveLoader(const std::uint8_t* data, std::size_t size) {
    // A record missing its save time takes "now"; a fixed now keeps runs comparable.
    const FixedClock fixed;
    static const SaveCipherSettings settings = SaveCipherSettings::Defaults();
    static const Encryption cipher(settings.password, settings.saltValue, settings.initVector);
    if (size == 0)
        return {};
    const int mode = data[0] % 3;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);

    const SaveFile::LoadResult result = mode == 2
                                            ? SaveFile::Decode(cipher.Encrypt(rest), cipher, true)
                                            : SaveFile::Decode(rest, cipher, mode == 1);
    if (result.outcome == SaveFile::Outcome::Missing)
        return "decoding reported a missing file";
    if (result.outcome == SaveFile::Outcome::Unreadable) {
        if (result.reason.empty())
            return "unreadable without a reason";
    } else {
        const std::string once = GameDataJson::Write(result.data);
        const GameDataJson::ReadResult again = GameDataJson::Read(once);
        if (again.status != GameDataJson::Status::Record)
            return "a loaded record does not read back";
        if (!again.report.complete())
            return "a written record reads back incomplete";
        if (GameDataJson::Write(again.data) != once)
            return "a loaded record changes on rewriting";
    }
    if (mode == 2) {
        const SaveFile::LoadResult plain = SaveFile::Decode(rest, cipher, false);
        if (plain.outcome != result.outcome)
            return "the cipher changes what loads";
        if (plain.outcome == SaveFile::Outcome::Loaded &&
            GameDataJson::Write(plain.data) != GameDataJson::Write(result.data)) {
            return "the cipher changes the record";
        }
    }
    return {};
}

}  // namespace Vellicor::Fuzz
