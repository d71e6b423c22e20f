#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform {
class BoxCollider;
class World;
}  // namespace Platform
namespace Vellicor {
class ChunkSpawner;
class MovingObstacleV2;
class Poolable;
class Segment;
}  // namespace Vellicor

namespace DevTools {

// A segment the track placed.
struct SegmentReading {
    std::string_view name;  // its object's: a stairway's starts "Ascending" or "Descending"
    int level = 0;          // the number of the level it belongs to
    float z = 0;            // its origin along the track
    bool standing = false;  // switched on, not parked in the pool
    bool hasEnds = false;   // its enter and exit are known, and with them:
    float enterZ = 0;
    float exitZ = 0;
    float floorY = 0;  // the height of its enter
};

// The moving obstacle a piece carries (a car), as it stands now.
struct CarReading {
    bool drivesAtRunner = false;  // it comes down the track toward the runner
    float speedShare = 1;         // its speed as a share of the runner's
    bool moving = false;
    std::optional<float> triggerZ;  // where along the track the runner sets it off
};

// A piece of the track and what a runner can run into on it.
struct PieceReading {
    // Its colliders (its children's included) that are solid and tagged
    // "Obstacle"; each may be switched off now.
    std::span<Platform::BoxCollider* const> boxes;
    std::optional<CarReading> car;
};

// A moving obstacle anywhere in the world: where its moving body stands.
struct MoverReading {
    bool moving = false;
    float z = 0;
};

/*
 * The track as the spawner placed it: the segments of every level it holds,
 * the pieces near a stretch of it, the level under a point. Reads the game's
 * track (the track manager's spawner, looked up at each read, so a reloaded
 * scene is followed), or a given spawner's.
 *
 * A pooled piece keeps its colliders and its car for life, so they are looked
 * up once per piece; the lists' storage is kept from read to read, and a read
 * of a steady track allocates nothing.
 */
class TrackReadout {
  public:
    TrackReadout() = default;
    explicit TrackReadout(const Vellicor::ChunkSpawner& spawner) : fixed_(&spawner) {}

    // Null before the game scene has a track.
    const Vellicor::ChunkSpawner* spawner() const;
    bool present() const { return spawner() != nullptr; }

    // Every segment of the levels the track holds, oldest level first.
    const std::vector<SegmentReading>& Segments();
    // The standing pieces of each level's obstacle, moving obstacle and prop
    // lists whose origin lies in [fromZ, toZ], then the level's standing
    // segments (for what a segment carries of its own), oldest level first.
    const std::vector<PieceReading>& PiecesNear(float fromZ, float toZ);
    // The number of the level whose segment spans z, the first such, or 0.
    int LevelUnder(float z) const;
    // The number of the level the track took last, or 0.
    int LevelPlacedLast() const;

    // Every pooled piece made, in the pool and on the track.
    static std::size_t PiecesMade(Platform::World& world);
    // Every moving obstacle switched on in the world.
    static std::vector<MoverReading> Movers(Platform::World& world);

  private:
    struct Known {
        std::vector<Platform::BoxCollider*> boxes;
        const Vellicor::MovingObstacleV2* mover = nullptr;
        const Vellicor::Segment* segment = nullptr;
    };

    const Known& Look(const Vellicor::Poolable& piece);
    void AddPiece(const Vellicor::Poolable& piece);

    const Vellicor::ChunkSpawner* fixed_ = nullptr;
    std::unordered_map<const Vellicor::Poolable*, Known> known_;
    std::vector<SegmentReading> segments_;
    std::vector<PieceReading> pieces_;
};

}  // namespace DevTools
