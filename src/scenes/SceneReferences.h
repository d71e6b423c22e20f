#pragma once

#include "flow/ReferenceManager.h"
#include "platform/core/GameObject.h"
#include "progress/LevelProgressionStatus.h"

namespace Vellicor::Scenes {

// The scene's holders that a panel's template hands its parts to as the UI
// manager creates it: the ones in charge, when they belong to the panel's own
// world (a second copy of either has destroyed itself by then).
inline ReferenceManager* ReferencesFor(const Platform::GameObject& panel) {
    ReferenceManager* holder = ReferenceManager::instance;
    return holder != nullptr && holder->gameObject()->world() == panel.world() ? holder : nullptr;
}

inline LevelProgressionStatus* LevelProgressFor(const Platform::GameObject& panel) {
    LevelProgressionStatus* progress = LevelProgressionStatus::instance;
    return progress != nullptr && progress->gameObject()->world() == panel.world() ? progress
                                                                                   : nullptr;
}

}  // namespace Vellicor::Scenes
