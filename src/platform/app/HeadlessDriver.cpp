/*
 * Steps a world in a plain loop with no wait between frames. The quit request is tested before a
 * frame, so one raised during a step still lets that frame be counted and its afterFrame run.
 */
#include "platform/app/HeadlessDriver.h"

#include "platform/app/Application.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace Platform {

std::int64_t HeadlessDriver::Run(World& world, std::int64_t frames,
                                 const std::function<void()>& afterFrame) {
    std::int64_t stepped = 0;
    while ((frames < 0 || stepped < frames) && !Application::isQuitRequested()) {
        world.Step();
        ++stepped;
        if (afterFrame)
            afterFrame();
    }
    return stepped;
}

void HeadlessDriver::SeedRandom(std::int32_t seed) {
    Random::InitState(seed);
    Random::DeriveClockReseedsFrom(seed);
}

}  // namespace Platform
