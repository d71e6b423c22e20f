/*
 * Prints four components through a fixed stack buffer; snprintf cuts text that would not fit
 * instead of overrunning it.
 */
#include "platform/math/Vector4.h"

#include <cstdio>
#include <ostream>

namespace Platform {

std::ostream& operator<<(std::ostream& out, Vector4 v) {
    char text[128];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z), static_cast<double>(v.w));
    return out << text;
}

}  // namespace Platform
