#pragma once

namespace Platform {
struct Template;
}

namespace Vellicor::Scenes {

// The templates of the tile-set prototype, which the game's scene does not
// hold; a test scene gives them to the reference holder.
//
// A square tile 20 on a side, its middle at its origin: a floor on the
// "Ground" layer, kerbs and walls along its left, right and front edges, a
// turn zone (tagged "TurnZone") in its middle, and three destinations on each
// side for a turn, from the approach's outer lane to its inner one.
Platform::Template TileTemplate();
// An obstacle with one hidden child per obstacle kind, of which the kind it
// is given is shown.
Platform::Template ObstacleTableTemplate();

}  // namespace Vellicor::Scenes
