#pragma once

#include "platform/core/Template.h"

namespace Vellicor::Scenes {

// The runner: tag "Player", its state record, its movement and animation
// controllers and its jointed body posed by the runner's animator, with the
// named pieces the record points to on the body's joints.
const Platform::Template& PlayerTemplate();

}  // namespace Vellicor::Scenes
