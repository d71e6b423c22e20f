#pragma once

#include "platform/core/Component.h"

// A demonstration mover that no template uses: while `startMoving` is set its
// object comes towards the runner at `speed` units per second.
class DemoObstacleMover : public Platform::Component {
  public:
    float speed = 5.0f;
    bool startMoving = false;

    void Update() override;
};
