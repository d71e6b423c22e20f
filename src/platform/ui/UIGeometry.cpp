/*
 * Works out rectangle overlaps, and builds, chains, inverts and measures the 2D maps that layout
 * and hit testing use. In a map, (a, b) is where the x axis goes, (c, d) where the y axis goes and
 * (tx, ty) where the origin goes.
 */
#include "platform/ui/UIGeometry.h"

#include <algorithm>

namespace Platform {

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give a negative difference, held at zero: spans 0 to 10 and 20
    // to 30 give x 20, width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

UIAffine UIAffine::TRS(Vector2 t, float degrees, Vector2 s) {
    UIAffine m;
    // Without rotation b and c stay exactly zero, which rotationDegrees tests for.
    if (degrees == 0.0f) {
        m.a = s.x;
        m.d = s.y;
    } else {
        const float radians = degrees * Mathf::Deg2Rad;
        const float cs = std::cos(radians);
        const float sn = std::sin(radians);
        m.a = cs * s.x;
        m.b = sn * s.x;
        m.c = -sn * s.y;
        m.d = cs * s.y;
    }
    m.tx = t.x;
    m.ty = t.y;
    return m;
}

UIAffine UIAffine::operator*(const UIAffine& n) const {
    UIAffine m;
    m.a = a * n.a + c * n.b;
    m.b = b * n.a + d * n.b;
    m.c = a * n.c + c * n.d;
    m.d = b * n.c + d * n.d;
    m.tx = a * n.tx + c * n.ty + tx;
    m.ty = b * n.tx + d * n.ty + ty;
    return m;
}

bool UIAffine::Inverse(UIAffine& out) const {
    const float det = a * d - b * c;
    // The determinant is the area scale, so a uniform scale below about 0.000001 counts as flat.
    if (std::fabs(det) < 1e-12f)
        return false;
    const float inv = 1.0f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

float UIAffine::rotationDegrees() const {
    if (b == 0.0f && a >= 0.0f)
        return 0.0f;
    return std::atan2(b, a) * Mathf::Rad2Deg;
}

Rect UIAffine::Bounds(const Rect& r) const {
    // A turned rectangle can have any corner outermost, so all four are mapped.
    const Vector2 p[4] = {Apply(r.min()), Apply({r.xMax(), r.yMin()}), Apply(r.max()),
                          Apply({r.xMin(), r.yMax()})};
    float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
    for (const Vector2& q : p) {
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace Platform
