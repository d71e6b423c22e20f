#pragma once

namespace Platform {
class World;
}

namespace Vellicor::Scenes {

// What the outside services' stand-ins show over the game: the ads (banner,
// interstitial, rewarded video) above the ad blocker, and the store's confirm
// panel above them; the toasts stay on top of both.
void BuildServiceOverlays(Platform::World& world);

}  // namespace Vellicor::Scenes
