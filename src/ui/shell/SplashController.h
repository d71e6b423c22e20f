#pragma once

#include "platform/core/Component.h"

namespace Platform {
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace Vellicor {

/*
 * The splash scene's controller. It fills the first half of the loading bar
 * at 0.1 per second of game time, one step per physics step, and then loads
 * the game scene additively, so that the splash stays on screen; the game
 * scene's start-up fills the rest of the same bar and destroys this object
 * with the whole splash display under it.
 */
class SplashController : public Platform::Component {
  public:
    Platform::GameObject* notice = nullptr;  // the consent notice, hidden
    // Its object is named "Loading Bar": the start-up finds it by that name.
    Platform::Image* loadingBar = nullptr;
    Platform::Text* loadPercentage = nullptr;
    // The start-up refused the game's content: the splash shows why and stays.
    bool contentRefused = false;

    // The game scene's place in the build list.
    static constexpr int kGameSceneBuildIndex = 1;

    void Start() override;

    Platform::Routine LoadSceneWithLoadingBar();
};

}  // namespace Vellicor
