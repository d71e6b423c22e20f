/*
 * Drives sound at two levels: mixer parameters carry the saved on and off switches, while the
 * volumes of single music sources carry the fades. Start applies both switches and, at level 1,
 * fades in the menu music. Later switch changes go through FlipSwitch, which updates mixer and
 * save together, and source fades go through StartFade, which keeps one routine per source.
 */
#include "services/AudioManagerBase.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "progress/GameDataManager.h"

namespace Vellicor {

namespace {

constexpr float kOnDecibels = 1.0f;
constexpr float kOffDecibels = -80.0f;
constexpr float kMenuMusicLevel = 0.5f;
constexpr float kMusicLevel = 1.0f;
constexpr float kFadeRate = 2.0f;  // volume per second

}  // namespace

void AudioManagerBase::Start() {
    InitialSoundSettings();
    InitialMusicSettings();
    // The tutorial's home screen does not pass through the main-menu entry,
    // which starts the menu music at every other level.
    if (GameDataManager::instance != nullptr &&
        GameDataManager::instance->gameData.levelData.currentLevel == 1) {
        AudioSourceIncreaseCoroutineStarter(bgMainMenuMusic);
    }
}

void AudioManagerBase::SoundPlay(const Platform::AudioClip* audioClip) {
    // The scan starts from the front each time, so the earliest idle source is taken; null entries
    // in the pool are skipped.
    for (Platform::AudioSource* source : audioSources) {
        if (source != nullptr && !source->isPlaying()) {
            source->SetClip(audioClip);
            source->Play();
            return;
        }
    }
}

void AudioManagerBase::SetMixerLevel(const char* parameter, bool on) {
    if (masterMixer != nullptr)
        masterMixer->SetFloat(parameter, on ? kOnDecibels : kOffDecibels);
}

// The pointer to member lets one body serve both switches: isSoundOn with sfxVolume, isMusicOn
// with musicVolume.
bool AudioManagerBase::FlipSwitch(bool Settings::*setting, const char* parameter) {
    GameDataManager* data = GameDataManager::instance;
    if (data == nullptr)
        return false;
    const bool on = !(data->gameData.settings.*setting);
    SetMixerLevel(parameter, on);
    data->gameData.settings.*setting = on;
    data->SaveGameData();
    return true;
}

void AudioManagerBase::SoundChange() {
    if (!FlipSwitch(&Settings::isSoundOn, "sfxVolume"))
        return;
    // The click is started after the mixer parameter has changed, and through the class's
    // singleton, which may be null or another instance than this one.
    if (AudioManagerBase* self = Instance())
        self->SoundPlay(buttonClick);
}

void AudioManagerBase::MusicChange() {
    FlipSwitch(&Settings::isMusicOn, "musicVolume");
}

void AudioManagerBase::InitialSoundSettings() {
    if (GameDataManager::instance != nullptr)
        SetMixerLevel("sfxVolume", GameDataManager::instance->gameData.settings.isSoundOn);
}

void AudioManagerBase::InitialMusicSettings() {
    if (GameDataManager::instance != nullptr)
        SetMixerLevel("musicVolume", GameDataManager::instance->gameData.settings.isMusicOn);
}

void AudioManagerBase::StartFade(Platform::AudioSource* source, Platform::Routine fade) {
    for (SourceFade& f : fades_) {
        if (f.source == source) {
            // The old fade is stopped first, because the new one's first step runs inside
            // StartCoroutine and already sets the volume.
            StopCoroutine(f.routine);
            f.routine = StartCoroutine(std::move(fade));
            return;
        }
    }
    // Entries are not removed when a fade ends, so the list holds one per distinct source and a
    // finished fade's handle is reused here.
    fades_.push_back({source, StartCoroutine(std::move(fade))});
}

void AudioManagerBase::AudioSourceIncreaseCoroutineStarter(Platform::AudioSource* source) {
    if (source != nullptr)
        StartFade(source, IncreaseAudioSource(source));
}

void AudioManagerBase::AudioSourceDecreaseCoroutineStarter(Platform::AudioSource* source) {
    if (source != nullptr)
        StartFade(source, DecreaseAudioSource(source));
}

// The menu music is cut at once; only the gameplay track is faded.
void AudioManagerBase::MusicChangeMainMenuToGamePlay() {
    if (bgMainMenuMusic != nullptr)
        bgMainMenuMusic->Stop();
    AudioSourceIncreaseCoroutineStarter(bgGamePlayMusic);
}

void AudioManagerBase::SetMusicLevel(float musicLevel) {
    if (masterMixer != nullptr)
        masterMixer->SetFloat("musicVolume", musicLevel);
}

Platform::Routine AudioManagerBase::DecreaseMainMenuMusic() {
    float v = static_cast<float>(maxVolume);
    while (v > static_cast<float>(minVolume)) {
        v -= 100.0f * Platform::Time::deltaTime();
        SetMusicLevel(v);
        co_await Platform::NextFrame();
    }
    if (bgMainMenuMusic != nullptr)
        bgMainMenuMusic->Stop();
    // This is the parameter the music switch uses, so it returns to maxVolume once the track has
    // stopped instead of staying near minVolume.
    SetMusicLevel(static_cast<float>(maxVolume));
}

Platform::Routine AudioManagerBase::IncreaseGamePlayMusic() {
    float v = static_cast<float>(minVolume);
    while (v < static_cast<float>(maxVolume)) {
        // With the default bounds this climbs 81 dB at 20 per second, about four seconds.
        v += 20.0f * Platform::Time::deltaTime();
        SetMusicLevel(v);
        co_await Platform::NextFrame();
    }
    SetMusicLevel(static_cast<float>(maxVolume));
}

Platform::Routine AudioManagerBase::IncreaseAudioSource(Platform::AudioSource* source) {
    maxVolumeAudioSource = source == bgMainMenuMusic ? kMenuMusicLevel : kMusicLevel;
    float v = minVolumeAudioSource;
    source->SetVolume(v);
    source->Play();
    // The target is read again at every step: a fade started meanwhile on the
    // other track may have changed it.
    while (v < maxVolumeAudioSource) {
        // At 2 per second the menu music reaches 0.5 in a quarter of a second, and another source
        // reaches 1 in half a second.
        v += kFadeRate * Platform::Time::deltaTime();
        source->SetVolume(v);
        co_await Platform::NextFrame();
    }
    // The last step can overshoot the target, so the exact value is set after the loop.
    source->SetVolume(maxVolumeAudioSource);
}

Platform::Routine AudioManagerBase::DecreaseAudioSource(Platform::AudioSource* source) {
    maxVolumeAudioSource = source == bgMainMenuMusic ? kMenuMusicLevel : kMusicLevel;
    // A fade-out begins at the track's full level, whatever its volume is now.
    float v = maxVolumeAudioSource;
    source->SetVolume(v);
    while (v > minVolumeAudioSource) {
        v -= kFadeRate * Platform::Time::deltaTime();
        source->SetVolume(v);
        co_await Platform::NextFrame();
    }
    source->SetVolume(minVolumeAudioSource);
    source->Stop();
}

}  // namespace Vellicor
