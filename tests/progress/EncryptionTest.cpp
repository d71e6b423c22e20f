/*
 * Checks the cipher that turns save text into Base64 and back, and the settings that supply its
 * password, salt and vector. One fixed pair of plain and encrypted text ties the format to an
 * outside tool; the other cipher tests cover round trips, failures and the reuse of derived keys.
 * The settings tests check the shape of the built-in values and how a settings file is laid over
 * them.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>

#include "platform/storage/Base64.h"
#include "progress/Encryption.h"
#include "progress/SaveCipherSettings.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace {

using Vellicor::SaveCipherSettings;

constexpr const char* kPassword = "test-only-words-for-the-cipher";
constexpr const char* kSalt = "Salt-for-tests-1234567890";
constexpr const char* kVector = "Vector:16-bytes!";

TEST(Encryption, MatchesTheCommandLineCipher) {
    // KEY=$(openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:<password>
    //       -kdfopt salt:<salt> -kdfopt iter:3 PBKDF2 | tr -d :)
    // printf '<plain>' | openssl enc -aes-256-cbc -K $KEY -iv <hex of vector> | base64 -w0
    const Encryption cipher(kPassword, kSalt, kVector);
    // The text is 32 bytes, exactly two AES blocks, so padding adds a whole third block: 48 bytes,
    // which Base64 writes as 64 characters.
    const std::string plain = R"({"resource":{"totalCoins":1000}})";
    const std::string expected = "SBsPs7VaBa3MsD6ZoNcEJQgXXYA/EuaJTpJCvH24rJO7lhFImLZ66f1ReAaWuQPW";
    EXPECT_EQ(cipher.Encrypt(plain), expected);
    EXPECT_EQ(cipher.Decrypt(expected), plain);
}

TEST(Encryption, WritesOneLineOfBase64AndReadsItBack) {
    const Encryption cipher(kPassword, kSalt, kVector);
    const std::string plain = std::string(5000, 'x') + "\xc3\xa9\n{}";
    const std::string encrypted = cipher.Encrypt(plain);
    EXPECT_EQ(encrypted.find_first_of("\r\n"), std::string::npos);
    EXPECT_TRUE(Platform::Base64::Decode(encrypted));
    EXPECT_EQ(cipher.Decrypt(encrypted), plain);
}

TEST(Encryption, GivesTheEmptyTextForWhatItCannotDecrypt) {
    const Encryption cipher(kPassword, kSalt, kVector);
    const Encryption other("another-password-entirely", kSalt, kVector);
    // The same inputs fail the same way on each run, but a wrong key can hit valid padding by
    // chance, so check the expected failure again after changing a password or the text.
    const std::string encrypted = other.Encrypt(R"({"a":1})");
    Encryption::Failure failure = Encryption::Failure::None;

    EXPECT_EQ(cipher.Decrypt(encrypted), "");
    EXPECT_FALSE(cipher.TryDecrypt(encrypted, &failure));
    EXPECT_EQ(failure, Encryption::Failure::Cipher);

    EXPECT_EQ(cipher.Decrypt("not base64 at all!"), "");
    EXPECT_FALSE(cipher.TryDecrypt("not base64 at all!", &failure));
    EXPECT_EQ(failure, Encryption::Failure::NotBase64);
}

TEST(Encryption, DerivesAKeyOncePerInputs) {
    const Encryption first("derive-once-check", kSalt, kVector);
    // The counter is shared, so the test compares it with its value after the first cipher and not
    // with a fixed number.
    const int derived = Encryption::keyDerivations();
    const Encryption second("derive-once-check", kSalt, kVector);
    const Encryption third("derive-once-check", kSalt, kVector);
    EXPECT_EQ(Encryption::keyDerivations(), derived);
    EXPECT_EQ(second.Encrypt("same"), first.Encrypt("same"));
    EXPECT_EQ(third.Encrypt("same"), first.Encrypt("same"));
}

TEST(SaveCipherSettings, BuiltInValuesHaveTheirForms) {
    const SaveCipherSettings defaults = SaveCipherSettings::Defaults();
    EXPECT_EQ(defaults.password.size(), 34u);
    for (char c : defaults.password)
        EXPECT_TRUE(std::islower(c) || c == '-') << defaults.password;
    EXPECT_EQ(defaults.saltValue.size(), 64u);
    EXPECT_EQ(defaults.initVector.size(), 16u);
    for (char c : defaults.saltValue + defaults.initVector)
        EXPECT_TRUE(std::isgraph(c));
}

TEST(SaveCipherSettings, AFileReplacesValuesAndBadEntriesKeepTheDefaults) {
    Testing::TemporaryFolder folder;
    const auto file = folder / SaveCipherSettings::kFileName;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load. The vector has 12 characters where 16 are needed, and saltValue is absent.
    std::ofstream(file) << R"({"password": "my-own-password", "initVector": "short-secret"})";
    Testing::LogRecorder log;

    const SaveCipherSettings settings = SaveCipherSettings::Load(file);
    const SaveCipherSettings defaults = SaveCipherSettings::Defaults();
    EXPECT_EQ(settings.password, "my-own-password");
    EXPECT_EQ(settings.saltValue, defaults.saltValue);
    EXPECT_EQ(settings.initVector, defaults.initVector);
    // The one error is for the short vector; the absent salt takes its default without one.
    ASSERT_EQ(log.Count(Platform::LogLevel::Error), 1);
    EXPECT_NE(log.AllText().find("initVector"), std::string::npos);
    EXPECT_EQ(log.AllText().find("short-secret"), std::string::npos);
    EXPECT_EQ(log.AllText().find("my-own-password"), std::string::npos);

    EXPECT_EQ(SaveCipherSettings::Load(folder / "absent.json").password, defaults.password);
}

}  // namespace
