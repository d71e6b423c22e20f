#include <cstdio>

#include "platform/app/Application.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/app/LaunchOptions.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "scenes/GameScene.h"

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
    if (!options->deviceModel.empty()) Platform::Device::SetModel(options->deviceModel);
    Platform::Random::InitState(options->seed);

    Platform::World world;
    Vellicor::Scenes::BuildGameScene();
    // There is no window yet: every run is headless.
    const std::int64_t frames = Platform::HeadlessDriver::Run(world, options->frames);
    std::printf("vellicor %s: headless, %lld frames (%.2f s), seed %d, %zu objects in the game scene\n",
                Platform::Application::version().c_str(), static_cast<long long>(frames),
                world.time(), options->seed, world.objectCount());
    return 0;
}
