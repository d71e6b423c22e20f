/*
 * Turns save text into Base64 cipher text and back, with the key and vector held in each object.
 * Construction gets the key from DeriveKey, which shares one remembered result across the process
 * behind a mutex. Decryption undoes Base64 first and the cipher second, and TryDecrypt reports
 * which of the two steps failed.
 */
#include "progress/Encryption.h"

#include <mutex>

#include "platform/storage/Base64.h"
#include "platform/storage/Cipher.h"
#include "progress/SaveCipherSettings.h"

namespace {

using Platform::Cipher;

// The last derivation, so that building another cipher for the same inputs
// does not derive again.
struct DerivedKey {
    std::string password;
    std::string salt;
    std::vector<std::uint8_t> key;
};

std::mutex& DerivationMutex() {
    static std::mutex mutex;
    return mutex;
}

int derivations = 0;

// Only the latest pair of inputs is remembered: ciphers for A, B and then A again derive three
// times. An empty key counts as no result, so the next call derives again.
std::vector<std::uint8_t> DeriveKey(std::string_view password, std::string_view salt) {
    static DerivedKey last;
    std::lock_guard lock(DerivationMutex());
    if (last.key.empty() || last.password != password || last.salt != salt) {
        ++derivations;
        Cipher::Wipe(last.key);
        last.key = Cipher::Pbkdf2HmacSha1(Cipher::Bytes(password), Cipher::Bytes(salt),
                                          Encryption::PasswordIterations, Cipher::kAes256KeySize);
        last.password = password;
        last.salt = salt;
    }
    // The copy is made while the lock is still held, so another thread cannot replace the key
    // halfway through.
    return last.key;
}

}  // namespace

Encryption::Encryption(std::string_view password)
    : Encryption(password, Vellicor::SaveCipherSettings::Current().saltValue,
                 Vellicor::SaveCipherSettings::Current().initVector) {}

Encryption::Encryption(std::string_view password, std::string_view saltValue,
                       std::string_view initVector)
    : _InitVectorBytes(initVector.begin(), initVector.end()),
      _KeyBytes(DeriveKey(password, saltValue)) {}

Encryption::~Encryption() {
    Cipher::Wipe(_KeyBytes);
}

int Encryption::keyDerivations() {
    std::lock_guard lock(DerivationMutex());
    return derivations;
}

std::string Encryption::Encrypt(std::string_view plainText) const {
    const std::vector<std::uint8_t> cipher =
        Cipher::Aes256CbcEncrypt(_KeyBytes, _InitVectorBytes, Cipher::Bytes(plainText));
    // Padding turns even empty text into one 16-byte block (24 Base64 characters), so no bytes
    // here means the cipher failed.
    if (cipher.empty())
        return {};
    return Platform::Base64::Encode(cipher);
}

// An empty result can also be a genuinely empty text; callers that must tell the difference use
// TryDecrypt.
std::string Encryption::Decrypt(std::string_view encryptedText) const {
    Failure failure = Failure::None;
    return TryDecrypt(encryptedText, &failure).value_or(std::string());
}

// The failure pointer may be null; otherwise it is set on each return, to None on success.
std::optional<std::string> Encryption::TryDecrypt(std::string_view encryptedText,
                                                  Failure* failure) const {
    const std::optional<std::vector<std::uint8_t>> cipher = Platform::Base64::Decode(encryptedText);
    if (!cipher) {
        if (failure)
            *failure = Failure::NotBase64;
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> plain =
        Cipher::Aes256CbcDecrypt(_KeyBytes, _InitVectorBytes, *cipher);
    if (!plain) {
        if (failure)
            *failure = Failure::Cipher;
        return std::nullopt;
    }
    if (failure)
        *failure = Failure::None;
    std::string text(plain->begin(), plain->end());
    Cipher::Wipe(*plain);
    return text;
}
