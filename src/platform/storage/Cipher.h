#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Platform {

// The cipher primitives the save needs, on OpenSSL: key derivation with
// PBKDF2-HMAC-SHA1 and AES-256 in CBC mode with PKCS7 padding. Buffers that
// held key material should be cleared with Wipe when they are dropped.
class Cipher {
  public:
    static constexpr std::size_t kAes256KeySize = 32;
    static constexpr std::size_t kAesBlockSize = 16;

    // `length` bytes of PBKDF2 (RFC 2898) output; empty when OpenSSL refuses.
    static std::vector<std::uint8_t> Pbkdf2HmacSha1(std::span<const std::uint8_t> password,
                                                    std::span<const std::uint8_t> salt,
                                                    int iterations, std::size_t length);
    // Empty when the key or vector has the wrong size (nothing is written then).
    static std::vector<std::uint8_t> Aes256CbcEncrypt(std::span<const std::uint8_t> key,
                                                      std::span<const std::uint8_t> iv,
                                                      std::span<const std::uint8_t> plain);
    // nullopt when the key or vector has the wrong size, the length is not a
    // whole number of blocks or the padding does not check out.
    static std::optional<std::vector<std::uint8_t>> Aes256CbcDecrypt(
        std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
        std::span<const std::uint8_t> cipher);

    static void Wipe(std::span<std::uint8_t> bytes);

    static std::span<const std::uint8_t> Bytes(std::string_view text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }
};

}  // namespace Platform
