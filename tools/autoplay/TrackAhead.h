#pragma once

#include <unordered_map>
#include <vector>

#include "autoplay/TrackRows.h"

namespace Platform {
class BoxCollider;
}
namespace Vellicor {
class ChunkSpawner;
class MovingObstacleV2;
class Poolable;
class Segment;
}  // namespace Vellicor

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
 * Reads the obstacles that stand ahead of the runner from the spawner's level
 * lists, as rows of lane cells: every active box collider tagged "Obstacle"
 * (not a trigger) of a listed obstacle, moving obstacle, prop or segment, in
 * world space, blocks each lane whose running band (the runner's body about
 * the lane's line) it reaches into, and each gap between two lanes' lines it
 * reaches into. Boxes closer than half a unit along the track make one row.
 * Heights are read above the floor of the segment the box stands on (levels
 * lie on different floors).
 *
 * A car that drives at the runner blocks its lane from where the two will
 * meet (at the car's share of the runner's speed, from now if it moves, else
 * from its trigger) back to where it stands, and is never jumped or slid.
 *
 * A pooled piece keeps its colliders for life, so they are looked up once per
 * piece; the lists' storage is kept from frame to frame.
 */
class TrackAhead {
  public:
    const std::vector<Row>& Read(const Vellicor::ChunkSpawner& spawner, const ReadingPoint& at,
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
    struct Known {
        std::vector<Platform::BoxCollider*> boxes;
        Vellicor::MovingObstacleV2* mover = nullptr;
        const Vellicor::Segment* segment = nullptr;
    };
    // A standing segment's stretch and floor.
    struct Floor {
        float from = 0;
        float to = 0;
        float y = 0;
    };

    const Known& Look(const Vellicor::Poolable& piece);
    void AddPiece(const Vellicor::Poolable& piece, const ReadingPoint& at, float runningSpeed);
    float FloorAt(float z, float fallback) const;

    std::unordered_map<const Vellicor::Poolable*, Known> known_;
    std::vector<Floor> floors_;
    std::vector<Piece> pieces_;
    std::vector<Row> rows_;
};

}  // namespace Autoplay
