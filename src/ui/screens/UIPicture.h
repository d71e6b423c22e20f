#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/ui/Image.h"

namespace Vellicor {

// A picture a screen swaps onto an image: a sprite of the icon set, or without
// one the image's rounded rectangle in `color`.
struct UIPicture {
    std::string sprite;
    Platform::Color color = Platform::Color::white;

    void ShowOn(Platform::Image* image) const {
        if (image == nullptr)
            return;
        image->sprite = sprite;
        image->color = color;
    }
};

}  // namespace Vellicor
