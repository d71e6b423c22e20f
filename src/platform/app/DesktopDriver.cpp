/*
 * Runs a world in an SDL window with an OpenGL 3.3 core context. Open creates the window and
 * connects the renderer, text metrics, input and rumble; Close takes all of it apart again and
 * also cleans up after an Open that failed halfway. Run repeats StepFrame and keeps to the target
 * frame rate, while StepFrame handles events, steps the world, takes the screenshots that are due
 * and swaps the buffers. Window events reach the world as queued focus and pause changes, and a
 * request to quit ends Run through the flag in Application.
 */
#include "platform/app/DesktopDriver.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderScene.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/UIModule.h"

namespace Platform {

DesktopDriver::DesktopDriver() = default;

DesktopDriver::~DesktopDriver() {
    Close();
}

// An empty result means that a display is named. A variable that is set but empty counts as not
// set.
std::string DesktopDriver::DisplayProblem() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0'))
        return "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    return {};
}

bool DesktopDriver::Open(World& world, const Options& options, std::string& error) {
    if (isOpen())
        Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL cannot start its video: ") + SDL_GetError();
        return false;
    }
    // Without a sound device the game plays on silently (logged as "No sound").
    started_ = true;
    // started_ is already true here, so each failure below can call Close and have the SDL
    // subsystems shut down.
    soundOpened_ = Audio::UseSdlMixer();
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        error = std::string("SDL cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        Close();
        return false;
    }
    // The renderer's loading needs a current context.
    SDL_GL_MakeCurrent(window_, context_);
    if (!renderer_.Load(error)) {
        Close();
        return false;
    }
    // Set only once nothing can fail any more, so that Close after a failed Open has no world to
    // detach.
    world_ = &world;
    focused_ = true;
    minimised_ = false;
    UpdateSize();
    RenderScene::Of(world).SetRenderer(&renderer_);
    // Texts are laid out by the fonts they are drawn in.
    UIModule::For(world).SetTextMetrics(renderer_.textMetrics());
    Input::Attach(world, &input_);
    std::string noPads;
    if (rumble_.Open(&noPads)) {
        AndroidBridge::vibrator().SetOutput(&rumble_);
    } else {
        Log::Info(noPads, "; haptics stay off");
    }
    return true;
}

// Each step checks what was really set up, so this may run after a partial Open, twice in a row,
// or from the destructor.
void DesktopDriver::Close() {
    // Only our own output is taken away; another one set in the meantime stays.
    if (AndroidBridge::vibrator().output() == &rumble_)
        AndroidBridge::vibrator().SetOutput(nullptr);
    rumble_.Close();
    if (world_ != nullptr) {
        RenderScene::Of(*world_).SetRenderer(nullptr);
        UIModule::For(*world_).SetTextMetrics(nullptr);
        Input::Detach(*world_);
        world_ = nullptr;
    }
    if (context_ != nullptr) {
        // GL objects can only be freed while their context is current, so the renderer unloads
        // before the context is deleted.
        SDL_GL_MakeCurrent(window_, context_);
        renderer_.Unload();
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (started_) {
        if (soundOpened_)
            Audio::UseSilent();
        soundOpened_ = false;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        started_ = false;
    }
    shots_.clear();
    // This differs from both 0 and 1, so the first frame of a new window sets its swap interval
    // afresh.
    swapInterval_ = -2;
}

std::uint32_t DesktopDriver::windowId() const {
    return window_ != nullptr ? SDL_GetWindowID(window_) : 0;
}

// On a high-density display the two sizes differ: a window of 800 by 600 at scale 2 has 1600 by
// 1200 pixels. Drawing and Screen use the pixels, while the input gets both sizes.
void DesktopDriver::UpdateSize() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    renderer_.SetViewport(pw, ph);
    input_.SetWindowSize(w, h, pw, ph);
    Screen::SetResolution(pw, ph);
}

void DesktopDriver::SetFullscreen(bool fullscreen) {
    if (window_ == nullptr || fullscreen == fullscreen_)
        return;
    // The flag changes only on success, so after a failure the next F11 tries the same switch
    // again.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = fullscreen;
    UpdateSize();
}

void DesktopDriver::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            // Only a real change is passed on. Held input is let go when the focus is lost, as the
            // release may go to another window.
            if (focused != focused_) {
                focused_ = focused;
                if (!focused)
                    input_.ReleaseAll();
                world_->QueueApplicationFocus(focused);
            }
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimised_) {
                minimised_ = true;
                world_->QueueApplicationPause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            // Both events can arrive for one return of the window; the flag lets just one of them
            // end the pause.
            if (minimised_) {
                minimised_ = false;
                world_->QueueApplicationPause(false);
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateSize();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            Application::Quit();
            break;
        default:
            break;
    }
}

void DesktopDriver::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.windowID == SDL_GetWindowID(window_))
                HandleWindowEvent(event);
        } else {
            // Key repeats are left out, or holding F11 down would switch back and forth. The key
            // press still goes on to the input below.
            if (event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
                event.key.keysym.scancode == SDL_SCANCODE_F11)
                SetFullscreen(!fullscreen_);
            rumble_.HandleEvent(event);
            input_.HandleEvent(event);
        }
    }
}

void DesktopDriver::StepFrame(std::int64_t frameTicks) {
    if (!isOpen())
        return;
    PumpEvents();
    // Every frame, not only on size events: a display may resize the window
    // later with none (X11 after a switch to full screen).
    UpdateSize();
    // The interval is set only when the setting changes. Any count above 0 becomes 1, so a count
    // of 2 also waits for a single blank.
    if (swapInterval_ != Application::vSyncCount()) {
        swapInterval_ = Application::vSyncCount();
        SDL_GL_SetSwapInterval(swapInterval_ > 0 ? 1 : 0);
    }
    world_->StepTicks(frameTicks);
    const std::int64_t frame = world_->frameCount();
    // Shots are taken after the step and before the swap, because the back buffer's contents are
    // undefined once it is swapped. Several shots may be due on the same frame.
    for (auto shot = shots_.begin(); shot != shots_.end();) {
        if (shot->frame == frame) {
            std::string reason;
            if (SaveScreenshot(shot->file, &reason))
                Log::Info("Screenshot of frame ", frame, " written to ", shot->file.string());
            else
                Log::Error("Screenshot of frame ", frame, ": ", reason);
            shot = shots_.erase(shot);
        } else {
            ++shot;
        }
    }
    SDL_GL_SwapWindow(window_);
}

std::int64_t DesktopDriver::Run(std::int64_t frames, const std::function<void()>& afterFrame) {
    using Clock = std::chrono::steady_clock;
    std::int64_t stepped = 0;
    Clock::time_point last = Clock::now();
    Clock::time_point deadline = last;
    bool first = true;
    // A negative count sets no limit: the loop then runs until the window is closed or a quit is
    // requested.
    while (isOpen() && (frames < 0 || stepped < frames) && !Application::isQuitRequested()) {
        const Clock::time_point now = Clock::now();
        const double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        // The first frame has no frame before it to measure from.
        StepFrame(first ? Time::kHeadlessFrameTicks : Time::SecondsToTicks(seconds));
        first = false;
        ++stepped;
        if (afterFrame)
            afterFrame();
        // Vertical sync alone does not hold a rate: a virtual display (Xvfb)
        // shows pictures at once. So the driver waits for the target too; a
        // swap that waited has used up most of the wait already.
        const int target = Application::targetFrameRate();
        if (target > 0) {
            const auto period = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / target));
            // The deadline advances from the last deadline, not from now, so small delays do not
            // add up. At a target of 50 the period is 20 ms: a frame done at 25 ms does not sleep,
            // and the next deadline is still 40 ms.
            deadline += period;
            const Clock::time_point after = Clock::now();
            // Behind by more than a frame: start counting again from now.
            if (deadline < after - period)
                deadline = after;
            std::this_thread::sleep_until(deadline);
        }
    }
    return stepped;
}

// The number is compared with the world's own frame count after a step, not with the steps made by
// Run.
void DesktopDriver::ScreenshotAt(std::int64_t frame, std::filesystem::path file) {
    shots_.push_back({frame, std::move(file)});
}

bool DesktopDriver::SaveScreenshot(const std::filesystem::path& file, std::string* reason) {
    if (!isOpen()) {
        if (reason != nullptr)
            *reason = "no window is open";
        return false;
    }
    const bool written = PngFile::Write(file, renderer_.ReadPixels(), reason);
    if (written)
        ++screenshotsWritten_;
    return written;
}

}  // namespace Platform
