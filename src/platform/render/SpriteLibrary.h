#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/PixelImage.h"

namespace Platform {

/*
 * The authored sprites: every PNG picture under the content's "Sprites"
 * folder, read through SDL2_image when the renderer loads. A sprite is named by
 * its path under that folder without the extension ("Icons/Coin" is
 * Sprites/Icons/Coin.png). An image naming a sprite that is not here is drawn
 * as a tinted rounded rectangle.
 */
class SpriteLibrary {
  public:
    // Reads every picture under `folder` (none when there is no such folder),
    // logging the ones that do not read. Returns how many did.
    int Load(const std::filesystem::path& folder);
    void Clear();

    int count() const { return static_cast<int>(images_.size()); }
    // The sprite of a name, or -1.
    int Find(std::string_view name) const;
    const PixelImage& image(int sprite) const { return images_[static_cast<std::size_t>(sprite)]; }
    const std::string& nameOf(int sprite) const { return names_[static_cast<std::size_t>(sprite)]; }

  private:
    // Looked up by a view of the name, without making a string of it.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    std::vector<PixelImage> images_;
    std::vector<std::string> names_;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> index_;
};

}  // namespace Platform
