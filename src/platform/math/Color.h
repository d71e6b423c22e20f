/*
 * Defines a color as four plain floats with its named constants, blending and per-channel
 * arithmetic, all usable at compile time. Alpha takes part in every operator just as the other
 * channels do, so scaling a color also scales its opacity.
 */
#pragma once

#include "platform/math/Mathf.h"

namespace Platform {

// Linear RGBA, each channel nominally 0..1; arithmetic does not clamp.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    // Only declared here, since Color is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

    static constexpr Color Lerp(Color from, Color to, float t) {
        // Limits the fraction, not the channels: t = 1.5 gives `to`, while endpoints outside 0..1
        // pass through as they are.
        t = Mathf::Clamp01(t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// The engine palette's warm yellow, not pure (1, 1, 0).
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
// Has zero alpha, unlike a default Color, which is opaque black.
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Alpha multiplies too: 0.5 times 0.5 leaves 0.25.
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, Color c) {
    return c * s;
}
constexpr Color operator/(Color c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
// Same threshold as the vectors: a squared distance below 1e-10.
constexpr bool operator==(Color x, Color y) {
    // The threshold is a distance of about 1e-5, far finer than one 8-bit step: 1/255 squared is
    // about 1.5e-5, so such neighbors compare unequal.
    const Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}
constexpr bool operator!=(Color x, Color y) {
    return !(x == y);
}

}  // namespace Platform
