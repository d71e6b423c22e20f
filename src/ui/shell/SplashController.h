#pragma once

#include "platform/core/Component.h"

namespace Platform {
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace Vellicor {

/*
 * The splash scene's controller. Until the player has accepted the consent
 * notice once (remembered in the preference "has_consent": absent on a first
 * launch, 0 while not accepted, 1 once accepted) every start shows the notice
 * and loads nothing; its accept button gives consent and starts the loading.
 * The loading fills the first half of the loading bar at 0.1 per second of
 * game time, one step per physics step, and then loads the game scene
 * additively, so that the splash stays on screen; the game scene's start-up
 * fills the rest of the same bar and destroys this object with the whole
 * splash display under it.
 */
class SplashController : public Platform::Component {
  public:
    // The consent notice, hidden in the scene; its accept button is bound to
    // GiveConsent and its policy link to PrivacyLink.
    Platform::GameObject* notice = nullptr;
    // Its object is named "Loading Bar": the start-up finds it by that name.
    Platform::Image* loadingBar = nullptr;
    // Shown only by the second loader, LoadAsyncScene.
    Platform::Text* loadPercentage = nullptr;
    // The start-up refused the game's content: the splash shows why and stays.
    bool contentRefused = false;

    // The game scene's place in the build list, and its name.
    static constexpr int kGameSceneBuildIndex = 1;
    static constexpr const char* kGameSceneName = "Game";
    // The preference that remembers the answer.
    static constexpr const char* kConsentKey = "has_consent";

    void Start() override;

    // The accept button's action.
    void GiveConsent();
    // The policy link's action: the policy page in the system browser.
    void PrivacyLink();

    Platform::Routine LoadSceneWithLoadingBar();
    // The game scene at once, without the bar.
    void LoadSceneMode();
    // A second loader: the game scene in the background, its percentage shown,
    // activated once it is ready and the bar has reached 0.6.
    Platform::Routine LoadAsyncScene();

  private:
    void ShowNotice();

    bool loading_ = false;  // the loading bar's routine has started
};

}  // namespace Vellicor
