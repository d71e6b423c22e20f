#pragma once

#include "platform/core/Component.h"

// On a panel whose top must clear a display cut-out: at its start the panel's
// top edge comes down by the screen's unsafe height plus `safetyArea`, and its
// bottom edge goes onto its anchor. A screen without a cut-out leaves it be.
class NotchSupport : public Platform::Component {
  public:
    float safetyArea = 35.0f;  // the panel's units, below the unsafe area

    void Start() override;
};
