/*
 * Keeps the settings panel's captions and pictures in step with the saved switches, and moves
 * between its settings and language pages. Awake wires the buttons; each OnEnable redraws from the
 * save. A switch press first draws the state it is about to take and only then flips the value, so
 * the drawing methods must run before the change. Without game data they draw nothing.
 */
#include "ui/screens/SettingsUIController.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GameDataManager.h"
#include "runner/InputManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/Vibration.h"
#include "ui/screens/PanelControls.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

// Points into the live game data and is null before the data manager exists; each caller tests for
// that.
Settings* Saved() {
    return GameDataManager::instance != nullptr ? &GameDataManager::instance->gameData.settings
                                                : nullptr;
}

// A toggle's caption: the child "Text" of its button.
void SetCaption(Platform::Button* button, const char* text) {
    if (button == nullptr)
        return;
    // SetText ignores a null label, so a child without a text component needs no test here.
    if (Platform::Transform* child = button->transform()->Find("Text"))
        SetText(child->gameObject()->GetComponent<Platform::Text>(), text);
}

void SetPicture(Platform::Image* image, const std::string& sprite) {
    if (image != nullptr)
        image->sprite = sprite;
}

void SetShown(Platform::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

void Click() {
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
}

}  // namespace

void SettingsUIController::Awake() {
    // Skips a button the scene leaves out, so the others are still wired.
    const auto wire = [this](Platform::Button* button, void (SettingsUIController::*action)()) {
        if (button != nullptr)
            button->onClick.Add(this, action);
    };
    wire(soundButton, &SettingsUIController::SoundChangeButton);
    wire(musicButton, &SettingsUIController::MusicChangeButton);
    wire(hapticButton, &SettingsUIController::HapticChangeButton);
    wire(privacyPolicyButton, &SettingsUIController::PrivacyPolicyButton);
    wire(termsOfServiceButton, &SettingsUIController::TermsOfServiceButton);
    wire(languageButton, &SettingsUIController::LanguageButton);
    wire(languageBackButton, &SettingsUIController::LanguageBackButton);
}

void SettingsUIController::OnEnable() {
    InitializeSoundMusicUISettings();
    InitializeHapticUISettings();
    // Also serves as the reset: a panel closed on the language page opens on the settings page
    // again.
    LanguageBackButton();
    // Done at each showing, and only on a TV; the handler belongs to the UI manager, so without
    // one there is nothing to subscribe.
    if (SelectedUIControlller::AmazonTvChecker() && UIManager::instance != nullptr) {
        InputManager::SubscribeSingleMethodToBackButton(UIManager::instance,
                                                        &UIManager::HomeButtonPressed);
    }
}

void SettingsUIController::InitializeSoundMusicUISettings() {
    const Settings* saved = Saved();
    if (saved == nullptr)
        return;
    SetCaption(soundButton, saved->isSoundOn ? "SOUND ON" : "SOUND OFF");
    SetPicture(soundImage, sound[saved->isSoundOn ? 1 : 0]);
    SetCaption(musicButton, saved->isMusicOn ? "MUSIC ON" : "MUSIC OFF");
    SetPicture(musicImage, music[saved->isMusicOn ? 1 : 0]);
}

void SettingsUIController::InitializeHapticUISettings() {
    const Settings* saved = Saved();
    if (saved == nullptr)
        return;
    SetCaption(hapticButton, saved->isHapticOn ? "HAPTIC ON" : "HAPTIC OFF");
    // The vibration service takes the saved choice here too, so showing the panel brings it in
    // line with the save without a press.
    Vibration::hasHaptic = saved->isHapticOn;
    SetPicture(hapticImage, haptic[saved->isHapticOn ? 1 : 0]);
}

void SettingsUIController::SoundChangeButton() {
    // The drawing goes first because it reads the saved flag and shows its opposite; after the
    // flip it would show the state just left.
    SoundChangeText();
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundChange();
}

void SettingsUIController::MusicChangeButton() {
    // Same order as for sound: drawn from the old flag, then changed.
    MusicChangeText();
    if (AudioManager* audio = AudioManager::instance)
        audio->MusicChange();
}

void SettingsUIController::HapticChangeButton() {
    Click();
    HapticChangeText();
    // Comes last, because HapticChangeText still needs the old flag.
    HapticChange();
}

void SettingsUIController::PrivacyPolicyButton() {
    AnalyticsManager::LogEvent("Button_Pressed____Settings_Privacy_Policy");
    Click();
    Platform::Application::OpenURL(kPolicyPage);
}

// Opens the same page as the privacy button; only the event tells the two presses apart.
void SettingsUIController::TermsOfServiceButton() {
    AnalyticsManager::LogEvent("Button_Pressed____Settings_Terms_Of_Service");
    Click();
    Platform::Application::OpenURL(kPolicyPage);
}

// The mirror of LanguageBackButton: both switch the same four objects, so an object added to one
// page must be handled in both methods.
void SettingsUIController::LanguageButton() {
    SetShown(settingsScroll, false);
    SetShown(languageScroll, true);
    if (languageBackButton != nullptr)
        SetShown(languageBackButton->gameObject(), true);
    SetShown(languageHeader, true);
}

void SettingsUIController::LanguageBackButton() {
    SetShown(languageScroll, false);
    if (languageBackButton != nullptr)
        SetShown(languageBackButton->gameObject(), false);
    SetShown(languageHeader, false);
    SetShown(settingsScroll, true);
}

void SettingsUIController::SoundChangeText() {
    const Settings* saved = Saved();
    if (saved == nullptr)
        return;
    // The value before the flip. With sound on, the press logs Sound_Off, writes SOUND OFF and
    // shows picture 0, the opposite of what InitializeSoundMusicUISettings draws for the same
    // flag.
    const bool was = saved->isSoundOn;
    AnalyticsManager::LogEvent(was ? "Button_Pressed____Settings_Sound_Off"
                                   : "Button_Pressed____Settings_Sound_On");
    SetCaption(soundButton, was ? "SOUND OFF" : "SOUND ON");
    SetPicture(soundImage, sound[was ? 0 : 1]);
}

void SettingsUIController::MusicChangeText() {
    const Settings* saved = Saved();
    if (saved == nullptr)
        return;
    // Read before the audio component flips it: music off gives the Music_On event, MUSIC ON and
    // picture 1.
    const bool was = saved->isMusicOn;
    AnalyticsManager::LogEvent(was ? "Button_Pressed____Settings_Music_Off"
                                   : "Button_Pressed____Settings_Music_On");
    SetCaption(musicButton, was ? "MUSIC OFF" : "MUSIC ON");
    SetPicture(musicImage, music[was ? 0 : 1]);
}

void SettingsUIController::HapticChangeText() {
    const Settings* saved = Saved();
    if (saved == nullptr)
        return;
    // Still the old value, since HapticChange has not run yet.
    const bool was = saved->isHapticOn;
    AnalyticsManager::LogEvent(was ? "Button_Pressed____Settings_Haptic_Off"
                                   : "Button_Pressed____Settings_Haptic_On");
    SetCaption(hapticButton, was ? "HAPTIC OFF" : "HAPTIC ON");
    SetPicture(hapticImage, haptic[was ? 0 : 1]);
}

// Flips the saved flag, hands the new value to the vibration service and saves, so the two agree
// at once. It draws nothing: a caller that wants the caption to follow calls HapticChangeText
// first.
void SettingsUIController::HapticChange() {
    GameDataManager* data = GameDataManager::instance;
    if (data == nullptr)
        return;
    const bool on = !data->gameData.settings.isHapticOn;
    data->gameData.settings.isHapticOn = on;
    Vibration::hasHaptic = on;
    data->SaveGameData();
}

}  // namespace Vellicor
