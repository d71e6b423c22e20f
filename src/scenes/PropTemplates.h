#pragma once

namespace Platform {
class TemplateRegistry;
}

namespace Vellicor::Scenes {

// Decorations beside the lanes: plants, a clock whose hand wanders and a
// turning sign. They have no collider.
void RegisterPropTemplates(Platform::TemplateRegistry& registry);

}  // namespace Vellicor::Scenes
