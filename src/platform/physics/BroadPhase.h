#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace Platform {

/*
 * Items bucketed along the run axis (z) into cells of fixed length, so that a
 * query visits only the stretch of track it spans, however much track stands.
 * An item sits in every cell its z range meets; one that would span too many
 * cells, or whose range is not finite, sits in a short list every query visits.
 *
 * Items are small integer ids (the physics scene's slots). Cells are kept in
 * order, so a ray walks from one occupied cell to the next, and keep their
 * storage when emptied, so a steady run allocates nothing once it has been over
 * its stretch of z.
 *
 * Cells are counted from an origin that a shift of the whole world moves, so
 * the items keep their cells when everything moves together.
 */
class BroadPhase {
  public:
    static constexpr float kCellLength = 8.0f;
    static constexpr std::int64_t kMaxCellsPerItem = 64;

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

  private:
    struct Item {
        std::int64_t first = 0, last = 0;  // cells, inclusive
        std::uint32_t stamp = 0;
        bool present = false;
        bool wide = false;
    };

    std::int64_t CellOf(float z) const;
    // The index of the cell's list, made if missing.
    std::size_t ListOf(std::int64_t cell);
    // The first cell at or after `cell`.
    std::size_t LowerBound(std::int64_t cell) const;
    void Place(std::uint32_t id);
    void Unplace(std::uint32_t id);
    // True the first time an item is met in the current query.
    bool FirstVisit(std::uint32_t id);
    void NextStamp();
    template <class Visit>
    void VisitIds(const std::vector<std::uint32_t>& ids, Visit& visit);

    std::vector<Item> items_;
    std::vector<std::int64_t> cells_;                // sorted
    std::vector<std::vector<std::uint32_t>> lists_;  // the items of each cell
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
    if (!(minZ <= maxZ))
        return;  // also refuses NaN
    const std::int64_t last = CellOf(maxZ);
    for (std::size_t i = LowerBound(CellOf(minZ)); i < cells_.size() && cells_[i] <= last; ++i) {
        VisitIds(lists_[i], visit);
    }
}

template <class Visit>
void BroadPhase::Along(float z0, float dz, const float& reach, Visit&& visit) {
    NextStamp();
    VisitIds(wide_, visit);
    if (!std::isfinite(z0) || cells_.empty())
        return;
    const std::int64_t start = CellOf(z0);
    const std::size_t at = LowerBound(start);
    if (dz == 0.0f) {
        if (at < cells_.size() && cells_[at] == start)
            VisitIds(lists_[at], visit);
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
        for (std::size_t i = at; i < cells_.size() && !beyondReach(cells_[i]); ++i) {
            VisitIds(lists_[i], visit);
        }
    } else {
        std::size_t end = at < cells_.size() && cells_[at] == start ? at + 1 : at;
        for (std::size_t i = end; i-- > 0 && !beyondReach(cells_[i]);)
            VisitIds(lists_[i], visit);
    }
}

}  // namespace Platform
