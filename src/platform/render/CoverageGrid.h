#pragma once

#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace Platform {

// A rectangle of window pixels, counted from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

/*
 * What the opaque pass certainly covers, in cells of 16 x 16 window pixels,
 * worked out on the CPU from the large faces it draws (the faces of boxes, as
 * the vertex stage bends them, each a strip of front-facing triangles that
 * share their edges, so that together they leave no gap): a cell counts as
 * covered down to depth d when it lies inside one face's outline, a quarter of
 * a pixel clear of it, and the face lies nowhere deeper than d. The software
 * rasteriser shades every 4 x 4 block a triangle touches, hidden or not, so
 * what lies wholly behind covered cells is better not drawn at all, and the
 * sky is drawn only in the cells nothing covers. It errs on the open side: a
 * cell that two faces cover together, and neither alone, stays open.
 */
class CoverageGrid {
  public:
    static constexpr int kCell = 16;

    // Forgets every cover, for a view of width x height pixels.
    void Begin(const Matrix4x4& viewProjection, int width, int height);
    // Whether the opaque pass draws the triangle, its corners in the world as
    // drawn (bent) and in the order it is wound: front-facing, and cut by
    // neither the near nor the far plane.
    bool Drawn(Vector3 a, Vector3 b, Vector3 c) const;
    // A face of the opaque pass, every triangle of it drawn: its outline, the
    // corners in order around it, in the world as drawn. Every corner of the
    // face's triangles must lie on the outline.
    void AddFace(const Vector3* outline, int count);
    // True when everything inside the world box lies behind covered cells.
    bool Hides(Vector3 center, Vector3 extents) const;
    // The cells of `bounds` that nothing covers, as rectangles of pixels
    // clipped to `bounds`: runs of open cells along a row, merged with the
    // same run of the rows above.
    void OpenAreas(PixelRect bounds, std::vector<PixelRect>& out) const;

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool covered(int column, int row) const;

  private:
    struct Point {
        float x = 0, y = 0, z = 0;  // window pixels, and depth from -1 to 1
    };
    bool Project(Vector3 p, Point& out) const;
    // Marks the cells that an edge passes within kSpare of.
    void MarkEdge(Point a, Point b, int firstRow, int lastRow);

    Matrix4x4 viewProjection_ = Matrix4x4::identity;
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<float> depth_;  // per cell, row by row: the cover's far depth, or above 1 when open
    // Scratch of OpenAreas: which rectangles reach the last row's top, and this row's.
    mutable std::vector<std::size_t> growing_, reaching_;
    // Scratch of AddFace.
    std::vector<Point> outline_;
    std::vector<unsigned char> edgeCells_;  // per cell of the face's rows: an edge passes near
    std::vector<float> crossings_;
};

}  // namespace Platform
