#pragma once

#include "platform/math/Vector2.h"

namespace Platform {
class GameObject;
class Image;
class Text;
class World;
}  // namespace Platform

namespace Vellicor {
class InGameHeaderUIController;
class UIManager;
}  // namespace Vellicor

namespace Vellicor::Scenes {

// The size the panels are laid out for: a TV screen. A window is scaled to it by
// the mean of its width and height ratios (in log space), so a phone held
// upright gets a 1080 by 1920 canvas at one pixel a unit; a TV follows its
// height alone.
inline constexpr Platform::Vector2 kReferenceResolution{1920.0f, 1080.0f};

// The event system, the two overlay canvases with the panels that the run flow
// uses (a placeholder look the screens will complete), and the toast canvas.
// The manager's own object stays switched off for the start-up to wake.
UIManager* BuildInterface(Platform::World& world);

// The in-run header, under `canvas`.
InGameHeaderUIController* BuildInGameHeader(Platform::GameObject& canvas);

// The in-run level progress bar, hung under the header: the level's fill, and
// the next level's number at its end.
struct LevelProgressBar {
    Platform::GameObject* root = nullptr;
    Platform::Image* filler = nullptr;
    Platform::Text* nextLevel = nullptr;
};
LevelProgressBar BuildLevelProgressBar(Platform::GameObject& header);

}  // namespace Vellicor::Scenes
