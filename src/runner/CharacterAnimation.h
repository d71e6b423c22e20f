#pragma once

#include "runner/AIAnimationController.h"
#include "runner/PlayerAnimationController.h"

namespace Vellicor {

// The animation states that the moves, the boss and the run flow set. Each
// gateway is a scene singleton; a scene without it (a rig with no boss) skips
// the call.
inline void SetRunnerAnimation(PlayerAnimationStates state) {
    if (PlayerAnimationController* runner = PlayerAnimationController::instance)
        runner->SetAnimationState(state);
}

inline void SetBossAnimation(AIAnimationStates state) {
    if (AIAnimationController* boss = AIAnimationController::instance)
        boss->SetAnimationState(state);
}

}  // namespace Vellicor
