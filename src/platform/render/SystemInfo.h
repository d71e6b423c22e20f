#pragma once

#include "platform/render/TextureFormat.h"

namespace Platform {

// What the graphics side of this platform can do.
class SystemInfo {
  public:
    // Whether a texture of the format can be used as it is. The renderer takes
    // pictures as 8-bit RGBA and glyph atlases as one 8-bit channel, and
    // decodes no block-compressed format; a headless run answers alike.
    static bool SupportsTextureFormat(TextureFormat format);
};

}  // namespace Platform
