#pragma once

namespace Platform {
class TemplateRegistry;
}

namespace Vellicor::Scenes {

// The path blockers of every environment, by kind: jump (a low barrier with a
// bright top edge), slide (a high bar with a gap below), jump-or-slide (a mid
// bar) and block (a wall that fills its lane). Each is one lane wide, its
// collider tagged "Obstacle" with the marker naming the whole blocker.
void RegisterObstacleTemplates(Platform::TemplateRegistry& registry);

}  // namespace Vellicor::Scenes
