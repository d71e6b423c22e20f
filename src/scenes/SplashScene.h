#pragma once

namespace Platform {
class World;
}

namespace Vellicor::Scenes {

// Builds the splash scene: one canvas over the game's, which carries the
// splash controller and the whole splash display: the title, the loading bar
// and the hidden consent notice, with its accept button ("Accept Button") and
// its policy link ("Privacy Policy Link").
void BuildSplashScene(Platform::World& world);

}  // namespace Vellicor::Scenes
