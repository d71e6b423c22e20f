/*
 * Prepares the text whose glyphs the start-up wants made early. GameCharacterSet builds one UTF-8
 * string, and BuildFontCaching puts it into a text template that it hands to a caching component
 * together with the font names and the parent canvas. The text itself is created later, when that
 * component uses the template.
 */
#include "scenes/FontCaching.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "ui/shell/ForAutoFontCaching.h"

namespace Vellicor::Scenes {

namespace {

// Writes one, two or three bytes, so `c` must stay below 0x10000; the highest character used here
// is U+FFFD. The euro sign, 0x20AC, takes the last branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

const std::string& GameCharacterSet() {
    // Built on the first call and kept for the rest of the program, so callers may hold on to the
    // reference.
    static const std::string set = [] {
        std::string s;
        for (char32_t c = U' '; c <= U'~'; ++c)
            AppendUtf8(s, c);
        for (char32_t c = 0xA1; c <= 0xFF; ++c) {  // past the no-break space
            if (c != 0xAD)                         // the soft hyphen is never drawn
                AppendUtf8(s, c);
        }
        // Dashes, quotes, bullet, ellipsis, euro, trade mark, replacement mark.
        for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC,
                           0x2122, 0xFFFD})
            AppendUtf8(s, c);
        return s;
    }();
    return set;
}

ForAutoFontCaching* BuildFontCaching(Platform::World& world, Platform::GameObject& canvas) {
    auto* caching = world.CreateGameObject("Font Caching")->AddComponent<ForAutoFontCaching>();
    caching->fonts = {Platform::Text::kDefaultFont, "DejaVuSans-Bold"};
    caching->uiParentObject = &canvas;
    // No font is set on this text: the fonts travel separately in the list above.
    caching->fontHolder = {"Font Holder", true, [](Platform::GameObject& root) {
                               auto* rect = root.AddComponent<Platform::RectTransform>();
                               Platform::UIFactory::Apply(
                                   *rect, Platform::UIPlace::At({0, 0}, {0, 0}, {100, 40}));
                               auto* text = root.AddComponent<Platform::Text>();
                               text->text = GameCharacterSet();
                               text->fontSize = 32;
                               // One line, drawn whole: every glyph of it is made.
                               text->horizontalOverflow = Platform::Text::HorizontalWrapMode::Overflow;
                               text->verticalOverflow = Platform::Text::VerticalWrapMode::Overflow;
                           }};
    return caching;
}

}  // namespace Vellicor::Scenes
