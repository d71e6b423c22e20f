#include "platform/physics/BroadPhase.h"

#include <algorithm>

namespace Platform {

namespace {

// Far beyond any track, yet safe to step through as an integer.
constexpr double kCellLimit = 1e15;

}  // namespace

std::int64_t BroadPhase::CellOf(float z) {
    const double cell = std::floor(static_cast<double>(z) / kCellLength);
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
    for (std::int64_t cell = item.first; cell <= item.last; ++cell)
        cells_[cell].push_back(id);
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
    for (std::int64_t cell = item.first; cell <= item.last; ++cell)
        drop(cells_[cell]);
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
