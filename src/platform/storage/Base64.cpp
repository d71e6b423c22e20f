/*
 * Turns bytes into padded Base64 text and back. Both directions share one alphabet string:
 * encoding indexes it with 6-bit values, while decoding looks characters up in a 256-entry table
 * built from that same string at compile time, so the two cannot drift apart. Decoding gathers
 * four symbols in one integer before it emits bytes, and gives up with nullopt at the first
 * character that breaks the rules.
 */
#include "platform/storage/Base64.h"

#include <array>

namespace Platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kInvalid = -1;
constexpr std::int8_t kPad = -2;
constexpr std::int8_t kSkip = -3;

// Starts with each byte invalid, then marks the accepted ones. The marks are negative, so they
// cannot clash with the symbol values 0 to 63.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(kInvalid);
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    table['='] = kPad;
    for (unsigned char c : {' ', '\t', '\r', '\n'})
        table[c] = kSkip;
    return table;
}

constexpr std::array<std::int8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 symbols.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46: "TWFu".
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left, placed as if zeros followed: "M" becomes 0x4D0000 and gives
        // "TQ==".
        std::uint32_t n = bytes[i] << 16;
        if (rest == 2)
            n |= bytes[i + 1] << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t quad = 0;
    int filled = 0;   // symbols of the current group of four
    int padding = 0;  // "=" seen; only more "=" and whitespace may follow
    for (const char c : text) {
        const std::int8_t value = kDecode[static_cast<unsigned char>(c)];
        if (value == kSkip)
            continue;
        if (value == kInvalid)
            return std::nullopt;
        if (value == kPad) {
            // "=" may only stand in the last two places of the final group.
            if (filled < 2)
                return std::nullopt;
            ++padding;
            ++filled;
        } else {
            if (padding > 0)
                return std::nullopt;
            quad = (quad << 6) | static_cast<std::uint32_t>(value);
            ++filled;
        }
        if (filled == 4) {
            // Moves a short group to where a full one would sit: "TQ==" holds 0x4D0, shifted by 12
            // to 0x4D0000, so the top byte is "M".
            quad <<= 6 * padding;
            out.push_back(static_cast<std::uint8_t>(quad >> 16));
            if (padding < 2)
                out.push_back(static_cast<std::uint8_t>(quad >> 8));
            if (padding < 1)
                out.push_back(static_cast<std::uint8_t>(quad));
            quad = 0;
            filled = 0;
            if (padding > 0)
                padding = 3;  // the end: nothing but whitespace may follow
        }
    }
    // An unfinished group such as "TWF" is refused; empty text decodes to an empty vector.
    if (filled != 0)
        return std::nullopt;
    return out;
}

}  // namespace Platform
