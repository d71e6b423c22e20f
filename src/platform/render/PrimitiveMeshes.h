#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveShape.h"

namespace Platform {

/*
 * The meshes of the primitive shapes, each one unit across and centred on its
 * origin, made on first ask and kept for the program's life.
 *
 * A capsule's round ends must stay round when the renderer stretches it to a
 * tall size, so capsules come in one mesh per height-to-width ratio, in steps
 * of a quarter from 1 to 8: the caps of each are squashed in y by the ratio,
 * and the stretch makes them round again.
 */
class PrimitiveMeshes {
  public:
    static constexpr int kCapsuleRatios = 29;
    static constexpr int kMeshCount = 4 + kCapsuleRatios;

    // `heightToWidth` matters for capsules only.
    static const Mesh& Get(PrimitiveShape shape, float heightToWidth = 2.0f);
    static int IdOf(PrimitiveShape shape, float heightToWidth = 2.0f);
    static const Mesh& ById(int id);
};

}  // namespace Platform
