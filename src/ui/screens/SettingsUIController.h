#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"

namespace Platform {
class Button;
class GameObject;
class Image;
}  // namespace Platform

namespace Vellicor {

/*
 * The settings panel: the sound, music and haptic switches, the policy
 * pages, and the page of languages. Every showing rebuilds the switches'
 * texts and icons from the save and opens on the settings page; on a TV the
 * remote's back key then leaves for the home panel. Sound and music are
 * flipped, applied and saved by the audio component; the haptic switch here.
 */
class SettingsUIController : public Platform::Component {
  public:
    // The one web page that both policy buttons (and the splash's privacy
    // link) open.
    static constexpr const char* kPolicyPage = "https://www.example.com/privacy";

    // Each toggle button has a child "Text" that shows its switch's state.
    Platform::Button* soundButton = nullptr;
    Platform::Button* musicButton = nullptr;
    Platform::Button* hapticButton = nullptr;
    Platform::Button* privacyPolicyButton = nullptr;
    Platform::Button* termsOfServiceButton = nullptr;
    Platform::Button* languageButton = nullptr;
    Platform::Button* languageBackButton = nullptr;

    Platform::GameObject* settingsScroll = nullptr;
    Platform::GameObject* languageScroll = nullptr;
    Platform::GameObject* languageHeader = nullptr;

    Platform::Image* soundImage = nullptr;
    Platform::Image* musicImage = nullptr;
    Platform::Image* hapticImage = nullptr;
    // The pictures of each switch: element 1 for on, element 0 for off.
    std::array<std::string, 2> sound;
    std::array<std::string, 2> music;
    std::array<std::string, 2> haptic;

    void Awake() override;
    void OnEnable() override;

    void InitializeSoundMusicUISettings();
    void InitializeHapticUISettings();

    void SoundChangeButton();
    void MusicChangeButton();
    void HapticChangeButton();
    void PrivacyPolicyButton();
    void TermsOfServiceButton();
    void LanguageButton();
    void LanguageBackButton();

    // Each shows the state its switch is about to take, read before the flip.
    void SoundChangeText();
    void MusicChangeText();
    void HapticChangeText();
    void HapticChange();
};

}  // namespace Vellicor
