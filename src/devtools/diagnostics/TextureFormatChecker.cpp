/*
 * Walks a fixed table of formats and logs, for each, a label and the answer of SystemInfo. The
 * table alone decides which formats are reported and in which order, so a change to the report is
 * a change to kReported.
 */
#include "devtools/diagnostics/TextureFormatChecker.h"

#include <array>
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/SystemInfo.h"

namespace {

using F = Platform::TextureFormat;

// In the order the report lists them; RGBA4444 and RGB9e5Float are left out.
constexpr std::array kReported{
    F::ARGB32,          F::RGBA32,          F::BGRA32,          F::RGB24,
    F::Alpha8,          F::ARGB4444,        F::ASTC_RGBA_10x10, F::ASTC_RGBA_12x12,
    F::ASTC_RGBA_4x4,   F::ASTC_RGBA_5x5,   F::ASTC_RGBA_6x6,   F::ASTC_RGBA_8x8,
    F::ASTC_RGB_10x10,  F::ASTC_RGB_12x12,  F::ASTC_RGB_4x4,    F::ASTC_RGB_5x5,
    F::ASTC_RGB_6x6,    F::ASTC_RGB_8x8,    F::BC4,             F::BC5,
    F::BC6H,            F::BC7,             F::DXT1,            F::DXT1Crunched,
    F::DXT5,            F::DXT5Crunched,    F::EAC_R,           F::EAC_RG,
    F::EAC_RG_SIGNED,   F::EAC_R_SIGNED,    F::ETC2_RGB,        F::ETC2_RGBA1,
    F::ETC2_RGBA8,      F::ETC2_RGBA8Crunched, F::ETC_RGB4,     F::ETC_RGB4Crunched,
    F::ETC_RGB4_3DS,    F::ETC_RGBA8_3DS,   F::PVRTC_RGB2,      F::PVRTC_RGB4,
    F::PVRTC_RGBA2,     F::PVRTC_RGBA4,     F::R16,             F::R8,
    F::RFloat,          F::RG16,            F::RGB565,          F::RGBAFloat,
    F::RGBAHalf,        F::RGFloat,         F::RGHalf,          F::RHalf,
    F::YUY2,
};
// The array takes its length from the list, so adding or dropping a format stops the build here
// until this count is changed to match.
static_assert(kReported.size() == 53);

}  // namespace

void TextureFormatChecker::Awake() {
    for (const F format : kReported) {
        // For a format named RGB24 the label reads "(TextureFormat.RGB24)  ", while the
        // DXT1Crunched one has no "TextureFormat." in front. The name is a string_view, so it is
        // made a std::string before it is joined with +.
        const std::string_view name = Platform::NameOf(format);
        // The crunched DXT1 line has always named the bare value.
        const std::string label = format == F::DXT1Crunched
                                      ? "(" + std::string(name) + ")  "
                                      : "(TextureFormat." + std::string(name) + ")  ";
        Platform::Log::Warning(label,
                               Platform::ToText(Platform::SystemInfo::SupportsTextureFormat(format)));
    }
}
