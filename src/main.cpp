/*
 * Turns the command line into one run of the game and an exit status. main settles the options,
 * input script, content and data folder in that order, then tries RunWindowed and falls back to
 * RunHeadless when no window run took place. Each of the two builds its own World, loads the game
 * into it and lets a driver step it, with a RunReadout fed after each frame for the closing line.
 * Status 2 means the options or the script were refused, 1 that content, data folder, consent or a
 * screenshot failed.
 */
#include <cstdio>
#include <optional>
#include <string>

#include "devtools/RunReadout.h"
#include "devtools/RunSetup.h"
#include "platform/app/Application.h"
#include "platform/app/DesktopDriver.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/app/InputScriptSource.h"
#include "platform/app/LaunchOptions.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"

namespace {

// Says which presses of the script never found their button.
void ReportPendingPresses(const Platform::InputScriptSource& source) {
    for (const Platform::InputScript::Action* press : source.PendingPresses()) {
        std::fprintf(stderr,
                     "vellicor: input script line %d: no button \"%s\" could be pressed from "
                     "frame %lld on\n",
                     press->line, press->button.c_str(), static_cast<long long>(press->frame));
    }
}

// Runs the game without a window, playing the input script when there is one,
// and says which states it went through, how far the run got and its score.
// The track's clock reseeds follow the seed, so a headless run repeats exactly.
int RunHeadless(const Platform::LaunchOptions& options,
                const std::optional<Platform::InputScript>& script) {
    // Refused content has been named already; there is nothing to play.
    if (!DevTools::RunSetup::ContentRefusal().empty())
        return 1;
    Platform::HeadlessDriver::SeedRandom(options.seed);
    options.ApplyServiceSettings(false);
    Platform::World world;
    std::optional<Platform::InputScriptSource> input;
    // Without a script the optional stays empty and Attach is given null instead of a source.
    if (script)
        input.emplace(world, *script);
    Platform::Input::Attach(world, input ? &*input : nullptr);
    Platform::NullRenderer nothing;
    Platform::RenderScene::Of(world).SetRenderer(&nothing);
    DevTools::RunSetup::LoadTheGame(world);

    DevTools::RunReadout run;
    const std::int64_t frames =
        Platform::HeadlessDriver::Run(world, options.frames, [&] { run.AfterFrame(); });
    std::printf("vellicor %s: headless, %lld frames (%.2f s), seed %d, %s\n",
                Platform::Application::version().c_str(), static_cast<long long>(frames),
                world.time(), options.seed, run.Summary().c_str());
    if (input)
        ReportPendingPresses(*input);
    if (DevTools::RunSetup::ConsentNoticeShown(world)) {
        std::fprintf(stderr,
                     "vellicor: the run ended at the consent notice, which loads nothing until "
                     "it is accepted: a script's \"1 press Accept Button\" or --accept-consent "
                     "accepts it\n");
    }
    // Input was attached to a source that lives in this function and is destroyed before the
    // world, so it is detached while both still exist.
    Platform::Input::Detach(world);
    // Presses left over and an unaccepted notice are reported but leave the status at 0.
    return 0;
}

// Plays the game in a window until it closes (or for the frames asked); with
// refused content the splash says so instead of loading, and the run ends
// with status 1. Returns nothing when no window could be opened, having said why.
std::optional<int> RunWindowed(const Platform::LaunchOptions& options) {
    Platform::World world;
    Platform::DesktopDriver driver;
    Platform::DesktopDriver::Options window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    std::string error;
    Platform::Log::SetMinimumLevel(options.TerminalLogLevel(true));
    if (!driver.Open(world, window, error)) {
        // The headless run that follows a failed Open gets the terminal log level meant for it.
        Platform::Log::SetMinimumLevel(options.TerminalLogLevel(false));
        std::fprintf(stderr, "vellicor: cannot open a window: %s; running headless\n",
                     error.c_str());
        return std::nullopt;
    }
    options.ApplyServiceSettings(true);
    std::printf("vellicor %s: playing in a %dx%d window (F11: full screen)\n",
                Platform::Application::version().c_str(), window.width, window.height);
    // Piped output is usually block-buffered, so without the flush this line could stay unseen
    // until the game ends.
    std::fflush(stdout);
    // Shots are registered before the first frame runs, so that one asked for an early frame is
    // not missed.
    for (const auto& shot : options.screenshots)
        driver.ScreenshotAt(shot.frame, shot.file);
    DevTools::RunSetup::LoadTheGame(world);

    DevTools::RunReadout run;
    // A frame count applies to a window only when it was given in the options; otherwise -1 leaves
    // the end to the window.
    const std::int64_t frames =
        driver.Run(options.framesGiven ? options.frames : -1, [&] { run.AfterFrame(); });
    std::printf(
        "vellicor %s: window, %lld frames (%.2f s), seed %d, %d screenshot(s), states: %s\n",
        Platform::Application::version().c_str(), static_cast<long long>(frames), world.time(),
        options.seed, driver.screenshotsWritten(), run.StatesPassed().c_str());
    driver.Close();
    // A window closed early can leave shots unwritten: 3 asked and 2 written gives status 1.
    const bool allWritten =
        driver.screenshotsWritten() == static_cast<int>(options.screenshots.size());
    return allWritten && DevTools::RunSetup::ContentRefusal().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Platform::File::IgnoreFileSizeSignal();  // a save past a size limit fails, logged
    std::string error;
    const auto options = Platform::LaunchOptions::Parse(argc - 1, argv + 1, error);
    if (!options) {
        std::fprintf(stderr, "vellicor: %s\n%s", error.c_str(), Platform::LaunchOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(Platform::LaunchOptions::Usage(), stdout);
        return 0;
    }
    std::optional<Platform::InputScript> script;
    if (!options->inputFile.empty()) {
        script = Platform::InputScript::Load(options->inputFile, error);
        if (!script) {
            std::fprintf(stderr, "vellicor: input script refused: %s\n", error.c_str());
            return 2;
        }
    }
    // Content the game cannot use is refused before anything of the game runs.
    if (!options->assetsDir.empty())
        Platform::Resources::SetRoot(options->assetsDir);
    // Headless ends here, while a window run goes on so that it can show the refusal; should that
    // fall back to headless, RunHeadless checks again and returns 1.
    if (const std::string& refusal = DevTools::RunSetup::CheckTheContent(); !refusal.empty()) {
        std::fprintf(stderr, "vellicor: the game's content cannot be loaded: %s\n",
                     refusal.c_str());
        if (options->headless)
            return 1;
    }
    // The path has to be set before the folder is created and locked and before the analytics sink
    // is given it.
    if (!options->dataDir.empty())
        Platform::DataFolder::SetPath(options->dataDir);
    if (!Platform::DataFolder::EnsureExists())
        return 1;
    if (!Platform::DataFolder::Lock(&error)) {
        std::fprintf(stderr, "vellicor: %s\n", error.c_str());
        return 1;
    }
    if (options->acceptConsent && !DevTools::RunSetup::AcceptConsent())
        return 1;
    if (!options->deviceModel.empty())
        Platform::Device::SetModel(options->deviceModel);
    Platform::Random::InitState(options->seed);

    // The sink lives in main, so it outlasts the world of either run, and it is unset as current
    // before it is destroyed.
    Platform::JsonLinesAnalyticsSink analytics(Platform::DataFolder::Path());
    Platform::AnalyticsSink::SetCurrent(&analytics);
    // Stays empty when headless was asked for, a script is present, the display has a problem or
    // the window failed to open; each of these leads to RunHeadless.
    std::optional<int> status;
    if (!options->headless && script) {
        std::fprintf(stderr, "vellicor: an input script plays headless: running headless\n");
    } else if (!options->headless) {
        const std::string problem = Platform::DesktopDriver::DisplayProblem();
        if (problem.empty())
            status = RunWindowed(*options);
        else
            std::fprintf(stderr, "vellicor: %s: running headless\n", problem.c_str());
    }
    // A window run that ended with status 1 still counts as a run and is not repeated headless.
    if (!status) {
        if (!options->screenshots.empty())
            std::fprintf(stderr, "vellicor: screenshots need a window; none written\n");
        status = RunHeadless(*options, script);
    }
    Platform::AnalyticsSink::SetCurrent(nullptr);
    return *status;
}
