/*
 * Prints the stored fields of a rectangle through a fixed stack buffer, so a negative width or
 * height shows as it is.
 */
#include "platform/math/Rect.h"

#include <cstdio>
#include <ostream>

namespace Platform {

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    char text[160];
    std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)",
                  static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.width),
                  static_cast<double>(r.height));
    return out << text;
}

}  // namespace Platform
