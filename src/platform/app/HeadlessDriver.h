#pragma once

#include <cstdint>
#include <functional>

namespace Platform {

class World;

// Runs a world without a window: fixed 1/60 s frames, as fast as the machine
// allows, so that a run repeats exactly from its seed and its inputs.
class HeadlessDriver {
  public:
    // Steps `frames` frames, or until the application asks to quit when `frames`
    // is negative (a quit request also ends a counted run early). Returns the
    // number of frames stepped. `afterFrame` runs after each frame, when given.
    static std::int64_t Run(World& world, std::int64_t frames,
                            const std::function<void()>& afterFrame = {});
    // Seeds the shared generator for a run, and makes every later reseed from
    // the clock follow the seed too: a headless run repeats on any calendar.
    static void SeedRandom(std::int32_t seed);
};

}  // namespace Platform
