#pragma once

namespace Platform {
class TemplateRegistry;
}

namespace Vellicor::Scenes {

// The garage's parking barriers: a post beside a side lane (the obstacle)
// with an arm across the lane that lifts as the runner comes. The left one
// stands left of the left lane, the right one right of the right lane.
void RegisterParkingGateTemplates(Platform::TemplateRegistry& registry);

}  // namespace Vellicor::Scenes
