#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Platform {

// The shapes a renderer can draw without an authored model. Each is centred on
// its origin and one unit across before the renderer's size is applied: the
// cylinder and the capsule stand along y, the quad faces -z.
enum class PrimitiveShape { Box, Cylinder, Capsule, Sphere, Quad };

inline std::span<const EnumEntry<PrimitiveShape>> EnumEntries(PrimitiveShape) {
    static constexpr std::array<EnumEntry<PrimitiveShape>, 5> kEntries{{
        {PrimitiveShape::Box, "Box"},
        {PrimitiveShape::Cylinder, "Cylinder"},
        {PrimitiveShape::Capsule, "Capsule"},
        {PrimitiveShape::Sphere, "Sphere"},
        {PrimitiveShape::Quad, "Quad"},
    }};
    return kEntries;
}

}  // namespace Platform
