#pragma once

namespace Platform {
class TemplateRegistry;
}

namespace Vellicor::Scenes {

// The garage's moving cars: the car body (tagged "Obstacle", carried as the
// moving part), the trigger volume across all three lanes that starts it when
// the runner enters, and the marker of where the two meet. Their front, with
// the headlights, faces -z, the way they drive: towards the runner.
void RegisterMovingCarTemplates(Platform::TemplateRegistry& registry);

}  // namespace Vellicor::Scenes
