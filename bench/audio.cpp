// The sound's cost per frame (the playback clock over the sounds playing) and
// per effect played, in worlds that keep 2,000 or 20,000 track pieces standing,
// and the heap allocations of a steady frame with music and effects.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "services/AudioManager.h"
#include "support/CountingAllocator.h"

namespace {

using Platform::AudioClip;
using Platform::AudioSource;

AudioClip MakeClip(const char* name, double seconds) {
    return AudioClip(name, 22050, 1,
                     {std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 22050), 100)});
}

// A world with `pieces` standing objects and a sound manager like the game
// scene's: six effect sources and two looping music tracks.
struct SoundWorld {
    explicit SoundWorld(int pieces) {
        for (int i = 0; i < pieces; ++i)
            world.CreateGameObject("Piece");
        Platform::GameObject* root = world.CreateGameObject("Audio Manager");
        audio = root->AddComponent<Vellicor::AudioManager>();
        Platform::AudioMixer& mixer = Platform::AudioSystem::Of(world).CreateMixer("Mixer");
        Platform::AudioMixerGroup& sfx = mixer.AddGroup("SFX");
        Platform::AudioMixerGroup& music = mixer.AddGroup("Music");
        audio->masterMixer = &mixer;
        for (int i = 0; i < 6; ++i) {
            audio->audioSources.push_back(root->CreateChild("Effect")->AddComponent<AudioSource>());
            audio->audioSources.back()->SetOutputAudioMixerGroup(&sfx);
        }
        for (AudioSource** track : {&audio->bgMainMenuMusic, &audio->bgGamePlayMusic}) {
            *track = root->CreateChild("Music")->AddComponent<AudioSource>();
            (*track)->SetClip(&musicClip);
            (*track)->SetLoop(true);
            (*track)->SetOutputAudioMixerGroup(&music);
        }
        world.Step(2);
    }

    AudioClip coin = MakeClip("coin", 0.1);
    AudioClip musicClip = MakeClip("music", 15.0);
    Platform::World world;
    Vellicor::AudioManager* audio = nullptr;
};

// Eight sounds playing (every source of the scene), looping so none ends.
void BM_PlaybackClockPerFrame(benchmark::State& state) {
    SoundWorld s(static_cast<int>(state.range(0)));
    for (AudioSource* source : s.audio->audioSources) {
        source->SetClip(&s.musicClip);
        source->SetLoop(true);
        source->Play();
    }
    s.audio->bgMainMenuMusic->Play();
    s.audio->bgGamePlayMusic->Play();
    s.world.Step();
    auto& system = Platform::AudioSystem::Of(s.world);
    for (auto _ : state)
        system.Advance(1.0 / 60.0);
    state.counters["playing"] = static_cast<double>(system.playingCount());
}
BENCHMARK(BM_PlaybackClockPerFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kNanosecond);

// One coin sound: the walk to the first idle source and the start, then the
// stop that frees the source again.
void BM_SoundPlay(benchmark::State& state) {
    SoundWorld s(static_cast<int>(state.range(0)));
    // The first sources are busy, as in a run of coins.
    for (int i = 0; i < 3; ++i) {
        s.audio->audioSources[static_cast<std::size_t>(i)]->SetClip(&s.musicClip);
        s.audio->audioSources[static_cast<std::size_t>(i)]->Play();
    }
    AudioSource* fourth = s.audio->audioSources[3];
    for (auto _ : state) {
        s.audio->SoundPlay(&s.coin);
        fourth->Stop();
    }
}
BENCHMARK(BM_SoundPlay)->Arg(2000)->Arg(20000)->Unit(benchmark::kNanosecond);

// Music fading in and out and a coin every few frames.
void BM_SteadyFrameAllocationsWithSound(benchmark::State& state) {
    SoundWorld s(static_cast<int>(state.range(0)));
    s.audio->AudioSourceIncreaseCoroutineStarter(s.audio->bgGamePlayMusic);
    std::int64_t frame = 0;
    auto step = [&] {
        if (frame % 4 == 0)
            s.audio->SoundPlay(&s.coin);
        if (frame % 120 == 0)
            s.audio->AudioSourceDecreaseCoroutineStarter(s.audio->bgMainMenuMusic);
        if (frame % 120 == 60)
            s.audio->AudioSourceIncreaseCoroutineStarter(s.audio->bgMainMenuMusic);
        s.world.Step();
        ++frame;
    };
    for (int i = 0; i < 240; ++i)  // every list and pool at its working size
        step();
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        step();
        allocations += Bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyFrameAllocationsWithSound)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
