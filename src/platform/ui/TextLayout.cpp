/*
 * Splits UTF-8 text into byte ranges with their widths, adding up glyph advances from the given
 * metrics. Break walks one newline-separated paragraph at a time, remembers the latest space as
 * the place to wrap, and cuts between glyphs when the line has none. Break and Measure both step
 * through Decode, so they agree on where a glyph begins.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/TextMetrics.h"

namespace Platform {

char32_t TextLayout::Decode(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++at;
        return 0xFFFD;
    }
    // The last byte needed is at `at + extra`: a three-byte lead at 4 in a text of 6 bytes would
    // need byte 6, so it is rejected before the loop reads past the end.
    if (at + static_cast<std::size_t>(extra) >= text.size()) {
        ++at;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is decoded afresh as a
            // possible start of its own.
            ++at;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return cp;
}

namespace {

float Measure(std::string_view text, std::size_t from, std::size_t to, std::string_view font,
              float size, const TextMetrics& metrics) {
    float width = 0.0f;
    for (std::size_t i = from; i < to;)
        width += metrics.Advance(font, size, TextLayout::Decode(text, i));
    return width;
}

}  // namespace

void TextLayout::Break(std::string_view text, std::string_view font, float pixelSize,
                       const TextMetrics& metrics, bool wrap, float width,
                       std::vector<TextLine>& out) {
    out.clear();
    constexpr std::size_t kNone = std::string_view::npos;
    std::size_t paragraph = 0;
    for (;;) {
        std::size_t end = text.find('\n', paragraph);
        if (end == kNone)
            end = text.size();
        std::size_t lineStart = paragraph;
        float lineWidth = 0.0f;
        std::size_t breakEnd = kNone, breakNext = kNone;
        float widthToBreak = 0.0f;
        for (std::size_t i = lineStart; i < end;) {
            std::size_t next = i;
            const char32_t c = Decode(text, next);
            const float advance = metrics.Advance(font, pixelSize, c);
            // A space never causes a wrap itself, even past the width; it only marks where the
            // line may end and how wide it was before the space.
            if (c == U' ') {
                breakEnd = i;
                breakNext = next;
                widthToBreak = lineWidth;
                lineWidth += advance;
                i = next;
                continue;
            }
            // Requiring a glyph on the line already keeps the loop moving when the width is
            // narrower than one glyph.
            if (wrap && i > lineStart && lineWidth + advance > width) {
                if (breakEnd != kNone) {
                    out.push_back({lineStart, breakEnd, widthToBreak});
                    lineStart = breakNext;
                    // The glyphs since the space move to the new line, so their width is taken
                    // again. With advance 10 and width 50, "aaa bbb" overflows at the second b:
                    // the first line is "aaa" at 30 and the new one starts at 10.
                    lineWidth = Measure(text, lineStart, i, font, pixelSize, metrics);
                } else {
                    out.push_back({lineStart, i, lineWidth});
                    lineStart = i;
                    lineWidth = 0.0f;
                }
                breakEnd = kNone;
                continue;  // the same glyph again, on the new line
            }
            lineWidth += advance;
            i = next;
        }
        // Pushed for an empty paragraph too, so "a\n\nb" gives three lines and a final newline
        // gives an empty last one.
        out.push_back({lineStart, end, lineWidth});
        if (end == text.size())
            break;
        paragraph = end + 1;
    }
}

}  // namespace Platform
