#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/UIDrawList.h"

namespace Platform {

// Breaks a text into lines: at every "\n", and, when wrapping, before a word
// that would pass `width` (a word longer than the width breaks between
// glyphs). The space at a wrapped break belongs to neither line.
class TextLayout {
  public:
    static void Break(std::string_view text, std::string_view font, float pixelSize,
                      const TextMetrics& metrics, bool wrap, float width,
                      std::vector<TextLine>& out);
    // The next code point of UTF-8 text at `at`, moving `at` past it; a byte
    // that starts no valid sequence reads as U+FFFD and moves one byte.
    static char32_t Decode(std::string_view text, std::size_t& at);
};

}  // namespace Platform
