/*
 * Builds a coarse depth grid of the window on the CPU from large faces, then answers which boxes
 * lie behind it and which pixel areas stay open. Begin comes first: it sets the matrix, sizes the
 * grid and opens every cell. AddFace projects an outline, rules out the cells its edges pass near
 * and lowers the depth of those left inside, and Hides and OpenAreas read the result. Where a
 * projection fails or a face is cut by a depth plane, the answer leans towards open, so the cost
 * is extra drawing and not a missing object.
 */
#include "platform/render/CoverageGrid.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// Projected depths of covers end at 1, so 2 cannot be mistaken for one.
constexpr float kOpen = 2.0f;      // deeper than the far plane
constexpr float kSpare = 0.25f;    // pixels inside every edge of a covering triangle
constexpr float kBehind = 1e-4f;   // depth between a cover and what it hides
constexpr float kNearW = 1e-3f;    // nearer than this to the eye's plane: not projected

}  // namespace

void CoverageGrid::Begin(const Matrix4x4& viewProjection, int width, int height) {
    viewProjection_ = viewProjection;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Rounded up, so a partial cell at the right or top edge gets its own column or row: a width
    // of 100 gives (100 + 15) / 16 = 7 columns, the last 4 pixels wide.
    columns_ = (width_ + kCell - 1) / kCell;
    rows_ = (height_ + kCell - 1) / kCell;
    depth_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), kOpen);
}

bool CoverageGrid::covered(int column, int row) const {
    // Cells outside the grid count as open, which spares callers a range check and keeps the index
    // valid.
    return column >= 0 && row >= 0 && column < columns_ && row < rows_ &&
           depth_[static_cast<std::size_t>(row * columns_ + column)] < kOpen;
}

bool CoverageGrid::Project(Vector3 p, Point& out) const {
    // The matrix is stored column by column, so a row of it is read in steps of four.
    const float* m = viewProjection_.m;
    const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    const float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    // Written as a negation so that a w that is not a number fails as well.
    if (!(w > kNearW))
        return false;
    // Maps -1..1 to 0..width: a point at x / w = 0 in a view 800 wide lands on pixel 400. Depth
    // stays in -1..1.
    out.x = (x / w + 1.0f) * 0.5f * static_cast<float>(width_);
    out.y = (y / w + 1.0f) * 0.5f * static_cast<float>(height_);
    out.z = z / w;
    return std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z);
}

bool CoverageGrid::Drawn(Vector3 a, Vector3 b, Vector3 c) const {
    Point p[3];
    if (columns_ == 0 || !Project(a, p[0]) || !Project(b, p[1]) || !Project(c, p[2]))
        return false;
    for (const Point& q : p) {
        if (q.z < -1.0f || q.z > 1.0f)
            return false;  // cut by the near or the far plane
    }
    // The opaque pass keeps faces wound clockwise on screen (y up).
    const float area =
        (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    // Twice the signed area, negative when clockwise with y up: (0,0), (0,10), (10,0) gives 0 -
    // 100 = -100 and is drawn. A triangle seen edge-on has area 0 and is not.
    return area < 0.0f;
}

void CoverageGrid::MarkEdge(Point a, Point b, int firstRow, int lastRow) {
    // Points along the edge no more than 4 pixels apart: every point of it
    // lies within 2 of one, so squares of 2 + kSpare about them hold the
    // edge's kSpare margin.
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // An edge of 10 pixels takes 3 steps of 3.33. At least one step is kept so that an edge of no
    // length does not divide by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / 4.0f)));
    constexpr float kReach = 2.0f + kSpare;
    for (int s = 0; s <= steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps);
        const float x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
        // The square about the point, turned into cells and clamped to the grid: at x = 17 it
        // spans 14.75 to 19.25, which marks columns 0 and 1. Rows are clamped to the face's own
        // rows, because edgeCells_ holds only those, counted from firstRow.
        const int c0 = std::max(0, static_cast<int>(std::floor((x - kReach) / kCell)));
        const int c1 = std::min(columns_ - 1, static_cast<int>(std::floor((x + kReach) / kCell)));
        const int r0 = std::max(firstRow, static_cast<int>(std::floor((y - kReach) / kCell)));
        const int r1 = std::min(lastRow, static_cast<int>(std::floor((y + kReach) / kCell)));
        for (int row = r0; row <= r1; ++row) {
            for (int column = c0; column <= c1; ++column)
                edgeCells_[static_cast<std::size_t>((row - firstRow) * columns_ + column)] = 1;
        }
    }
}

// Covers the cells that lie wholly inside the outline. Edges are marked first, then each row is
// filled between its crossings; a cell whose middle is inside and that no edge comes near must be
// inside as a whole. An outline of fewer than three corners, or a grid without cells, adds
// nothing.
void CoverageGrid::AddFace(const Vector3* outline, int count) {
    if (columns_ == 0 || count < 3)
        return;
    outline_.resize(static_cast<std::size_t>(count));
    // Starts below every accepted depth, so the first corner replaces it.
    float far = -kOpen, minY = 1e30f, maxY = -1e30f;
    for (int i = 0; i < count; ++i) {
        Point& p = outline_[static_cast<std::size_t>(i)];
        // One corner that fails drops the whole face, since the outline of the part left on screen
        // is not worked out here.
        if (!Project(outline[i], p) || p.z < -1.0f || p.z > 1.0f)
            return;
        // No point of a triangle is deeper than its deepest corner, so the largest corner depth
        // bounds the whole face.
        far = std::max(far, p.z);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Only the rows the face spans are worked on; a face wholly above or below the view leaves r0
    // > r1.
    const int r0 = std::max(0, static_cast<int>(std::floor(minY / kCell)));
    const int r1 = std::min(rows_ - 1, static_cast<int>(std::floor(maxY / kCell)));
    if (r0 > r1)
        return;
    // The cells an edge passes near are not covered by this face.
    edgeCells_.assign(static_cast<std::size_t>((r1 - r0 + 1) * columns_), 0);
    for (int i = 0; i < count; ++i)
        MarkEdge(outline_[static_cast<std::size_t>(i)],
                 outline_[static_cast<std::size_t>((i + 1) % count)], r0, r1);
    // Of the others, those whose middle lies inside the outline: the runs
    // between the outline's crossings of the row's middle.
    for (int row = r0; row <= r1; ++row) {
        const float y = (static_cast<float>(row) + 0.5f) * kCell;
        crossings_.clear();
        for (int i = 0; i < count; ++i) {
            const Point& a = outline_[static_cast<std::size_t>(i)];
            const Point& b = outline_[static_cast<std::size_t>((i + 1) % count)];
            // The test counts a corner exactly on the line with one side only, so the crossings of
            // a closed outline come in pairs. A level edge never passes it, which also keeps b.y -
            // a.y from being zero.
            if ((a.y <= y) != (b.y <= y))
                crossings_.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings_.begin(), crossings_.end());
        // Once sorted, crossings 0 and 1 bound the first inside run, 2 and 3 the next, so an
        // outline with a notch is filled on both sides of it.
        for (std::size_t k = 0; k + 1 < crossings_.size(); k += 2) {
            const int c0 = std::max(0, static_cast<int>(std::floor(crossings_[k] / kCell)));
            const int c1 =
                std::min(columns_ - 1, static_cast<int>(std::floor(crossings_[k + 1] / kCell)));
            for (int column = c0; column <= c1; ++column) {
                const float x = (static_cast<float>(column) + 0.5f) * kCell;
                if (x <= crossings_[k] || x >= crossings_[k + 1] ||
                    edgeCells_[static_cast<std::size_t>((row - r0) * columns_ + column)] != 0)
                    continue;
                float& cell = depth_[static_cast<std::size_t>(row * columns_ + column)];
                // The nearest cover wins whatever the order of the faces: far depths of 0.9 and
                // 0.5 leave 0.5 in the cell.
                cell = std::min(cell, far);
            }
        }
    }
}

// Projects the box's eight corners and compares its nearest depth with every cell under its screen
// rectangle. That rectangle is larger than the box's true outline, so some hidden boxes are
// reported as visible, but not the reverse.
bool CoverageGrid::Hides(Vector3 center, Vector3 extents) const {
    if (columns_ == 0)
        return false;
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f, nearest = kOpen;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number pick the signs: corner 5 is +x, -y, +z.
        const Vector3 at{center.x + ((corner & 1) ? extents.x : -extents.x),
                         center.y + ((corner & 2) ? extents.y : -extents.y),
                         center.z + ((corner & 4) ? extents.z : -extents.z)};
        Point p;
        if (!Project(at, p))
            return false;  // reaches the eye's plane
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        nearest = std::min(nearest, p.z);
    }
    // Off the view on some side: left to the frustum test.
    if (maxX < 0.0f || maxY < 0.0f || minX >= static_cast<float>(width_) ||
        minY >= static_cast<float>(height_))
        return false;
    // Only the part of the box inside the view is tested, as nothing is drawn outside it.
    const int c0 = std::max(0, static_cast<int>(std::floor(minX / kCell)));
    const int c1 = std::min(columns_ - 1, static_cast<int>(std::floor(maxX / kCell)));
    const int r0 = std::max(0, static_cast<int>(std::floor(minY / kCell)));
    const int r1 = std::min(rows_ - 1, static_cast<int>(std::floor(maxY / kCell)));
    for (int row = r0; row <= r1; ++row) {
        for (int column = c0; column <= c1; ++column) {
            // One cell that is open or not clearly nearer settles it. An open cell always fails
            // here, because nearest starts at kOpen and only falls. The kBehind margin keeps a
            // face from hiding a box that lies at its own depth.
            if (!(depth_[static_cast<std::size_t>(row * columns_ + column)] < nearest - kBehind))
                return false;
        }
    }
    return true;
}

// Walks the rows upwards and splits each into runs of open cells. A run with the same left edge
// and width as a rectangle that reached the row below makes that one taller; otherwise it starts a
// new one. Although const, it writes the scratch lists, so two calls on one grid must not overlap
// in time.
void CoverageGrid::OpenAreas(PixelRect bounds, std::vector<PixelRect>& out) const {
    out.clear();
    if (bounds.width <= 0 || bounds.height <= 0)
        return;
    // Without a grid nothing is known to be covered, so the whole of the bounds is open.
    if (columns_ == 0) {
        out.push_back(bounds);
        return;
    }
    const int xEnd = bounds.x + bounds.width, yEnd = bounds.y + bounds.height;
    // The last pixel is xEnd - 1, so bounds from 0 to 32 end in column 31 / 16 = 1 and do not
    // touch column 2.
    const int c0 = std::max(0, bounds.x / kCell), c1 = std::min(columns_ - 1, (xEnd - 1) / kCell);
    const int r0 = std::max(0, bounds.y / kCell), r1 = std::min(rows_ - 1, (yEnd - 1) / kCell);
    growing_.clear();  // the rectangles that reach the top of the last row
    for (int row = r0; row <= r1; ++row) {
        const int y0 = std::max(bounds.y, row * kCell), y1 = std::min(yEnd, (row + 1) * kCell);
        reaching_.clear();
        for (int column = c0; column <= c1; ++column) {
            if (covered(column, row))
                continue;
            int end = column;
            while (end + 1 <= c1 && !covered(end + 1, row))
                ++end;
            const int x0 = std::max(bounds.x, column * kCell);
            const int x1 = std::min(xEnd, (end + 1) * kCell);
            // The size of the list stands for no match. Rectangles are held by index, as push_back
            // may move them in memory.
            std::size_t index = out.size();
            for (std::size_t g : growing_) {
                // Growing keeps a rectangle whole because it ended where this row begins. With
                // columns 0 and 1 open in two rows and column 0 alone in the third, the result is
                // one of 32 x 32 and one of 16 x 16.
                if (out[g].x == x0 && out[g].width == x1 - x0)
                    index = g;
            }
            if (index == out.size())
                out.push_back({x0, y0, x1 - x0, y1 - y0});
            else
                out[index].height += y1 - y0;
            reaching_.push_back(index);
            column = end;
        }
        // Rectangles that no run of this row continued drop out here, so a gap of one covered row
        // keeps the runs above it from joining them.
        growing_.swap(reaching_);
    }
}

}  // namespace Platform
