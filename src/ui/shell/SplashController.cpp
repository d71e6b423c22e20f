/*
 * Decides at the start of the splash scene whether to ask for consent or to load the game. Start
 * reads the stored answer and either shows the notice or runs the loading bar; from the notice,
 * GiveConsent stores the answer and starts the same routine. The loading bar's fill is the
 * progress state itself, so the routine continues from whatever fill it finds.
 */
#include "ui/shell/SplashController.h"

#include <memory>

#include "platform/app/Application.h"
#include "platform/app/SceneManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/PrivacyPolicy.h"
#include "ui/shell/SelectedUIControlller.h"

namespace Vellicor {

using Platform::PlayerPrefs;

void SplashController::Start() {
    // Refused content stops both paths: no notice is shown and nothing is loaded.
    if (contentRefused)
        return;
    if (!PlayerPrefs::HasKey(kConsentKey)) {
        // Stored as 0 before any answer, so quitting at the notice leaves the key present but not
        // accepted, and the next start asks again.
        PlayerPrefs::SetInt(kConsentKey, 0);
        ShowNotice();
        return;
    }
    if (PlayerPrefs::GetInt(kConsentKey) == 1) {
        StartCoroutine(LoadSceneWithLoadingBar());
        return;
    }
    // 0, or a value the game never writes (a damaged file): not accepted, so
    // asked again rather than leaving the splash with neither notice nor load.
    ShowNotice();
}

// Raises the focus canvas to order 101; GiveConsent sets it to 51 when the notice goes.
void SplashController::ShowNotice() {
    notice->SetActive(true);
    // The remote's focus frame is drawn above the notice on a TV.
    if (SelectedUIControlller::AmazonTvChecker() && SelectedUIControlller::instance != nullptr)
        SelectedUIControlller::instance->CanvasOrderChanger(101);
}

// The answer is stored before the loading begins, so a program closed during the load does not ask
// again.
void SplashController::GiveConsent() {
    Platform::EngineAnalyticsService::CustomEvent("Consent_Given");
    // The store writes every change at once.
    PlayerPrefs::SetInt(kConsentKey, 1);
    notice->SetActive(false);
    if (SelectedUIControlller::AmazonTvChecker() && SelectedUIControlller::instance != nullptr)
        SelectedUIControlller::instance->CanvasOrderChanger(51);
    // Two presses within one frame would otherwise load the game twice.
    if (loading_)
        return;
    // Never cleared here: one accepted press per controller starts the routine.
    loading_ = true;
    StartCoroutine(LoadSceneWithLoadingBar());
}

void SplashController::PrivacyLink() {
    Platform::EngineAnalyticsService::CustomEvent("Privacy_Policy_Splash");
    Platform::Application::OpenURL(kPrivacyPolicyAddress);
}

// Adds 0.1 times the step length on each physics step. With a step of 0.02 seconds that is 0.002 a
// step, so an empty bar needs about 250 steps, or five seconds, to pass 0.5.
Platform::Routine SplashController::LoadSceneWithLoadingBar() {
    while (loadingBar->fillAmount() <= 0.5f) {
        loadingBar->SetFillAmount(loadingBar->fillAmount() +
                                  0.1f * Platform::Time::fixedDeltaTime());
        co_await Platform::NextFixedStep();
    }
    Platform::SceneManager::LoadScene(kGameSceneBuildIndex, Platform::LoadSceneMode::Additive);
    co_await Platform::NextFrame();
}

void SplashController::LoadSceneMode() {
    Platform::SceneManager::LoadScene(kGameSceneBuildIndex, Platform::LoadSceneMode::Additive);
}

// Moves the percentage text but not the bar, so the fill of 0.6 that it waits for has to come from
// elsewhere.
Platform::Routine SplashController::LoadAsyncScene() {
    const std::shared_ptr<Platform::AsyncOperation> load =
        Platform::SceneManager::LoadSceneAsync(kGameSceneName, Platform::LoadSceneMode::Additive);
    // No operation means that there is nothing to wait for, and the routine ends.
    if (load == nullptr)
        co_return;
    load->allowSceneActivation = false;
    float shown = 0.0f;
    while (!load->isDone()) {
        // The text changes only when progress grows; the cast drops the fraction, so 0.456 shows
        // as 45%.
        if (load->progress() > shown) {
            shown = load->progress();
            loadPercentage->text =
                Platform::ToText(static_cast<int>(load->progress() * 100.0f)) + "%";
        }
        if (load->progress() >= 0.9f && loadingBar->fillAmount() >= 0.6f)
            load->allowSceneActivation = true;
        co_await Platform::NextFrame();
    }
}

}  // namespace Vellicor
