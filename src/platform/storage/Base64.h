#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Base64 with the standard alphabet and "=" padding, on one line.
class Base64 {
  public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    // Ignores spaces, tabs and line breaks; nullopt for any other character
    // outside the alphabet, a length that is not a multiple of four, or
    // padding anywhere but at the end.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace Platform
