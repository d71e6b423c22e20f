#pragma once

#include "platform/core/Template.h"

namespace Vellicor::Scenes {

// The runner: tag "Player", its state record, its movement and animation
// controllers and a placeholder character model, with the runner's animator
// and the named parts the record points to.
const Platform::Template& PlayerTemplate();

}  // namespace Vellicor::Scenes
