#pragma once

#include <memory>

#include "platform/app/Scene.h"
#include "platform/core/Component.h"
#include "progress/LevelData.h"
#include "track/LevelInterestSequence.h"
#include "track/Zones.h"

namespace Vellicor {

/*
 * Advances the saved level for the older track generators, with the chunk
 * count of the new level from the scene's factor list, and can press the
 * play button once after the next scene load.
 *
 * The first copy becomes the singleton; a later one destroys its own object.
 */
class Levels : public Platform::Component {
  public:
    static inline Levels* instance = nullptr;

    std::shared_ptr<const LevelInterestSequence> sequence;  // set in the scene

    void Awake() override;
    void OnDestroy() override;

    // The saved level + 1 with its chunk count and `zone` as its last zone;
    // saves. With no factors to count from the level stays and an error is
    // logged.
    void IncrementToNextLevel(Zones zone);
    // The same advance, the saved next environment becoming the last, and the
    // tutorial trigger cleared; saves and returns the record.
    LevelData IncrementToNextLevel();

    // Presses play once after the next scene load, however often it is asked.
    void OnSceneLoad();
    // The scene-loaded handler. Class-wide, because the load it waits for may
    // be one that destroys this component's scene.
    static void AutoPlay(const Platform::Scene& scene, Platform::LoadSceneMode mode);

  private:
    // The level + 1 and its chunk count; false, with the error logged and
    // nothing changed, when the factor list is empty.
    bool AdvanceLevel(LevelData& level) const;
};

}  // namespace Vellicor
