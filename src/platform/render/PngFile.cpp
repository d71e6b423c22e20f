/*
 * Converts between PixelImage and PNG files with libpng's simplified API. Write checks the
 * picture, encodes it into memory and only then hands the finished bytes to File, so an encoding
 * failure leaves the disk untouched. Read goes the other way, from the file's whole contents to
 * rows of four-byte pixels. Both return false on failure, and a null `reason` means the caller
 * wants no message.
 */
#include "platform/render/PngFile.h"

#include <png.h>

#include <cstring>

#include "platform/storage/File.h"

namespace Platform {

bool PngFile::Write(const std::filesystem::path& path, const PixelImage& image,
                    std::string* reason) {
    // libpng gets only a bare pointer to the pixels, so their count must match the dimensions or
    // it would read past the end: 2 by 3 pixels need exactly 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        if (reason != nullptr)
            *reason = "the picture is empty";
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // This is a macro that takes the address of `png` itself. It runs the encoder without storing
    // anything, to learn the buffer size.
    if (!png_image_write_get_memory_size(png, size, 0, image.rgba.data(), 0, nullptr)) {
        if (reason != nullptr)
            *reason = std::string("cannot encode the picture: ") + png.message;
        png_image_free(&png);
        return false;
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
        if (reason != nullptr)
            *reason = std::string("cannot encode the picture: ") + png.message;
        png_image_free(&png);
        return false;
    }
    bytes.resize(size);
    return File::WriteAllAtomic(path, bytes, reason);
}

bool PngFile::Read(const std::filesystem::path& path, PixelImage& image, std::string* reason) {
    const std::optional<std::string> bytes = File::ReadAll(path, reason);
    if (!bytes)
        return false;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes->data(), bytes->size())) {
        if (reason != nullptr)
            *reason = path.string() + ": not a PNG picture";
        return false;
    }
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it. libpng then converts to four bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        if (reason != nullptr)
            *reason = path.string() + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}

}  // namespace Platform
