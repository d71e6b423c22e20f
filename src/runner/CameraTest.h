#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Vellicor {

// A camera test that no scene uses: it holds the curves and poses of a camera
// move that was never written; its steps do nothing.
class CameraTest : public Platform::Component {
  public:
    Platform::AnimationCurve positionCurve;
    Platform::AnimationCurve rotationCurve;
    Platform::AnimationCurve curveData;
    Platform::Vector3 initialPosition;
    Platform::Vector3 initialRotationEular;
    Platform::Vector3 endPosition;
    Platform::Vector3 endRotationEular;
};

}  // namespace Vellicor
