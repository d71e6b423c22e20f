#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace Platform {

/*
 * Items bucketed along the run axis (z) into cells of fixed length, so that a
 * query visits only the stretch of track it spans, however much track stands.
 * An item sits in every cell its z range meets; one that would span too many
 * cells, lies too far from the others, or whose range is not finite, sits in a
 * short list every query visits.
 *
 * Cells are counted from an origin that a shift of the whole world moves, so
 * items keep their cells when everything moves together. The floating origin
 * keeps the game near z = 0 while the cells' numbers grow with the distance
 * run, so the cells in use are a moving stretch: they sit in a ring that
 * covers the occupied stretch only, dropping empty cells at either end and
 * keeping their storage for the cells that come next. A steady run therefore
 * allocates nothing once the ring has reached the length of the track.
 *
 * Items are small integer ids (the physics scene's slots).
 */
class BroadPhase {
  public:
    static constexpr float kCellLength = 8.0f;
    static constexpr std::int64_t kMaxCellsPerItem = 64;
    // The longest stretch of cells kept (about 8,000 km of track).
    static constexpr std::int64_t kMaxSpan = std::int64_t{1} << 20;
    // Items a cell has room for before its list grows.
    static constexpr std::size_t kCellRoom = 32;

    // Room for ids below `items` and a ring of kStartCells cells, so that a
    // run's first stretch of track grows nothing.
    void Reserve(std::size_t items);
    static constexpr std::size_t kStartCells = 256;

    void Insert(std::uint32_t id, float minZ, float maxZ);
    // Moves the item to the cells of its new range (cheap when they are the
    // same), or inserts it.
    void Update(std::uint32_t id, float minZ, float maxZ);
    void Remove(std::uint32_t id);
    // Every item has moved by dz along with the world.
    void ShiftOrigin(float dz) { originZ_ += static_cast<double>(dz); }

    // Calls visit(id) once for every item whose cells meet [minZ, maxZ].
    template <class Visit>
    void Query(float minZ, float maxZ, Visit&& visit);

    // Walks the cells that a ray from z0 crosses, nearest first, while the
    // distance at which the ray enters the next cell is within `reach`: the ray's
    // length, which visit shortens as it finds hits. dz is the z of the unit
    // direction.
    template <class Visit>
    void Along(float z0, float dz, const float& reach, Visit&& visit);

    // How many cells the ring covers now, empty ones between items included.
    std::int64_t spanCells() const { return spanCount_; }

  private:
    struct Item {
        std::int64_t first = 0, last = 0;  // cells, inclusive
        std::uint32_t stamp = 0;
        bool present = false;
        bool wide = false;
    };

    std::int64_t CellOf(float z) const;
    std::int64_t spanLast() const { return spanFirst_ + spanCount_ - 1; }
    std::vector<std::uint32_t>& Cell(std::int64_t cell) {
        return ring_[static_cast<std::size_t>(static_cast<std::uint64_t>(cell) &
                                              (ring_.size() - 1))];
    }
    // Widens the stretch to hold [first, last]; false if it would grow too long.
    bool Cover(std::int64_t first, std::int64_t last);
    void Regrow(std::size_t capacity);
    void TrimEnds();
    void Place(std::uint32_t id);
    void Unplace(std::uint32_t id);
    // True the first time an item is met in the current query.
    bool FirstVisit(std::uint32_t id);
    void NextStamp();
    template <class Visit>
    void VisitIds(const std::vector<std::uint32_t>& ids, Visit& visit);

    std::vector<Item> items_;
    std::vector<std::vector<std::uint32_t>> ring_;  // a power of two long, or empty
    std::int64_t spanFirst_ = 0;                    // the first cell covered
    std::int64_t spanCount_ = 0;
    std::vector<std::uint32_t> wide_;
    std::uint32_t stamp_ = 0;
    double originZ_ = 0.0;  // where cell 0 begins
};

// --- Template members -----------------------------------------------------------

inline bool BroadPhase::FirstVisit(std::uint32_t id) {
    Item& item = items_[id];
    if (item.stamp == stamp_)
        return false;
    item.stamp = stamp_;
    return true;
}

template <class Visit>
void BroadPhase::VisitIds(const std::vector<std::uint32_t>& ids, Visit& visit) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (FirstVisit(ids[i]))
            visit(ids[i]);
    }
}

template <class Visit>
void BroadPhase::Query(float minZ, float maxZ, Visit&& visit) {
    NextStamp();
    VisitIds(wide_, visit);
    if (!(minZ <= maxZ) || spanCount_ == 0)
        return;  // also refuses NaN
    const std::int64_t first = std::max(CellOf(minZ), spanFirst_);
    const std::int64_t last = std::min(CellOf(maxZ), spanLast());
    for (std::int64_t cell = first; cell <= last; ++cell)
        VisitIds(Cell(cell), visit);
}

template <class Visit>
void BroadPhase::Along(float z0, float dz, const float& reach, Visit&& visit) {
    NextStamp();
    VisitIds(wide_, visit);
    if (!std::isfinite(z0) || spanCount_ == 0)
        return;
    const std::int64_t start = CellOf(z0);
    if (dz == 0.0f) {
        if (start >= spanFirst_ && start <= spanLast())
            VisitIds(Cell(start), visit);
        return;
    }
    // A cell's items all start beyond its near edge, so none can be nearer than it.
    auto beyondReach = [&](std::int64_t cell) {
        if (cell == start)
            return false;
        const double edge =
            static_cast<double>(dz > 0.0f ? cell : cell + 1) * kCellLength + originZ_;
        return (edge - z0) / dz > reach;
    };
    if (dz > 0.0f) {
        for (std::int64_t cell = std::max(start, spanFirst_);
             cell <= spanLast() && !beyondReach(cell); ++cell) {
            VisitIds(Cell(cell), visit);
        }
    } else {
        for (std::int64_t cell = std::min(start, spanLast());
             cell >= spanFirst_ && !beyondReach(cell); --cell) {
            VisitIds(Cell(cell), visit);
        }
    }
}

}  // namespace Platform
