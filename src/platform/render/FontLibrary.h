#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/GlyphAtlas.h"
#include "platform/ui/TextMetrics.h"

struct _TTF_Font;

namespace Platform {

/*
 * The fonts texts are drawn in, through SDL2_ttf, and the measures that text
 * layout takes from them, so that what is laid out is what is drawn.
 *
 * A font is named by its file ("DejaVuSans" is DejaVuSans.ttf) and looked for
 * in the usual font folders. Each is read once at a base size; a glyph is
 * rasterised at that size the first time it is asked for and kept in the
 * atlas as a distance field, which draws it sharply at every size, so a text
 * that grows in an animation or a window that is resized needs no new glyphs.
 * Measures scale linearly from the base size, and no kerning is applied, so
 * a line's width is the sum of its glyphs' advances at any size. A glyph is
 * made the first time a text draws it, so a game shows its character set once
 * while it starts (off the view), and no later frame makes one; every glyph
 * made is counted, for that to be checked.
 *
 * A text naming a font that is not open is measured and drawn in the first
 * font that is. A code point that a font has no glyph for takes the font's
 * replacement glyph.
 */
class FontLibrary final : public TextMetrics {
  public:
    static constexpr int kBaseSize = 64;  // pixels
    static constexpr int kSpread = 8;     // of the distance field, at the base size

    // A glyph at the base size: its advance, and its distance field's box from
    // the pen on the baseline (y up) with where the field lies in the atlas.
    // A glyph without ink (a space) has an empty box.
    struct Glyph {
        float advance = 0.0f;
        float left = 0.0f, bottom = 0.0f, width = 0.0f, height = 0.0f;
        float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
        bool measured = false;
        bool rasterised = false;
    };

    FontLibrary();
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The game's two fonts, Debian's fonts-dejavu-core.
    static std::vector<std::string> DefaultFonts();
    // Where fonts are looked for, in order: the distribution's folders, then
    // the user's.
    static std::vector<std::filesystem::path> DefaultFolders();

    // Opens each named font from the first folder that has it, logging every
    // one that none has. Returns how many opened.
    int Load(const std::vector<std::string>& names = DefaultFonts(),
             const std::vector<std::filesystem::path>& folders = DefaultFolders());
    void Unload();
    int fontCount() const { return static_cast<int>(fonts_.size()); }
    // The file a font was read from.
    const std::filesystem::path& fileOf(int font) const { return fonts_[font]->file; }

    // The open font a text's font name stands for (the first open one for a
    // name that is not open), or -1 when none is open.
    int Find(std::string_view name) const;

    float Advance(std::string_view font, float pixelSize, char32_t codepoint) const override;
    float LineHeight(std::string_view font, float pixelSize) const override;
    // From the top of a line to its baseline, at the base size.
    float ascent(int font) const { return fonts_[font]->ascent; }

    // The glyph with its distance field in the atlas (an empty box when the
    // atlas is full).
    const Glyph& Rasterised(int font, char32_t codepoint);

    // The glyphs rasterised since the fonts were opened (stand-ins copied from
    // the replacement glyph not counted).
    int rasterisedCount() const { return rasterisedCount_; }

    GlyphAtlas& atlas() { return atlas_; }
    const GlyphAtlas& atlas() const { return atlas_; }

  private:
    struct Font {
        std::string name;
        std::filesystem::path file;
        _TTF_Font* ttf = nullptr;
        float ascent = 0.0f, lineSkip = 0.0f;
        std::array<Glyph, 128> ascii{};
        std::unordered_map<char32_t, Glyph> others;
    };

    Glyph& Measured(Font& font, char32_t codepoint) const;
    void Rasterise(Font& font, char32_t codepoint, Glyph& glyph);

    std::vector<std::unique_ptr<Font>> fonts_;
    GlyphAtlas atlas_;
    bool ttfStarted_ = false;
    int rasterisedCount_ = 0;
    mutable bool atlasFullReported_ = false;
    mutable std::vector<std::string> unknownReported_;
    std::vector<std::uint8_t> coverage_, field_;  // scratch for a new glyph
    FixedTextMetrics fixed_;
};

}  // namespace Platform
