#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/GamepadRumble.h"
#include "platform/input/DesktopInputSource.h"
#include "platform/render/GlRenderer.h"

struct SDL_Window;

namespace Platform {

class World;

/*
 * Runs a world in a desktop window: an SDL2 window with an OpenGL 3.3 core
 * context that the world's render pass draws into.
 *
 * One frame (StepFrame): the window's events (input to the desktop input
 * source; focus lost or gained and minimised or restored to the world's focus
 * and pause notifications; F11 switches full screen; closing the window asks
 * the application to quit), then the window's drawable size to the view and
 * Screen (read every frame: a display may resize a window without telling),
 * then the world's frame, then the screenshots asked for this frame, then the
 * picture is shown.
 * Opening also opens the sound device as the audio back end (when there is
 * one; the game is silent otherwise) and installs the fonts' measures into the
 * world's interface, so that texts are laid out as they are drawn; closing
 * puts back the silent back end and the fixed measures.
 *
 * Run steps frames on the wall clock, each as long as the time since the last
 * one (the world caps a frame at 1/3 s), at the vertical sync and the target
 * frame rate that Application holds; tests call StepFrame with a fixed time.
 * While the window is open, the vibrator's pulses rumble the connected gamepads.
 *
 * The world must outlive the driver's Close (or the driver).
 */
class DesktopDriver {
  public:
    struct Options {
        int width = 1280;
        int height = 720;
        std::string title = "Vellicor";
    };

    DesktopDriver();
    ~DesktopDriver();
    DesktopDriver(const DesktopDriver&) = delete;
    DesktopDriver& operator=(const DesktopDriver&) = delete;

    // Why no window can be opened here, or empty when one may be tried.
    static std::string DisplayProblem();

    // Opens the window and attaches its renderer and input to the world.
    // False, with the reason, when no window or context can be had.
    bool Open(World& world, const Options& options, std::string& error);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    void StepFrame(std::int64_t frameTicks);
    // Frames until the application quits or `frames` have run (negative: no
    // end). Returns the frames run; `afterFrame` runs after each one.
    std::int64_t Run(std::int64_t frames, const std::function<void()>& afterFrame = {});

    // Writes the picture of world frame `frame` (1 is the first) to `file`
    // when that frame has been drawn, before it is shown.
    void ScreenshotAt(std::int64_t frame, std::filesystem::path file);
    int screenshotsWritten() const { return screenshotsWritten_; }

    void SetFullscreen(bool fullscreen);
    bool isFullscreen() const { return fullscreen_; }
    std::uint32_t windowId() const;

    DesktopInputSource& input() { return input_; }
    GlRenderer& renderer() { return renderer_; }
    GamepadRumble& rumble() { return rumble_; }

  private:
    struct Shot {
        std::int64_t frame;
        std::filesystem::path file;
    };

    void PumpEvents();
    void HandleWindowEvent(const SDL_Event& event);
    void UpdateSize();
    bool SaveScreenshot(const std::filesystem::path& file, std::string* reason);

    World* world_ = nullptr;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GlRenderer renderer_;
    DesktopInputSource input_;
    GamepadRumble rumble_;
    std::vector<Shot> shots_;
    int screenshotsWritten_ = 0;
    int swapInterval_ = -2;     // what the context was last set to
    bool started_ = false;      // SDL's video is started
    bool soundOpened_ = false;  // the sound device is the audio back end
    bool fullscreen_ = false;
    bool focused_ = true;
    bool minimised_ = false;
};

}  // namespace Platform
