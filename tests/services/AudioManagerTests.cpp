// The game's sound: the effect pool, the saved switches on the mixer, and the
// music fades, in fixed 1/60 s frames on a recording back end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "progress/GameDataManager.h"
#include "services/AudioManager.h"
#include "services/AudioManager1.h"
#include "support/RecordingAudioBackend.h"
#include "support/TemporaryFolder.h"

using Platform::AudioClip;
using Platform::AudioSource;
using Vellicor::AudioManager;
using Vellicor::GameDataManager;

namespace {

AudioClip MakeClip(const char* name, double seconds) {
    return AudioClip(name, 22050, 1,
                     {std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 22050), 100)});
}

// A save, and a sound manager set up as the game scene sets it (three pool
// sources, short clips), whose start step runs in the first frame. One at a
// time: both managers are singletons.
struct AudioRig {
    struct Saved {
        int level = 1;
        bool sound = true;
        bool music = true;
    };

    explicit AudioRig(Saved saved) : AudioRig() {
        data->gameData.levelData.currentLevel = saved.level;
        data->gameData.settings.isSoundOn = saved.sound;
        data->gameData.settings.isMusicOn = saved.music;
    }
    AudioRig() {
        Platform::DataFolder::SetPath(folder.path());
        data = world.CreateGameObject("Game Data Manager")->AddComponent<GameDataManager>();
        Platform::GameObject* root = world.CreateGameObject("Audio Manager");
        audio = root->AddComponent<AudioManager>();
        mixer = &Platform::AudioSystem::Of(world).CreateMixer("Master Mixer");
        Platform::AudioMixerGroup& sfx = mixer->AddGroup("SFX");
        Platform::AudioMixerGroup& music = mixer->AddGroup("Music");
        mixer->ExposeVolume("sfxVolume", sfx);
        mixer->ExposeVolume("musicVolume", music);
        audio->masterMixer = mixer;
        for (int i = 0; i < 3; ++i) {
            audio->audioSources.push_back(root->CreateChild("Effect")->AddComponent<AudioSource>());
            audio->audioSources.back()->SetOutputAudioMixerGroup(&sfx);
        }
        audio->bgMainMenuMusic = MakeMusic(*root, menuClip, music);
        audio->bgGamePlayMusic = MakeMusic(*root, gameClip, music);
        audio->buttonClick = &click;
        audio->coinCollect = &coin;
        audio->levelFailed = &failed;
    }
    ~AudioRig() { Platform::DataFolder::ResetPath(); }

    static AudioSource* MakeMusic(Platform::GameObject& root, const AudioClip& clip,
                                  Platform::AudioMixerGroup& group) {
        auto* source = root.CreateChild(clip.name())->AddComponent<AudioSource>();
        source->SetClip(&clip);
        source->SetLoop(true);
        source->SetOutputAudioMixerGroup(&group);
        return source;
    }
    float Level(const char* parameter) const {
        float decibels = 0;
        mixer->GetFloat(parameter, decibels);
        return decibels;
    }
    AudioSource& menu() const { return *audio->bgMainMenuMusic; }
    AudioSource& game() const { return *audio->bgGamePlayMusic; }
    // Frames until `done`, at most `limit`.
    template <class Done>
    int StepUntil(Done done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            world.Step();
            ++frames;
        }
        return frames;
    }

    Testing::TemporaryFolder folder;
    Testing::ScopedRecordingAudio backend;
    AudioClip click = MakeClip("click", 0.05);
    AudioClip coin = MakeClip("coin", 0.1);
    AudioClip failed = MakeClip("failed", 1.0);
    AudioClip menuClip = MakeClip("menu", 4.0);
    AudioClip gameClip = MakeClip("game", 4.0);
    Platform::World world;
    GameDataManager* data = nullptr;
    AudioManager* audio = nullptr;
    Platform::AudioMixer* mixer = nullptr;
};

}  // namespace

TEST(AudioManager, EffectsTakeTheFirstIdleSourceAndAreDroppedWhenAllAreBusy) {
    AudioRig rig;
    rig.world.Step();
    rig.backend->calls.clear();
    auto& pool = rig.audio->audioSources;

    rig.audio->SoundPlay(&rig.failed);
    rig.audio->SoundPlay(&rig.coin);
    rig.audio->SoundPlay(&rig.failed);
    rig.audio->SoundPlay(&rig.click);  // every source busy: dropped
    EXPECT_EQ(rig.backend->Started(), (std::vector<std::string>{"failed", "coin", "failed"}));
    EXPECT_EQ(pool[1]->clip(), &rig.coin);

    rig.world.Step(6);  // the coin has ended, source 1 is the only idle one
    EXPECT_FALSE(pool[1]->isPlaying());
    rig.audio->SoundPlay(&rig.click);
    EXPECT_EQ(pool[1]->clip(), &rig.click);

    pool[0]->Stop();
    rig.audio->SoundPlay(&rig.coin);
    EXPECT_EQ(pool[0]->clip(), &rig.coin);
    EXPECT_EQ(rig.backend->Started().size(), 5u);
}

TEST(AudioManager, TheSavedSwitchesSetTheMixerAtStartAndEachToggleSavesFirst) {
    AudioRig rig({.level = 5, .sound = false, .music = true});
    rig.world.Step();
    EXPECT_EQ(rig.Level("sfxVolume"), -80.0f);
    EXPECT_EQ(rig.Level("musicVolume"), 1.0f);

    // Sound on: mixer and file are done when the click starts, and the click
    // is heard (not at -80 dB).
    const auto before = Platform::File::ReadAll(rig.data->dataFilePath);
    std::optional<std::string> fileAtClick;
    float levelAtClick = 0;
    rig.backend->onStart = [&](const AudioClip&) {
        fileAtClick = Platform::File::ReadAll(rig.data->dataFilePath);
        levelAtClick = rig.Level("sfxVolume");
    };
    rig.audio->SoundChange();
    EXPECT_TRUE(rig.data->gameData.settings.isSoundOn);
    EXPECT_EQ(rig.backend->Started(), std::vector<std::string>{"click"});
    EXPECT_GT(rig.backend->calls.back().gain, 0.0f);
    EXPECT_EQ(levelAtClick, 1.0f);
    ASSERT_TRUE(fileAtClick && before);
    EXPECT_NE(*fileAtClick, *before);
    EXPECT_EQ(*fileAtClick, Platform::File::ReadAll(rig.data->dataFilePath));

    // Sound off: the click still plays, into the muted group.
    rig.backend->onStart = nullptr;
    rig.audio->SoundChange();
    EXPECT_FALSE(rig.data->gameData.settings.isSoundOn);
    EXPECT_EQ(rig.Level("sfxVolume"), -80.0f);
    EXPECT_EQ(rig.backend->calls.back().gain, 0.0f);

    // Music: mixer and save, and no click either way.
    rig.backend->calls.clear();
    for (const bool on : {false, true}) {
        const auto saved = Platform::File::ReadAll(rig.data->dataFilePath);
        rig.audio->MusicChange();
        EXPECT_EQ(rig.data->gameData.settings.isMusicOn, on);
        EXPECT_EQ(rig.Level("musicVolume"), on ? 1.0f : -80.0f);
        EXPECT_NE(Platform::File::ReadAll(rig.data->dataFilePath), saved);
    }
    EXPECT_TRUE(rig.backend->Started().empty());
}

TEST(AudioManager, AtLevelOneTheStartStepFadesTheMenuMusicUpToHalfInAQuarterSecond) {
    {
        AudioRig later({.level = 5});
        later.world.Step(20);
        EXPECT_FALSE(later.menu().isPlaying());
    }
    AudioRig rig({.level = 1});
    std::vector<float> volumes;
    for (int frame = 0; frame < 20; ++frame) {
        rig.world.Step();
        volumes.push_back(rig.menu().volume());
    }
    EXPECT_TRUE(rig.menu().isPlaying());
    EXPECT_FALSE(rig.game().isPlaying());
    // 2 per second from 0: 15 frames (0.25 s) of raises, then the level is set.
    const auto reached =
        std::find_if(volumes.begin(), volumes.end(), [](float v) { return v >= 0.5f - 1e-5f; });
    const auto frames = reached - volumes.begin() + 1;
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 16);
    EXPECT_NEAR(volumes[0], 2.0f / 60.0f, 1e-5f);
    EXPECT_EQ(volumes.back(), 0.5f);
}

TEST(AudioManager, TheGameplayFadeOutJumpsToFullThenEndsStoppedInHalfASecond) {
    for (const bool menuTrack : {false, true}) {
        AudioRig rig({.level = 5});
        rig.world.Step();
        AudioSource& track = menuTrack ? rig.menu() : rig.game();
        track.Play();
        track.SetVolume(0.1f);  // a quiet track is first set to its full level
        rig.audio->AudioSourceDecreaseCoroutineStarter(&track);
        const float full = menuTrack ? 0.5f : 1.0f;
        EXPECT_NEAR(track.volume(), full - 2.0f / 60.0f, 1e-5f);

        const int frames = rig.StepUntil([&] { return !track.isPlaying(); });
        EXPECT_EQ(track.volume(), 0.0f);
        const int expected = menuTrack ? 15 : 30;  // 0.25 s or 0.5 s
        EXPECT_GE(frames, expected) << menuTrack;
        EXPECT_LE(frames, expected + 1) << menuTrack;
    }
}

TEST(AudioManager, ANewFadeOnATrackReplacesTheOneRunningOnIt) {
    AudioRig rig({.level = 5});
    rig.world.Step();
    rig.game().Play();
    rig.audio->AudioSourceDecreaseCoroutineStarter(rig.audio->bgGamePlayMusic);
    rig.world.Step(10);
    // The next level starts while the last one's fade-out is still running:
    // the music restarts from its beginning and stays.
    rig.audio->AudioSourceIncreaseCoroutineStarter(rig.audio->bgGamePlayMusic);
    EXPECT_EQ(rig.game().time(), 0.0f);
    rig.world.Step(60);
    EXPECT_TRUE(rig.game().isPlaying());
    EXPECT_EQ(rig.game().volume(), 1.0f);
}

TEST(AudioManager, ARunStartsTheGameplayMusicAndTheMenuCrossFadeLeavesTheMenuAtHalf) {
    AudioRig rig({.level = 1});
    rig.world.Step(30);
    ASSERT_TRUE(rig.menu().isPlaying());

    rig.audio->MusicChangeMainMenuToGamePlay();
    EXPECT_FALSE(rig.menu().isPlaying());
    EXPECT_TRUE(rig.game().isPlaying());
    rig.world.Step(40);
    EXPECT_EQ(rig.game().volume(), 1.0f);

    // Back to the menu: the gameplay fade-out first, then the menu fade-in,
    // whose target (0.5) is the one left in the shared field.
    rig.audio->AudioSourceDecreaseCoroutineStarter(rig.audio->bgGamePlayMusic);
    rig.audio->AudioSourceIncreaseCoroutineStarter(rig.audio->bgMainMenuMusic);
    rig.world.Step(40);
    EXPECT_FALSE(rig.game().isPlaying());
    EXPECT_TRUE(rig.menu().isPlaying());
    EXPECT_EQ(rig.menu().volume(), 0.5f);
    EXPECT_EQ(rig.audio->maxVolumeAudioSource, 0.5f);
}

TEST(AudioManager, TheMixerFadesIgnoreTheMusicSwitchAndEndAtTheTopLevel) {
    AudioRig rig({.level = 1, .music = false});
    rig.world.Step(20);
    ASSERT_EQ(rig.Level("musicVolume"), -80.0f);

    rig.audio->StartCoroutine(rig.audio->IncreaseGamePlayMusic());
    rig.world.Step();
    EXPECT_NEAR(rig.Level("musicVolume"), -80.0f + 2 * 20.0f / 60.0f, 1e-3f);
    const int up = rig.StepUntil([&] { return rig.Level("musicVolume") == 1.0f; });
    EXPECT_NEAR(up, 81 * 3, 2);  // 81 dB at 20 dB per second

    rig.audio->StartCoroutine(rig.audio->DecreaseMainMenuMusic());
    EXPECT_LT(rig.Level("musicVolume"), 0.0f);
    const int down = rig.StepUntil([&] { return !rig.menu().isPlaying(); });
    EXPECT_NEAR(down, 49, 1);  // 81 dB at 100 dB per second
    EXPECT_EQ(rig.Level("musicVolume"), 1.0f);
}

TEST(AudioManager, TheFirstManagerStaysTheSingletonAndTheCopyClassHasItsOwn) {
    AudioRig rig;
    auto* second = rig.world.CreateGameObject("Second")->AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::instance, rig.audio);
    rig.world.Step();
    EXPECT_FALSE(second->gameObject()->isDestroyed());

    auto* copy = rig.world.CreateGameObject("Copy")->AddComponent<Vellicor::AudioManager1>();
    EXPECT_EQ(Vellicor::AudioManager1::instance, copy);
    EXPECT_EQ(AudioManager::instance, rig.audio);
    // Its switch plays its click through its own singleton, on its own pool.
    auto* source = copy->gameObject()->AddComponent<AudioSource>();
    copy->audioSources.push_back(source);
    copy->buttonClick = &rig.coin;
    copy->SoundChange();
    EXPECT_EQ(source->clip(), &rig.coin);
}
