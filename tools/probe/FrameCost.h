#pragma once

#include <time.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "platform/app/DesktopDriver.h"
#include "platform/render/RenderScene.h"

namespace Probe {

/*
 * What a stretch of real-time frames in a window cost: the frames run on the
 * wall clock by the driver (at the rate Application holds), the main thread's
 * CPU time (the game's own: its logic, the render lists and the GL calls), the
 * whole process's (the software rasteriser's threads included) and the draw
 * calls, summed over the frames.
 */
struct FrameCost {
    std::int64_t frames = 0;
    double wallSeconds = 0;
    double threadSeconds = 0;
    double processSeconds = 0;
    double drawCalls = 0;

    double perFrame(double total) const {
        return total / static_cast<double>(frames > 0 ? frames : 1);
    }
};

inline double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs `frames` frames, `afterFrame` after each, and measures them.
inline FrameCost MeasureFrames(Platform::DesktopDriver& driver, const Platform::RenderScene& render,
                               int frames, const std::function<void()>& afterFrame = {}) {
    FrameCost cost;
    const double thread0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double process0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const auto wall0 = std::chrono::steady_clock::now();
    cost.frames = driver.Run(frames, [&] {
        if (afterFrame)
            afterFrame();
        cost.drawCalls += render.frame().drawCalls();
    });
    cost.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    cost.threadSeconds = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread0;
    cost.processSeconds = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0;
    return cost;
}

// The four lines of a measurement, under its heading.
inline void PrintFrameCost(const FrameCost& cost) {
    std::printf(
        "  frames per second      %.1f\n"
        "  main thread CPU        %.2f ms/frame\n"
        "  whole process CPU      %.2f ms/frame\n"
        "  draw calls             %.1f per frame\n",
        static_cast<double>(cost.frames) / cost.wallSeconds,
        cost.perFrame(cost.threadSeconds) * 1000.0, cost.perFrame(cost.processSeconds) * 1000.0,
        cost.perFrame(cost.drawCalls));
}

}  // namespace Probe
