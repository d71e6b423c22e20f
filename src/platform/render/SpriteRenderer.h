#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace Platform {

/*
 * A picture on its object in the world: the sprite's name (as the interface's
 * images name theirs) and a tint. The world's frame does not draw sprites: it
 * keeps the record, so that the game and its tests can read what the object
 * shows; the object's own meshes are what a player sees.
 */
class SpriteRenderer : public Component {
  public:
    std::string sprite;
    Color color = Color::white;
};

}  // namespace Platform
