#pragma once

#include "platform/math/Vector3.h"

namespace Platform {
class GameObject;
}

namespace Vellicor::Scenes {

// The finish line of a level's last segment: a gate arching over the three
// lanes, with confetti of one set for TV devices and one for phones.
void AddFinishLine(Platform::GameObject& segment, Platform::Vector3 at);

}  // namespace Vellicor::Scenes
