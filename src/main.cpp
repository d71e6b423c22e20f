#include <cstdio>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "platform/app/Application.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/SceneManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "scenes/SceneList.h"

namespace {

// Runs the game without a window, from the splash scene, and says which
// states it went through.
int RunHeadless(const Platform::LaunchOptions& options) {
    Platform::World world;
    Platform::Input::Attach(world, nullptr);
    Platform::SceneManager& scenes = Platform::SceneManager::Of(world);
    Vellicor::Scenes::AddScenesToBuild(scenes);
    scenes.Load(0);

    std::vector<std::string> entered;
    const Vellicor::GameState* last = nullptr;
    const std::int64_t frames = Platform::HeadlessDriver::Run(world, options.frames, [&] {
        // The run controller exists once the splash has handed over.
        const Vellicor::GameManager* manager = Vellicor::GameManager::instance;
        const Vellicor::GameState* now = manager != nullptr ? manager->currentState : nullptr;
        if (now != last && now != nullptr) {
            entered.emplace_back(Platform::NameOf(now->stateName));
            last = now;
        }
    });

    std::string states;
    for (const std::string& s : entered)
        states += (states.empty() ? "" : " > ") + s;
    std::printf("vellicor %s: headless, %lld frames (%.2f s), seed %d, states: %s\n",
                Platform::Application::version().c_str(), static_cast<long long>(frames),
                world.time(), options.seed, states.empty() ? "none" : states.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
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
    if (!options->dataDir.empty())
        Platform::DataFolder::SetPath(options->dataDir);
    if (!Platform::DataFolder::EnsureExists())
        return 1;
    if (!options->deviceModel.empty())
        Platform::Device::SetModel(options->deviceModel);
    Platform::Random::InitState(options->seed);

    Platform::JsonLinesAnalyticsSink analytics(Platform::DataFolder::Path());
    Platform::AnalyticsSink::SetCurrent(&analytics);
    // There is no window yet: every run is headless.
    const int status = RunHeadless(*options);
    Platform::AnalyticsSink::SetCurrent(nullptr);
    return status;
}
