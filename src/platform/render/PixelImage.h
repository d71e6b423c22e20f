#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

// Pixels in rows from the top, four bytes each (red, green, blue, alpha): a
// screenshot or a painted texture. Not the interface's Image, which draws one.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::uint8_t* pixel(int x, int y) {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    const std::uint8_t* pixel(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

}  // namespace Platform
