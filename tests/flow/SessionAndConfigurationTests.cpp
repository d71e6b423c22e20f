// The run session record, and the frame-rate choice by device.
#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "flow/GameConfiguration.h"
#include "platform/app/Application.h"
#include "platform/services/Device.h"

using Testing::FlowScene;
using Vellicor::GameSessionState;

TEST(GameSession, PlayAndPauseTimeAccrueOnlyInTheirPhases) {
    FlowScene f;
    Vellicor::GameSession& session = *Vellicor::GameSession::instance;
    // The session is started directly, without the run flow, so the state can be set by hand for
    // each phase below.
    session.InitiateGameSession();
    f.world.Step(60);
    EXPECT_NEAR(f.session().playTime, 1.0f, 1e-4f);
    // The expected growth over 30 frames, which is half a second: 0.5 for the clock that should
    // run and 0 for one that should stand still.
    struct Phase {
        GameSessionState state;
        float play, pause;
    };
    for (const Phase p :
         {Phase{GameSessionState::Paused, 0.0f, 0.5f},
          Phase{GameSessionState::Beginning, 0.0f, 0.0f},
          Phase{GameSessionState::Dying, 0.0f, 0.0f}, Phase{GameSessionState::Unset, 0.0f, 0.0f}}) {
        // Both clocks carry on from phase to phase, so each phase is judged by its difference from
        // these readings and not by the totals.
        const float play = f.session().playTime, pause = f.session().pauseTime;
        f.session().gameSessionState = p.state;
        f.world.Step(30);
        EXPECT_NEAR(f.session().playTime - play, p.play, 1e-4f);
        EXPECT_NEAR(f.session().pauseTime - pause, p.pause, 1e-4f);
    }
    session.ResetGameSession();
    f.session().gameSessionState = GameSessionState::Running;  // no session: nothing accrues
    // Read after the reset, so the comparison covers just the 30 frames in which the state says
    // Running but no session has been started.
    const float play = f.session().playTime;
    f.world.Step(30);
    EXPECT_EQ(f.session().playTime, play);
}

TEST(GameSession, InitiateRestoresTheLimitsAndKeepsDeathsAndTheEndMark) {
    FlowScene f;
    Vellicor::GameSessionData& d = f.session();
    // Each value differs from what a started session should hold, so a field that is not restored
    // shows up. The limits go from 0 and 1 back to 3 and 6, while the use counts and the play time
    // return to 0.
    d.adLimitCount = 0;
    d.gemLimitCount = 1;
    d.adUseCount = 2;
    d.gemUseCount = 5;
    d.numberOfDeath = 4;
    d.hasGameEnded = true;
    d.playTime = 9.0f;
    Vellicor::GameSession::instance->InitiateGameSession();
    EXPECT_TRUE(d.hasGameSessionStarted);
    EXPECT_EQ(d.gameSessionState, GameSessionState::Running);
    EXPECT_EQ(d.adLimitCount, 3);
    EXPECT_EQ(d.gemLimitCount, 6);
    EXPECT_EQ(d.adUseCount, 0);
    EXPECT_EQ(d.gemUseCount, 0);
    EXPECT_EQ(d.playTime, 0.0f);
    // Deaths and the end mark outlive a new start; the ResetGameSession call further down is what
    // clears them.
    EXPECT_EQ(d.numberOfDeath, 4);
    EXPECT_TRUE(d.hasGameEnded);

    Vellicor::GameSession::instance->ResetGameSession();
    EXPECT_FALSE(d.hasGameSessionStarted);
    EXPECT_FALSE(d.hasGameEnded);
    EXPECT_EQ(d.gameSessionState, GameSessionState::Unset);
    EXPECT_EQ(d.numberOfDeath, 0);
    EXPECT_EQ(d.adLimitCount, 3) << "limits stay until the next session starts";
}

TEST(GameSession, ANewRunStartsASessionAndAResumeDoesNot) {
    FlowScene f;
    f.Enter(Vellicor::GameStateName::GameBeginning);
    EXPECT_EQ(f.session().gameSessionState, GameSessionState::Beginning);
    f.EndOpeningSweep();
    f.world.Step();
    EXPECT_TRUE(f.session().hasGameSessionStarted);
    // This serves as a marker: starting a session sets the count to 0, so a 2 that survives the
    // pause and resume proves that no second session was started.
    f.session().adUseCount = 2;
    f.Enter(Vellicor::GameStateName::GamePaused);
    EXPECT_EQ(f.session().gameSessionState, GameSessionState::Paused);
    f.Enter(Vellicor::GameStateName::GameRunning);
    EXPECT_EQ(f.session().gameSessionState, GameSessionState::Running);
    EXPECT_EQ(f.session().adUseCount, 2) << "a resume keeps the session's counts";
}

TEST(GameSession, ASceneWithoutASessionAfterOneWithAReadsNoFreedRecord) {
    { FlowScene first; }
    // Destroying the scene must clear the static pointer, or the code run below would reach a
    // session that no longer exists.
    EXPECT_EQ(Vellicor::GameSession::instance, nullptr);

    // A second scene with the machine and the interface, but no session.
    Testing::TemporaryFolder folder;
    Platform::DataFolder::SetPath(folder.path());
    Platform::World world;
    Platform::ScriptedInputSource input;
    Platform::Input::Attach(world, &input);
    world.CreateGameObject("Game Manager")->AddComponent<Vellicor::GameManager>();
    Platform::GameObject* ui = world.CreateGameObject("UI Manager");
    // The object stays inactive until its ExitPanel is assigned, so the manager is fully wired by
    // the time it becomes active.
    ui->SetActive(false);
    auto* manager = ui->AddComponent<Vellicor::UIManager>();
    manager->ExitPanel = ui->CreateChild("Exit Panel");
    // The panel starts hidden, so finding it active after the Escape frame can be put down to the
    // key.
    manager->ExitPanel->SetActive(false);
    ui->SetActive(true);

    input.Tap(world.frameCount() + 1, Platform::KeyCode::Escape);
    world.Step();
    EXPECT_TRUE(manager->ExitPanel->activeSelf()) << "no session: the menu's back rule";
    // The input source and the world are locals, so they are detached while both still exist.
    Platform::Input::Detach(world);
}

struct DeviceCase {
    const char* model;
    Platform::GraphicsDeviceType graphics;
    int fps;
    int vSync;
};

class FrameRate : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(FrameRate, TvOnTheOldestGraphicsRunsAtThirtyWithoutSync) {
    const DeviceCase& c = GetParam();
    // Model and graphics type are global settings and must be in place before the scene is built
    // and stepped, since that is when the choice is made.
    Platform::Device::SetModel(c.model);
    Platform::Device::SetGraphicsDeviceType(c.graphics);
    // No case expects -1, so matching values afterwards prove that the scene wrote both settings.
    Platform::Application::SetTargetFrameRate(-1);
    Platform::Application::SetVSyncCount(-1);
    {
        FlowScene f(false);
        f.world.Step();  // the start step applies the choice
        EXPECT_EQ(Platform::Application::targetFrameRate(), c.fps);
        EXPECT_EQ(Platform::Application::vSyncCount(), c.vSync);
    }
    // Runs after the inner block has destroyed the scene, so the faked device lasts for the
    // scene's whole life but does not reach later tests.
    Platform::Device::Reset();
}

// The first and third cases share a model and differ in graphics type, so the model alone does not
// bring the rate down to 30. The last case has the old graphics but not the maker's name, and
// stays at 60 with sync. Without a name generator, the cases are numbered from 0.
INSTANTIATE_TEST_SUITE_P(
    Devices, FrameRate,
    ::testing::Values(DeviceCase{"Amazon AFTMM", Platform::GraphicsDeviceType::OpenGLES2, 30, 0},
                      DeviceCase{"AMAZON ATFTV", Platform::GraphicsDeviceType::OpenGLES2, 30, 0},
                      DeviceCase{"Amazon AFTMM", Platform::GraphicsDeviceType::OpenGLES3, 60, 1},
                      DeviceCase{"Pixel 7", Platform::GraphicsDeviceType::OpenGLES2, 60, 1},
                      DeviceCase{"AFT without maker", Platform::GraphicsDeviceType::OpenGLES2, 60,
                                 1}));

TEST(GameConfiguration, UnsetValuesChangeNothing) {
    // Neither 45 nor 2 is a value the device cases produce, so a default written by mistake would
    // be noticed.
    Platform::Application::SetTargetFrameRate(45);
    Platform::Application::SetVSyncCount(2);
    Vellicor::GameConfiguration::SetGameConfiguration(
        {Vellicor::TargetFPS::Unset, Vellicor::VSync::Unset});
    EXPECT_EQ(Platform::Application::targetFrameRate(), 45);
    EXPECT_EQ(Platform::Application::vSyncCount(), 2);
}

TEST(LevelEvents, SentUpToLevelSeventyThenForEveryFifth) {
    // The cases sit on both sides of the border: 70 is the last level of the unbroken range, 71
    // and 74 are skipped, and 75 is the next multiple of five.
    const std::pair<int, bool> cases[] = {{1, true},  {70, true},  {71, false}, {74, false},
                                          {75, true}, {76, false}, {1000, true}};
    for (const auto& [level, sent] : cases)
        EXPECT_EQ(Vellicor::IsLevelEventSent(level), sent) << level;

    FlowScene f;
    // Anything reported while the scene was built is dropped, so the list compared below holds
    // just the events of this entry.
    f.analytics.records.clear();
    f.spawn().currentLevel = 7;
    f.Enter(Vellicor::GameStateName::GameBeginning);
    EXPECT_EQ(f.analytics.Names("engine"), std::vector<std::string>{"Level_Started_0007"});
    f.Enter(Vellicor::GameStateName::GamePaused);
    // Cleared after the pause and before the second entry, so an empty list speaks for the resumed
    // intro alone.
    f.analytics.records.clear();
    f.Enter(Vellicor::GameStateName::GameBeginning);  // a resumed intro reports nothing
    EXPECT_TRUE(f.analytics.Names("engine").empty());
}
