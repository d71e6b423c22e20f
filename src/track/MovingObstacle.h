#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

namespace Platform {
class GameObject;
}

namespace Vellicor {

// An earlier mover that no template uses: once the runner enters its trigger
// volume it slides `objectToBeMoved` once, frame by frame, from its start to
// its end offset (both from its own position). It moves only once in its life
// and follows neither the pause nor the world's speed factor.
class MovingObstacle : public Platform::Component {
  public:
    Platform::GameObject* objectToBeMoved = nullptr;
    Platform::Vector3 startingPosition;  // offset from the own world position
    Platform::Vector3 endPosition;       // offset from the own world position
    float moveSpeed = 0.0f;
    float timeFraction = 0.0f;

    void Start() override;
    void OnTriggerEnter(Platform::Collider& other) override;

  private:
    Platform::Routine Move();
};

}  // namespace Vellicor
