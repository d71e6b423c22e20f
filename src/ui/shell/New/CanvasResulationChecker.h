#pragma once

#include "ui/shell/CanvasResulationChecker.h"

namespace Vellicor::New {

// The newer copy of the canvas fitting, with the same behaviour.
class CanvasResulationChecker : public Vellicor::CanvasResulationChecker {};

}  // namespace Vellicor::New
