#pragma once

namespace Platform {
class TemplateRegistry;
}

namespace Vellicor {
struct TrackContent;
}

namespace Vellicor::Scenes {

// Every template the track's pool dictionary can name: the segments of the
// content and the pieces built here (obstacles, moving cars, coins, power-ups,
// letters, props), each under its object name.
void RegisterTrackTemplates(const TrackContent& content, Platform::TemplateRegistry& registry);

}  // namespace Vellicor::Scenes
