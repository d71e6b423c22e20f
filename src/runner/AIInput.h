#pragma once

#include "platform/math/Vector3.h"
#include "runner/SwipeDirection.h"

namespace Vellicor {

// Kinds of runner input that the boss's older chase logic records.
enum class AIInputType : int {
    unset = -1,
    laneSwitch = 0,
    subLaneSwitch = 1,
    jump = 2,
    slide = 3,
    turn = 4,
    stumble = 5,
};

// One recorded runner input: where it happened and what it was.
struct AIInput {
    Platform::Vector3 recordedPosition;
    AIInputType recordedInputType = AIInputType::unset;
    SwipeDirection recordedSwipeDirection = SwipeDirection::Unset;
};

}  // namespace Vellicor
