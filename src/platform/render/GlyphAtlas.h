#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

/*
 * One-channel pictures packed into one texture-sized bitmap: the glyphs of
 * every font, as distance fields. Packed in shelves (rows as tall as their
 * tallest picture) with a pixel of space around each, so that sampling between
 * pixels never reads a neighbour. Nothing is ever removed: the fonts' glyphs
 * are few, and a full atlas only refuses further ones. The rows written since
 * the renderer last uploaded them are kept, so it uploads only those.
 */
class GlyphAtlas {
  public:
    static constexpr int kDefaultSize = 2048;

    explicit GlyphAtlas(int width = kDefaultSize, int height = kDefaultSize);

    // Copies a picture of `width` x `height` bytes in, returning where its top
    // left corner went; false, leaving the atlas as it was, when it is full.
    bool Add(const std::uint8_t* pixels, int width, int height, int& x, int& y);
    void Clear();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint8_t* pixels() const { return pixels_.data(); }

    // Rows [first, end) hold what changed since the last call; false when nothing did.
    bool TakeChangedRows(int& first, int& end);

  private:
    static constexpr int kGap = 1;

    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    int shelfTop_ = kGap, shelfHeight_ = 0, shelfX_ = kGap;
    int changedFirst_ = 0, changedEnd_ = 0;
};

}  // namespace Platform
