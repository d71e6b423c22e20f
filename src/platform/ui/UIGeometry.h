#pragma once

#include <cmath>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Platform {

// The overlap of two rectangles; an empty rectangle when there is none.
Rect Intersection(const Rect& a, const Rect& b);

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
    Rect Bounds(const Rect& r) const;
};

}  // namespace Platform
