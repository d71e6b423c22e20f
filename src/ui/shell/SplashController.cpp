#include "ui/shell/SplashController.h"

#include "platform/app/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace Vellicor {

void SplashController::Start() {
    if (contentRefused)
        return;
    // Once the consent notice is built, a launch without consent shows it and
    // waits for its accept button; until then every launch loads at once.
    StartCoroutine(LoadSceneWithLoadingBar());
}

Platform::Routine SplashController::LoadSceneWithLoadingBar() {
    while (loadingBar->fillAmount() <= 0.5f) {
        loadingBar->SetFillAmount(loadingBar->fillAmount() +
                                  0.1f * Platform::Time::fixedDeltaTime());
        co_await Platform::NextFixedStep();
    }
    Platform::SceneManager::LoadScene(kGameSceneBuildIndex, Platform::LoadSceneMode::Additive);
    co_await Platform::NextFrame();
}

}  // namespace Vellicor
