#pragma once

#include <time.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "platform/app/DesktopDriver.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderStatistics.h"

namespace Probe {

/*
 * What a stretch of real-time frames in a window cost: the frames run on the
 * wall clock by the driver (at the rate Application holds), the main thread's
 * CPU time (the game's own: its logic, the render lists and the GL calls), the
 * whole process's (the software rasteriser's threads included) and the draw
 * calls, summed over the frames; and, where the driver counts them, the
 * fragments shaded and the primitives drawn, per pass (the renderer's work,
 * the same on any machine).
 */
struct FrameCost {
    std::int64_t frames = 0;
    double wallSeconds = 0;
    double threadSeconds = 0;
    double processSeconds = 0;
    double drawCalls = 0;
    bool counted = false;  // the driver counted the work below
    Platform::RenderStatistics work;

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
    cost.counted = driver.renderer().StartCounting();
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
    if (cost.counted)
        cost.work = driver.renderer().StopCounting();
    return cost;
}

// The lines of a measurement, under its heading.
inline void PrintFrameCost(const FrameCost& cost) {
    std::printf(
        "  frames per second      %.1f\n"
        "  main thread CPU        %.2f ms/frame\n"
        "  whole process CPU      %.2f ms/frame\n"
        "  draw calls             %.1f per frame\n",
        static_cast<double>(cost.frames) / cost.wallSeconds,
        cost.perFrame(cost.threadSeconds) * 1000.0, cost.perFrame(cost.processSeconds) * 1000.0,
        cost.perFrame(cost.drawCalls));
    if (!cost.counted) {
        std::printf("  shaded fragments       (the driver does not count them)\n");
        return;
    }
    const Platform::RenderStatistics& w = cost.work;
    const double frames = static_cast<double>(w.frames > 0 ? w.frames : 1);
    std::printf("  shaded fragments       %.3f per window pixel (", w.overdraw());
    for (std::size_t p = 0; p < Platform::kRenderPassNames.size(); ++p)
        std::printf("%s%s %.3f", p > 0 ? ", " : "", Platform::kRenderPassNames[p],
                    w.overdraw(static_cast<Platform::RenderPass>(p)));
    std::printf(")\n  primitives             %.0f per frame (", static_cast<double>(w.primitives()) / frames);
    for (std::size_t p = 0; p < Platform::kRenderPassNames.size(); ++p)
        std::printf("%s%s %.0f", p > 0 ? ", " : "", Platform::kRenderPassNames[p],
                    static_cast<double>(w.passes[p].primitives) / frames);
    std::printf(")\n");
}

}  // namespace Probe
