#pragma once

#include "platform/assets/TemplateRegistry.h"
#include "track/TrackContent.h"

namespace Vellicor::Scenes {

// The track's content and the templates its names resolve to.
struct TrackAssets {
    TrackContent content;
    Platform::TemplateRegistry templates;

    // Read from the game's content folder and registered once, the first time
    // a scene asks; kept for the program's life.
    static const TrackAssets& Game();
};

}  // namespace Vellicor::Scenes
