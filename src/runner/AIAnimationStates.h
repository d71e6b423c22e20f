#pragma once

namespace Vellicor {

// The value of the boss animator's integer "state"; the boss's graph uses the
// same numbers.
enum class AIAnimationStates : int {
    Unset = -1,
    EntryDrama = 0,
    Preparation = 1,
    Catch = 2,
    Beating = 3,
    Run = 10,
    Dodge = 11,
    Jump = 12,
    Hit = 13,
    LaneSwitch_Left = 20,
    LaneSwitch_Right = 21,
};

}  // namespace Vellicor
