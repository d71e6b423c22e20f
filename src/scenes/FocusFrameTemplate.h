#pragma once

namespace Platform {
class World;
}

namespace Vellicor::Scenes {

// The TV focus controller with its focus frame, as a root object of the scene
// being built. The splash makes the one that stays; the game scene makes one
// too, which removes itself when the splash's is already there (and stays when
// the game scene is loaded alone, as tests and tools load it).
void BuildFocusController(Platform::World& world);

}  // namespace Vellicor::Scenes
