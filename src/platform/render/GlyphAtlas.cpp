/*
 * Packs glyph bitmaps left to right in shelves and tracks the band of rows an upload must cover.
 * Add writes pixels and widens that band; TakeChangedRows hands it over and resets it, so each
 * change is reported once.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace Platform {

GlyphAtlas::GlyphAtlas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

bool GlyphAtlas::Add(const std::uint8_t* pixels, int width, int height, int& x, int& y) {
    if (width <= 0 || height <= 0 || width + 2 * kGap > width_)
        return false;
    int top = shelfTop_, tallest = shelfHeight_, left = shelfX_;
    // With a width of 2048, a 10-wide picture at x 2040 needs 2051 columns, so it opens a new
    // shelf.
    if (left + width + kGap > width_) {
        // The next shelf starts under the tallest picture of this one.
        top += tallest + kGap;
        tallest = 0;
        left = kGap;
    }
    if (top + height + kGap > height_)
        return false;
    // State is committed only after both fit tests, so a refused picture changes nothing and a
    // smaller one may still fit.
    shelfTop_ = top;
    shelfHeight_ = tallest;
    shelfX_ = left;
    x = shelfX_;
    y = shelfTop_;
    for (int row = 0; row < height; ++row) {
        std::memcpy(&pixels_[static_cast<std::size_t>(y + row) * width_ + x],
                    pixels + static_cast<std::ptrdiff_t>(row) * width,
                    static_cast<std::size_t>(width));
    }
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height);
    // An empty band is replaced, not merged, otherwise its zero start would drag in every row
    // above y.
    if (changedEnd_ <= changedFirst_) {
        changedFirst_ = y;
        changedEnd_ = y + height;
    } else {
        changedFirst_ = std::min(changedFirst_, y);
        changedEnd_ = std::max(changedEnd_, y + height);
    }
    return true;
}

void GlyphAtlas::Clear() {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    shelfTop_ = kGap;
    shelfHeight_ = 0;
    shelfX_ = kGap;
    // Every row was zeroed, so the whole height counts as changed.
    changedFirst_ = 0;
    changedEnd_ = height_;
}

bool GlyphAtlas::TakeChangedRows(int& first, int& end) {
    if (changedEnd_ <= changedFirst_)
        return false;
    first = changedFirst_;
    end = changedEnd_;
    changedFirst_ = changedEnd_ = 0;
    return true;
}

}  // namespace Platform
