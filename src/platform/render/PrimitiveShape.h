#pragma once

namespace Platform {

// The shapes a renderer can draw without an authored model. Each is centred on
// its origin and one unit across before the renderer's size is applied: the
// cylinder and the capsule stand along y, the quad faces -z.
enum class PrimitiveShape { Box, Cylinder, Capsule, Sphere, Quad };

}  // namespace Platform
