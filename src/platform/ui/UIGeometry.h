#pragma once

#include <cmath>
#include <iosfwd>

#include "platform/math/Vector2.h"

namespace Platform {

// An axis-aligned rectangle: its lower left corner and its size. The interface
// keeps its own until the math library has one.
struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr UIRect() = default;
    constexpr UIRect(float x, float y, float width, float height)
        : x(x), y(y), width(width), height(height) {}
    static constexpr UIRect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Minimum edges inclusive, maximum edges exclusive, so that two rectangles
    // that share an edge never both hold a point on it.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // The overlap; an empty rectangle at the nearer corner when there is none.
    UIRect Intersect(const UIRect& o) const;
};

// Equal within a thousandth of a unit on every edge: rectangles come out of
// float arithmetic on pixel coordinates.
bool operator==(const UIRect& a, const UIRect& b);
inline bool operator!=(const UIRect& a, const UIRect& b) {
    return !(a == b);
}
std::ostream& operator<<(std::ostream& out, const UIRect& r);

// A 2D affine map, p' = (a*x + c*y + tx, b*x + d*y + ty): from a rectangle's
// own space to its parent's, or to the window.
struct UIAffine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale, then rotate counter-clockwise by `degrees`, then move by `t`.
    static UIAffine TRS(Vector2 t, float degrees, Vector2 s);

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This map after `inner`.
    UIAffine operator*(const UIAffine& inner) const;
    // False, leaving `out` unchanged, when the map squashes space flat (a zero scale).
    bool Inverse(UIAffine& out) const;

    float rotationDegrees() const;
    float scaleX() const { return std::hypot(a, b); }
    float scaleY() const { return std::hypot(c, d); }
    // The bounds of a rectangle of this map's input space.
    UIRect Bounds(const UIRect& r) const;
};

}  // namespace Platform
