#pragma once

#include <array>
#include <cstdint>

namespace Platform {

// The passes of a drawn frame.
enum class RenderPass : std::uint8_t { Sky, Opaque, SeeThrough, Shadows, Interface, Count };

constexpr std::array<const char*, static_cast<std::size_t>(RenderPass::Count)> kRenderPassNames{
    "sky", "opaque", "see-through", "shadows", "interface"};

/*
 * The renderer's own work over the frames counted, as the GPU counts it
 * (pipeline statistics), so that it does not depend on the machine: the
 * fragment shader invocations and the primitives submitted, per pass. The
 * software rasteriser counts every 4x4 block of pixels a triangle touches as
 * 16 invocations, whether the depth test then keeps them or not.
 */
struct RenderStatistics {
    struct Pass {
        std::uint64_t fragments = 0;
        std::uint64_t primitives = 0;
    };
    std::int64_t frames = 0;
    std::uint64_t pixels = 0;  // the window pixels of those frames, added up
    std::array<Pass, static_cast<std::size_t>(RenderPass::Count)> passes{};

    const Pass& operator[](RenderPass p) const { return passes[static_cast<std::size_t>(p)]; }
    Pass& operator[](RenderPass p) { return passes[static_cast<std::size_t>(p)]; }

    std::uint64_t fragments() const {
        std::uint64_t sum = 0;
        for (const Pass& p : passes)
            sum += p.fragments;
        return sum;
    }
    std::uint64_t primitives() const {
        std::uint64_t sum = 0;
        for (const Pass& p : passes)
            sum += p.primitives;
        return sum;
    }
    // Fragments shaded per window pixel: 1 is every pixel once.
    double overdraw(RenderPass p) const {
        return pixels > 0 ? static_cast<double>((*this)[p].fragments) / static_cast<double>(pixels)
                          : 0.0;
    }
    double overdraw() const {
        return pixels > 0 ? static_cast<double>(fragments()) / static_cast<double>(pixels) : 0.0;
    }
};

}  // namespace Platform
