#pragma once

#include "platform/ui/UIFactory.h"

namespace Platform {
class GameObject;
}

namespace Vellicor {
class MissionsItemUI;
}

namespace Vellicor::Scenes {

// The missions panel's block under `parent`: the experience level with its bar
// of finished missions over the four mission rows, in one column where the
// block is narrower than 1640 (850 tall at 820 wide) or in two (490 tall). Its
// rows and skip buttons are named "Mission Row 1" .. 4 and "Mission Skip
// Button 1" .. 4.
MissionsItemUI* BuildMissionsBlock(Platform::GameObject& parent, const Platform::UIPlace& place,
                                   bool animate, bool mainMenuCanvas);

inline constexpr float kMissionsBlockTall = 850.0f;  // in one column

}  // namespace Vellicor::Scenes
