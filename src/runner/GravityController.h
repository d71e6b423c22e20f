#pragma once

#include "platform/core/Component.h"

// A component that a scene may carry and that does nothing: gravity is the
// physics setting the moves read. Declared outside the game's namespace, as
// scenes name it.
class GravityController : public Platform::Component {};
