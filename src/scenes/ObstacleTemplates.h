#pragma once

#include "track/ObjectName.h"

namespace Platform {
class GameObject;
class TemplateRegistry;
}  // namespace Platform

namespace Vellicor::Scenes {

// The path blockers of every environment, by kind: jump (a low barrier with a
// bright top edge), slide (a high bar with a gap below), jump-or-slide (a mid
// bar) and block (a wall that fills its lane). Each is one lane wide, its
// collider tagged "Obstacle" with the marker naming the whole blocker.
void RegisterObstacleTemplates(Platform::TemplateRegistry& registry);

// Makes the root a pooled obstacle of that name: the marker naming the root as
// the whole obstacle, which is also the pool's responder.
void MakePooledObstacle(Platform::GameObject& root, ObjectName name);

}  // namespace Vellicor::Scenes
