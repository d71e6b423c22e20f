#pragma once

#include <cmath>
#include <cstdint>

namespace Platform {

struct TimeState {
    float deltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    double time = 0.0;
    double frameTime = 0.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Engine time. The world keeps time in integer ticks of 1/3 ns, in which both
// the 1/60 s frame and the 0.02 s fixed step are whole numbers, so that frames
// and fixed steps never drift apart. The game reads seconds.
class Time {
  public:
    static constexpr std::int64_t kTicksPerSecond = 3'000'000'000;
    static constexpr std::int64_t kFixedStepTicks = kTicksPerSecond / 50;      // 0.02 s
    static constexpr std::int64_t kHeadlessFrameTicks = kTicksPerSecond / 60;  // 1/60 s
    static constexpr std::int64_t kMaximumFrameTicks = kTicksPerSecond / 3;    // cap on one frame

    static constexpr std::int64_t kTicksPerMicrosecond = kTicksPerSecond / 1'000'000;

    // Seconds are rounded to the nearest microsecond first: that is what a
    // float's decimals mean (0.1f is 0.100000001 s), so 0.1 s is exactly six
    // 1/60 s frames rather than a hair past them. A delay too long to count
    // (infinity included) is never reached rather than wrapping round to "at
    // once"; NaN counts as no delay.
    static std::int64_t SecondsToTicks(double seconds) {
        if (!(seconds > 0))
            return 0;
        if (seconds >= static_cast<double>(kNeverTicks) / kTicksPerSecond)
            return kNeverTicks;
        return static_cast<std::int64_t>(std::llround(seconds * 1e6)) * kTicksPerMicrosecond;
    }
    static double TicksToSeconds(std::int64_t ticks) {
        return static_cast<double>(ticks) / kTicksPerSecond;
    }

    // The frame time, or the fixed step inside a fixed step.
    static float deltaTime() { return state_.deltaTime; }
    static float fixedDeltaTime() { return state_.fixedDeltaTime; }
    // Game seconds since the world started: the frame's time, or the fixed
    // step's time inside a fixed step.
    static float time() { return static_cast<float>(state_.time); }
    static double timeAsDouble() { return state_.time; }
    // Seconds since the world started, outside the phase logic.
    static float realtimeSinceStartup() { return static_cast<float>(state_.frameTime); }
    static std::int64_t frameCount() { return state_.frameCount; }
    static bool inFixedStep() { return state_.inFixedStep; }

  private:
    friend class World;
    // Half the range, so that now plus the longest delay cannot overflow.
    static constexpr std::int64_t kNeverTicks = INT64_MAX / 2;
    static inline TimeState state_{};
};

}  // namespace Platform
