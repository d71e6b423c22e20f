#pragma once

namespace Vellicor::Scenes {

// Builds the game scene into the current world.
void BuildGameScene();

}  // namespace Vellicor::Scenes
