// Per-frame math the camera, runner and track lean on.
#include <benchmark/benchmark.h>

#include "platform/math/Bounds.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

using namespace Platform;

static void RotatePoint(benchmark::State& state) {
    const Quaternion q = Quaternion::Euler(14.036f, -170.0f, 0.0f);
    Vector3 p{1, 2, 3};
    for (auto _ : state) {
        // The result feeds the next rotation, so each pass must wait for the last one and cannot
        // be lifted out of the loop.
        p = q * p;
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(RotatePoint);

static void EulerAndBack(benchmark::State& state) {
    float yaw = 0;
    for (auto _ : state) {
        const Vector3 e = Quaternion::Euler(7.5f, yaw, 0).eulerAngles();
        benchmark::DoNotOptimize(e);
        yaw += 0.5f;
    }
}
BENCHMARK(EulerAndBack);

static void SlerpAndLook(benchmark::State& state) {
    const Quaternion a = Quaternion::Euler(7.5f, -170, 0), b = Quaternion::Euler(20, -35, 0);
    float t = 0;
    for (auto _ : state) {
        const Quaternion s = Quaternion::Slerp(a, b, t);
        // Turning forward by the blend leaves only a direction, so any roll in s is lost before
        // the look rotation is built.
        const Quaternion l = Quaternion::LookRotation(s * Vector3::forward);
        benchmark::DoNotOptimize(l);
        // The test sees the old t, so one pass per sweep runs slightly above 1 before t restarts
        // at 0.
        t = t > 1 ? 0 : t + 0.01f;
    }
}
BENCHMARK(SlerpAndLook);

static void BoundsRay(benchmark::State& state) {
    const Bounds box{{0, 0, 10}, {2, 2, 2}};
    // At z = 10 the ray has drifted only to x = 0.4, y = 0.4, so it hits the box.
    const Ray ray{{0.3f, 0.2f, 0}, {0.01f, 0.02f, 1}};
    for (auto _ : state) {
        float distance = 0;
        benchmark::DoNotOptimize(box.IntersectRay(ray, distance));
        benchmark::DoNotOptimize(distance);
    }
}
BENCHMARK(BoundsRay);

static void PerlinNoise(benchmark::State& state) {
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Mathf::PerlinNoise(x, 0.37f));
        // Small steps take about 77 samples to cross one unit of x.
        x += 0.013f;
    }
}
BENCHMARK(PerlinNoise);

BENCHMARK_MAIN();
