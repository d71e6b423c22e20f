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
 * and the stretch makes them round again. Boxes drawn long (floors, walls)
 * use a box cut across its long side, which the world curve can bend.
 *
 * Rounds (cylinders, spheres, capsules) come in kDetails levels of detail for
 * rounds drawn small: level 0 has 24 segments around and 8 from a pole to the
 * equator, each next level half as many of both.
 */
class PrimitiveMeshes {
  public:
    static constexpr int kCapsuleRatios = 29;
    static constexpr int kDetails = 3;
    // The meshes of one level of detail: a cylinder, a sphere and the capsules.
    static constexpr int kRounds = 2 + kCapsuleRatios;
    static constexpr int kMeshCount = 7 + kCapsuleRatios + (kDetails - 1) * kRounds;
    // A box drawn longer than this along any side bends with the world curve.
    static constexpr float kLongBox = 4.0f;

    // `heightToWidth` matters for capsules only, `detail` (0 the finest) for rounds only.
    static const Mesh& Get(PrimitiveShape shape, float heightToWidth = 2.0f, int detail = 0);
    static int IdOf(PrimitiveShape shape, float heightToWidth = 2.0f, int detail = 0);
    // The level of detail that draws a round `pixels` across (its width on
    // screen) within half a pixel of the finest one's outline.
    static int DetailFor(float pixels);
    // The box cut across its `axis` (0 x, 1 y, 2 z), for one drawn long that way.
    static int LongBoxId(int axis);
    // For the box meshes: the pieces each side is cut into, along x, y and z.
    // A box's faces come in the order -x, +x, -y, +y, -z, +z, each a grid of
    // (cuts along u + 1) x (cuts along v + 1) vertices, row by row (u the axis
    // after the face's, v the one after that), then its triangles, two a piece.
    static bool BoxCuts(int id, int (&cuts)[3]);
    static const Mesh& ById(int id);
};

}  // namespace Platform
