#pragma once

#include <string_view>

namespace Platform {

class Utf8 {
  public:
    // Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates
    // or code points above U+10FFFF.
    static bool IsValid(std::string_view text);
};

}  // namespace Platform
