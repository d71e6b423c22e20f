#pragma once

#include "platform/core/Component.h"

// Writes, as it wakes, one warning per texture format saying whether this
// platform takes it.
class TextureFormatChecker : public Platform::Component {
  public:
    void Awake() override;
};
