#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace Platform {

// Text on a canvas: "\n" breaks a line; with wrapping, words that pass the
// rectangle's width go to the next line, and with truncation lines that do not
// fit its height are not shown. Sizes are in canvas units. Unlike images, a
// text is not a raycast target unless asked, so a label never takes a press
// meant for the control under it.
class Text : public Graphic {
  public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    static constexpr const char* kDefaultFont = "DejaVuSans";

    std::string text;
    std::string font = kDefaultFont;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    Text() { raycastTarget = false; }

  private:
    void Emit(const UIEmitContext& context) const override;
};

}  // namespace Platform
