/*
 * Reads the spawned track into plain values for callers that watch a run. Segments and PiecesNear
 * start from spawner(), walk its levels and refill a member list, so the reference each returns
 * shows new contents after the next call of the same method. Look remembers the parts of each
 * piece by its address, while positions and switches are read afresh every time. The level queries
 * and the two world-wide counts do not use that memory.
 */
#include "devtools/TrackReadout.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawner.h"
#include "track/MovingObstacleTrigger.h"
#include "track/MovingObstacleV2.h"
#include "track/Poolable.h"
#include "track/Segment.h"

namespace DevTools {

namespace {

// A level's number, or 0 for one the spawner holds without a plan.
int LevelNumber(const Vellicor::SpawnedLevelData& level) {
    return level.levelMap != nullptr ? level.levelMap->levelNo : 0;
}

}  // namespace

const Vellicor::ChunkSpawner* TrackReadout::spawner() const {
    // A spawner given at construction wins over the live track. Only its address is kept, so it
    // must outlive this reader.
    if (fixed_ != nullptr)
        return fixed_;
    const Vellicor::ChunkSpawnManager_V4* track = Vellicor::ChunkSpawnManager_V4::instance;
    return track != nullptr ? track->chunkSpawner : nullptr;
}

const TrackReadout::Known& TrackReadout::Look(const Vellicor::Poolable& piece) {
    auto found = known_.find(&piece);
    if (found != known_.end())
        return found->second;
    Known known;
    // Switched-off children are included, because the result is kept for good and the piece may be
    // parked, or have parts off, when it is first seen.
    for (Platform::BoxCollider* box :
         piece.gameObject()->GetComponentsInChildren<Platform::BoxCollider>(true)) {
        if (!box->isTrigger && box->gameObject()->CompareTag("Obstacle"))
            known.boxes.push_back(box);
    }
    known.mover = piece.gameObject()->GetComponentInChildren<Vellicor::MovingObstacleV2>(true);
    known.segment = piece.GetComponent<Vellicor::Segment>();
    // References to map entries stay valid when the map grows, so earlier results and the spans
    // over their boxes hold while new pieces are added.
    return known_.emplace(&piece, std::move(known)).first->second;
}

const std::vector<SegmentReading>& TrackReadout::Segments() {
    segments_.clear();
    const Vellicor::ChunkSpawner* track = spawner();
    if (track == nullptr)
        return segments_;
    for (const auto& level : track->spawnedLevelDatas) {
        for (const Vellicor::Poolable* piece : level->segments) {
            SegmentReading s;
            s.name = piece->gameObject()->name();
            s.level = LevelNumber(*level);
            s.z = piece->transform()->position().z;
            // Parked segments are listed too and marked here, unlike in PiecesNear, which leaves
            // them out.
            s.standing = piece->gameObject()->activeInHierarchy();
            const Vellicor::Segment* segment = Look(*piece).segment;
            // Both ends are needed. Without them hasEnds stays false and the three values stay 0,
            // so check the flag before using them.
            if (segment != nullptr && segment->enter != nullptr && segment->exit != nullptr) {
                s.hasEnds = true;
                s.enterZ = segment->enter->position().z;
                s.exitZ = segment->exit->position().z;
                s.floorY = segment->enter->position().y;
            }
            segments_.push_back(s);
        }
    }
    return segments_;
}

void TrackReadout::AddPiece(const Vellicor::Poolable& piece) {
    const Known& known = Look(piece);
    PieceReading reading;
    // A span over the remembered list, not a copy, so the reading must not outlive this reader.
    reading.boxes = known.boxes;
    if (const Vellicor::MovingObstacleV2* mover = known.mover) {
        CarReading car;
        car.drivesAtRunner = mover->moveDirection == Vellicor::MoveDirection::Backward;
        car.speedShare = mover->moveSpeedPercentage;
        car.moving = mover->isMoving;
        // Without a trigger point triggerZ stays empty, which differs from a trigger at 0.
        if (mover->triggerPoint != nullptr)
            car.triggerZ = mover->triggerPoint->transform()->position().z;
        reading.car = car;
    }
    pieces_.push_back(reading);
}

const std::vector<PieceReading>& TrackReadout::PiecesNear(float fromZ, float toZ) {
    pieces_.clear();
    const Vellicor::ChunkSpawner* track = spawner();
    if (track == nullptr)
        return pieces_;
    for (const auto& level : track->spawnedLevelDatas) {
        for (const auto* list : {&level->obstacles, &level->dynamicObstacles, &level->others}) {
            for (const Vellicor::Poolable* piece : *list) {
                if (!piece->gameObject()->activeInHierarchy())
                    continue;
                const float z = piece->transform()->position().z;
                // The test is on the origin alone, with both bounds included: for 10 to 50, a
                // piece at 50 is kept. A long piece whose origin lies at 55 is left out even if it
                // reaches back into the range.
                if (z < fromZ || z > toZ)
                    continue;
                AddPiece(*piece);
            }
        }
        // Standing segments are added whatever their z, so the range does not limit them.
        for (const Vellicor::Poolable* segment : level->segments) {
            if (segment->gameObject()->activeInHierarchy())
                AddPiece(*segment);
        }
    }
    return pieces_;
}

int TrackReadout::LevelUnder(float z) const {
    const Vellicor::ChunkSpawner* track = spawner();
    if (track == nullptr)
        return 0;
    for (const auto& level : track->spawnedLevelDatas) {
        for (const Vellicor::Poolable* piece : level->segments) {
            const auto* segment = piece->GetComponent<Vellicor::Segment>();
            // The enter belongs to the segment and the exit does not, so neighbours do not both
            // claim a border. With spans 0 to 30 and 30 to 60, z = 30 falls in the second.
            if (segment != nullptr && segment->enter != nullptr && segment->exit != nullptr &&
                segment->enter->position().z <= z && z < segment->exit->position().z) {
                return LevelNumber(*level);
            }
        }
    }
    return 0;
}

int TrackReadout::LevelPlacedLast() const {
    const Vellicor::ChunkSpawner* track = spawner();
    const Vellicor::SpawnedLevelData* level =
        track != nullptr ? track->currentSpawnedLevelData.get() : nullptr;
    // Zero covers three cases: no track, no level taken yet, and a level without a plan.
    return level != nullptr ? LevelNumber(*level) : 0;
}

std::size_t TrackReadout::PiecesMade(Platform::World& world) {
    // The argument includes switched-off objects, without which parked pieces would not be
    // counted.
    return world.FindObjectsOfType<Vellicor::Poolable>(true).size();
}

std::vector<MoverReading> TrackReadout::Movers(Platform::World& world) {
    std::vector<MoverReading> movers;
    for (const Vellicor::MovingObstacleV2* car :
         world.FindObjectsOfType<Vellicor::MovingObstacleV2>()) {
        // The moving body can be a separate object from the one that carries the component, so its
        // position is preferred. The component's own transform stands in when none is set.
        const Platform::Transform* body =
            car->movingObject != nullptr ? car->movingObject : car->transform();
        movers.push_back({car->isMoving, body->position().z});
    }
    return movers;
}

}  // namespace DevTools
