// What the run flow asks of the sound manager and the analytics sender, in
// the game scene as it is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "flow/GamePausedState.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/ui/Button.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "support/RecordingAudioBackend.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/screens/LevelStatusUIController.h"

using Testing::FlowScene;
using Vellicor::AudioManager;
using S = Vellicor::GameStateName;

namespace {

// The gameplay music as a running level has it.
Platform::AudioSource& GameplayMusicPlaying() {
    Platform::AudioSource& music = *AudioManager::instance->bgGamePlayMusic;
    music.Play();
    music.SetVolume(1.0f);
    return music;
}

}  // namespace

TEST(RunFlowSound, TheSceneCarriesTheMixerThePoolAndEveryClip) {
    FlowScene f;
    const AudioManager& audio = *AudioManager::instance;
    float level = 0;
    ASSERT_NE(audio.masterMixer, nullptr);
    EXPECT_TRUE(audio.masterMixer->GetFloat("sfxVolume", level));
    EXPECT_EQ(level, 1.0f);  // a first run has sound and music on
    EXPECT_TRUE(audio.masterMixer->GetFloat("musicVolume", level));
    EXPECT_EQ(level, 1.0f);
    EXPECT_GE(audio.audioSources.size(), 4u);

    const Platform::AudioClip* effects[] = {audio.buttonClick, audio.coinCollect, audio.levelFailed,
                                            audio.levelSuccessful, audio.rewardCollection};
    for (const Platform::AudioClip* clip : effects) {
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->frequency(), 22050) << clip->name();
        EXPECT_EQ(clip->channels(), 1) << clip->name();
        EXPECT_LE(clip->length(), 2.0) << clip->name();
    }
    EXPECT_GT(audio.coinCollect->takeCount(), 1u);
    for (const Platform::AudioSource* music : {audio.bgMainMenuMusic, audio.bgGamePlayMusic}) {
        ASSERT_NE(music->clip(), nullptr);
        EXPECT_TRUE(music->loop());
        EXPECT_LE(music->clip()->length(), 16.0);
        EXPECT_EQ(music->outputAudioMixerGroup()->name(), "Music");
    }
    // A first run is at level 1: the menu music comes up to half.
    f.world.Step(10);
    EXPECT_TRUE(audio.bgMainMenuMusic->isPlaying());
    EXPECT_EQ(audio.bgMainMenuMusic->volume(), 0.5f);
}

TEST(RunFlowSound, TheStatesPlayTheirClipsAndFadeTheGameplayMusic) {
    Testing::ScopedRecordingAudio backend;
    FlowScene f;
    f.session().adLimitCount = 3;
    f.session().gemLimitCount = 6;

    // Resuming from the pause clicks.
    f.Enter(S::GamePaused);
    backend->calls.clear();
    f.gm->State<Vellicor::GamePausedState>(S::GamePaused)->Resume();
    EXPECT_EQ(backend->Started(), std::vector<std::string>{"buttonClick"});

    // The continue countdown running out plays the failure, and the failed
    // level fades the music down to a stop.
    Platform::AudioSource& music = GameplayMusicPlaying();
    f.Enter(S::GameDying);
    f.gm->isDyingPanelActive = true;
    f.ui().gameOverUIWaitTimer->gameObject()->SetActive(true);
    f.ui().gameOverUIWaitTimer->countDownState = Vellicor::GameOverUIWaitTimer::CountDown::Ended;
    backend->calls.clear();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameEnded);
    EXPECT_EQ(backend->Started(), std::vector<std::string>{"levelFailed"});
    f.world.Step(32);
    EXPECT_FALSE(music.isPlaying());

    // A completed level: the success sound with its panel, the music down;
    // Continue brings it back up for the next level.
    GameplayMusicPlaying();
    backend->calls.clear();
    f.Enter(S::GameLevelCompleted);
    EXPECT_EQ(backend->Started(), std::vector<std::string>{"levelSuccessful"});
    f.world.Step(32);
    EXPECT_FALSE(music.isPlaying());
    f.WaitForEndButtons();
    Vellicor::LevelStatusUIController::instance->gameOverReplyButton->Click();
    EXPECT_TRUE(music.isPlaying());
    f.world.Step(32);
    EXPECT_EQ(music.volume(), 1.0f);
}

TEST(RunFlowAnalytics, TheEngineLogFollowsStartUpMenuAndPlayInOrder) {
    // As a fresh process finds the back ends.
    Vellicor::AnalyticsManager::isInitializedAnalyticsSdk = false;
    Vellicor::AnalyticsManager::isInitializedSocialSdk = false;
    Platform::MobileAnalyticsService::Reset();
    Platform::SocialAppEvents::Reset();
    FlowScene f;
    f.spawn().isStartingAreaSet = true;
    f.world.Step();
    ASSERT_EQ(f.current(), S::GamePreparation);
    f.ClickPlay();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameBeginning);

    // The start-up's first event comes before the analytics object wakes and
    // starts a dependency check of its own; each check that passes configures
    // the service and reports the start of the game.
    const std::vector<std::string> expected{"Game_Started", "Game_Started",
                                            "Button_Pressed____Play", "Level_Started_0001"};
    std::vector<std::string> engine = f.analytics.Names("engine");
    ASSERT_FALSE(engine.empty());
    EXPECT_EQ(engine.front(), "___Analytics_Initialized___");
    engine.erase(engine.begin());
    EXPECT_EQ(engine, expected);
    // The two outside services are ready by then and hear the menu's events too.
    const std::vector<std::string> mobile = f.analytics.Names("mobile");
    EXPECT_EQ(mobile, expected);
    const std::vector<std::string> social = f.analytics.Names("social");
    EXPECT_EQ(social, (std::vector<std::string>{"Game_Started", "Button_Pressed____Play",
                                                "Level_Started_0001"}));
}
