/*
 * Checks UTF-8 by decoding each sequence to its code point, stopping at the first fault; empty
 * text is valid.
 */
#include "platform/storage/Utf8.h"

#include <cstdint>

namespace Platform {

bool Utf8::IsValid(std::string_view text) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const std::uint8_t lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length;
        std::uint32_t point;
        // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        // Must come before the loop, which reads up to p[length - 1].
        if (end - p < length)
            return false;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
            point = (point << 6) | (p[i] & 0x3F);
        }
        if ((length == 3 && point < 0x800) || (length == 4 && point < 0x10000))
            return false;
        if (point >= 0xD800 && point <= 0xDFFF)
            return false;
        // Lead F4 still allows this: F4 90 80 80 is 0x110000.
        if (point > 0x10FFFF)
            return false;
        p += length;
    }
    return true;
}

}  // namespace Platform
