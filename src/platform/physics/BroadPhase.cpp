/*
 * Sorts items into cells along z so that neighbours can be found by cell. The cells in use form
 * one contiguous span kept in a ring of id lists; items that cannot be placed in cells go to a
 * separate wide list. Insert works out the range, has Cover stretch the span and then calls Place;
 * Unplace reverses that from the stored range, and TrimEnds shrinks the span again.
 */
#include "platform/physics/BroadPhase.h"

#include <algorithm>
#include <bit>

namespace Platform {

namespace {

// Far beyond any track, yet safe to step through as an integer.
constexpr double kCellLimit = 1e15;

}  // namespace

std::int64_t BroadPhase::CellOf(float z) const {
    // floor, not truncation, puts positions just below the origin in cell -1 rather than 0.
    const double cell = std::floor((static_cast<double>(z) - originZ_) / kCellLength);
    // Clamping comes first, since converting a double beyond the integer's range is undefined.
    return static_cast<std::int64_t>(std::clamp(cell, -kCellLimit, kCellLimit));
}

void BroadPhase::Reserve(std::size_t items) {
    items_.reserve(items);
    wide_.reserve(kCellRoom);
    if (ring_.size() < kStartCells)
        Regrow(kStartCells);
}

void BroadPhase::Insert(std::uint32_t id, float minZ, float maxZ) {
    if (id >= items_.size())
        items_.resize(id + 1);
    Item& item = items_[id];
    // The old range must be cleared before it is overwritten, or stale ids would stay in its
    // cells.
    if (item.present)
        Unplace(id);
    item.present = true;
    // NaN, infinite or reversed bounds have no usable cell range.
    item.wide = !(std::isfinite(minZ) && std::isfinite(maxZ) && minZ <= maxZ);
    if (!item.wide) {
        item.first = CellOf(minZ);
        item.last = CellOf(maxZ);
        // The length test runs first, so an overlong item never stretches the span.
        item.wide = item.last - item.first >= kMaxCellsPerItem || !Cover(item.first, item.last);
    }
    Place(id);
}

void BroadPhase::Update(std::uint32_t id, float minZ, float maxZ) {
    if (id >= items_.size() || !items_[id].present) {
        Insert(id, minZ, maxZ);
        return;
    }
    const Item& item = items_[id];
    // Movement within the same cells costs no list work. Wide items are always inserted again, as
    // they may fit now.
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

bool BroadPhase::Cover(std::int64_t first, std::int64_t last) {
    if (spanCount_ == 0) {
        spanFirst_ = first;
        spanCount_ = 0;
    }
    const std::int64_t newFirst = std::min(first, spanFirst_);
    const std::int64_t newLast = std::max(last, spanCount_ == 0 ? last : spanLast());
    const std::int64_t count = newLast - newFirst + 1;
    // Refusing makes Insert treat the item as wide. A span of 10..14 asked to cover 13..17 would
    // count 8 cells.
    if (count > kMaxSpan)
        return false;
    if (static_cast<std::size_t>(count) > ring_.size())
        Regrow(std::bit_ceil(static_cast<std::size_t>(count)));
    spanFirst_ = newFirst;
    spanCount_ = count;
    return true;
}

// The cells keep their place by number, so each moves to its slot in the new
// ring. Every slot starts with room for a busy stretch of track, since the
// cells that pass through a slot differ from lap to lap.
void BroadPhase::Regrow(std::size_t capacity) {
    std::vector<std::vector<std::uint32_t>> grown(std::max<std::size_t>(capacity, 64));
    for (std::vector<std::uint32_t>& slot : grown)
        slot.reserve(kCellRoom);
    // Masking needs a power-of-two size, which is why Cover rounds up with bit_ceil.
    const std::size_t mask = grown.size() - 1;
    for (std::int64_t cell = spanFirst_; spanCount_ > 0 && cell <= spanLast(); ++cell) {
        // The unsigned cast lets negative cells wrap: with 64 slots, cell -1 goes to slot 63.
        grown[static_cast<std::size_t>(static_cast<std::uint64_t>(cell) & mask)] =
            std::move(Cell(cell));
    }
    // Cell reads the old ring during the loop, so the swap comes last.
    ring_.swap(grown);
}

void BroadPhase::TrimEnds() {
    // Only the ends are trimmed; empty cells in the middle stay part of the span.
    while (spanCount_ > 0 && Cell(spanFirst_).empty()) {
        ++spanFirst_;
        --spanCount_;
    }
    while (spanCount_ > 0 && Cell(spanLast()).empty())
        --spanCount_;
}

void BroadPhase::Place(std::uint32_t id) {
    const Item& item = items_[id];
    if (item.wide) {
        wide_.push_back(id);
        return;
    }
    for (std::int64_t cell = item.first; cell <= item.last; ++cell)
        Cell(cell).push_back(id);
}

void BroadPhase::Unplace(std::uint32_t id) {
    const Item& item = items_[id];
    // Fills the gap with the last id, so the order within a list is not kept.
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
        drop(Cell(cell));
    TrimEnds();
}

void BroadPhase::NextStamp() {
    if (++stamp_ != 0)
        return;
    // Wrapped: forget every old stamp so none looks current.
    for (Item& item : items_)
        item.stamp = 0;
    // Zero is left to the cleared items, so counting resumes at 1.
    stamp_ = 1;
}

}  // namespace Platform
