#pragma once

#include <cmath>
#include <limits>

namespace Platform {

// Scalar helpers in single precision. Lerp and InverseLerp clamp their
// fraction to 0..1.
//
// A fraction whose denominator is zero gives its phase's end value, so callers
// never see NaN: 1 for a clock that counts up toward its total, 0 for one that
// counts down to zero. InverseLerp measures a clock counting up from a to b, so
// an empty range (a == b) gives 1; a caller whose clock counts down to zero
// gives 0 for a zero total itself.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal), as the threshold of Approximately.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float v, float min, float max) {
        return v < min ? min : (v > max ? max : v);
    }
    static constexpr int Clamp(int v, int min, int max) {
        return v < min ? min : (v > max ? max : v);
    }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float value);

    // A negative maxDelta moves away from the target.
    static float MoveTowards(float current, float target, float maxDelta);
    static bool Approximately(float a, float b);

    static float Abs(float v) { return std::fabs(v); }
    // Saturates instead of overflowing on the most negative int.
    static constexpr int Abs(int v) {
        return v >= 0
                   ? v
                   : (v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -v);
    }
    static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }

    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float v, float p) { return std::pow(v, p); }
    static float Exp(float v) { return std::exp(v); }
    static float Log(float v) { return std::log(v); }
    static float Sin(float v) { return std::sin(v); }
    static float Cos(float v) { return std::cos(v); }
    static float Tan(float v) { return std::tan(v); }
    static float Asin(float v) { return std::asin(v); }
    static float Acos(float v) { return std::acos(v); }
    static float Atan(float v) { return std::atan(v); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    static float Round(float v);  // halves to even
    // Out-of-range values saturate and NaN gives 0, where a plain cast would be undefined.
    static int FloorToInt(float v);
    static int CeilToInt(float v);
    static int RoundToInt(float v);  // halves to even

    // t wrapped into [0, length); a zero length gives 0.
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);

    // The shortest signed turn from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    static float SmoothStep(float from, float to, float t);

    // Deterministic 2D gradient noise in 0..1; the same input always gives the same value.
    static float PerlinNoise(float x, float y);
};

}  // namespace Platform
