#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"

namespace Platform {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;  // the surface normal of the unstretched shape
};

// Triangles of one shape, made once on the CPU; the desktop renderer uploads
// each mesh the first time it draws it. `id` is small and stable: the renderer
// keys its GPU copies and its batches by it.
struct Mesh {
    int id = 0;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;  // three per triangle, wound clockwise seen from outside
};

}  // namespace Platform
