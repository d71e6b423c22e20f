/*
 * Implements the scalar helpers that need more than one expression: tolerant comparison, safe
 * rounding to int, wrapping, angles, easing and gradient noise. The angle functions rest on Repeat
 * through DeltaAngle, which picks the shorter way round. The noise hashes lattice corners through
 * a permutation table built at compile time, so it needs no setup and keeps no changing state.
 */
#include "platform/math/Mathf.h"

#include <array>
#include <cstdint>

namespace Platform {

namespace {

int SaturatingToInt(float v) {
    if (std::isnan(v))
        return 0;
    // 2^31 is exactly representable; INT_MAX is not.
    if (v >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// A fixed shuffle of 0..255, repeated once so that corner lookups never wrap.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i)
        p[i] = static_cast<std::uint8_t>(i);
    std::uint32_t state = 0x9E3779B9u;
    // A Fisher-Yates shuffle from the top down: each swap stays within 0..i, so every value
    // survives exactly once. Changing the seed or the step changes all noise output.
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so they are dropped before the modulo.
        const int j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
        const std::uint8_t swap = p[i];
        p[i] = p[j];
        p[j] = swap;
    }
    std::array<std::uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i)
        doubled[i] = p[i & 255];
    return doubled;
}

constexpr std::array<std::uint8_t, 512> kPermutation = MakePermutation();

// Runs from 0 to 1 with zero slope and curvature at both ends, which hides the seams between
// cells; 0.5 maps to 0.5.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// The dot product of the corner offset (x, y) with one of eight directions, four diagonal and four
// along the axes, chosen by the low three bits.
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

// The lattice cell of v modulo 256; exact for any finite float.
int LatticeIndex(float cell) {
    // Floor keeps negative cells in range: -1 becomes -1 + 256 = 255.
    const float wrapped = cell - 256.0f * std::floor(cell / 256.0f);
    return static_cast<int>(wrapped) & 255;
}

}  // namespace

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b)
        return 1.0f;
    // Also works for a falling range: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot and lets callers test for arrival exactly.
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

bool Mathf::Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float v) {
    // The default rounding mode rounds halves to even; the engine never changes it.
    return std::nearbyint(v);
}

int Mathf::FloorToInt(float v) {
    return SaturatingToInt(std::floor(v));
}
int Mathf::CeilToInt(float v) {
    return SaturatingToInt(std::ceil(v));
}
int Mathf::RoundToInt(float v) {
    return SaturatingToInt(Round(v));
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f)
        return 0.0f;
    // Floor makes negative input wrap upward: -90 with length 360 gives 270. The clamp absorbs
    // rounding at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One full cycle is twice the length: t = 5 with length 3 gives 3 - |5 - 3| = 1.
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns the target as given, which may differ from current + delta by whole turns.
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::PerlinNoise(float x, float y) {
    // NaN or infinity has no lattice cell to convert to an int, so the middle value stands in.
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;
    const float cellX = std::floor(x);
    const float cellY = std::floor(y);
    const int xi = LatticeIndex(cellX);
    const int yi = LatticeIndex(cellY);
    const float fx = x - cellX;
    const float fy = y - cellY;
    const float u = Fade(fx);
    const float v = Fade(fy);

    // The largest index used below is 255 + 255 + 1 = 511, the last entry of the doubled table.
    const int a = kPermutation[xi] + yi;
    const int b = kPermutation[xi + 1] + yi;
    const float bottom = LerpUnclamped(Gradient(kPermutation[a], fx, fy),
                                       Gradient(kPermutation[b], fx - 1.0f, fy), u);
    const float top = LerpUnclamped(Gradient(kPermutation[a + 1], fx, fy - 1.0f),
                                    Gradient(kPermutation[b + 1], fx - 1.0f, fy - 1.0f), u);
    // With these gradients the noise stays within -1..1; the clamp only guards rounding.
    return Clamp01((LerpUnclamped(bottom, top, v) + 1.0f) * 0.5f);
}

}  // namespace Platform
