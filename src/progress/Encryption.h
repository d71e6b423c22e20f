#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The save file's cipher: a 32-byte key derived from a password with
// PBKDF2-HMAC-SHA1, AES-256 in CBC mode with PKCS7 padding under a fixed
// initialisation vector, and Base64 text. The salt and vector come from the
// save cipher settings. The key is derived once per process for the same
// inputs, however many ciphers are built.
class Encryption {
  public:
    static constexpr int PasswordIterations = 3;

    enum class Failure { None, NotBase64, Cipher };

    // Salt and vector from the current save cipher settings.
    explicit Encryption(std::string_view password);
    Encryption(std::string_view password, std::string_view saltValue, std::string_view initVector);
    ~Encryption();
    Encryption(const Encryption&) = default;
    Encryption& operator=(const Encryption&) = default;

    // UTF-8 text in, Base64 cipher text out; empty only when the cipher has no usable key.
    std::string Encrypt(std::string_view plainText) const;
    // Base64 cipher text in, plain text out; the empty text when the text is
    // not Base64 or the cipher fails (wrong key, bad padding).
    std::string Decrypt(std::string_view encryptedText) const;
    // The same, telling the two failures apart.
    std::optional<std::string> TryDecrypt(std::string_view encryptedText, Failure* failure) const;

    // How many keys this process has derived.
    static int keyDerivations();

  private:
    std::vector<std::uint8_t> _InitVectorBytes;
    std::vector<std::uint8_t> _KeyBytes;
};
