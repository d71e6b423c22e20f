#pragma once

namespace Vellicor {

class PlayerMovementController;

// What a move routine calls on the movement controller when it completes.
using MoveCallback = void (PlayerMovementController::*)();

}  // namespace Vellicor
