#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ui/UIDrawList.h"

namespace Platform {

class FontLibrary;
class SpriteLibrary;

// A corner of a quad the interface draws, in window pixels (origin bottom left).
struct UIVertex {
    float x = 0, y = 0;
    // Texture coordinates: the glyph atlas for a glyph, the sprite for a sprite.
    float u = 0, v = 0;
    // Shapes are drawn by their distance from the edge, worked out per pixel
    // from where the pixel lies in the unrotated shape: from its centre, its
    // half size and its corner radius.
    float localX = 0, localY = 0;
    float halfWidth = 0, halfHeight = 0, radius = 0;
    float kind = 0;  // UIBatcher::Kind
    std::uint8_t color[4] = {255, 255, 255, 255};
};

// The render targets a raw image may name (RenderTexture): the renderer's own
// handle of the texture of a name, 0 for none.
class RenderTargetNames {
  public:
    virtual unsigned Find(std::string_view name) const = 0;

  protected:
    ~RenderTargetNames() = default;
};

// Quads [firstQuad, firstQuad + quadCount) drawn with one call: one sprite
// texture (or render target) at most and one clip rectangle.
struct UIBatch {
    int sprite = -1;  // SpriteLibrary index, -1 when no quad of it samples one
    unsigned target = 0;  // a render target's handle (RenderTargetNames), 0 for none
    bool clipped = false;
    int clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;  // whole window pixels
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
};

/*
 * Turns the interface's draw list into quads for the GPU, keeping its order:
 * each item becomes one quad (a rounded rectangle, or a sprite where one is
 * authored) or one quad per glyph of its line; light texts get a soft dark
 * shadow, so that they read over a light part of the view as well as over a
 * dark panel; a raw image is a quad of its render target's picture where the
 * renderer has one (its rows bottom first), else a rounded rectangle in its
 * tint. Consecutive quads share a
 * batch until the clip rectangle changes or a second picture is needed, so a
 * screen of plain panels and texts is one draw call. A filled image's quad is
 * cut at its fill while its shape keeps its whole size; a rotated item's
 * corners turn about its rotation centre. The lists keep their memory from
 * frame to frame, and glyphs come from the font library's atlas, so a steady
 * frame allocates nothing.
 */
class UIBatcher {
  public:
    enum Kind { Shape = 0, Glyph = 1, Sprite = 2, ShadowedGlyph = 3 };

    // Fonts, sprites or targets may be null: texts are then left out, and
    // every image (or raw image) is a rounded rectangle.
    void Build(const std::vector<UIDrawItem>& items, FontLibrary* fonts,
               const SpriteLibrary* sprites, const RenderTargetNames* targets = nullptr);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<UIBatch>& batches() const { return batches_; }
    std::uint32_t quadCount() const { return static_cast<std::uint32_t>(vertices_.size() / 4); }

  private:
    struct Placement {
        float cos = 1, sin = 0;
        Vector2 center;
        std::uint8_t color[4];
    };

    UIBatch& BatchFor(const UIDrawItem& item, int sprite, unsigned target = 0);
    void AddShape(const UIDrawItem& item, const Placement& at, Kind kind,
                  bool rowsBottomFirst = false);
    void AddText(const UIDrawItem& item, const Placement& at, FontLibrary& fonts);
    void AddQuad(const Placement& at, const UIVertex (&corners)[4]);

    std::vector<UIVertex> vertices_;
    std::vector<UIBatch> batches_;
};

}  // namespace Platform
