#pragma once

#include <filesystem>
#include <string>

#include "platform/render/PixelImage.h"

namespace Platform {

// Screenshots as PNG files, written whole or not at all (see File).
class PngFile {
  public:
    static bool Write(const std::filesystem::path& path, const PixelImage& image,
                      std::string* reason = nullptr);
    // Reads an 8-bit RGBA picture back (tests look at screenshots this way).
    static bool Read(const std::filesystem::path& path, PixelImage& image,
                     std::string* reason = nullptr);
};

}  // namespace Platform
