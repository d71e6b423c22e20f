/*
 * Paints a fixed set of textures from arithmetic alone and keeps each one after its first use. A
 * painter is a pure function from a point (u, v) in 0..1 to a colour, built from hashed noise,
 * seams and shading. Get picks the painter for an id, Paint samples it once per pixel, and the
 * result stays in a static slot. Patterns repeat a whole number of times over the texture, so that
 * opposite edges meet.
 */
#include "platform/render/ProceduralTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"

namespace Platform {

namespace {

// In the order of Id: IdOf returns a position in this list as the id, so a change here must be
// matched in the enum and in kPainters.
constexpr std::array<std::string_view, ProceduralTextures::Count> kNames{
    "Carpet Tiles", "Floor Tiles", "Concrete",   "Road Markings",
    "Wood Planks",  "Wall Panels", "Wood Grain", "Blob Shadow"};

// A repeatable hash of a lattice point, 0..1.
float Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps on overflow, so negative coordinates and large products are well
    // defined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^
                      static_cast<std::uint32_t>(seed) * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // 24 bits fit a float exactly, so the result can reach 1.0 itself.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

// Smooth value noise with `periodU` by `periodV` cells over the texture, so
// that it tiles.
float Noise(float u, float v, int periodU, int periodV, int seed) {
    const float x = u * periodU, y = v * periodV;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    // Eases the blend so that its slope is zero at cell borders, which hides the lattice: 0.25
    // becomes about 0.156.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    auto at = [&](int i, int j) {
        // The remainder of a negative number is negative in C++, hence the second one. With a
        // period of 16, column 16 reads column 0 and column -1 reads 15, which joins the edges.
        return Hash(((i % periodU) + periodU) % periodU, ((j % periodV) + periodV) % periodV, seed);
    };
    const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return Mathf::Lerp(Mathf::Lerp(a, b, sx), Mathf::Lerp(c, d, sx), sy);
}

float Noise(float u, float v, int period, int seed) {
    return Noise(u, v, period, period, seed);
}

// Three layers of noise, each twice as fine as the last. The weights add up to 1, so the sum stays
// in 0..1. It uses up seeds `seed` to `seed + 2`.
float Fractal(float u, float v, int period, int seed) {
    return Noise(u, v, period, seed) * 0.5f + Noise(u, v, period * 2, seed + 1) * 0.3f +
           Noise(u, v, period * 4, seed + 2) * 0.2f;
}

// 1 on a line of the given half width around each multiple of 1/count, soft at its edge.
float Seam(float t, int count, float halfWidth) {
    // The distance to the nearest line, back in texture units. A half width of 0.004 gives 1 up to
    // 0.004 and fades to 0 at about 0.0073. Lines also fall on t = 0 and t = 1, so each edge
    // carries half of one.
    const float f = t * count;
    const float d = std::fabs(f - std::round(f)) / count;
    return 1.0f - Mathf::Clamp01((d - halfWidth) / (halfWidth * 0.8f + 1e-4f));
}

// May go above 1; Paint clamps the channels at the end. Alpha is left alone.
Color Shade(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a};
}

Color PaintCarpetTiles(float u, float v) {
    const Color base{0.42f, 0.48f, 0.58f};
    // Tiles laid with their pile turned, as offices do: alternate tones.
    const int tile = (static_cast<int>(u * 2) + static_cast<int>(v * 2)) & 1;
    // The hash has 256 cells a side, one per pixel at the size Get paints, so it adds grain
    // without smoothing.
    const float fibre = Fractal(u, v, 32, 3) * 0.25f +
                        Hash(static_cast<int>(u * 256), static_cast<int>(v * 256), 9) * 0.12f;
    Color c = Shade(base, (tile ? 0.92f : 1.0f) * (0.85f + fibre));
    const float seam = std::max(Seam(u, 2, 0.004f), Seam(v, 2, 0.004f));
    return Color::Lerp(c, Shade(base, 0.6f), seam * 0.8f);
}

Color PaintFloorTiles(float u, float v) {
    const Color a{0.86f, 0.72f, 0.55f}, b{0.80f, 0.58f, 0.42f};
    // Four tiles a side, an even number, so the checker still alternates across the edge of a
    // repeat.
    const int tile = (static_cast<int>(u * 4) + static_cast<int>(v * 4)) & 1;
    Color c = Shade(tile ? a : b, 0.92f + Fractal(u, v, 16, 5) * 0.12f);
    const float grout = std::max(Seam(u, 4, 0.006f), Seam(v, 4, 0.006f));
    return Color::Lerp(c, Color{0.55f, 0.50f, 0.45f}, grout);
}

Color PaintConcrete(float u, float v) {
    const float n = Fractal(u, v, 8, 11) * 0.6f + Fractal(u, v, 64, 12) * 0.4f;
    Color c = Shade(Color{0.36f, 0.36f, 0.37f}, 0.75f + n * 0.5f);
    // About 1.5 percent of the cells pass, each nearly three pixels wide.
    if (Hash(static_cast<int>(u * 96), static_cast<int>(v * 96), 13) > 0.985f)
        c = Shade(c, 0.7f);  // stains and chips
    const float joint = std::max(Seam(u, 1, 0.003f), Seam(v, 1, 0.003f));
    return Color::Lerp(c, Shade(c, 0.5f), joint);
}

Color PaintRoadMarkings(float u, float v) {
    Color c = PaintConcrete(u, v);
    // Dashed yellow lines on the lane boundaries (the texture's edges).
    const float edge = std::min(u, 1.0f - u);
    // Solid up to 0.018 from an edge and gone at 0.024. The neighbouring repeat supplies the other
    // half of the line.
    const float line = 1.0f - Mathf::Clamp01((edge - 0.018f) / 0.006f);
    // Two dashes per repeat, the first from v = 0 to 0.275.
    const float dash = std::fmod(v * 2.0f, 1.0f) < 0.55f ? 1.0f : 0.0f;
    const float wear = 0.8f + Noise(u, v, 32, 21) * 0.2f;
    return Color::Lerp(c, Shade(Color{0.95f, 0.75f, 0.10f}, wear), line * dash);
}

Color PaintWoodPlanks(float u, float v) {
    const int plank = static_cast<int>(u * 4);
    // Slides each plank by its own amount, so the end joints do not line up: an offset of 0.3 puts
    // the joint at v = 0.7.
    const float offset = Hash(plank, 0, 31);
    const float tone = 0.8f + Hash(plank, 1, 32) * 0.3f;
    const float grain = Noise(u, std::fmod(v + offset, 1.0f), 16, 64, 33);
    Color c = Shade(Color{0.55f, 0.40f, 0.26f}, tone * (0.85f + grain * 0.3f));
    c = Shade(c, 0.85f + Fractal(u, v, 16, 34) * 0.2f);  // wear
    const float seam = std::max(Seam(u, 4, 0.004f), Seam(std::fmod(v + offset, 1.0f), 1, 0.003f));
    return Color::Lerp(c, Color{0.2f, 0.14f, 0.09f}, seam);
}

Color PaintWallPanels(float u, float v) {
    const Color wall{0.93f, 0.93f, 0.91f};
    Color c = Shade(wall, 0.96f + Noise(u, v, 16, 41) * 0.04f);
    if (v < 0.07f)
        c = Color{0.55f, 0.56f, 0.58f};  // skirting
    // The window band: glass with a frame and a mullion in the middle.
    if (v > 0.42f && v < 0.84f) {
        const float sky = (v - 0.42f) / 0.42f;
        c = Color::Lerp(Color{0.55f, 0.72f, 0.86f}, Color{0.78f, 0.88f, 0.96f}, sky);
        const float glare = std::fmod(u * 1.0f + v * 0.6f, 1.0f);
        if (glare > 0.12f && glare < 0.2f)
            c = Color::Lerp(c, Color::white, 0.35f);
        // Tested after the glare so that the frame covers it. The strips at both ends of u join
        // into one post between repeats.
        const bool frame =
            v < 0.44f || v > 0.82f || std::fabs(u - 0.5f) < 0.012f || u < 0.012f || u > 0.988f;
        if (frame)
            c = Color{0.35f, 0.37f, 0.40f};
    }
    const float seam = Seam(u, 2, 0.003f);
    return Color::Lerp(c, Shade(c, 0.8f), seam);
}

Color PaintWoodGrain(float u, float v) {
    const float warp = Fractal(u, v, 4, 51) * 0.8f;
    // 18 half turns make nine whole waves over v, so the rings meet at the top and bottom; the
    // warp only bends them.
    const float rings = std::sin((v * 18.0f + warp * 6.0f) * Mathf::PI) * 0.5f + 0.5f;
    const float fibre = Noise(u, v, 8, 128, 52);
    return Shade(Color{0.62f, 0.45f, 0.29f}, 0.8f + rings * 0.18f + fibre * 0.1f);
}

Color PaintBlob(float u, float v) {
    // Scaled to reach 1 at the middle of each side. The corners lie beyond that and are clamped,
    // so alpha fades out before the border.
    const float r = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2.0f;
    const float fade = 1.0f - Mathf::Clamp01(r);
    return {0.0f, 0.0f, 0.0f, fade * fade * (3 - 2 * fade)};
}

PixelImage Paint(int size, const std::function<Color(float, float)>& paint) {
    PixelImage image;
    image.width = image.height = size;
    image.rgba.resize(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        // Pixel centres are sampled, so u and v stay strictly between 0 and 1 and a cast such as u
        // * 4 never yields 4.
        for (int x = 0; x < size; ++x) {
            // v grows upward; rows are stored from the top.
            const Color c = paint((x + 0.5f) / size, (y + 0.5f) / size);
            std::uint8_t* p = image.pixel(x, size - 1 - y);
            // Clamped before narrowing to a byte: a channel of 1.2 would give 306 and wrap round
            // to 50.
            const float channels[4] = {c.r, c.g, c.b, c.a};
            for (int i = 0; i < 4; ++i)
                p[i] = static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channels[i]) * 255));
        }
    }
    return image;
}

}  // namespace

int ProceduralTextures::IdOf(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::string_view ProceduralTextures::NameOf(int id) {
    return id >= 0 && id < Count ? kNames[static_cast<std::size_t>(id)] : std::string_view{};
}

const PixelImage& ProceduralTextures::Get(int id) {
    static std::array<std::unique_ptr<PixelImage>, Count> images;
    // An id out of range still gives a picture: -1, IdOf's answer for an unknown name, becomes the
    // carpet. Callers that mean no texture must test for it first.
    id = std::clamp(id, 0, Count - 1);
    std::unique_ptr<PixelImage>& slot = images[static_cast<std::size_t>(id)];
    if (slot == nullptr) {
        // In the order of the ids; the blob is small, it is only ever a soft spot.
        using Painter = Color (*)(float, float);
        static constexpr Painter kPainters[Count] = {
            PaintCarpetTiles, PaintFloorTiles, PaintConcrete,  PaintRoadMarkings,
            PaintWoodPlanks,  PaintWallPanels, PaintWoodGrain, PaintBlob};
        const int size = id == BlobShadow ? 64 : 256;
        slot = std::make_unique<PixelImage>(Paint(size, kPainters[static_cast<std::size_t>(id)]));
    }
    return *slot;
}

}  // namespace Platform
