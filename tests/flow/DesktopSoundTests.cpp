// The game scene's sound on SDL2_mixer, the back end the desktop game plays
// through, on SDL's "dummy" driver (which takes the sound and drops it): the
// menu music sounds, a button press clicks, and the settings' switches mute
// and restore what the device plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "flow/FlowScene.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlMixerAudioBackend.h"
#include "services/AudioManager.h"

using Platform::AudioVoice;
using Testing::FlowScene;
using Vellicor::AudioManager;

namespace {

// Plays through SDL2_mixer and notes the clip of each voice, so a test can ask
// the device about the voice of a clip.
class SdlSound final : public Platform::AudioBackend {
  public:
    explicit SdlSound(std::unique_ptr<Platform::SdlMixerAudioBackend> sdl) : sdl_(std::move(sdl)) {}

    const char* name() const override { return sdl_->name(); }
    AudioVoice Start(const Platform::AudioClip& clip, std::size_t take, bool loop,
                     float gain) override {
        const AudioVoice voice = sdl_->Start(clip, take, loop, gain);
        last_[clip.name()] = voice;
        startGain_[clip.name()] = gain;
        return voice;
    }
    void Stop(AudioVoice voice) override { sdl_->Stop(voice); }
    void SetGain(AudioVoice voice, float gain) override { sdl_->SetGain(voice, gain); }
    void ForgetClip(std::uint64_t clipId) override { sdl_->ForgetClip(clipId); }

    // The channel volume (0 to 128) of the clip's last voice; -1 when it is silent.
    int VolumeOf(const Platform::AudioClip* clip) const {
        const auto it = last_.find(clip->name());
        return it == last_.end() ? -1 : sdl_->VolumeOf(it->second);
    }
    // The gain the clip's last voice started with (a short clip may have ended
    // on the device by the time a test asks); -1 when it never started.
    float StartGainOf(const Platform::AudioClip* clip) const {
        const auto it = startGain_.find(clip->name());
        return it == startGain_.end() ? -1.0f : it->second;
    }

  private:
    std::unique_ptr<Platform::SdlMixerAudioBackend> sdl_;
    std::map<std::string, AudioVoice> last_;
    std::map<std::string, float> startGain_;
};

class DesktopSound : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string reason;
        auto sdl = Platform::SdlMixerAudioBackend::Open(&reason);
        if (sdl == nullptr)
            GTEST_SKIP() << "no SDL audio: " << reason;
        auto backend = std::make_unique<SdlSound>(std::move(sdl));
        sound = backend.get();
        Platform::Audio::SetBackend(std::move(backend));
    }
    void TearDown() override { Platform::Audio::UseSilent(); }

    SdlSound* sound = nullptr;
};

TEST_F(DesktopSound, TheMenuMusicPlaysAPressClicksAndTheSwitchesMuteAndRestore) {
    FlowScene f;
    AudioManager& audio = *AudioManager::instance;
    ASSERT_LT(f.StepUntil(Vellicor::GameStateName::GamePreparation), 600);
    f.world.Step(30);
    const Platform::AudioClip* menu = audio.bgMainMenuMusic->clip();
    EXPECT_EQ(sound->VolumeOf(menu), 72) << "the menu music at half, in its group at 1 dB";

    f.PressPlay();
    f.world.Step(2);
    ASSERT_EQ(f.current(), Vellicor::GameStateName::GameBeginning);
    EXPECT_GT(sound->StartGainOf(audio.buttonClick), 0.0f) << "the press clicked";
    f.world.Step(60);
    const Platform::AudioClip* run = audio.bgGamePlayMusic->clip();
    EXPECT_EQ(sound->VolumeOf(run), 128) << "the run's music, faded up";

    // The switches, as the settings call them: each one's click is heard or not
    // as the switch leaves the effects, and the music goes quiet and comes back.
    audio.SoundChange();
    EXPECT_EQ(sound->StartGainOf(audio.buttonClick), 0.0f);
    audio.SoundChange();
    EXPECT_GT(sound->StartGainOf(audio.buttonClick), 0.0f);
    audio.MusicChange();
    EXPECT_EQ(sound->VolumeOf(run), 0);
    audio.MusicChange();
    EXPECT_EQ(sound->VolumeOf(run), 128);
}

}  // namespace
