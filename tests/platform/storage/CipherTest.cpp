/*
 * Runs the key derivation and the AES-256-CBC code against known vectors, then checks that
 * decryption undoes encryption and that unusable input is refused. Two helpers turn hex or text
 * into byte vectors, which are compared whole. The CBC tests share a fixture with key, IV, plain
 * text and padded cipher text, and change only copies of them. Encryption reports bad arguments by
 * an empty result, decryption by an empty optional.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/Cipher.h"

namespace {

using Platform::Cipher;
using Bytes = std::vector<std::uint8_t>;

// Takes two digits at a time, so an odd last digit would be dropped: "0a1" gives the single byte
// 0x0a. std::stoi throws on a pair it cannot read, such as "zz".
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

Bytes FromText(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Pbkdf2HmacSha1, MatchesTheRfc6070Vectors) {
    struct Vector {
        // A std::string rather than a char pointer, because one vector has a zero byte inside its
        // password and its salt; the explicit lengths 9 and 5 keep what follows it.
        std::string password;
        std::string salt;
        int iterations;
        const char* expected;
    };
    const Vector vectors[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Vector& v : vectors) {
        // The expected text also sets the key length asked for: 50 hex digits ask for 25 bytes,
        // more than one 20-byte SHA-1 block, and 32 digits for 16, a block cut short.
        const Bytes expected = FromHex(v.expected);
        EXPECT_EQ(Cipher::Pbkdf2HmacSha1(FromText(v.password), FromText(v.salt), v.iterations,
                                         expected.size()),
                  expected)
            << v.password << " / " << v.iterations;
    }
}

TEST(Pbkdf2HmacSha1, GivesTheSaveKeyLengthAtThreeIterations) {
    // openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:correct-horse-battery-staple
    //     -kdfopt salt:NaCl-and-pepper-0123456789 -kdfopt iter:3 PBKDF2
    EXPECT_EQ(Cipher::Pbkdf2HmacSha1(FromText("correct-horse-battery-staple"),
                                     FromText("NaCl-and-pepper-0123456789"), 3, 32),
              FromHex("371c8b3d2a0542c212bd2db8dc466cb814b00612eff3f1e88f3da2cc8c1aefef"));
}

// NIST SP 800-38A, F.2.5 / F.2.6 (CBC-AES256). The vectors have no padding, so
// the padded cipher text is the vectors' followed by one block of padding
// (from: openssl enc -aes-256-cbc -K <key> -iv <iv>).
class Aes256Cbc : public ::testing::Test {
  protected:
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const Bytes cipher = FromHex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"
        "3f461796d6b0d6b2e0c2a72b4d80e644");
};

TEST_F(Aes256Cbc, EncryptsTheNistVectorsWithPkcs7Padding) {
    EXPECT_EQ(Cipher::Aes256CbcEncrypt(key, iv, plain), cipher);
}

TEST_F(Aes256Cbc, DecryptsTheNistVectors) {
    const auto decrypted = Cipher::Aes256CbcDecrypt(key, iv, cipher);
    ASSERT_TRUE(decrypted);
    EXPECT_EQ(*decrypted, plain);
}

TEST_F(Aes256Cbc, PadsEveryLengthAndRoundTrips) {
    Bytes message;
    for (int length = 0; length <= 48; ++length) {
        const Bytes encrypted = Cipher::Aes256CbcEncrypt(key, iv, message);
        // Padding is added even to a message that fills its blocks: 0 bytes give 16, 15 give 16,
        // 16 give 32 and 48 give 64.
        EXPECT_EQ(encrypted.size(), (message.size() / 16 + 1) * 16);
        EXPECT_EQ(Cipher::Aes256CbcDecrypt(key, iv, encrypted), message);
        message.push_back(static_cast<std::uint8_t>(length));
    }
}

TEST_F(Aes256Cbc, RefusesWhatDoesNotDecrypt) {
    Bytes otherKey = key;
    otherKey[0] ^= 1;
    Bytes badPadding = cipher;
    // The last cipher block decrypts to nothing but padding, so changing one of its bits scrambles
    // that padding and leaves the message blocks alone.
    badPadding.back() ^= 0x01;
    const Bytes truncated(cipher.begin(), cipher.end() - 1);
    EXPECT_FALSE(Cipher::Aes256CbcDecrypt(otherKey, iv, cipher));
    EXPECT_FALSE(Cipher::Aes256CbcDecrypt(key, iv, badPadding));
    EXPECT_FALSE(Cipher::Aes256CbcDecrypt(key, iv, truncated));
    // Even an empty message encrypts to 16 bytes, so empty cipher text cannot come from
    // Aes256CbcEncrypt.
    EXPECT_FALSE(Cipher::Aes256CbcDecrypt(key, iv, Bytes{}));
    EXPECT_FALSE(Cipher::Aes256CbcDecrypt(Bytes(16), iv, cipher));
    // An IV must be one block of 16 bytes. The empty result cannot be mistaken for cipher text,
    // which has at least 16 bytes.
    EXPECT_TRUE(Cipher::Aes256CbcEncrypt(key, Bytes(8), plain).empty());
}

}  // namespace
