#pragma once

#include "platform/math/Vector2.h"
#include "scenes/PanelTemplates.h"

namespace Platform {
class Canvas;
class GameObject;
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

// A root canvas laid out from the reference size, fitted to the device and
// the window as it is made (CanvasResulationChecker).
Platform::Canvas* FittedCanvas(Platform::World& world, const char* name, int sortingOrder);

// The event system, the two overlay canvases, the UI manager with the
// template of every panel (it creates them at its start), the ad blocker and
// the toast canvas. The manager's own object stays switched off for the
// start-up to wake.
UIManager* BuildInterface(Platform::World& world);

// The in-run header made from its template under `canvas`, shown.
InGameHeaderUIController* BuildInGameHeader(Platform::GameObject& canvas);

}  // namespace Vellicor::Scenes
