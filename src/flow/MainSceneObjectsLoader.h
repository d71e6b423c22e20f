#pragma once

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace Vellicor {

/*
 * The game scene's first object. Its start step creates, one per frame so
 * that no single frame carries them all, the runner, the boss, the opening
 * stage and last the start-up activator, which it hands the runner and the
 * boss. `isInitialized` then tells the runner, the boss, the camera and the
 * glass door that the four objects exist; it is never cleared.
 *
 * The runner and boss templates are stored switched off: they wake only when
 * the activator switches them on in their group.
 */
class MainSceneObjectsLoader : public Platform::Component {
  public:
    static inline MainSceneObjectsLoader* instance = nullptr;

    Platform::Template initializationManager;
    Platform::Template player;
    Platform::Template ai;
    Platform::Template initialStage;
    bool isInitialized = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Whether the scene's objects exist; false while there is no loader.
    static bool HasInitialized() { return instance != nullptr && instance->isInitialized; }

  private:
    Platform::Routine CreateSceneObjects();
};

}  // namespace Vellicor
