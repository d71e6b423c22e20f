/*
 * Opens TrueType fonts, answers text layout's questions about advances and line heights, and turns
 * glyphs into distance fields in one shared atlas. Find maps a font name to an index into the open
 * fonts, which Rasterised then takes. A glyph's record is filled in two stages: Measured sets the
 * advance, which is enough for layout, and Rasterised adds the box and the place in the atlas.
 * Load starts by unloading, so a new set of fonts begins with an empty atlas and fresh counts;
 * with no font open, measures come from fixed_.
 */
#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/SignedDistanceField.h"

namespace Platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string FolderList(const std::vector<std::filesystem::path>& folders) {
    std::string list;
    for (const auto& f : folders)
        list += (list.empty() ? "" : ", ") + f.string();
    return list.empty() ? "no folder" : list;
}

// What a font draws for a code point it has no glyph for.
char32_t StandIn(TTF_Font* font) {
    return TTF_GlyphIsProvided32(font, kReplacement) != 0 ? kReplacement : U'?';
}

}  // namespace

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    Unload();
}

std::vector<std::string> FontLibrary::DefaultFonts() {
    return {"DejaVuSans", "DejaVuSans-Bold"};
}

std::vector<std::filesystem::path> FontLibrary::DefaultFolders() {
    std::vector<std::filesystem::path> folders = {
        "/usr/share/fonts/truetype/dejavu",  // Debian and Ubuntu
        "/usr/share/fonts/dejavu",           // Fedora and others
        "/usr/share/fonts/TTF",              // Arch
        "/usr/local/share/fonts",
    };
    // An empty value is passed over like an unset one, since it would give a folder relative to
    // the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0')
        folders.emplace_back(std::filesystem::path(data) / "fonts");
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
        folders.emplace_back(std::filesystem::path(home) / ".fonts");
    }
    return folders;
}

int FontLibrary::Load(const std::vector<std::string>& names,
                      const std::vector<std::filesystem::path>& folders) {
    Unload();
    if (TTF_Init() != 0) {
        Log::Error("No fonts: SDL2_ttf does not start (", TTF_GetError(), "); texts are not drawn");
        return 0;
    }
    // Set as soon as the library runs, so that Unload pairs the start with one TTF_Quit even when
    // no font opens.
    ttfStarted_ = true;
    for (const std::string& name : names) {
        std::filesystem::path file;
        for (const auto& folder : folders) {
            // With an error code, a folder that cannot be looked into counts as not having the
            // file and no exception is thrown.
            std::error_code e;
            if (std::filesystem::is_regular_file(folder / (name + ".ttf"), e)) {
                file = folder / (name + ".ttf");
                break;
            }
        }
        if (file.empty()) {
            Log::Error("Font ", name, " not found: no ", name, ".ttf in ", FolderList(folders),
                       " (Debian's fonts-dejavu-core has it); its texts use ",
                       fonts_.empty() ? "the next font found, or are not drawn"
                                      : fonts_.front()->name.c_str());
            // A font left out takes no slot, so indices count open fonts and may differ from the
            // places in `names`: if the first of two is missing, the second has index 0.
            continue;
        }
        _TTF_Font* ttf = TTF_OpenFont(file.c_str(), kBaseSize);
        if (ttf == nullptr) {
            Log::Error("Font ", name, " cannot be read from ", file.string(), ": ", TTF_GetError());
            continue;
        }
        // Unhinted outlines scale truly, and glyphs are placed one by one.
        TTF_SetFontHinting(ttf, TTF_HINTING_NONE);
        TTF_SetFontKerning(ttf, 0);
        auto font = std::make_unique<Font>();
        font->name = name;
        font->file = file;
        font->ttf = ttf;
        font->ascent = static_cast<float>(TTF_FontAscent(ttf));
        font->lineSkip = static_cast<float>(TTF_FontLineSkip(ttf));
        fonts_.push_back(std::move(font));
    }
    if (fonts_.empty()) {
        Log::Error("No fonts: texts are not drawn");
        Unload();
    }
    return fontCount();
}

void FontLibrary::Unload() {
    // Fonts are closed while the library still runs; TTF_Quit has to come after them.
    for (auto& font : fonts_)
        TTF_CloseFont(font->ttf);
    fonts_.clear();
    atlas_.Clear();
    // The count and the record of what was reported start over with the fonts, so a later Load
    // logs its own problems.
    rasterisedCount_ = 0;
    atlasFullReported_ = false;
    unknownReported_.clear();
    if (ttfStarted_) {
        TTF_Quit();
        ttfStarted_ = false;
    }
}

int FontLibrary::Find(std::string_view name) const {
    // Checked first, because the fallback below reads the front font.
    if (fonts_.empty())
        return -1;
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i]->name == name)
            return static_cast<int>(i);
    }
    // Layout comes through here for each measure it asks for, so a name is remembered once
    // reported and its warning appears a single time.
    if (std::find(unknownReported_.begin(), unknownReported_.end(), name) ==
        unknownReported_.end()) {
        unknownReported_.emplace_back(name);
        Log::Warning("Font ", name, " is not open: its texts use ", fonts_.front()->name);
    }
    return 0;
}

FontLibrary::Glyph& FontLibrary::Measured(Font& font, char32_t codepoint) const {
    Glyph& glyph = codepoint < font.ascii.size() ? font.ascii[codepoint] : font.others[codepoint];
    if (glyph.measured)
        return glyph;
    const char32_t stand = StandIn(font.ttf);
    if (TTF_GlyphIsProvided32(font.ttf, codepoint) == 0 && codepoint != stand) {
        // Measured and drawn as the replacement glyph from then on.
        glyph = Measured(font, stand);
        return glyph;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font.ttf, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
        glyph.advance = static_cast<float>(advance);
    // Set even when the metrics call failed, so such a glyph keeps an advance of 0 and is not
    // asked for again.
    glyph.measured = true;
    return glyph;
}

float FontLibrary::Advance(std::string_view font, float pixelSize, char32_t codepoint) const {
    const int f = Find(font);
    if (f < 0)
        return fixed_.Advance(font, pixelSize, codepoint);
    // An advance of 40 at the base size of 64 becomes 40 * (32 / 64) = 20 for a text of 32 pixels.
    return Measured(*fonts_[f], codepoint).advance * (pixelSize / kBaseSize);
}

float FontLibrary::LineHeight(std::string_view font, float pixelSize) const {
    const int f = Find(font);
    if (f < 0)
        return fixed_.LineHeight(font, pixelSize);
    return fonts_[f]->lineSkip * (pixelSize / kBaseSize);
}

// Returns the record ready to draw, doing the work on the first request only. The advance is
// settled first, since Rasterise fills in just the box and the atlas place.
const FontLibrary::Glyph& FontLibrary::Rasterised(int font, char32_t codepoint) {
    Font& f = *fonts_[font];
    Glyph& glyph = Measured(f, codepoint);
    if (!glyph.rasterised) {
        const bool provided = TTF_GlyphIsProvided32(f.ttf, codepoint) != 0;
        const char32_t stand = StandIn(f.ttf);
        // A stand-in was copied from the replacement glyph, drawn or not yet.
        if (provided || codepoint == stand)
            Rasterise(f, codepoint, glyph);
        else
            glyph = Rasterised(font, stand);
    }
    return glyph;
}

void FontLibrary::Rasterise(Font& font, char32_t codepoint, Glyph& glyph) {
    // Set before anything can fail, so a glyph that does not render or does not fit is left with
    // an empty box and is not tried again each time a text uses it.
    glyph.rasterised = true;
    ++rasterisedCount_;
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(font.ttf, codepoint, SDL_Color{255, 255, 255, 255});
    if (surface == nullptr)
        return;
    // The pen starts at the left edge, or right of it by as much as the glyph
    // reaches left of the pen; the baseline lies under row `ascent` - 1.
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font.ttf, codepoint, &minX, &maxX, &minY, &maxY, &advance);
    const int originX = std::max(0, -minX);
    const SDL_PixelFormat& format = *surface->format;
    // The ink's bounds start inside out; if no pixel has any alpha, right stays below left, and
    // that is the sign of a blank glyph.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    coverage_.assign(static_cast<std::size_t>(surface->w) * surface->h, 0);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, which may be more than the width times the pixel size.
        const auto* row =
            reinterpret_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + x * format.BytesPerPixel, format.BytesPerPixel);
            // Only the alpha matters: the glyph was rendered in white, so its shape is all in that
            // channel.
            const auto a = static_cast<std::uint8_t>((pixel & format.Amask) >> format.Ashift);
            coverage_[static_cast<std::size_t>(y) * surface->w + x] = a;
            if (a != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    SDL_UnlockSurface(surface);
    // Kept because the coverage rows are this wide and are read after the surface is freed.
    const int surfaceWidth = surface->w;
    SDL_FreeSurface(surface);
    if (right < left)
        return;  // no ink
    const int inkWidth = right - left + 1, inkHeight = bottom - top + 1;
    // Reads from the first inked pixel with the full row as stride, so the blank margins around
    // the ink take no room in the atlas.
    SignedDistanceField::FromCoverage(
        &coverage_[static_cast<std::size_t>(top) * surfaceWidth + left], inkWidth, inkHeight,
        surfaceWidth, kSpread, field_);
    // The field reaches kSpread beyond the ink on every side: ink of 30 x 40 makes a field of 46 x
    // 56.
    const int w = inkWidth + 2 * kSpread, h = inkHeight + 2 * kSpread;
    int x = 0, y = 0;
    // When there is no room the box stays empty but the advance stands, so the rest of the line
    // keeps its place.
    if (!atlas_.Add(field_.data(), w, h, x, y)) {
        if (!atlasFullReported_) {
            atlasFullReported_ = true;
            Log::Error("The glyph atlas is full: glyphs first used from now on are not drawn");
        }
        return;
    }
    // Moves from surface columns to distances from the pen: ink starting at column 5 with the pen
    // at 0 puts the field's left edge at 5 - 0 - 8 = -3.
    glyph.left = static_cast<float>(left - originX - kSpread);
    // Rows count down from the top while the box counts up from the baseline. With an ascent of 60
    // and the last ink in row 59, this gives 60 - 68 = -8: the ink rests on the baseline and the
    // field's margin hangs below it.
    glyph.bottom = font.ascent - static_cast<float>(bottom + 1 + kSpread);
    glyph.width = static_cast<float>(w);
    glyph.height = static_cast<float>(h);
    const float aw = static_cast<float>(atlas_.width()), ah = static_cast<float>(atlas_.height());
    glyph.u0 = static_cast<float>(x) / aw;
    glyph.u1 = static_cast<float>(x + w) / aw;
    glyph.v0 = static_cast<float>(y) / ah;  // the field's top row
    glyph.v1 = static_cast<float>(y + h) / ah;
}

}  // namespace Platform
