#pragma once

namespace Platform {
class TemplateRegistry;
}

namespace Vellicor {
struct TrackContent;
}

namespace Vellicor::Scenes {

// The props of the content: a clock whose hand wanders and a turning sign,
// and every other prop the pool dictionary lists with a model of its name in
// Models/: decorations beside the lanes (no collider), and props standing in
// a lane as obstacles, whose collider is their model's box.
void RegisterPropTemplates(const TrackContent& content, Platform::TemplateRegistry& registry);

}  // namespace Vellicor::Scenes
