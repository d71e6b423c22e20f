#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/math/Vector3.h"

namespace Platform {
class GameObject;
}

namespace Vellicor {

/*
 * Prepares the glyphs of the game's fonts during the start-up, so that no
 * text shown later waits for a glyph: each font is shown once, far outside
 * the view, by a text object made from `fontHolder` (whose text is the set
 * of characters prepared) under `uiParentObject`, which lives 3 seconds.
 */
class ForAutoFontCaching : public Platform::Component {
  public:
    // Every font to prepare, in order.
    std::vector<std::string> fonts;
    // A text object; its text component takes each font in turn.
    Platform::Template fontHolder;
    Platform::GameObject* uiParentObject = nullptr;
    // Where the holders stand, in the interface's world space.
    Platform::Vector3 spawnPosition{-5000.0f, -5000.0f, 0.0f};

    static constexpr float kHolderSeconds = 3.0f;

    // One holder per font, all in this frame, each destroyed 3 s later.
    void AutoFontCache();
};

}  // namespace Vellicor
