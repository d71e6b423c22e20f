#pragma once

#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Component.h"
#include "progress/Level.h"

namespace Vellicor {

// An older level list with its difficulty curve, from the scene data; the
// levels now come from Levels and the track's content, and nothing reads this.
class LevelManager : public Platform::Component {
  public:
    std::vector<Level> level01;
    Platform::AnimationCurve curve;
};

}  // namespace Vellicor
