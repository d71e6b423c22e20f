#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace Platform {

/*
 * How a surface is shaded: a name (the game compares names, for example the
 * obstacles' "_Material" and its see-through twin "_Material Transparent"), a
 * colour that tints whatever the renderer draws, and whether it is drawn as
 * see-through (blended, back to front, after every opaque surface).
 *
 * Materials are shared: renderers hold them by pointer, so a change of a shared
 * material shows on every renderer that uses it. `Shared` gives the one
 * material of a name for the whole program, made on first ask.
 */
class Material {
  public:
    explicit Material(std::string name, Color color = Color::white, bool seeThrough = false)
        : name(std::move(name)), color(color), seeThrough(seeThrough) {}

    std::string name;
    Color color;
    bool seeThrough;
    // A texture made at load by the renderer (floor tiles, wall panels...;
    // see ProceduralTextures); empty for a plain colour. One repeat of it
    // covers `textureScale` units of a surface.
    std::string texture;
    float textureScale = 1.0f;

    // Colour properties by their shader name; "_Color" is the only one.
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;

    static std::shared_ptr<Material> Shared(std::string_view name);
    // The shared material of that name, made with these values when it is new.
    static std::shared_ptr<Material> Shared(std::string_view name, Color color, bool seeThrough);
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Platform
