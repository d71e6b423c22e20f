#pragma once

#include <iosfwd>

#include "platform/math/Vector2.h"

namespace Platform {

// A world-aligned rectangle from its corner with the smallest coordinates
// (x, y) and its size. Inside means at or past the minimum and before the
// maximum, so rectangles that only touch neither overlap nor share a point.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // A negative size puts the maximum below x or y; min and max sort that out.
    constexpr float xMin() const { return width < 0 ? x + width : x; }
    constexpr float xMax() const { return width < 0 ? x : x + width; }
    constexpr float yMin() const { return height < 0 ? y + height : y; }
    constexpr float yMax() const { return height < 0 ? y : y + height; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    constexpr bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }

    constexpr bool operator==(const Rect&) const = default;
};

// "(x:0.00, y:0.00, width:0.00, height:0.00)", the form the logs use.
std::ostream& operator<<(std::ostream& out, const Rect& r);

}  // namespace Platform
