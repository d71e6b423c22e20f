#pragma once

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Vellicor {

// A barrier whose arm lifts as the runner comes: its pivot turns about its
// local z from closed to 90 degrees open as the runner's distance along z
// falls from `distanceFromPlayer` to nothing, and closes again behind it.
// The distance is the runner's speed when the barrier first starts, so a
// barrier back from the pool keeps the speed of its first use.
class GarageGateOpen : public Platform::Component {
  public:
    Platform::Transform* gateTransform = nullptr;
    Platform::GameObject* barricadePivot = nullptr;
    float distanceFromPlayer = 0.0f;
    Platform::Quaternion closedRotation = Platform::Quaternion::identity;
    Platform::Quaternion openRotaion = Platform::Quaternion::Euler(0.0f, 0.0f, 90.0f);
    bool isOpen = true;

    void Start() override;
    void Update() override;

    // How far open the arm is with the runner that far away along z: 0 closed, 1 open.
    float OpenFraction(float runnerZ) const;
};

}  // namespace Vellicor
