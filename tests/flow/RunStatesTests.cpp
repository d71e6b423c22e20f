// The run's states over the real scene, its track and its panels, with the
// buttons pressed through the interface as a player presses them: from the
// start-up to the menu and into a run, the pause and its resume, the banner,
// the continue offer and its limits, and the two ends of a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/Device.h"
#include "platform/ui/AdOverlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/SaveFile.h"
#include "services/AdController.h"
#include "services/AnalyticTriggerer.h"
#include "support/LedgerCheck.h"
#include "support/RecordingAudioBackend.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/PauseUIController.h"

using Platform::AdMediationService;
using Testing::FlowScene;
using Vellicor::Currency;
using S = Vellicor::GameStateName;

namespace {

int Count(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

// The saved level as a completed level leaves it, in an office floor.
void SaveLevel(FlowScene& f, int level) {
    f.saved().levelData.currentLevel = level;
    f.saved().levelData.lastEnvironment = Vellicor::Environment::Brimwold;
    f.saved().levelData.triggerTutorial = level == 1;
}

// From the boot to the menu with the real track: the spawner places the
// starting area, and the first run's tutorial is replaced by `level`.
void IntoTheMenu(FlowScene& f, int level) {
    ASSERT_LT(f.StepUntil(S::GamePreparation), 600) << "the starting area was placed";
    if (level != 1) {
        SaveLevel(f, level);
        f.world.Step();  // the menu rebuilds the track for the changed trigger
    }
    ASSERT_EQ(f.spawn().isTutorial, level == 1);
    for (int i = 0; i < 600 && !f.spawn().isStartingAreaSet; ++i)
        f.world.Step();
}

void Play(FlowScene& f) {
    f.PressPlay();
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GameBeginning);
}

// Into a run past the opening sweep, at `level`.
void IntoTheRun(FlowScene& f, int level) {
    IntoTheMenu(f, level);
    Play(f);
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameRunning);
}

// With no input the runner runs into the first blocker in its lane; the
// running state moves to the dying state in that frame.
void DieAtTheFirstBlocker(FlowScene& f) {
    Vellicor::AnalyticTriggerer::deathReason = Vellicor::DeathReason::Unset;
    ASSERT_LT(f.StepUntil(S::GameDying, 60 * 60), 60 * 60);
    ASSERT_TRUE(f.stats().hasDied);
    ASSERT_EQ(Vellicor::AnalyticTriggerer::deathReason, Vellicor::DeathReason::DeathByCollision);
}

Platform::Button* PauseResume() {
    return Vellicor::UIManager::instance->PausePanel->GetComponent<Vellicor::PauseUIController>()
        ->resumeButton;
}

Vellicor::GameOverUIWaitTimer& ContinuePanel(FlowScene& f) {
    return *f.ui().gameOverUIWaitTimer;
}

// Sets the device for one scope, and puts the desktop back.
struct DeviceModel {
    explicit DeviceModel(const char* model) { Platform::Device::SetModel(model); }
    ~DeviceModel() { Platform::Device::Reset(); }
};

}  // namespace

// --- From the start-up into the run -----------------------------------------------

struct FirstRun {
    const char* name;
    int level;
    S run;
};

class StartUpIntoTheRun : public ::testing::TestWithParam<FirstRun> {};

TEST_P(StartUpIntoTheRun, TheMenuOnceThenPlayAndTheSweepLeadOntoTheTrack) {
    FlowScene f;
    ASSERT_LT(f.StepUntil(S::GamePreparation), 600);
    // Entered from the start-up, the menu kept the starting area the start-up placed.
    EXPECT_TRUE(f.spawn().isStartingAreaSet);
    EXPECT_TRUE(f.ui().menuCanvas->gameObject()->GetComponent<Platform::Canvas>()->enabled());
    IntoTheMenu(f, GetParam().level);

    f.PressPlay();
    f.world.Step();
    EXPECT_EQ(f.current(), S::GamePreparation) << "the press, after the machine's step";
    f.world.Step();
    EXPECT_EQ(f.current(), S::GameBeginning);
    EXPECT_FALSE(f.ui().menuCanvas->gameObject()->GetComponent<Platform::Canvas>()->enabled());
    EXPECT_TRUE(f.ui().inGameCanvas->gameObject()->GetComponent<Platform::Canvas>()->enabled());

    // The camera's sweep and the runner's step onto the track, as they play.
    EXPECT_LT(f.StepUntil(GetParam().run), 600);
    EXPECT_EQ(f.current(), GetParam().run);
    EXPECT_TRUE(f.camera().hasBeginningTransitionCompleted && f.stats().hasTransitionedToTrack);
}

INSTANTIATE_TEST_SUITE_P(Levels, StartUpIntoTheRun,
                         ::testing::Values(FirstRun{"FirstRunIsTheTutorial", 1, S::GameTutorial},
                                           FirstRun{"PastTheTutorial", 2, S::GameRunning}),
                         [](const auto& info) { return std::string(info.param.name); });

struct IntroPause {
    int level;
    float speedAfterTwoExits;
};

class PauseInTheIntro : public ::testing::TestWithParam<IntroPause> {};

// A resumed intro neither reports the level again nor restarts the sweep; the
// intro is left twice, so its level bonus is added twice, within the cap.
TEST_P(PauseInTheIntro, TheResumeSkipsTheLevelEventAndTheSweepAndAddsTheBonusTwice) {
    FlowScene f;
    IntoTheMenu(f, GetParam().level);
    Play(f);
    f.world.Step(20);
    f.world.QueueApplicationFocus(false);
    f.world.Step();
    ASSERT_EQ(f.current(), S::GamePaused);
    EXPECT_EQ(f.stats().runningSpeed,
              std::min(12.0f + static_cast<float>(GetParam().level / 10), 20.0f));
    f.world.QueueApplicationFocus(true);
    f.world.Step();

    f.Press(PauseResume());
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GameBeginning);
    EXPECT_FALSE(f.camera().hasBeginningTransitionCompleted) << "the sweep goes on";
    EXPECT_LT(f.StepUntil(S::GameRunning), 600);
    const std::string started =
        "Level_Started_" + Vellicor::AnalyticTriggerer::GetSortedString(GetParam().level);
    EXPECT_EQ(Count(f.analytics.Names("engine"), started), 1);
    EXPECT_EQ(f.stats().runningSpeed, GetParam().speedAfterTwoExits);
}

INSTANTIATE_TEST_SUITE_P(Levels, PauseInTheIntro,
                         ::testing::Values(IntroPause{30, 18.0f}, IntroPause{75, 20.0f}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

// --- The pause -----------------------------------------------------------------

TEST(RunPause, TheBackKeyPausesNextFrameSavesAndReportsThenTheResumeRampsAndSwallowsOneSwipe) {
    FlowScene f;
    IntoTheRun(f, 2);
    Testing::SetAmount(Currency::Coins, 777);  // in memory only, until the pause saves
    f.PressBack();
    f.world.Step();
    EXPECT_EQ(f.current(), S::GameRunning);
    f.world.Step();
    ASSERT_EQ(f.current(), S::GamePaused);
    EXPECT_TRUE(f.ui().PausePanel->activeSelf());
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Game_Pause"), 1);
    const Vellicor::GameDataManager& data = *Vellicor::GameDataManager::instance;
    const auto saved = Vellicor::SaveFile::Load(data.dataFilePath, data.encryption, data.encrypt);
    ASSERT_EQ(saved.outcome, Vellicor::SaveFile::Outcome::Loaded);
    EXPECT_EQ(saved.data.resource.totalCoins, 777);

    // The resume: the panel's button, then the run, which ramps up from a stop.
    // A swipe that lands before the run's second frame is swallowed; the next one
    // moves the runner.
    const std::int64_t press = f.world.frameCount() + 1;
    f.Press(PauseResume());
    const Platform::Vector2 middle(540, 960);
    f.input.Swipe(press, middle, middle + Platform::Vector2(-300, 0), 3);
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GameRunning);
    EXPECT_FALSE(f.ui().PausePanel->activeSelf());
    EXPECT_LT(f.gm->globalSpeedFactor, 0.1f);
    f.world.Step(30);
    EXPECT_EQ(f.stats().currentLane, Vellicor::Lanes::MiddleLane) << "the first swipe went";
    f.input.Swipe(f.world.frameCount() + 1, middle, middle + Platform::Vector2(300, 0), 3);
    f.world.Step(90);
    EXPECT_EQ(f.stats().currentLane, Vellicor::Lanes::RightLane);
    EXPECT_EQ(f.gm->globalSpeedFactor, 1.0f);

    // A pause the platform caused is not reported as the player's, whether it
    // took the focus or paused the application with the focus kept.
    f.world.QueueApplicationFocus(false);
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GamePaused);
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Game_Pause"), 1);
    f.world.QueueApplicationFocus(true);
    f.world.Step();
    f.Press(PauseResume());
    ASSERT_LT(f.StepUntil(S::GameRunning, 5), 5);
    f.world.QueueApplicationPause(true);
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GamePaused);
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Game_Pause"), 1);
}

struct PauseRequest {
    const char* name;
    void (*request)(FlowScene&);
};

class TheTutorialIgnores : public ::testing::TestWithParam<PauseRequest> {};

TEST_P(TheTutorialIgnores, EveryPauseRequest) {
    FlowScene f;
    IntoTheMenu(f, 1);
    Play(f);
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameTutorial);
    EXPECT_FALSE(Vellicor::InGameHeaderUIController::instance->pauseButton->IsInteractable());
    GetParam().request(f);
    f.world.Step(3);
    EXPECT_EQ(f.current(), S::GameTutorial);
    EXPECT_FALSE(f.gm->exitPaused);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, TheTutorialIgnores,
    ::testing::Values(
        PauseRequest{"BackKey", [](FlowScene& f) { f.PressBack(); }},
        PauseRequest{"FocusLost", [](FlowScene& f) { f.world.QueueApplicationFocus(false); }},
        PauseRequest{"PlatformPause", [](FlowScene& f) { f.world.QueueApplicationPause(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The banner ------------------------------------------------------------------

class Banner : public ::testing::TestWithParam<int> {};

TEST_P(Banner, IsAskedOnEnteringTheRunAndDestroyedOnLeavingItFromLevelFourOn) {
    const int level = GetParam();
    FlowScene f;
    IntoTheRun(f, level);
    const bool shown = level > 3;
    EXPECT_EQ(AdMediationService::bannerRequests(), shown ? 1 : 0);
    f.world.Step();
    EXPECT_EQ(AdMediationService::bannerShowing(), shown);

    f.Press(Vellicor::InGameHeaderUIController::instance->pauseButton);
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GamePaused);
    EXPECT_FALSE(AdMediationService::bannerExists());
    f.Press(PauseResume());
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GameRunning);
    EXPECT_EQ(AdMediationService::bannerRequests(), shown ? 2 : 0) << "every entry asks again";
}

INSTANTIATE_TEST_SUITE_P(Levels, Banner, ::testing::Values(3, 4));

// --- Death and the continue offer -------------------------------------------------

struct Limits {
    const char* name;
    const char* model;
    int adsUsed, gemsUsed;
    bool offered;
};

class ContinueLimits : public ::testing::TestWithParam<Limits> {};

TEST_P(ContinueLimits, WithNoneLeftADeathGoesStraightToTheFailedLevelWithTheScoreStopped) {
    const Limits& c = GetParam();
    DeviceModel device(c.model);
    FlowScene f;
    IntoTheRun(f, 2);
    f.session().adUseCount = c.adsUsed;
    f.session().gemUseCount = c.gemsUsed;
    ASSERT_NO_FATAL_FAILURE(DieAtTheFirstBlocker(f));
    EXPECT_FALSE(f.score().startScore) << "the score stops at the death";
    f.world.Step();
    if (c.offered) {
        EXPECT_EQ(f.current(), S::GameDying);
        f.world.Step(125);
        EXPECT_TRUE(ContinuePanel(f).gameObject()->activeSelf());
    } else {
        EXPECT_EQ(f.current(), S::GameEnded);
        EXPECT_FALSE(ContinuePanel(f).gameObject()->activeSelf());
        EXPECT_EQ(f.saved().score.highestScore, f.score().currentScore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ContinueLimits,
    ::testing::Values(Limits{"PhoneAllUsed", Platform::Device::kDesktopModel, 3, 6, false},
                      Limits{"PhoneOneVideoLeft", Platform::Device::kDesktopModel, 2, 6, true},
                      Limits{"PhoneOneGemLeft", Platform::Device::kDesktopModel, 3, 5, true},
                      Limits{"TvGemsUsedUp", "Amazon AFTMM", 0, 6, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Continue, ThePanelShowsTwoSecondsAfterTheDeathAndItsEndPlaysTheFailureAndSwitchesAtOnce) {
    Testing::ScopedRecordingAudio backend;
    FlowScene f;
    IntoTheRun(f, 2);
    f.stats().isRunOver = true;
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameDying);
    EXPECT_FALSE(f.score().startScore);
    f.world.Step(119);
    EXPECT_FALSE(ContinuePanel(f).gameObject()->activeSelf());
    EXPECT_FALSE(f.gm->isDyingPanelActive);
    f.world.Step();
    ASSERT_TRUE(ContinuePanel(f).gameObject()->activeSelf()) << "two seconds after the death";
    EXPECT_TRUE(f.gm->isDyingPanelActive);
    EXPECT_EQ(ContinuePanel(f).timerText->text, "5");

    int frames = 0;
    while (f.current() == S::GameDying && frames < 600) {
        backend->calls.clear();
        f.world.Step();
        ++frames;
    }
    // 0.35 s before it starts, 5 s of countdown, the frame that marks it ended
    // and the one in which the dying state reads that and switches.
    EXPECT_NEAR(frames, 21 + 300 + 2, 2);
    ASSERT_EQ(f.current(), S::GameEnded);
    EXPECT_EQ(ContinuePanel(f).countDownState, Vellicor::GameOverUIWaitTimer::CountDown::Ended);
    EXPECT_EQ(backend->Started(), std::vector<std::string>{"levelFailed"})
        << "in the frame of the switch";
    EXPECT_FALSE(ContinuePanel(f).gameObject()->activeSelf());
}

struct PaidContinue {
    const char* name;
    const char* button;
};

class ContinueBought : public ::testing::TestWithParam<PaidContinue> {};

// By video the player sees the stand-in's video with its countdown until it
// has played and closed itself, and the run goes on from there.
TEST_P(ContinueBought, RunsOnWithTheAreaClearedAndTheUseCounted) {
    const PaidContinue& c = GetParam();
    FlowScene f;
    IntoTheRun(f, 2);
    ASSERT_NO_FATAL_FAILURE(DieAtTheFirstBlocker(f));
    f.world.Step(140);
    ASSERT_TRUE(ContinuePanel(f).gameObject()->activeSelf());
    const int gems = f.saved().resource.totalGems;
    const bool byGems = std::string(c.button) == "Continue With Gems";
    Platform::Button* button =
        byGems ? ContinuePanel(f).continueWithGemButton : ContinuePanel(f).continueWithAdButton;
    ASSERT_EQ(button->name(), c.button);
    auto* ads = f.world.FindObjectOfType<Platform::AdOverlay>();
    f.Press(button);
    bool videoSeen = false;
    std::string countdown;
    for (int i = 0; i < 600 && f.current() == S::GameDying; ++i) {
        f.world.Step();
        if (ads->rewardedVideo()->activeInHierarchy()) {
            videoSeen = true;
            if (countdown.empty())
                countdown = ads->countdown()->text;
            EXPECT_EQ(ContinuePanel(f).countDownState,
                      Vellicor::GameOverUIWaitTimer::CountDown::Paused);
        }
    }
    ASSERT_EQ(f.current(), S::GameRunning);
    EXPECT_EQ(videoSeen, !byGems);
    if (!byGems) {
        EXPECT_EQ(countdown, "Reward in 5");
        EXPECT_EQ(AdMediationService::rewardedVideosShown(), 1);
        EXPECT_FALSE(AdMediationService::rewardedVideoShowing()) << "closed";
        EXPECT_FALSE(f.ui().adLoadingCanvas->activeSelf());
    }
    EXPECT_FALSE(f.stats().isRunOver);
    EXPECT_FALSE(ContinuePanel(f).gameObject()->activeSelf());
    EXPECT_TRUE(f.score().startScore);
    EXPECT_EQ(f.session().gemUseCount, byGems ? 1 : 0);
    EXPECT_EQ(f.session().adUseCount, byGems ? 0 : 1);
    EXPECT_EQ(f.saved().resource.totalGems, byGems ? gems - 1 : gems);
    // The blocker that stopped the runner is gone: it runs on past it.
    const float z = f.stats().thisTransform->position().z;
    f.world.Step(120);
    EXPECT_FALSE(f.stats().hasDied);
    EXPECT_GT(f.stats().thisTransform->position().z, z + 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Ways, ContinueBought,
                         ::testing::Values(PaidContinue{"Gems", "Continue With Gems"},
                                           PaidContinue{"Video", "Continue With Ad"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The two ends of a level --------------------------------------------------------

struct Completed {
    int level;
    int interstitials;
};

class LevelComplete : public ::testing::TestWithParam<Completed> {};

TEST_P(LevelComplete, AsksTheInterstitialFromLevelFourShowsTheLevelsAndContinuesTheRun) {
    const Completed& c = GetParam();
    FlowScene f;
    IntoTheRun(f, c.level);
    f.world.Step(30);  // the ad service has loaded its interstitial
    const int coins = f.saved().resource.totalCoins;
    f.score().currenCoin = 7;
    f.spawn().levelEndReached = true;
    ASSERT_LT(f.StepUntil(S::GameLevelCompleted), 400);
    EXPECT_EQ(AdMediationService::interstitialsShown(), c.interstitials);
    // From the entry on the saved level is the next one, as the track's progress
    // tracker writes it; the panel shows the completed level and that one.
    const int next = f.saved().levelData.currentLevel;
    auto* panel = Vellicor::LevelStatusUIController::instance;
    EXPECT_EQ(panel->status->text, "Level Complete");
    EXPECT_EQ(panel->currentLevel->text, std::to_string(next - 1));
    EXPECT_EQ(panel->nextLevel->text, std::to_string(next));
    EXPECT_EQ(panel->coin->text, "7");

    f.WaitForEndButtons();
    f.Press(panel->gameOverReplyButton);
    f.world.Step();
    EXPECT_EQ(f.current(), S::GameLevelCompleted);
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameRunning);
    EXPECT_EQ(Vellicor::InGameHeaderUIController::instance->currentLevel->text,
              "Lvl " + std::to_string(next));
    EXPECT_TRUE(f.session().hasGameSessionStarted) << "the same run";
    EXPECT_EQ(f.saved().resource.totalCoins, coins + 7) << "the level's coins are credited";
    EXPECT_EQ(f.score().currenCoin, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelComplete, ::testing::Values(Completed{3, 0}, Completed{4, 1}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

TEST(LevelFailed, ThePanelShowsTheRunsScoreAndCoinsThenHomeReturnsToTheMenu) {
    FlowScene f;
    IntoTheRun(f, 2);
    f.world.Step(120);
    f.score().currenCoin = 3;
    f.session().adUseCount = 3;
    f.session().gemUseCount = 6;
    f.stats().isRunOver = true;
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GameEnded);
    auto* panel = Vellicor::LevelStatusUIController::instance;
    EXPECT_EQ(panel->status->text, "Level Failed");
    EXPECT_EQ(panel->score->text, std::to_string(f.saved().score.highestScore));
    EXPECT_EQ(panel->coin->text, "3");
    EXPECT_EQ(f.score().currenCoin, 0) << "zeroed once the panel has read it";
    EXPECT_FALSE(panel->gameOverHomeButton->IsInteractable()) << "until the panel has popped in";

    f.WaitForEndButtons();
    f.Press(panel->gameOverHomeButton);
    f.world.Step(2);
    ASSERT_EQ(f.current(), S::GamePreparation);
    EXPECT_FALSE(f.ui().LevelStatusUIPanel->activeSelf());
    EXPECT_TRUE(f.ui().menuCanvas->gameObject()->GetComponent<Platform::Canvas>()->enabled());
    EXPECT_FALSE(f.ui().inGameCanvas->gameObject()->GetComponent<Platform::Canvas>()->enabled());
}
