/*
 * Derives keys and runs AES-256-CBC through OpenSSL. Encryption and decryption share one helper
 * that checks the sizes, owns the OpenSSL context and fills the output buffer; the public methods
 * turn its failure into an empty vector or nullopt. Nothing is kept between calls, so the caller
 * supplies key and vector each time.
 */
#include "platform/storage/Cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace Platform {

namespace {

// Lets the unique_ptr free the context on each early return in RunAes.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// OpenSSL takes lengths as int. The 64 spare bytes leave room for the padding block, so the output
// length also fits an int.
constexpr std::size_t kMaxChunk = static_cast<std::size_t>(std::numeric_limits<int>::max()) - 64;

// Runs one whole AES-256-CBC pass; false on any OpenSSL failure, including bad padding.
bool RunAes(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
            std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out) {
    if (key.size() != Cipher::kAes256KeySize || iv.size() != Cipher::kAesBlockSize)
        return false;
    if (in.size() > kMaxChunk)
        return false;
    Context context(EVP_CIPHER_CTX_new());
    if (!context)
        return false;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          encrypt ? 1 : 0) != 1) {
        return false;
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough: 16 bytes of plain text become 32.
    // The buffer is cut to the real length at the end.
    out.resize(in.size() + Cipher::kAesBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, in.data(),
                         static_cast<int>(in.size())) != 1) {
        return false;
    }
    int last = 0;
    // Encrypting, this writes the last padded block; decrypting, it checks and strips the padding,
    // so a wrong key usually shows up here.
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1)
        return false;
    out.resize(static_cast<std::size_t>(written + last));
    return true;
}

}  // namespace

std::vector<std::uint8_t> Cipher::Pbkdf2HmacSha1(std::span<const std::uint8_t> password,
                                                 std::span<const std::uint8_t> salt, int iterations,
                                                 std::size_t length) {
    std::vector<std::uint8_t> key(length);
    if (iterations < 1 || length == 0 || password.size() > kMaxChunk || salt.size() > kMaxChunk ||
        length > kMaxChunk) {
        return {};
    }
    // OpenSSL wants non-null pointers even for empty inputs.
    static const std::uint8_t kEmpty = 0;
    const auto* passwordData =
        reinterpret_cast<const char*>(password.empty() ? &kEmpty : password.data());
    const std::uint8_t* saltData = salt.empty() ? &kEmpty : salt.data();
    if (PKCS5_PBKDF2_HMAC(passwordData, static_cast<int>(password.size()), saltData,
                          static_cast<int>(salt.size()), iterations, EVP_sha1(),
                          static_cast<int>(length), key.data()) != 1) {
        Wipe(key);
        return {};
    }
    return key;
}

std::vector<std::uint8_t> Cipher::Aes256CbcEncrypt(std::span<const std::uint8_t> key,
                                                   std::span<const std::uint8_t> iv,
                                                   std::span<const std::uint8_t> plain) {
    std::vector<std::uint8_t> out;
    // Padding makes even empty plain text one block long, so an empty result can only mean
    // failure.
    if (!RunAes(true, key, iv, plain, out))
        return {};
    return out;
}

std::optional<std::vector<std::uint8_t>> Cipher::Aes256CbcDecrypt(
    std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
    std::span<const std::uint8_t> cipher) {
    // Padded output is at least one whole block, so no valid input is refused here.
    if (cipher.empty() || cipher.size() % kAesBlockSize != 0)
        return std::nullopt;
    std::vector<std::uint8_t> out;
    if (!RunAes(false, key, iv, cipher, out)) {
        // A pass that fails at the padding has already written decrypted blocks into the buffer.
        Wipe(out);
        return std::nullopt;
    }
    return out;
}

void Cipher::Wipe(std::span<std::uint8_t> bytes) {
    // Unlike a plain memset, OPENSSL_cleanse is not optimized away when the buffer is about to be
    // dropped.
    if (!bytes.empty())
        OPENSSL_cleanse(bytes.data(), bytes.size());
}

}  // namespace Platform
