#pragma once

#include "platform/core/Component.h"

// The application's version on a label: the text on its own object reads
// "Version " and the version, from the label's start on.
class GameBuildVersion : public Platform::Component {
  public:
    void Start() override;
};
