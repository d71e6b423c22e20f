#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIGeometry.h"

namespace Platform {

enum class UIDrawKind : std::uint8_t {
    RoundedRect,  // a tinted rectangle with rounded corners
    Sprite,       // the sprite `name`; a renderer without it draws a rounded rectangle
    Texture,      // the texture `name` (a render target)
    Text          // one line of text
};

/*
 * One thing to draw, in window pixels (origin bottom left, y up). Items come in
 * drawing order: later items draw over earlier ones. The views point into the
 * components' own strings and stay valid until the tree next changes, so a
 * renderer reads the list right after the layout of the frame.
 */
struct UIDrawItem {
    UIDrawKind kind = UIDrawKind::RoundedRect;
    Rect rect;              // before rotation
    float rotation = 0.0f;  // degrees counter-clockwise about `rotationCenter`
    Vector2 rotationCenter;
    Color color = Color::white;
    bool clipped = false;  // draw only inside `clip`
    Rect clip;
    std::string_view name;      // sprite or texture
    float cornerRadius = 0.0f;  // pixels
    float fillAmount = 1.0f;    // the part drawn, from the left edge
    std::string_view text;      // a text line, UTF-8
    std::string_view font;
    float fontSize = 0.0f;  // pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = false;
};

// One laid-out line of a text: bytes [begin, end) of its string and its width.
struct TextLine {
    std::size_t begin = 0, end = 0;
    float width = 0.0f;
};

class TextMetrics;

// What a graphic needs to add its items: its frame from the layout and where
// the items go. Scratch space is shared, so adding items allocates nothing
// once the lists have grown.
struct UIEmitContext {
    std::vector<UIDrawItem>& items;
    std::vector<TextLine>& lines;
    const TextMetrics& metrics;
    Rect localRect;  // the graphic's rectangle in its own space
    UIAffine world;  // own space to window pixels
    Color tint = Color::white;
    bool clipped = false;
    Rect clip;

    // The item's rectangle in window pixels before rotation, with the rotation.
    UIDrawItem Frame(UIDrawKind kind) const;
};

}  // namespace Platform
