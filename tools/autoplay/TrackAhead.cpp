/*
 * Rebuilds, on each read, the rows of obstacles that the pilot plans through. Standing segments
 * give the floors, enabled boxes in range become pieces tagged with a lane or a gap and measured
 * from those floors, and the pieces, sorted by near end, are merged into rows of cells. The member
 * lists are working storage shared by these steps, so the returned reference shows these rows only
 * until the next read.
 */
#include "autoplay/TrackAhead.h"

#include <algorithm>

#include "platform/physics/BoxCollider.h"

namespace Autoplay {

namespace {

constexpr float kRowGap = 0.5f;
// No single box reaches further than this from its piece's origin.
constexpr float kPieceReach = 30.0f;

}  // namespace

void TrackAhead::AddPiece(const DevTools::PieceReading& piece, const ReadingPoint& at,
                          float runningSpeed) {
    const bool drives = piece.car && piece.car->drivesAtRunner;
    for (const Platform::BoxCollider* box : piece.boxes) {
        if (!box->isActiveAndEnabled())
            continue;
        const Platform::Bounds bounds = box->bounds();
        const Platform::Vector3 min = bounds.min();
        const Platform::Vector3 max = bounds.max();
        if (max.z < at.z - at.bodyRadius || min.z > at.z + at.ahead)
            continue;
        const float floor = FloorAt(min.z, at.floorY);
        Piece p{0, min.z, max.z, min.y - floor, max.y - floor};
        if (drives) {
            // Closing at (1 + share) times the runner's speed.
            const float share = piece.car->speedShare;
            float meet = p.from;
            if (piece.car->moving) {
                // Runner at 100, car's front at 160, share 0.5: they meet at 100 + 60 / 1.5 = 140.
                meet = at.z + (p.from - at.z) / (1.0f + share);
            } else if (piece.car->triggerZ) {
                const float trigger = *piece.car->triggerZ;
                // Up to the trigger only the runner moves: trigger 120, front 160 and share 0.5
                // meet at 120 + 40 / 1.5, about 146.7.
                if (trigger > at.z)
                    meet = trigger + (p.from - trigger) / (1.0f + share);
            }
            p.from = std::min(p.from, meet - runningSpeed * 0.1f);
            p.bottom = 0;
            // Infinity outlasts the max taken when pieces merge, so the whole cell stays too high
            // to jump.
            p.top = kFar;
        }
        for (int lane = 0; lane < kLanes; ++lane) {
            const float x = at.centreX + at.laneDistance * static_cast<float>(lane - 1);
            if (max.x > x - at.bodyRadius && min.x < x + at.bodyRadius) {
                p.lane = lane;
                pieces_.push_back(p);
            }
            // Between this lane's line and the next one's.
            if (lane + 1 < kLanes && max.x > x && min.x < x + at.laneDistance) {
                // Gaps are numbered after the lanes, as 3 and 4; Read takes kLanes off again.
                p.lane = kLanes + lane;
                pieces_.push_back(p);
            }
        }
    }
}

float TrackAhead::FloorAt(float z, float fallback) const {
    for (const Floor& f : floors_) {
        // Half-open: on a shared border the segment that begins there gives the floor.
        if (f.from <= z && z < f.to)
            return f.y;
    }
    return fallback;
}

const std::vector<Row>& TrackAhead::Read(DevTools::TrackReadout& track, const ReadingPoint& at,
                                         float runningSpeed) {
    pieces_.clear();
    rows_.clear();
    floors_.clear();
    // Filled before AddPiece runs, which looks up its floor here.
    for (const DevTools::SegmentReading& segment : track.Segments()) {
        if (segment.hasEnds && segment.standing)
            floors_.push_back({segment.enterZ, segment.exitZ, segment.floorY});
    }
    for (const DevTools::PieceReading& piece :
         track.PiecesNear(at.z - kPieceReach, at.z + at.ahead + kPieceReach))
        AddPiece(piece, at, runningSpeed);
    // Each piece is compared with the last row alone, so near ends must come in order.
    std::sort(pieces_.begin(), pieces_.end(),
              [](const Piece& a, const Piece& b) { return a.from < b.from; });
    for (const Piece& piece : pieces_) {
        if (rows_.empty() || piece.from > rows_.back().to + kRowGap)
            rows_.push_back({piece.from, piece.to, {}, {}});
        Row& row = rows_.back();
        row.to = std::max(row.to, piece.to);
        Cell& cell = piece.lane < kLanes ? row.cells[static_cast<std::size_t>(piece.lane)]
                                         : row.gaps[static_cast<std::size_t>(piece.lane - kLanes)];
        cell.blocked = true;
        cell.from = std::min(cell.from, piece.from);
        cell.to = std::max(cell.to, piece.to);
        cell.top = std::max(cell.top, piece.top);
        cell.bottom = std::min(cell.bottom, piece.bottom);
    }
    return rows_;
}

}  // namespace Autoplay
