#pragma once

#include "runner/PlayerCollisionManager.h"
#include "ui/shell/New/SelectedUIControlller.h"

namespace Vellicor::New {

// A second copy of the runner's contact rules that no scene uses: the same
// fields and operations, with a class-wide instance and turn-zone events of
// its own (the rest of the game calls only the live component), and the TV
// test of the second focus controller.
class PlayerCollisionManager final
    : public BasicPlayerCollisionManager<New::PlayerCollisionManager, New::SelectedUIControlller> {
};

}  // namespace Vellicor::New
