/*
 * Builds the shared track assets inside a function-local static's initialiser, filling the content
 * first because registering the templates reads from it.
 */
#include "scenes/TrackAssets.h"

#include <utility>

#include "scenes/TrackTemplates.h"
#include "track/TrackContentLoader.h"

namespace Vellicor::Scenes {

const TrackAssets& TrackAssets::Game() {
    static const TrackAssets assets = [] {
        TrackAssets loaded;
        TrackContentLoader loader;
        loaded.content = std::move(loader.LoadAll());
        RegisterTrackTemplates(loaded.content, loaded.templates);
        return loaded;
    }();
    return assets;
}

}  // namespace Vellicor::Scenes
