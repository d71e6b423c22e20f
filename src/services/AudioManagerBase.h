#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Platform {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace Platform

namespace Vellicor {

struct Settings;

/*
 * The game's sound: applies the saved sound and music switches to the mixer
 * ("sfxVolume", "musicVolume": 1 dB when on, -80 dB when off), plays effect
 * clips on the first idle source of a small pool (a clip finding every source
 * busy is dropped), and fades the menu and gameplay music in and out at 2 per
 * second, the menu music to 0.5 and any other source to 1.
 *
 * Fades are routines on this component, stepped once a frame, whose first step
 * runs inside the call that starts them. Starting a fade on a source stops the
 * fade already running on it, so that a fade-out still under way when the next
 * fade-in begins cannot stop the music afterwards. Fades on different sources
 * run side by side and share `maxVolumeAudioSource`, which each one writes in
 * its first step.
 *
 * Everything else is scene data: the mixer, the pool, the two music sources
 * with their clips, and the effect clips. AudioManager is the one the game
 * reaches; AudioManager1 is a copy that nothing refers to.
 */
class AudioManagerBase : public Platform::Component {
  public:
    Platform::AudioMixer* masterMixer = nullptr;
    std::vector<Platform::AudioSource*> audioSources;
    Platform::AudioSource* bgMainMenuMusic = nullptr;
    Platform::AudioSource* bgGamePlayMusic = nullptr;

    const Platform::AudioClip* buttonClick = nullptr;
    const Platform::AudioClip* coinCollect = nullptr;
    const Platform::AudioClip* levelFailed = nullptr;
    const Platform::AudioClip* levelSuccessful = nullptr;
    const Platform::AudioClip* rewardCollection = nullptr;

    int maxVolume = 1;
    int minVolume = -80;
    float maxVolumeAudioSource = 1.0f;
    float minVolumeAudioSource = 0.0f;

    void Start() override;

    void SoundPlay(const Platform::AudioClip* audioClip);
    void SoundChange();
    void MusicChange();
    void InitialSoundSettings();
    void InitialMusicSettings();
    void AudioSourceIncreaseCoroutineStarter(Platform::AudioSource* source);
    void AudioSourceDecreaseCoroutineStarter(Platform::AudioSource* source);
    void MusicChangeMainMenuToGamePlay();
    void SetMusicLevel(float musicLevel);

    // Fades of the music mixer level itself; nothing starts them.
    Platform::Routine DecreaseMainMenuMusic();
    Platform::Routine IncreaseGamePlayMusic();

    Platform::Routine IncreaseAudioSource(Platform::AudioSource* source);
    Platform::Routine DecreaseAudioSource(Platform::AudioSource* source);

  protected:
    AudioManagerBase() = default;
    // The class's own singleton, through which the switches play their click.
    virtual AudioManagerBase* Instance() const = 0;

  private:
    struct SourceFade {
        Platform::AudioSource* source;
        Platform::RoutineHandle routine;
    };

    void SetMixerLevel(const char* parameter, bool on);
    // Flips a saved switch, applies it to its mixer parameter and saves; false
    // when there is no save record.
    bool FlipSwitch(bool Settings::*setting, const char* parameter);
    void StartFade(Platform::AudioSource* source, Platform::Routine fade);

    std::vector<SourceFade> fades_;
};

}  // namespace Vellicor
