#pragma once

namespace Platform {
class World;
}

namespace Vellicor::Scenes {

// Builds the splash scene: the splash controller's object with the whole
// splash display under it, the hidden consent notice and the loading bar.
void BuildSplashScene(Platform::World& world);

}  // namespace Vellicor::Scenes
