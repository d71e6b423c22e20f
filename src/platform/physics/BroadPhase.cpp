#include "platform/physics/BroadPhase.h"

#include <algorithm>

namespace Platform {

namespace {

// Far beyond any track, yet safe to step through as an integer.
constexpr double kCellLimit = 1e15;

}  // namespace

std::int64_t BroadPhase::CellOf(float z) const {
    const double cell = std::floor((static_cast<double>(z) - originZ_) / kCellLength);
    return static_cast<std::int64_t>(std::clamp(cell, -kCellLimit, kCellLimit));
}

void BroadPhase::Insert(std::uint32_t id, float minZ, float maxZ) {
    if (id >= items_.size())
        items_.resize(id + 1);
    Item& item = items_[id];
    if (item.present)
        Unplace(id);
    item.present = true;
    item.wide = !(std::isfinite(minZ) && std::isfinite(maxZ) && minZ <= maxZ);
    if (!item.wide) {
        item.first = CellOf(minZ);
        item.last = CellOf(maxZ);
        item.wide = item.last - item.first >= kMaxCellsPerItem;
    }
    Place(id);
}

void BroadPhase::Update(std::uint32_t id, float minZ, float maxZ) {
    if (id >= items_.size() || !items_[id].present) {
        Insert(id, minZ, maxZ);
        return;
    }
    const Item& item = items_[id];
    if (!item.wide && std::isfinite(minZ) && std::isfinite(maxZ) && CellOf(minZ) == item.first &&
        CellOf(maxZ) == item.last) {
        return;
    }
    Insert(id, minZ, maxZ);
}

void BroadPhase::Remove(std::uint32_t id) {
    if (id >= items_.size() || !items_[id].present)
        return;
    Unplace(id);
    items_[id].present = false;
}

void BroadPhase::Place(std::uint32_t id) {
    const Item& item = items_[id];
    if (item.wide) {
        wide_.push_back(id);
        return;
    }
    std::size_t i = ListOf(item.first);
    for (std::int64_t cell = item.first; cell <= item.last; ++cell, ++i) {
        if (i == cells_.size() || cells_[i] != cell)
            i = ListOf(cell);
        lists_[i].push_back(id);
    }
}

std::size_t BroadPhase::LowerBound(std::int64_t cell) const {
    return static_cast<std::size_t>(std::lower_bound(cells_.begin(), cells_.end(), cell) -
                                    cells_.begin());
}

std::size_t BroadPhase::ListOf(std::int64_t cell) {
    const std::size_t i = LowerBound(cell);
    if (i == cells_.size() || cells_[i] != cell) {
        cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(i), cell);
        lists_.insert(lists_.begin() + static_cast<std::ptrdiff_t>(i),
                      std::vector<std::uint32_t>{});
    }
    return i;
}

void BroadPhase::Unplace(std::uint32_t id) {
    const Item& item = items_[id];
    auto drop = [id](std::vector<std::uint32_t>& ids) {
        const auto at = std::find(ids.begin(), ids.end(), id);
        if (at == ids.end())
            return;
        *at = ids.back();
        ids.pop_back();
    };
    if (item.wide) {
        drop(wide_);
        return;
    }
    // Every cell of the range exists: Place made them.
    std::size_t i = LowerBound(item.first);
    for (std::int64_t cell = item.first; cell <= item.last; ++cell, ++i)
        drop(lists_[i]);
}

void BroadPhase::NextStamp() {
    if (++stamp_ != 0)
        return;
    // Wrapped: forget every old stamp so none looks current.
    for (Item& item : items_)
        item.stamp = 0;
    stamp_ = 1;
}

}  // namespace Platform
