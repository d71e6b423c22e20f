/*
 * Answers from a fixed pair of formats, without asking the GPU.
 */
#include "platform/render/SystemInfo.h"

namespace Platform {

bool SystemInfo::SupportsTextureFormat(TextureFormat format) {
    return format == TextureFormat::RGBA32 || format == TextureFormat::R8;
}

}  // namespace Platform
