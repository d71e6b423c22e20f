// Clips, sources, the frame's playback clock and mixer groups, on a back end
// that records what it is asked.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFile.h"
#include "platform/core/World.h"
#include "support/LogRecorder.h"
#include "support/Probe.h"
#include "support/RecordingAudioBackend.h"
#include "support/TemporaryFolder.h"

using Platform::AudioClip;
using Platform::AudioSource;
using Platform::WavFile;
using Call = Testing::RecordingAudioBackend::Call;

namespace {

// Samples per second of the clips made here: 0.1 s is 2205 samples, the count the loading test
// writes to get a length of 0.1.
constexpr int kRate = 22050;

// A mono clip of `seconds` of a quiet square wave.
AudioClip MakeClip(const std::string& name, double seconds, int takes = 1) {
    std::vector<std::vector<std::int16_t>> all;
    for (int t = 0; t < takes; ++t) {
        // Rounded rather than cut off, since a product such as 0.1 * 22050 may land a hair below
        // the whole number and would lose a sample, making the clip end early.
        std::vector<std::int16_t> s(static_cast<std::size_t>(std::lround(seconds * kRate)));
        // The sign flips every 20 samples, so one period is 40. The height 1000 + t gives each
        // take its own samples.
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = static_cast<std::int16_t>((i / 20) % 2 ? 1000 + t : -1000 - t);
        all.push_back(std::move(s));
    }
    return AudioClip(name, kRate, 1, std::move(all));
}

// Lowest byte first, taken by shifts so that the host's byte order doesn't matter: 1000 (0x3E8)
// becomes E8 03 00 00.
std::string Le32(std::uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

std::string Le16(std::uint16_t v) {
    // The braces choose the string constructor that takes a list of characters, so the result is
    // two bytes long even when one of them is zero.
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

std::string Chunk(const std::string& id, const std::string& body) {
    // The size field holds the length of the body without the pad byte. For "abc" it says 3, while
    // the whole chunk takes 4 + 4 + 3 + 1 = 12 bytes.
    std::string out = id + Le32(static_cast<std::uint32_t>(body.size())) + body;
    if (body.size() % 2)
        out += '\0';
    return out;
}

std::string Format(std::uint16_t encoding, std::uint16_t channels, std::uint32_t rate,
                   std::uint16_t bits) {
    // Bytes in one frame, a frame being one sample for each channel: 2 channels of 16 bits give 4,
    // and at 8000 frames a second the byte rate is 32000.
    const auto align = static_cast<std::uint16_t>(channels * bits / 8);
    return Chunk("fmt ", Le16(encoding) + Le16(channels) + Le32(rate) + Le32(rate * align) +
                             Le16(align) + Le16(bits));
}

std::string Riff(const std::string& chunks) {
    // The RIFF size counts the four letters of "WAVE" and the chunks, but not the eight bytes of
    // tag and size in front of them.
    return "RIFF" + Le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// A world with one object holding a source, and a recording back end.
struct Stage {
    // Members are built from the top down and destroyed in reverse. The recording back end is
    // therefore in place before the world exists and still there while the world is torn down, and
    // the object and source below can rely on the world.
    Testing::ScopedRecordingAudio backend;
    Platform::World world;
    Platform::GameObject* object = world.CreateGameObject("Speaker");
    AudioSource* source = object->AddComponent<AudioSource>();

    AudioSource* Another(const char* name) {
        return world.CreateGameObject(name)->AddComponent<AudioSource>();
    }
};

}  // namespace

TEST(WavFile, WhatItWritesReadsBackAndUnknownChunksAreSkipped) {
    // Three stereo frames that include both ends of the 16-bit range, where a sign or byte-order
    // mistake would show.
    const std::vector<std::int16_t> stereo{0, -1, 32767, -32768, 12, 34};
    const auto read = WavFile::Decode(WavFile::Encode(44100, 2, stereo));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->frequency, 44100);
    EXPECT_EQ(read->channels, 2);
    EXPECT_EQ(read->samples, stereo);

    // An odd-sized chunk is padded; the reader must step over the pad. A
    // trailing half frame of a stereo file is dropped.
    const std::string file = Riff(Chunk("LIST", "abc") + Format(1, 2, 8000, 16) +
                                  Chunk("data", Le16(1) + Le16(2) + Le16(3)));
    // A reader that advanced by the stated size of 3 alone would look for the next chunk id one
    // byte early and miss the format.
    const auto odd = WavFile::Decode(file);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->samples, (std::vector<std::int16_t>{1, 2}));
}

TEST(WavFile, RefusesWhatIsNotSixteenBitPcmWithAReason) {
    // Well-formed data shared by the format cases, so that the format chunk is the only thing
    // wrong in them.
    const std::string data = Chunk("data", Le16(1) + Le16(2));
    // Each case spoils one thing. The last one writes its data header by hand, because Chunk would
    // put in the true size: it claims 1000 bytes and supplies 2.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not RIFF", "RIFX" + Le32(4) + "WAVE"},
        {"eight-bit", Riff(Format(1, 1, 8000, 8) + data)},
        {"floating point", Riff(Format(3, 1, 8000, 16) + data)},
        {"three channels", Riff(Format(1, 3, 8000, 16) + data)},
        {"no rate", Riff(Format(1, 1, 0, 16) + data)},
        {"short format", Riff(Chunk("fmt ", "abcd") + data)},
        {"no format", Riff(data)},
        {"no data", Riff(Format(1, 1, 8000, 16))},
        {"data past the end", Riff(Format(1, 1, 8000, 16) + "data" + Le32(1000) + "ab")},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a reason left by an earlier case can't pass for this
        // one's.
        std::string reason;
        EXPECT_FALSE(WavFile::Decode(c.bytes, &reason)) << c.what;
        EXPECT_FALSE(reason.empty()) << c.what;
    }
}

TEST(AudioClip, LoadsAFileWithItsNumberedTakesOnceAndPlaysThemInTurn) {
    Testing::TemporaryFolder folder;
    // The root is static and outlasts this test, so the old one is kept here and set again on the
    // last line.
    const auto previousRoot = Platform::Resources::Root();
    Platform::Resources::SetRoot(folder.path());
    std::filesystem::create_directories(folder / "Audio");
    // Mono files in which only rate and sample count matter: 2205 samples at 22050 Hz last 0.1 s,
    // and 4410 last 0.2 s.
    auto write = [&](const char* name, int rate, std::size_t count) {
        std::ofstream(folder / "Audio" / name, std::ios::binary)
            << WavFile::Encode(rate, 1, std::vector<std::int16_t>(count, 7));
    };
    write("LoaderChime.wav", kRate, 2205);
    write("LoaderChime 2.wav", kRate, 4410);
    write("LoaderChime 3.wav", 44100, 100);  // another rate: left out
    write("LoaderChime 5.wav", kRate, 100);  // after the gap at 4: never read
    std::ofstream(folder / "Audio" / "Broken.wav") << "not a sound";

    Testing::LogRecorder log;
    const AudioClip* clip = AudioClip::Load("Audio/LoaderChime");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "LoaderChime");
    // Of the four files, the one without a number is take 0 and "2" is take 1; the other two don't
    // count.
    ASSERT_EQ(clip->takeCount(), 2u);
    EXPECT_DOUBLE_EQ(clip->length(0), 0.1);
    EXPECT_DOUBLE_EQ(clip->length(1), 0.2);
    EXPECT_TRUE(log.Contains("LoaderChime 3.wav"));
    // Loading the same path again must give back the same clip, not a second copy with its own
    // turn counter.
    EXPECT_EQ(AudioClip::Load("Audio/LoaderChime"), clip);
    // With two takes the turn wraps after the second: 0, 1, 0.
    EXPECT_EQ(clip->NextTake(), 0u);
    EXPECT_EQ(clip->NextTake(), 1u);
    EXPECT_EQ(clip->NextTake(), 0u);

    // The take with the wrong rate has already been logged, so the log is emptied before errors
    // are counted.
    log.Clear();
    EXPECT_EQ(AudioClip::Load("Audio/Broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("Audio/Missing"), nullptr);
    // A path that climbs out of the root with ".." is refused like an unreadable or absent file: a
    // null result and an error in the log.
    EXPECT_EQ(AudioClip::Load("../Audio/LoaderChime"), nullptr);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 3);
    Platform::Resources::SetRoot(previousRoot);
}

TEST(AudioSource, PlaysForTheClipsLengthCountedFromTheFrameAfterItStarted) {
    Stage s;
    const AudioClip clip = MakeClip("Beep", 0.1);  // six frames of 1/60 s
    s.source->SetClip(&clip);
    s.source->Play();
    EXPECT_TRUE(s.source->isPlaying());
    for (int frame = 1; frame <= 5; ++frame) {
        s.world.Step();
        EXPECT_TRUE(s.source->isPlaying()) << frame;
        EXPECT_NEAR(s.source->time(), frame / 60.0, 1e-6);
    }
    // The sixth frame brings the clock to 6/60 = 0.1 s, the clip's full length. The source stops
    // by itself and its time goes back to zero.
    s.world.Step();
    EXPECT_FALSE(s.source->isPlaying());
    EXPECT_EQ(s.source->time(), 0.0f);
    // The back end here only records, so the end of the sound comes from the world's frames. The
    // source passes it on as a Stop for the very voice it started.
    ASSERT_EQ(s.backend->calls.size(), 2u);
    EXPECT_EQ(s.backend->calls[0].kind, Call::Start);
    EXPECT_EQ(s.backend->calls[1].kind, Call::Stop);
    EXPECT_EQ(s.backend->calls[1].voice, s.backend->calls[0].voice);

    // Started inside a frame, the clip's clock starts with the next frame.
    Testing::Probe* starter = s.object->AddComponent<Testing::Probe>();
    // Play on a sounding source starts it over, so the hook checks first; otherwise a second
    // Update would send the clock back to zero.
    starter->onUpdate = [&] {
        if (!s.source->isPlaying())
            s.source->Play();
    };
    s.world.Step();
    EXPECT_EQ(s.source->time(), 0.0f);
    starter->onUpdate = nullptr;
    s.world.Step();
    EXPECT_NEAR(s.source->time(), 1 / 60.0, 1e-6);
}

TEST(AudioSource, ALoopWrapsPlayRestartsAndSwitchingOffStops) {
    Stage s;
    const AudioClip clip = MakeClip("Hum", 0.1);
    s.source->SetClip(&clip);
    s.source->SetLoop(true);
    s.source->Play();
    // Nine frames are 0.15 s, one full pass of the 0.1 s clip and half of the next, hence a time
    // of 0.05.
    s.world.Step(9);
    EXPECT_TRUE(s.source->isPlaying());
    EXPECT_NEAR(s.source->time(), 0.05, 1e-6);
    EXPECT_TRUE(s.backend->calls[0].loop);

    s.source->Play();  // from the beginning, on a new voice
    EXPECT_EQ(s.source->time(), 0.0f);
    // Start, Stop, Start: the wrap in between made no call, as the voice was started with the loop
    // flag and repeats without help.
    ASSERT_EQ(s.backend->calls.size(), 3u);
    EXPECT_EQ(s.backend->calls[1].kind, Call::Stop);
    EXPECT_EQ(s.backend->calls[2].kind, Call::Start);

    s.object->SetActive(false);
    EXPECT_FALSE(s.source->isPlaying());
    // Created only now, so the single warning it counts is the one for calling Play on a
    // switched-off object.
    Testing::LogRecorder log;
    s.source->Play();
    EXPECT_FALSE(s.source->isPlaying());
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 1);

    // A new clip stops the old one; a source without a clip plays nothing.
    s.object->SetActive(true);
    s.source->Play();
    s.source->SetClip(nullptr);
    EXPECT_FALSE(s.source->isPlaying());
    s.source->Play();
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(AudioSource, SoundsEndingInAnyOrderLeaveTheOthersPlayingOnTime) {
    Stage s;
    // 0.04 s is 2.4 frames, so these end in the third frame, while the long clips last for 30.
    const AudioClip shortClip = MakeClip("Short", 0.04);
    const AudioClip longClip = MakeClip("Long", 0.5);
    AudioSource* sources[] = {s.source, s.Another("B"), s.Another("C"), s.Another("D")};
    // Short and long alternate, so the sounds that end lie between ones that go on, and removing
    // an entry must not disturb its neighbours.
    const AudioClip* clips[] = {&longClip, &shortClip, &longClip, &shortClip};
    for (int i = 0; i < 4; ++i) {
        sources[i]->SetClip(clips[i]);
        sources[i]->Play();
    }
    auto& system = Platform::AudioSystem::Of(s.world);
    EXPECT_EQ(system.playingCount(), 4u);
    s.world.Step(3);
    EXPECT_EQ(system.playingCount(), 2u);
    EXPECT_FALSE(sources[1]->isPlaying());
    EXPECT_FALSE(sources[3]->isPlaying());
    sources[0]->Stop();
    s.world.Step();
    // Four frames after its start this source must be at 4/60 s, neither skipped nor advanced
    // twice when others left the list.
    EXPECT_NEAR(sources[2]->time(), 4 / 60.0, 1e-6);
    EXPECT_EQ(system.playingCount(), 1u);

    // A destroyed source is taken out with its object.
    Platform::Destroy(sources[2]->gameObject());
    // Destruction is carried out during the step, so the count is read after it.
    s.world.Step();
    EXPECT_EQ(system.playingCount(), 0u);
}

TEST(AudioMixer, ExposedVolumesInDecibelsReachThePlayingSoundsAtOnce) {
    Stage s;
    Platform::AudioMixer& mixer = Platform::AudioSystem::Of(s.world).CreateMixer("Mixer");
    Platform::AudioMixerGroup& sfx = mixer.AddGroup("SFX");
    mixer.ExposeVolume("sfxVolume", sfx);
    // The group and the master above it get separate names, so each can be set alone and their
    // product checked further down.
    mixer.ExposeVolume("masterVolume", mixer.master());
    EXPECT_EQ(mixer.FindGroup("SFX"), &sfx);

    const AudioClip clip = MakeClip("Tone", 1.0);
    s.source->SetClip(&clip);
    s.source->SetOutputAudioMixerGroup(&sfx);
    s.source->SetVolume(0.5f);
    s.source->Play();
    // Before any level is set the groups leave the gain alone, and the back end gets the source's
    // own volume.
    EXPECT_FLOAT_EQ(s.backend->calls.back().gain, 0.5f);

    // The gain is the source volume times 10^(dB/20): 1 dB gives 0.5 * 1.122 = 0.561, and 6.0206
    // dB doubles 0.5 to 1. Stored levels are held between -80 and 20, so 50 is kept as 20, a
    // factor of 10, and gives 5.
    const struct {
        float decibels;
        float stored;
        float gain;  // of the source at volume 0.5
    } levels[] = {
        {-80.0f, -80.0f, 0.0f},
        {-200.0f, -80.0f, 0.0f},
        {0.0f, 0.0f, 0.5f},
        {1.0f, 1.0f, 0.5610f},
        {20.0f * std::log10(2.0f), 6.0206f, 1.0f},
        {50.0f, 20.0f, 5.0f},
    };
    for (const auto& l : levels) {
        ASSERT_TRUE(mixer.SetFloat("sfxVolume", l.decibels));
        float stored = 0;
        ASSERT_TRUE(mixer.GetFloat("sfxVolume", stored));
        EXPECT_NEAR(stored, l.stored, 1e-3) << l.decibels;
        // No frame is stepped in this loop, so the change must reach the sounding voice from
        // within SetFloat.
        EXPECT_EQ(s.backend->calls.back().kind, Call::SetGain);
        EXPECT_NEAR(s.backend->calls.back().gain, l.gain, 1e-3) << l.decibels;
    }

    // Groups multiply down the tree; the source's own volume is clamped.
    mixer.SetFloat("sfxVolume", 0.0f);
    // -6.0206 dB is a factor of one half: 0.5 for the source, 1 for the group and 0.5 for the
    // master make 0.25.
    mixer.SetFloat("masterVolume", -6.0206f);
    EXPECT_NEAR(s.backend->calls.back().gain, 0.25f, 1e-3);
    s.source->SetVolume(3.0f);
    EXPECT_EQ(s.source->volume(), 1.0f);
    // NaN fails every ordered comparison and could slip through a simple clamp; it has to end as
    // silence, not reach the gain.
    s.source->SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(s.source->volume(), 0.0f);

    float untouched = 0;
    // An unexposed name is reported by the return value, for reading as well as writing. NaN is
    // refused even for a name that exists.
    EXPECT_FALSE(mixer.SetFloat("musicVolume", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("musicVolume", untouched));
    EXPECT_FALSE(mixer.SetFloat("sfxVolume", std::numeric_limits<float>::quiet_NaN()));
}
