#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "runner/AIAnimationController.h"
#include "runner/PlayerAnimationController.h"

namespace Vellicor {

// The gateways' creation rule: the first copy in a scene keeps `instance` and a
// later copy in the same scene removes its object; false for that copy. (Tests
// keep several worlds at once: another world's copy is not one.)
template <class Gateway>
bool ClaimGateway(Gateway*& instance, Gateway& self) {
    if (instance != nullptr && instance->gameObject()->world() == self.gameObject()->world()) {
        self.gameObject()->world()->Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    return true;
}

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
