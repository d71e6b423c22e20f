#include "autoplay/TrackAhead.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "track/ChunkSpawner.h"
#include "track/MovingObstacleTrigger.h"
#include "track/MovingObstacleV2.h"
#include "track/Poolable.h"
#include "track/Segment.h"

namespace Autoplay {

namespace {

constexpr float kRowGap = 0.5f;
// No single box reaches further than this from its piece's origin.
constexpr float kPieceReach = 30.0f;

}  // namespace

const TrackAhead::Known& TrackAhead::Look(const Vellicor::Poolable& piece) {
    auto found = known_.find(&piece);
    if (found != known_.end())
        return found->second;
    Known known;
    for (Platform::BoxCollider* box :
         piece.gameObject()->GetComponentsInChildren<Platform::BoxCollider>(true)) {
        if (!box->isTrigger && box->gameObject()->CompareTag("Obstacle"))
            known.boxes.push_back(box);
    }
    known.mover = piece.gameObject()->GetComponentInChildren<Vellicor::MovingObstacleV2>(true);
    known.segment = piece.GetComponent<Vellicor::Segment>();
    return known_.emplace(&piece, std::move(known)).first->second;
}

void TrackAhead::AddPiece(const Vellicor::Poolable& piece, const ReadingPoint& at,
                          float runningSpeed) {
    const Known& known = Look(piece);
    const Vellicor::MovingObstacleV2* mover = known.mover;
    const bool drives =
        mover != nullptr && mover->moveDirection == Vellicor::MoveDirection::Backward;
    for (const Platform::BoxCollider* box : known.boxes) {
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
            const float share = mover->moveSpeedPercentage;
            float meet = p.from;
            if (mover->isMoving) {
                meet = at.z + (p.from - at.z) / (1.0f + share);
            } else if (mover->triggerPoint != nullptr) {
                const float trigger = mover->triggerPoint->transform()->position().z;
                if (trigger > at.z)
                    meet = trigger + (p.from - trigger) / (1.0f + share);
            }
            p.from = std::min(p.from, meet - runningSpeed * 0.1f);
            p.bottom = 0;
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
                p.lane = kLanes + lane;
                pieces_.push_back(p);
            }
        }
    }
}

float TrackAhead::FloorAt(float z, float fallback) const {
    for (const Floor& f : floors_) {
        if (f.from <= z && z < f.to)
            return f.y;
    }
    return fallback;
}

const std::vector<Row>& TrackAhead::Read(const Vellicor::ChunkSpawner& spawner,
                                         const ReadingPoint& at, float runningSpeed) {
    pieces_.clear();
    rows_.clear();
    floors_.clear();
    for (const auto& level : spawner.spawnedLevelDatas) {
        for (const Vellicor::Poolable* piece : level->segments) {
            const Vellicor::Segment* segment = Look(*piece).segment;
            if (segment != nullptr && segment->enter != nullptr && segment->exit != nullptr &&
                piece->gameObject()->activeInHierarchy()) {
                floors_.push_back({segment->enter->position().z, segment->exit->position().z,
                                   segment->enter->position().y});
            }
        }
    }
    for (const auto& level : spawner.spawnedLevelDatas) {
        for (const auto* list : {&level->obstacles, &level->dynamicObstacles, &level->others}) {
            for (const Vellicor::Poolable* piece : *list) {
                if (!piece->gameObject()->activeInHierarchy())
                    continue;
                const float z = piece->transform()->position().z;
                if (z < at.z - kPieceReach || z > at.z + at.ahead + kPieceReach)
                    continue;
                AddPiece(*piece, at, runningSpeed);
            }
        }
        // What a segment carries of its own; its boxes are read by their bounds.
        for (const Vellicor::Poolable* segment : level->segments) {
            if (segment->gameObject()->activeInHierarchy())
                AddPiece(*segment, at, runningSpeed);
        }
    }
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
