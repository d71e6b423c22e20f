#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

/*
 * A coverage bitmap (0 outside a shape, 255 inside, antialiased between) turned
 * into a distance field: each pixel says how far it lies from the shape's edge,
 * so that one bitmap draws the shape sharply at any size. The field is `spread`
 * pixels larger on every side than the bitmap; 128 is the edge, 255 `spread`
 * pixels or more inside, 0 as far outside. Partly covered pixels place the
 * edge inside the pixel, which keeps small details from snapping to whole
 * pixels. Distances are exact Euclidean ones (a two-pass squared distance
 * transform, one pass down the columns, one along the rows).
 */
class SignedDistanceField {
  public:
    // `coverage` has `height` rows of `width` bytes, `stride` bytes apart.
    // `out` gets (width + 2 spread) x (height + 2 spread) bytes, row by row.
    static void FromCoverage(const std::uint8_t* coverage, int width, int height, int stride,
                             int spread, std::vector<std::uint8_t>& out);
};

}  // namespace Platform
