#pragma once

#include "platform/core/Component.h"

// Sends one test event straight to the engine's analytics service at its start,
// past the game's own analytics sender.
class AnalyticsTester : public Platform::Component {
  public:
    void Start() override;
};
