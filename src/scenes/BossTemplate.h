#pragma once

#include "platform/core/Template.h"

namespace Vellicor::Scenes {

// The chasing boss: tag "AI", a capsule that the runner's trigger meets, its
// movement and animation controllers and a placeholder model of primitives
// with the boss's animator.
const Platform::Template& BossTemplate();

}  // namespace Vellicor::Scenes
