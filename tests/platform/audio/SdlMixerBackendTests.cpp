// The SDL2_mixer back end on SDL's device-less drivers: "dummy" takes the
// sound and drops it, "disk" writes what the device would play to a file.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SdlMixerAudioBackend.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

using Platform::AudioClip;
using Platform::SdlMixerAudioBackend;

namespace {

AudioClip Tone(const std::string& name, double seconds) {
    std::vector<std::int16_t> s(static_cast<std::size_t>(seconds * 22050));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::int16_t>((i / 25) % 2 ? 8000 : -8000);
    return AudioClip(name, 22050, 1, {std::move(s)});
}

bool HasDriver(const char* name) {
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        if (std::string(SDL_GetAudioDriver(i)) == name)
            return true;
    }
    return false;
}

std::unique_ptr<SdlMixerAudioBackend> OpenOn(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    std::string reason;
    auto backend = SdlMixerAudioBackend::Open(&reason);
    EXPECT_NE(backend, nullptr) << reason;
    return backend;
}

}  // namespace

TEST(SdlMixerBackend, VoicesStartStopAndTakeTheirGainOnTheirOwnChannels) {
    auto sdl = OpenOn("dummy");
    ASSERT_NE(sdl, nullptr);
    const AudioClip clip = Tone("Tone", 2.0);

    const Platform::AudioVoice a = sdl->Start(clip, 0, false, 0.5f);
    ASSERT_NE(a, Platform::kNoVoice);
    EXPECT_TRUE(sdl->IsSounding(a));
    EXPECT_EQ(sdl->VolumeOf(a), 64);
    sdl->SetGain(a, 0.0f);
    EXPECT_EQ(sdl->VolumeOf(a), 0);
    sdl->SetGain(a, 1.12f);  // above unity is heard as unity
    EXPECT_EQ(sdl->VolumeOf(a), 128);
    sdl->Stop(a);
    EXPECT_FALSE(sdl->IsSounding(a));

    // The freed channel goes to the next voice; a late stop of the old one
    // leaves it playing.
    const Platform::AudioVoice b = sdl->Start(clip, 0, true, 1.0f);
    sdl->Stop(a);
    EXPECT_TRUE(sdl->IsSounding(b));

    // More voices than channels: the mixer grows rather than dropping one.
    const int channels = sdl->channelCount();
    std::vector<Platform::AudioVoice> voices;
    for (int i = 0; i < channels + 1; ++i)
        voices.push_back(sdl->Start(clip, 0, false, 1.0f));
    EXPECT_GT(sdl->channelCount(), channels);
    for (Platform::AudioVoice v : voices)
        EXPECT_TRUE(sdl->IsSounding(v));

    // A clip about to be freed falls silent first.
    sdl->ForgetClip(clip.id());
    EXPECT_FALSE(sdl->IsSounding(b));
}

TEST(SdlMixerBackend, TheDeviceHearsTheClipAndNothingAtZeroGain) {
    if (!HasDriver("disk"))
        GTEST_SKIP() << "this SDL has no disk audio driver";
    // The driver announces itself loudly on SDL's log; keep that off the test output.
    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;
    SDL_LogGetOutputFunction(&previous, &previousData);
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    Testing::TemporaryFolder folder;
    const AudioClip clip = Tone("Loud", 0.2);
    auto record = [&](float gain) {
        const std::string file = (folder / ("out-" + std::to_string(gain) + ".raw")).string();
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        {
            auto sdl = OpenOn("disk");
            if (sdl == nullptr)
                return std::string();
            sdl->Start(clip, 0, false, gain);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string heard = record(1.0f);
    const std::string silent = record(0.0f);
    SDL_LogSetOutputFunction(previous, previousData);
    ASSERT_FALSE(heard.empty());
    ASSERT_FALSE(silent.empty());
    EXPECT_NE(heard.find_first_not_of('\0'), std::string::npos);
    EXPECT_EQ(silent.find_first_not_of('\0'), std::string::npos);
}

TEST(SdlMixerBackend, InstalledThroughTheFacadeAndBackToSilence) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Platform::Audio::UseSdlMixer());
    EXPECT_STREQ(Platform::Audio::backend().name(), "SDL2_mixer");
    Platform::Audio::UseSilent();
    EXPECT_STREQ(Platform::Audio::backend().name(), "silent");

    Testing::LogRecorder log;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(Platform::Audio::UseSdlMixer());
    EXPECT_TRUE(log.Contains("No sound: "));
    EXPECT_STREQ(Platform::Audio::backend().name(), "silent");
}
