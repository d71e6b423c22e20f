#pragma once

#include <vector>

#include "autoplay/TrackRows.h"
#include "devtools/TrackReadout.h"

namespace Autoplay {

// Where the runner stands, for reading the track around it.
struct ReadingPoint {
    float z = 0;
    float floorY = 0;   // heights are read above this where no segment stands
    float centreX = 0;  // the track's centre line
    float laneDistance = 2.5f;
    float bodyRadius = 0.4f;
    float ahead = 80.0f;  // how far ahead boxes are read
};

/*
 * Reads the obstacles that stand ahead of the runner from the track's
 * read-out, as rows of lane cells: every switched-on box of a piece near the
 * runner (an obstacle, moving obstacle, prop or segment), in world space,
 * blocks each lane whose running band (the runner's body about the lane's
 * line) it reaches into, and each gap between two lanes' lines it reaches
 * into. Boxes closer than half a unit along the track make one row. Heights
 * are read above the floor of the segment the box stands on (levels lie on
 * different floors).
 *
 * A car that drives at the runner blocks its lane from where the two will
 * meet (at the car's share of the runner's speed, from now if it moves, else
 * from its trigger) back to where it stands, and is never jumped or slid.
 *
 * The lists' storage is kept from frame to frame.
 */
class TrackAhead {
  public:
    const std::vector<Row>& Read(DevTools::TrackReadout& track, const ReadingPoint& at,
                                 float runningSpeed);
    const std::vector<Row>& rows() const { return rows_; }

  private:
    struct Piece {
        int lane = 0;
        float from = 0;
        float to = 0;
        float bottom = 0;
        float top = 0;
    };
    // A standing segment's stretch and floor.
    struct Floor {
        float from = 0;
        float to = 0;
        float y = 0;
    };

    void AddPiece(const DevTools::PieceReading& piece, const ReadingPoint& at, float runningSpeed);
    float FloorAt(float z, float fallback) const;

    std::vector<Floor> floors_;
    std::vector<Piece> pieces_;
    std::vector<Row> rows_;
};

}  // namespace Autoplay
