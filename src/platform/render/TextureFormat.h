/*
 * Names the texture pixel layouts and pairs each with its spelling in a table. EnumEntries hands
 * that table out as a span; its argument only selects the overload by type, and its value is not
 * read. A new format needs an enumerator, a table row and a larger array size together.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Platform {

// The pixel layouts a texture can come in: uncompressed, and block-compressed
// for desktop and mobile graphics ("Crunched" is a block layout further
// packed for download, unpacked on load; "_3DS" a handheld console's ETC).
enum class TextureFormat {
    // 8 bits a channel.
    Alpha8,
    // No enumerator has an explicit value, so they count up from Alpha8 at 0: R8 is 1 and RGBA32
    // is 4. Inserting one in the middle shifts the numbers of those after it.
    R8,
    RG16,
    RGB24,
    RGBA32,
    ARGB32,
    BGRA32,
    // 16 bits a pixel.
    R16,
    // Red, green and blue take 5, 6 and 5 bits, 16 in all.
    RGB565,
    ARGB4444,
    RGBA4444,
    YUY2,
    // Half and single floats.
    RHalf,
    RGHalf,
    RGBAHalf,
    RFloat,
    RGFloat,
    RGBAFloat,
    // Three 9-bit mantissas share one 5-bit exponent: 27 + 5 = 32 bits a pixel.
    RGB9e5Float,
    // Desktop block compression.
    DXT1,
    DXT1Crunched,
    DXT5,
    DXT5Crunched,
    BC4,
    BC5,
    BC6H,
    BC7,
    // Mobile block compression.
    ETC_RGB4,
    ETC_RGB4Crunched,
    ETC_RGB4_3DS,
    ETC_RGBA8_3DS,
    ETC2_RGB,
    ETC2_RGBA1,
    ETC2_RGBA8,
    ETC2_RGBA8Crunched,
    EAC_R,
    EAC_R_SIGNED,
    EAC_RG,
    EAC_RG_SIGNED,
    PVRTC_RGB2,
    PVRTC_RGB4,
    PVRTC_RGBA2,
    PVRTC_RGBA4,
    // Adaptive scalable block compression.
    ASTC_RGB_4x4,
    // An ASTC block takes 128 bits whatever its footprint, so larger ones cost less: 4x4 is 128 /
    // 16 = 8 bits a pixel, 8x8 is 2.
    ASTC_RGB_5x5,
    ASTC_RGB_6x6,
    ASTC_RGB_8x8,
    ASTC_RGB_10x10,
    ASTC_RGB_12x12,
    ASTC_RGBA_4x4,
    ASTC_RGBA_5x5,
    ASTC_RGBA_6x6,
    ASTC_RGBA_8x8,
    ASTC_RGBA_10x10,
    ASTC_RGBA_12x12,
};

inline std::span<const EnumEntry<TextureFormat>> EnumEntries(TextureFormat) {
    using F = TextureFormat;
    // The size must match the enumerators, 55 now: more rows than that do not compile, and fewer
    // leave value-initialised entries at the end. Static storage keeps the returned span valid
    // after the call.
    static constexpr std::array<EnumEntry<TextureFormat>, 55> kEntries{{
        {F::Alpha8, "Alpha8"},
        {F::R8, "R8"},
        {F::RG16, "RG16"},
        {F::RGB24, "RGB24"},
        {F::RGBA32, "RGBA32"},
        {F::ARGB32, "ARGB32"},
        {F::BGRA32, "BGRA32"},
        {F::R16, "R16"},
        {F::RGB565, "RGB565"},
        {F::ARGB4444, "ARGB4444"},
        {F::RGBA4444, "RGBA4444"},
        {F::YUY2, "YUY2"},
        {F::RHalf, "RHalf"},
        {F::RGHalf, "RGHalf"},
        {F::RGBAHalf, "RGBAHalf"},
        {F::RFloat, "RFloat"},
        {F::RGFloat, "RGFloat"},
        {F::RGBAFloat, "RGBAFloat"},
        {F::RGB9e5Float, "RGB9e5Float"},
        {F::DXT1, "DXT1"},
        {F::DXT1Crunched, "DXT1Crunched"},
        {F::DXT5, "DXT5"},
        {F::DXT5Crunched, "DXT5Crunched"},
        {F::BC4, "BC4"},
        {F::BC5, "BC5"},
        {F::BC6H, "BC6H"},
        {F::BC7, "BC7"},
        {F::ETC_RGB4, "ETC_RGB4"},
        {F::ETC_RGB4Crunched, "ETC_RGB4Crunched"},
        {F::ETC_RGB4_3DS, "ETC_RGB4_3DS"},
        {F::ETC_RGBA8_3DS, "ETC_RGBA8_3DS"},
        {F::ETC2_RGB, "ETC2_RGB"},
        {F::ETC2_RGBA1, "ETC2_RGBA1"},
        {F::ETC2_RGBA8, "ETC2_RGBA8"},
        {F::ETC2_RGBA8Crunched, "ETC2_RGBA8Crunched"},
        {F::EAC_R, "EAC_R"},
        {F::EAC_R_SIGNED, "EAC_R_SIGNED"},
        {F::EAC_RG, "EAC_RG"},
        {F::EAC_RG_SIGNED, "EAC_RG_SIGNED"},
        {F::PVRTC_RGB2, "PVRTC_RGB2"},
        {F::PVRTC_RGB4, "PVRTC_RGB4"},
        {F::PVRTC_RGBA2, "PVRTC_RGBA2"},
        {F::PVRTC_RGBA4, "PVRTC_RGBA4"},
        {F::ASTC_RGB_4x4, "ASTC_RGB_4x4"},
        {F::ASTC_RGB_5x5, "ASTC_RGB_5x5"},
        {F::ASTC_RGB_6x6, "ASTC_RGB_6x6"},
        {F::ASTC_RGB_8x8, "ASTC_RGB_8x8"},
        {F::ASTC_RGB_10x10, "ASTC_RGB_10x10"},
        {F::ASTC_RGB_12x12, "ASTC_RGB_12x12"},
        {F::ASTC_RGBA_4x4, "ASTC_RGBA_4x4"},
        {F::ASTC_RGBA_5x5, "ASTC_RGBA_5x5"},
        {F::ASTC_RGBA_6x6, "ASTC_RGBA_6x6"},
        {F::ASTC_RGBA_8x8, "ASTC_RGBA_8x8"},
        {F::ASTC_RGBA_10x10, "ASTC_RGBA_10x10"},
        {F::ASTC_RGBA_12x12, "ASTC_RGBA_12x12"},
    }};
    return kEntries;
}

}  // namespace Platform
