/*
 * Extends the inherited navigation wiring with one more button, whose press logs an event, clicks
 * and shows the TvRemote panel.
 */
#include "ui/shell/UIManager1.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "ui/shell/SelectedUIControlller.h"

namespace Vellicor {

void UIManager1::Awake() {
    // This pointer hides the base's; UIManager::Awake is not called, so UIManager::instance stays
    // untouched here.
    if (instance == nullptr)
        instance = this;
    FindAdBlocker();
}

void UIManager1::OnDestroy() {
    // A duplicate that never registered leaves the first one's pointer alone.
    if (instance == this)
        instance = nullptr;
}

void UIManager1::NavigationButtonsAddEvents() {
    UIManager::NavigationButtonsAddEvents();
    if (controllerInfoButton == nullptr)
        return;
    controllerInfoButton->onClick.Add([this] { ControllerInfoButtonPressed(true); });
    controllerInfoButton->gameObject()->SetActive(SelectedUIControlller::AmazonTvChecker());
}

void UIManager1::ControllerInfoButtonPressed(bool buttonSound) {
    AnalyticsManager::LogEvent("Button_Pressed____Controller_Info");
    if (AudioManager* audio = AudioManager::instance; buttonSound && audio != nullptr)
        audio->SoundPlay(audio->buttonClick);
    // An empty template can leave this null; the press then opens nothing.
    if (TvRemote != nullptr)
        TvRemote->SetActive(true);
}

void UIManager1::OnNoAchievementShown() {
    Platform::Log::Info("No Achievement!");
}

}  // namespace Vellicor
