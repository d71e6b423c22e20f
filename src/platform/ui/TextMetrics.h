#pragma once

#include <string_view>

namespace Platform {

// What text layout needs of a font: how far one glyph moves the pen and how
// far apart lines are, at a size in pixels. The desktop renderer supplies the
// font's own; headless runs use FixedTextMetrics.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual float Advance(std::string_view font, float pixelSize, char32_t codepoint) const = 0;
    virtual float LineHeight(std::string_view font, float pixelSize) const = 0;
};

// Every glyph the same width and lines a fixed factor apart, from the size
// alone: close to a plain sans-serif font, and the same on every machine.
class FixedTextMetrics final : public TextMetrics {
  public:
    static constexpr float kAdvance = 0.6f;
    static constexpr float kLineHeight = 1.2f;

    float Advance(std::string_view, float pixelSize, char32_t) const override {
        return pixelSize * kAdvance;
    }
    float LineHeight(std::string_view, float pixelSize) const override {
        return pixelSize * kLineHeight;
    }
};

}  // namespace Platform
