/*
 * Checks Base64 in both directions: known pairs of text and code first, then buffers of growing
 * length sent through Encode and Decode, then the characters Decode skips and the input it
 * refuses. Decode returns an optional, so the tests that use its value assert on it before
 * dereferencing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/Base64.h"

namespace {

using Platform::Base64;

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(Base64, MatchesTheRfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(AsText(*decoded), plain);
    }
}

TEST(Base64, RoundTripsEveryByteValueAndLength) {
    std::vector<std::uint8_t> bytes;
    for (int length = 0; length < 300; ++length) {
        const std::string encoded = Base64::Encode(bytes);
        EXPECT_EQ(encoded.size() % 4, 0u);
        EXPECT_EQ(encoded.find_first_of("\r\n "), std::string::npos);
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << length;
        EXPECT_EQ(*decoded, bytes);
        // Since 7 shares no factor with 256, the first 256 values pushed (3, 10, 17, ...) all
        // differ, so the longer buffers hold every byte value.
        bytes.push_back(static_cast<std::uint8_t>(length * 7 + 3));
    }
}

TEST(Base64, IgnoresLineBreaksAndSpaces) {
    const auto decoded = Base64::Decode(" Zm9v\r\nYmFy\n");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(AsText(*decoded), "foobar");
}

TEST(Base64, RejectsWhatIsNotBase64) {
    // Incomplete groups, foreign characters, '=' in the wrong place, data after the padding, the
    // URL alphabet's '-' and '_', and a byte outside ASCII.
    for (const char* text : {"Zm9", "Zm9vY", "Zm9v!mFy", "Z===", "=m9v", "Zg=a",
                             "Zg==Zg==", "Zg==a", "Zm-v", "Zm_v", "Zm9v\x80"}) {
        EXPECT_FALSE(Base64::Decode(text)) << text;
    }
}

}  // namespace
