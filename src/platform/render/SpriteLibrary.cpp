/*
 * Fills the sprite library from a folder of PNG files and looks sprites up by name. Load gathers
 * the paths, sorts them, decodes each into tightly packed RGBA and appends it to two parallel
 * vectors, while the map holds the position they share. Load and Clear both empty all three, so
 * indices and references taken earlier do not outlive either call.
 */
#include "platform/render/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"

namespace Platform {

namespace {

bool ReadPicture(const std::filesystem::path& file, PixelImage& image, std::string& reason) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        reason = IMG_GetError();
        return false;
    }
    // RGBA32 is red, green, blue, alpha in memory order, as PixelImage keeps them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        reason = SDL_GetError();
        return false;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so the pitch can exceed width times 4; copying row by row drops
        // the padding.
        std::memcpy(image.rgba.data() + y * row,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace

int SpriteLibrary::Load(const std::filesystem::path& folder) {
    Clear();
    std::error_code e;
    if (!std::filesystem::is_directory(folder, e))
        return 0;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, e);
         !e && it != std::filesystem::recursive_directory_iterator(); it.increment(e)) {
        if (it->is_regular_file(e) && it->path().extension() == ".png")
            files.push_back(it->path());
    }
    // Directory order is unspecified; sorting gives the same set of files the same indices on each
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        PixelImage image;
        std::string reason;
        if (!ReadPicture(file, image, reason)) {
            Log::Error("Sprite ", file.string(), " does not read: ", reason);
            continue;
        }
        std::string name = file.lexically_relative(folder).replace_extension().generic_string();
        // count() is the size of images_, so the index has to be taken before the picture is
        // appended. A picture that fails to read uses up no index.
        index_.emplace(name, count());
        names_.push_back(std::move(name));
        images_.push_back(std::move(image));
    }
    return count();
}

void SpriteLibrary::Clear() {
    images_.clear();
    names_.clear();
    index_.clear();
}

int SpriteLibrary::Find(std::string_view name) const {
    if (index_.empty())
        return -1;
    const auto it = index_.find(name);
    return it != index_.end() ? it->second : -1;
}

}  // namespace Platform
