#pragma once

#include "platform/core/Component.h"

namespace Platform {
class GameObject;
}

namespace Vellicor {

// The line at a level's end. Its gate shows whenever the line comes on; the
// runner coming closer than 5 units makes it the runner's finish line, whose
// gate the level-complete screen's Continue hides. The last line the runner
// came near stays in the runner's record.
class FinishLine : public Platform::Component {
  public:
    static constexpr float kReach = 5.0f;

    Platform::GameObject* gate = nullptr;

    void OnEnable() override;
    void Update() override;
};

}  // namespace Vellicor
