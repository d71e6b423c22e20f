#pragma once

#include <string>

namespace Platform {
class GameObject;
class World;
}  // namespace Platform

namespace Vellicor {
class ForAutoFontCaching;
}

namespace Vellicor::Scenes {

// Every character the game's texts are written in, as UTF-8: printable ASCII,
// the Latin-1 letters and signs, the common typographic punctuation and the
// replacement mark that stands for what a text cannot show.
const std::string& GameCharacterSet();

// The start-up's font caching: the game's two fonts, each shown once with the
// whole character set on `canvas`, far outside the view.
ForAutoFontCaching* BuildFontCaching(Platform::World& world, Platform::GameObject& canvas);

}  // namespace Vellicor::Scenes
