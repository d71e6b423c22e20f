#pragma once

namespace Platform {
class TemplateRegistry;
}

namespace Vellicor::Scenes {

// What the runner picks up: the coin (a gold disc tagged "Coin"), the coin
// groups (lines of coins, straight or crossing lanes, that spin up one after
// another), the four power-ups (each its own colour and shape, tagged as the
// runner's contact rules read them, turning in place) and the letter carrier
// (a white tile).
void RegisterCollectibleTemplates(Platform::TemplateRegistry& registry);

}  // namespace Vellicor::Scenes
