/*
 * Plays the entry animation at each showing and wires the three buttons once, in Start. The cross
 * shares the stay button's handler, so both report the same event. Quitting goes straight to the
 * application, while staying starts the reverse animation and a coroutine that hides the panel.
 */
#include "ui/screens/ExitPopUp.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIAnimator.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

void ExitPopUp::OnEnable() {
    if (exitPopupAnim != nullptr)
        exitPopupAnim->Play("Exit-panel-anim");
}

void ExitPopUp::Start() {
    if (quitButton != nullptr)
        quitButton->onClick.Add(this, &ExitPopUp::QuitButtonPressed);
    if (stayButton != nullptr)
        stayButton->onClick.Add(this, &ExitPopUp::StayButtonPressed);
    if (crossButton != nullptr)
        crossButton->onClick.Add(this, &ExitPopUp::StayButtonPressed);
}

// No click: the program ends at the end of this frame.
void ExitPopUp::QuitButtonPressed() {
    AnalyticsManager::LogEvent("Button_Pressed____ExitPanel_Quit_Game");
    Platform::Application::Quit();
}

void ExitPopUp::StayButtonPressed() {
    AnalyticsManager::LogEvent("Button_Pressed____ExitPanel_Stay_Game");
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
    if (exitPopupAnim != nullptr)
        exitPopupAnim->Play("Exit-panel-anim-rev");
    StartCoroutine(CloseAfterAnimation());
}

// Hides the panel through UIManager's ExitPanel, not through this component's own object.
Platform::Routine ExitPopUp::CloseAfterAnimation() {
    // Leaves the reverse animation time to be seen; hiding the panel at once would cut it off.
    co_await Platform::Seconds(0.8f);
    if (UIManager::instance != nullptr && UIManager::instance->ExitPanel != nullptr)
        UIManager::instance->ExitPanel->SetActive(false);
}

}  // namespace Vellicor
