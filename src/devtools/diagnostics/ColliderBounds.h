#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Platform {
class Collider;
}

// Takes its own collider's world box at its start and writes it: centre,
// size, both corners, then the corners' x and y read again.
class ColliderBounds : public Platform::Component {
  public:
    Platform::Collider* m_Collider = nullptr;
    Platform::Vector3 m_Center;
    Platform::Vector3 m_Size;
    Platform::Vector3 m_Min;
    Platform::Vector3 m_Max;

    void Start() override;
    void OutputData();
};
