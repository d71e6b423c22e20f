#pragma once

#include "platform/core/Component.h"

namespace Vellicor {

/*
 * On a UI canvas: fixes the screen's orientation and the canvas scaler's
 * match by device, once, as the canvas is made. A TV is held in landscape and
 * its canvases follow the height (match 1); anything else is held upright and
 * blends width and height (match 0.5). A desktop window cannot be turned: its
 * orientation is its shape, and the match follows the rule of that
 * orientation, so a wide window is laid out as the TV and a tall one as the
 * phone.
 */
class CanvasResulationChecker : public Platform::Component {
  public:
    void Awake() override;
};

}  // namespace Vellicor
