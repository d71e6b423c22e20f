#pragma once

namespace Platform {
class TemplateRegistry;
}

namespace Vellicor::Scenes {

// Decorations beside the lanes; they have no collider.
void RegisterPropTemplates(Platform::TemplateRegistry& registry);

}  // namespace Vellicor::Scenes
