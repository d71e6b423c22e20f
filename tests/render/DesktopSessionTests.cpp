// The game in a window, played with SDL's own events: keys and a mouse drag
// move the runner exactly as the same input scripted headless does, and losing
// focus or being minimised reaches the game as its notifications.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "flow/FlowScene.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "render/WindowRig.h"
#include "track/PoolManager.h"
#include "track/SpawnManager_V2.h"

using Platform::Vector3;
using Testing::FlowScene;
using Testing::WindowRig;
using Vellicor::GameStateName;

namespace {

// The input of the session, frame by frame from the start of the run: Right
// pressed and let go, then a drag upward (a jump), in window units.
struct Drag {
    int frame;
    int y;  // from the top, as the window counts
    Uint32 type;
};
constexpr int kRightDown = 5, kRightUp = 6;
constexpr Drag kDrag[] = {{30, 200, SDL_MOUSEBUTTONDOWN},
                          {31, 170, SDL_MOUSEMOTION},
                          {32, 140, SDL_MOUSEMOTION},
                          {33, 140, SDL_MOUSEBUTTONUP}};
constexpr int kX = 320;
constexpr int kFrames = 90;

// A floor on layer "Ground" under the runner, so that it can jump.
void LayFloor(Platform::World& world) {
    Platform::GameObject* floor = world.CreateGameObject("Floor");
    floor->SetLayer(Platform::LayerMask::NameToLayer("Ground"));
    floor->transform()->SetPosition(Vector3(0.0f, -0.5f, 90.0f));
    floor->AddComponent<Platform::BoxCollider>()->SetSize(Vector3(12.0f, 1.0f, 200.0f));
}

// Once the pool stands the track starts, and a first run's save would hold the
// runner to the tutorial's expected inputs: this run is past the tutorial.
void IntoTheRun(FlowScene& f, const std::function<void()>& step) {
    LayFloor(f.world);
    for (int i = 0; i < 600 && !Vellicor::PoolManager::instance->isPoolReady; ++i)
        step();
    Vellicor::SpawnManager_V2::instance->isTutorial = false;
    f.Enter(GameStateName::GameBeginning);
    f.camera().hasBeginningTransitionCompleted = true;
    f.stats().hasTransitionedToTrack = true;
    step();
    ASSERT_EQ(f.current(), GameStateName::GameRunning);
}

void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushKey(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    Push(e);
}

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    Push(e);
}

void PushWindow(std::uint32_t window, SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window;
    e.window.event = static_cast<Uint8>(what);
    Push(e);
}

std::vector<Vector3> DesktopRun() {
    FlowScene f;
    WindowRig rig(f.world);
    EXPECT_TRUE(rig.open);
    if (!rig.open)
        return {};
    IntoTheRun(f, [&] { rig.Step(); });
    std::vector<Vector3> path;
    for (int k = 1; k <= kFrames; ++k) {
        if (k == kRightDown || k == kRightUp)
            PushKey(SDL_SCANCODE_RIGHT, k == kRightDown);
        for (const Drag& d : kDrag) {
            if (d.frame == k)
                PushMouse(d.type, kX, d.y);
        }
        rig.Step();
        path.push_back(f.scene.player->transform()->position());
    }
    return path;
}

std::vector<Vector3> ScriptedRun() {
    FlowScene f;
    Platform::Screen::SetResolution(WindowRig::kWidth, WindowRig::kHeight);
    IntoTheRun(f, [&] { f.world.Step(); });
    const std::int64_t start = f.world.frameCount();
    f.input.Press(start + kRightDown, Platform::KeyCode::RightArrow);
    f.input.Release(start + kRightUp, Platform::KeyCode::RightArrow);
    const Platform::TouchPhase phases[] = {Platform::TouchPhase::Began, Platform::TouchPhase::Moved,
                                           Platform::TouchPhase::Moved,
                                           Platform::TouchPhase::Ended};
    for (int i = 0; i < 4; ++i) {
        const float y = static_cast<float>(WindowRig::kHeight - 1 - kDrag[i].y);
        f.input.AddTouch(start + kDrag[i].frame,
                         Platform::Touch{0, Platform::Vector2(kX, y), phases[i]});
    }
    std::vector<Vector3> path;
    for (int k = 1; k <= kFrames; ++k) {
        f.world.Step();
        path.push_back(f.scene.player->transform()->position());
    }
    return path;
}

}  // namespace

TEST(DesktopSession, KeysAndADragMoveTheRunnerExactlyAsScriptedInputDoes) {
    const std::vector<Vector3> desktop = DesktopRun();
    const std::vector<Vector3> scripted = ScriptedRun();
    ASSERT_EQ(desktop.size(), scripted.size());
    for (std::size_t i = 0; i < desktop.size(); ++i)
        ASSERT_EQ(desktop[i], scripted[i]) << "frame " << i + 1;
    // It did change lanes and jump.
    EXPECT_NEAR(desktop.back().x, 2.5f, 0.01f);
    float highest = 0;
    for (const Vector3& p : desktop)
        highest = std::max(highest, p.y);
    EXPECT_GT(highest, 0.5f);
}

TEST(DesktopSession, LosingFocusPausesTheRunAndMinimisingReportsAPause) {
    FlowScene f;
    WindowRig rig(f.world);
    ASSERT_TRUE(rig.open);
    IntoTheRun(f, [&] { rig.Step(); });
    rig.Step(5);
    PushKey(SDL_SCANCODE_LEFT, true);
    rig.Step();

    PushWindow(rig.driver.windowId(), SDL_WINDOWEVENT_FOCUS_LOST);
    rig.Step(3);
    EXPECT_FALSE(f.gm->focusStatusGlobal);
    EXPECT_EQ(f.current(), GameStateName::GamePaused);
    EXPECT_FALSE(Platform::Input::GetKey(Platform::KeyCode::LeftArrow))
        << "keys held when the focus went are let go";

    PushWindow(rig.driver.windowId(), SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindow(rig.driver.windowId(), SDL_WINDOWEVENT_MINIMIZED);
    rig.Step();
    EXPECT_TRUE(f.gm->focusStatusGlobal);
    EXPECT_TRUE(f.gm->pauseStatusGlobal);
    PushWindow(rig.driver.windowId(), SDL_WINDOWEVENT_RESTORED);
    rig.Step();
    EXPECT_FALSE(f.gm->pauseStatusGlobal);
}

TEST(DesktopSession, ClosingTheWindowAsksTheGameToQuit) {
    Platform::World world;
    WindowRig rig(world);
    ASSERT_TRUE(rig.open);
    Platform::Application::ClearQuitRequest();
    PushWindow(rig.driver.windowId(), SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(rig.driver.Run(100), 1) << "the frame that saw it was the last";
    EXPECT_TRUE(Platform::Application::isQuitRequested());
    Platform::Application::ClearQuitRequest();
}

// Full screen from a window the player resized: the picture fills what the
// window has become. A display may change a window's size with no size event
// (X11 does after a switch to full screen), so this session hears none at all.
TEST(DesktopSession, AfterFullScreenFromAResizedWindowTheViewportIsTheWindowsSize) {
    Platform::World world;
    WindowRig rig(world);
    ASSERT_TRUE(rig.open);
    SDL_Window* window = SDL_GetWindowFromID(rig.driver.windowId());
    ASSERT_NE(window, nullptr);
    struct NoSizeEvents {
        ~NoSizeEvents() { SDL_SetEventFilter(nullptr, nullptr); }
    } restore;
    SDL_SetEventFilter(
        [](void*, SDL_Event* e) {
            return e->type == SDL_WINDOWEVENT && (e->window.event == SDL_WINDOWEVENT_RESIZED ||
                                                  e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                       ? 0
                       : 1;
        },
        nullptr);
    auto settle = [&] {
        for (int i = 0; i < 10; ++i) {
            rig.Step();
            SDL_Delay(10);
        }
    };
    auto expectTheDrawableSize = [&](const char* when) {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        EXPECT_EQ(rig.driver.renderer().width(), w) << when;
        EXPECT_EQ(rig.driver.renderer().height(), h) << when;
        EXPECT_EQ(Platform::Screen::width(), w) << when;
        EXPECT_EQ(Platform::Screen::height(), h) << when;
        return std::pair{w, h};
    };
    SDL_SetWindowSize(window, 800, 450);
    settle();
    const auto [resizedW, resizedH] = expectTheDrawableSize("resized");
    EXPECT_EQ(resizedW, 800);
    EXPECT_EQ(resizedH, 450);

    rig.driver.SetFullscreen(true);
    settle();
    ASSERT_TRUE(rig.driver.isFullscreen());
    const auto [w, h] = expectTheDrawableSize("full screen");
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
    EXPECT_EQ(w, desktop.w) << "full screen covers the display";
    EXPECT_EQ(h, desktop.h);

    SDL_SetWindowSize(window, 960, 540);  // what the display may do later
    settle();
    expectTheDrawableSize("changed while in full screen");

    rig.driver.SetFullscreen(false);
    settle();
    expectTheDrawableSize("back in the window");
}
