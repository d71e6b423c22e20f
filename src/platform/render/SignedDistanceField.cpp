#include "platform/render/SignedDistanceField.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// Large but finite, so that differences of two "far" values stay numbers.
constexpr float kFar = 1e20f;

// The squared distance transform of one line of `n` samples, `step` apart in
// `grid` (Felzenszwalb and Huttenlocher): the lower envelope of the parabolas
// rooted at every sample.
void TransformLine(float* grid, int n, int step, std::vector<float>& f, std::vector<int>& v,
                   std::vector<float>& z) {
    for (int q = 0; q < n; ++q)
        f[static_cast<std::size_t>(q)] = grid[q * step];
    int k = 0;
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    for (int q = 1; q < n; ++q) {
        const auto fq = f[static_cast<std::size_t>(q)] + static_cast<float>(q * q);
        float s = 0.0f;
        for (;;) {
            const int r = v[static_cast<std::size_t>(k)];
            s = (fq - f[static_cast<std::size_t>(r)] - static_cast<float>(r * r)) /
                static_cast<float>(2 * (q - r));
            if (s > z[static_cast<std::size_t>(k)] || k == 0)
                break;
            --k;
        }
        ++k;
        v[static_cast<std::size_t>(k)] = q;
        z[static_cast<std::size_t>(k)] = s;
        z[static_cast<std::size_t>(k) + 1] = kFar;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[static_cast<std::size_t>(k) + 1] < static_cast<float>(q))
            ++k;
        const int r = v[static_cast<std::size_t>(k)];
        grid[q * step] = static_cast<float>((q - r) * (q - r)) + f[static_cast<std::size_t>(r)];
    }
}

void Transform(std::vector<float>& grid, int width, int height) {
    const auto longest = static_cast<std::size_t>(std::max(width, height));
    std::vector<float> f(longest), z(longest + 1);
    std::vector<int> v(longest);
    for (int x = 0; x < width; ++x)
        TransformLine(grid.data() + x, height, width, f, v, z);
    for (int y = 0; y < height; ++y)
        TransformLine(grid.data() + static_cast<std::ptrdiff_t>(y) * width, width, 1, f, v, z);
}

}  // namespace

void SignedDistanceField::FromCoverage(const std::uint8_t* coverage, int width, int height,
                                       int stride, int spread, std::vector<std::uint8_t>& out) {
    const int w = width + 2 * spread;
    const int h = height + 2 * spread;
    const auto size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    // Squared distances: from a pixel outside to the shape, and from a pixel
    // inside to what lies around it. The padding lies outside.
    std::vector<float> toShape(size, kFar), toSurround(size, 0.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float a = coverage[y * stride + x] / 255.0f;
            const auto at = static_cast<std::size_t>(y + spread) * w + (x + spread);
            if (a >= 1.0f) {
                toShape[at] = 0.0f;
                toSurround[at] = kFar;
            } else if (a > 0.0f) {
                // The edge crosses this pixel, half covered lying on it.
                const float outside = std::max(0.0f, 0.5f - a);
                const float inside = std::max(0.0f, a - 0.5f);
                toShape[at] = outside * outside;
                toSurround[at] = inside * inside;
            }
        }
    }
    Transform(toShape, w, h);
    Transform(toSurround, w, h);
    out.resize(size);
    const float scale = 0.5f / static_cast<float>(std::max(spread, 1));
    for (std::size_t i = 0; i < size; ++i) {
        const float distance = std::sqrt(toShape[i]) - std::sqrt(toSurround[i]);  // > 0 outside
        const float value = std::clamp(0.5f - distance * scale, 0.0f, 1.0f);
        out[i] = static_cast<std::uint8_t>(std::lround(value * 255.0f));
    }
}

}  // namespace Platform
