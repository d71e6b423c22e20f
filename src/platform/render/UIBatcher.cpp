/*
 * Walks the draw list once and appends four vertices per quad, grouping neighbouring quads into
 * batches. For each item Build works out a rotation and byte colour, BatchFor picks or opens the
 * batch, and AddShape or AddText lays out corners that AddQuad turns, colours and counts. BatchFor
 * has to run before AddQuad, which counts into the last batch. Since quads are only ever appended,
 * a batch's quads stay contiguous from its firstQuad.
 */
#include "platform/render/UIBatcher.h"

#include <algorithm>
#include <cmath>

#include "platform/render/FontLibrary.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/TextLayout.h"

namespace Platform {

namespace {

// Shapes reach a pixel past their edge, where their soft edge fades out.
constexpr float kEdge = 1.0f;
// Texts lighter than this (by their luminance) are shadowed.
constexpr float kLightText = 0.6f;

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void UIBatcher::Build(const std::vector<UIDrawItem>& items, FontLibrary* fonts,
                      const SpriteLibrary* sprites, const RenderTargetNames* targets) {
    vertices_.clear();
    batches_.clear();
    // A library without fonts is treated like none, so AddText is not reached with nothing to look
    // up.
    if (fonts != nullptr && fonts->fontCount() == 0)
        fonts = nullptr;
    for (const UIDrawItem& item : items) {
        // Written as a negated test so that a NaN size is skipped too.
        if (item.clipped && !(item.clip.width > 0.0f && item.clip.height > 0.0f))
            continue;  // clipped to nothing
        Placement at;
        at.center = item.rotationCenter;
        if (item.rotation != 0.0f) {
            const float radians = item.rotation * (3.14159265358979f / 180.0f);
            at.cos = std::cos(radians);
            at.sin = std::sin(radians);
        }
        at.color[0] = Byte(item.color.r);
        at.color[1] = Byte(item.color.g);
        at.color[2] = Byte(item.color.b);
        at.color[3] = Byte(item.color.a);
        switch (item.kind) {
            case UIDrawKind::Text:
                if (fonts != nullptr)
                    AddText(item, at, *fonts);
                break;
            case UIDrawKind::Sprite: {
                const int sprite = sprites != nullptr ? sprites->Find(item.name) : -1;
                // A missing sprite gives -1, which asks for no picture and so fits a batch that
                // already samples one.
                BatchFor(item, sprite);
                AddShape(item, at, sprite >= 0 ? Sprite : Shape);
                break;
            }
            case UIDrawKind::Texture: {
                const unsigned target = targets != nullptr ? targets->Find(item.name) : 0;
                if (target != 0) {
                    BatchFor(item, -1, target);
                    AddShape(item, at, Sprite, true);
                    break;
                }
                // No picture of that name: its tint stands in.
                BatchFor(item, -1);
                AddShape(item, at, Shape);
                break;
            }
            case UIDrawKind::RoundedRect:
                BatchFor(item, -1);
                AddShape(item, at, Shape);
                break;
        }
    }
    // A batch opened for an item that gave no quad.
    std::erase_if(batches_, [](const UIBatch& b) { return b.quadCount == 0; });
}

// Returns the last batch if the item can join it, else opens a new one. Plain shapes and texts fit
// any picture, and a batch without a picture takes on the first it meets: panel, sprite 3, text,
// sprite 3 share one batch under the same clip, and sprite 5 then opens another.
UIBatch& UIBatcher::BatchFor(const UIDrawItem& item, int sprite, unsigned target) {
    int x = 0, y = 0, w = 0, h = 0;
    if (item.clipped) {
        // Rounded outwards so that partly covered pixels stay in: a clip from 10.4 to 20.2 gives x
        // 10 and width 21 - 10 = 11.
        x = static_cast<int>(std::floor(item.clip.xMin()));
        y = static_cast<int>(std::floor(item.clip.yMin()));
        w = static_cast<int>(std::ceil(item.clip.xMax())) - x;
        h = static_cast<int>(std::ceil(item.clip.yMax())) - y;
    }
    if (!batches_.empty()) {
        UIBatch& last = batches_.back();
        const bool sameClip = last.clipped == item.clipped &&
                              (!item.clipped || (last.clipX == x && last.clipY == y &&
                                                 last.clipWidth == w && last.clipHeight == h));
        // A batch samples one picture at most: a sprite or a render target.
        bool fits = true;
        if (target != 0)
            fits = last.sprite < 0 && (last.target == 0 || last.target == target);
        else if (sprite >= 0)
            fits = last.target == 0 && (last.sprite < 0 || last.sprite == sprite);
        if (sameClip && fits) {
            if (sprite >= 0)
                last.sprite = sprite;
            if (target != 0)
                last.target = target;
            return last;
        }
    }
    UIBatch& batch = batches_.emplace_back();
    batch.sprite = sprite;
    batch.target = target;
    batch.clipped = item.clipped;
    batch.clipX = x;
    batch.clipY = y;
    batch.clipWidth = w;
    batch.clipHeight = h;
    batch.firstQuad = quadCount();
    return batch;
}

void UIBatcher::AddQuad(const Placement& at, const UIVertex (&corners)[4]) {
    for (const UIVertex& corner : corners) {
        UIVertex& v = vertices_.emplace_back(corner);
        // Only the window position turns, counterclockwise for a positive angle as y points up.
        // localX and localY stay unrotated, since the edge distance is measured in the shape's own
        // frame.
        if (at.sin != 0.0f || at.cos != 1.0f) {
            const float dx = v.x - at.center.x, dy = v.y - at.center.y;
            v.x = at.center.x + dx * at.cos - dy * at.sin;
            v.y = at.center.y + dx * at.sin + dy * at.cos;
        }
        std::copy_n(at.color, 4, v.color);
    }
    ++batches_.back().quadCount;
}

void UIBatcher::AddShape(const UIDrawItem& item, const Placement& at, Kind kind,
                         bool rowsBottomFirst) {
    const Rect& r = item.rect;
    const float fill = std::min(item.fillAmount, 1.0f);
    // No quad comes out for an empty or NaN size or a fill of 0 or less; Build drops the batch if
    // it stays empty.
    if (!(r.width > 0.0f && r.height > 0.0f && fill > 0.0f))
        return;
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // A radius beyond half the shorter side would make opposite corners overlap.
    const float radius = std::clamp(item.cornerRadius, 0.0f, std::min(hw, hh));
    const Vector2 c = r.center();
    // From the shape's centre: its left edge to the fill's end, a pixel
    // beyond every edge but the fill's cut.
    const float left = -hw - kEdge;
    // With width 100 and fill 0.25, hw is 50 and the quad runs from -51 to -50 + 25 = -25.
    // halfWidth stays 50, so the cut end is straight and not rounded.
    const float right = fill >= 1.0f ? hw + kEdge : -hw + r.width * fill;
    const float bottom = -hh - kEdge, top = hh + kEdge;
    UIVertex corners[4];
    const float xs[4] = {left, right, right, left};
    const float ys[4] = {bottom, bottom, top, top};
    for (int i = 0; i < 4; ++i) {
        UIVertex& v = corners[i];
        v.localX = xs[i];
        v.localY = ys[i];
        v.x = c.x + xs[i];
        v.y = c.y + ys[i];
        // Sprites keep their rows top first, what a camera drew bottom first.
        v.u = (xs[i] + hw) / r.width;
        // The extra edge pixel takes the coordinates slightly outside 0 to 1: at width 100 the
        // left corner has u = -1 / 100.
        v.v = rowsBottomFirst ? (ys[i] + hh) / r.height : 1.0f - (ys[i] + hh) / r.height;
        v.halfWidth = hw;
        v.halfHeight = hh;
        v.radius = radius;
        v.kind = static_cast<float>(kind);
    }
    AddQuad(at, corners);
}

void UIBatcher::AddText(const UIDrawItem& item, const Placement& at, FontLibrary& fonts) {
    if (item.text.empty() || !(item.fontSize > 0.0f))
        return;
    const int font = fonts.Find(item.font);
    const float scale = item.fontSize / static_cast<float>(FontLibrary::kBaseSize);
    // The line hangs from the top of the rectangle, its baseline one scaled ascent below; the text
    // is not wrapped or aligned here.
    const float baseline = item.rect.yMax() - fonts.ascent(font) * scale;
    float pen = item.rect.x;
    const Color& c = item.color;
    // Alpha plays no part. Pure green gives 0.59 and stays plain; yellow gives 0.89 and is
    // shadowed.
    const bool light = 0.30f * c.r + 0.59f * c.g + 0.11f * c.b > kLightText;
    const float kind = static_cast<float>(light ? ShadowedGlyph : Glyph);
    BatchFor(item, -1);
    // The header has no increment because Decode moves i past the character it reads.
    for (std::size_t i = 0; i < item.text.size();) {
        const FontLibrary::Glyph& g = fonts.Rasterised(font, TextLayout::Decode(item.text, i));
        // A glyph without a picture, such as a space, adds no quad but still moves the pen.
        if (g.width > 0.0f) {
            const float x0 = pen + g.left * scale, x1 = x0 + g.width * scale;
            const float y0 = baseline + g.bottom * scale, y1 = y0 + g.height * scale;
            UIVertex corners[4];
            const float xs[4] = {x0, x1, x1, x0};
            const float ys[4] = {y0, y0, y1, y1};
            const float us[4] = {g.u0, g.u1, g.u1, g.u0};
            // The lower corners take v1 and the upper ones v0, as the atlas keeps glyph rows top
            // first.
            const float vs[4] = {g.v1, g.v1, g.v0, g.v0};
            for (int k = 0; k < 4; ++k) {
                corners[k].x = xs[k];
                corners[k].y = ys[k];
                corners[k].u = us[k];
                corners[k].v = vs[k];
                corners[k].kind = kind;
            }
            AddQuad(at, corners);
        }
        pen += g.advance * scale;
    }
}

}  // namespace Platform
