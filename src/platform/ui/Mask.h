#pragma once

#include "platform/ui/UIBehaviour.h"

namespace Platform {

// Clips the object's descendants to its rectangle (its window bounds), for
// drawing and for hit testing alike: a scroll view's viewport.
class Mask final : public UIBehaviour {
  public:
    // Whether the masking object's own graphic is drawn.
    bool showMaskGraphic = true;
};

}  // namespace Platform
