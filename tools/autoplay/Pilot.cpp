#include "autoplay/Pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Autoplay {

namespace {

// The ways kept per row; the cheapest survive.
constexpr std::size_t kMaxWays = 48;
constexpr float kLaneChangeCost = 10.0f;
constexpr float kMoveCost = 1.0f;
constexpr float kOuterLaneCost = 0.01f;

// The share of the rise a jump needs to reach `height`: it eases out, at
// H(2s - s^2) a share s into its rise, and mirrors that on the way down.
float RiseShare(float height, float jumpHeight) {
    const float h = std::clamp(height / jumpHeight, 0.0f, 1.0f);
    return 1.0f - std::sqrt(1.0f - h);
}

bool Dominates(const auto& a, const auto& b) {
    return a.lane == b.lane && a.last == b.last && a.cost <= b.cost &&
           a.lateralFree <= b.lateralFree && a.lastStart <= b.lastStart &&
           a.busyUntil <= b.busyUntil;
}

}  // namespace

Pilot::Pilot(PilotReach reach) : reach_(reach) {
    ways_.reserve(kMaxWays * kLanes * 3);
    next_.reserve(kMaxWays * kLanes * 3);
}

// The descent falls along the track, so a box whose far end it is still
// above is cleared all along.
bool Pilot::Over(const Cell& cell, const RunnerNow& now) const {
    if (!cell.blocked || now.descent.empty())
        return false;
    const float z = cell.to + Clear(now) + now.stepTravel;
    const std::span<const AirPoint> d = now.descent;
    if (z < d.front().z)
        return true;
    if (z >= d.back().z)
        return false;
    const auto next = std::upper_bound(d.begin(), d.end(), z,
                                       [](float at, const AirPoint& p) { return at < p.z; });
    const AirPoint& b = *next;
    const AirPoint& a = *(next - 1);
    const float share = b.z > a.z ? (z - a.z) / (b.z - a.z) : 1.0f;
    const float height = a.height + (b.height - a.height) * share;
    return height >= cell.top + reach_.heightMargin;
}

// The runner's body, the margin, and a frame: a move given now starts within
// a frame of where it was planned.
float Pilot::Clear(const RunnerNow& now) const {
    return reach_.bodyRadius + reach_.margin + now.frameTravel;
}

float Pilot::Airborne(const RunnerNow& now) const {
    return now.speed * (now.jump.up + now.jump.stay + now.jump.down);
}

float Pilot::JumpFree(const Way& way, const RunnerNow& now) const {
    // A jump waits for the landing; it may cut a slide short once its box is passed.
    const float landed = way.last == Vertical::Jump ? way.lastStart + Airborne(now) : -kFar;
    return std::max(landed, way.busyUntil);
}

float Pilot::SlideFree(const Way& way, const RunnerNow& now) const {
    float free = way.busyUntil;
    if (way.last == Vertical::Jump)
        free = std::max(free, way.lastStart + Airborne(now));
    else if (way.last == Vertical::Slide)
        free = std::max(free, way.lastStart + now.speed * reach_.slideDuration + now.frameTravel);
    return free;
}

void Pilot::Keep(const Way& way) {
    for (const Way& other : next_) {
        if (Dominates(other, way))
            return;
    }
    std::erase_if(next_, [&](const Way& other) { return Dominates(way, other); });
    next_.push_back(way);
}

// A lane change between `previous` and `row`, across every lane from the way's
// to `lane`: it starts once the runner's back has left the previous row's boxes
// in those lanes and ends before its front meets this row's.
bool Pilot::LaneChange(const Row* previous, const Row& row, const Way& from, int lane,
                       const RunnerNow& now, Way& out) const {
    const int crossed = std::abs(lane - from.lane);
    out = from;
    out.lane = lane;
    if (crossed == 0)
        return true;
    const float clear = Clear(now);
    const int low = std::min(lane, from.lane);
    const int high = std::max(lane, from.lane);
    float start = std::max(from.lateralFree, now.z);
    // The lanes crossed and the gaps between them.
    const auto swept = [&](const Row& r, auto&& visit) {
        for (int k = low; k <= high; ++k) {
            visit(r.cells[static_cast<std::size_t>(k)]);
            if (k < high)
                visit(r.gaps[static_cast<std::size_t>(k)]);
        }
    };
    if (previous != nullptr) {
        swept(*previous, [&](const Cell& c) {
            if (Stands(c, now))
                start = std::max(start, c.to + clear);
        });
    }
    const float end = start + now.laneTravel * static_cast<float>(crossed);
    bool barred = false;
    swept(row, [&](const Cell& c) { barred = barred || (Stands(c, now) && c.from - clear < end); });
    if (barred)
        return false;
    out.lateralFree = end;
    out.cost += kLaneChangeCost * static_cast<float>(crossed);
    if (out.firstLateralAt == kFar) {
        out.firstLateralAt = start;
        out.firstLateral = lane < from.lane ? -1 : 1;
    }
    return true;
}

// Every way of getting the runner over or under `cell` in the way's lane.
void Pilot::PassCell(const Cell& cell, const Way& way, const RunnerNow& now) {
    if (!Stands(cell, now)) {
        Keep(way);
        return;
    }
    const float clear = Clear(now);
    const float first = cell.from - clear;  // the front must be past the move's start by here
    const float last = cell.to + clear;     // and the back still over or under it here
    const float top = cell.top + reach_.heightMargin;
    const bool canJump = top < now.jump.height;
    const bool canSlide = cell.bottom - reach_.heightMargin >= reach_.slideTop;
    if (!canJump && !canSlide)
        return;
    const float rise = now.speed * now.jump.up * RiseShare(top, now.jump.height);
    const float fall = now.speed * (now.jump.up + now.jump.stay +
                                    now.jump.down * (1.0f - RiseShare(top, now.jump.height)));
    const float slideLow = now.speed * reach_.slideDuration;
    const float slideDown = 2.0f * now.frameTravel;  // the capsule shrinks a frame late

    // Already over it, or under it, with the move under way.
    if (canJump && way.last == Vertical::Jump && way.lastStart + rise <= first &&
        way.lastStart + fall >= last) {
        Way over = way;
        over.busyUntil = std::max(over.busyUntil, last);
        Keep(over);
        return;
    }
    if (canSlide && way.last == Vertical::Slide && way.lastStart + slideDown <= first &&
        way.lastStart + slideLow >= last) {
        Way under = way;
        under.busyUntil = std::max(under.busyUntil, last);
        Keep(under);
        return;
    }
    const float soonest = now.z;
    const auto start = [&](Vertical move, float free, float windowLow, float windowHigh) {
        // A little into the window: late enough to clear the far end with room.
        const float at = std::max({free, soonest, windowLow + 0.3f * (windowHigh - windowLow)});
        if (at > windowHigh)
            return;
        Way moved = way;
        moved.last = move;
        moved.lastStart = at;
        moved.busyUntil = last;
        moved.cost += kMoveCost;
        if (moved.firstVerticalAt == kFar) {
            moved.firstVerticalAt = at;
            moved.firstVertical = move;
            moved.firstVerticalUntil = last;
        }
        Keep(moved);
    };
    if (canJump)
        start(Vertical::Jump, JumpFree(way, now), last - fall, first - rise);
    const bool inTheAir = way.last == Vertical::Jump && way.lastStart + Airborne(now) > first;
    if (canSlide && !inTheAir)
        start(Vertical::Slide, SlideFree(way, now), last - slideLow, first - slideDown);
}

Decision Pilot::Decide(const std::vector<Row>& rows, const RunnerNow& now) {
    Decision decision;
    decision.plannedLane = now.lane;
    ways_.clear();
    ways_.push_back({now.lane, now.lateralFree, now.last, now.lastStart, now.busyUntil});
    const float clear = Clear(now);
    const Row* previous = nullptr;
    int planned = 0;
    bool stuck = false;
    for (const Row& row : rows) {
        if (row.to + clear < now.z)
            continue;
        // A row the flight passes over whole is no row.
        if (!now.descent.empty() &&
            std::none_of(row.cells.begin(), row.cells.end(),
                         [&](const Cell& c) { return Stands(c, now); }) &&
            std::none_of(row.gaps.begin(), row.gaps.end(),
                         [&](const Cell& c) { return Stands(c, now); }))
            continue;
        if (planned++ == kMaxRows)
            break;
        next_.clear();
        // A row the runner is already in is passed as it is being passed.
        const bool committed = row.from - clear < now.z;
        for (const Way& way : ways_) {
            for (int lane = 0; lane < kLanes; ++lane) {
                Way moved;
                if (committed) {
                    // In its lane, over or under what stands there, or not at all.
                    if (lane == way.lane)
                        PassCell(row.cells[static_cast<std::size_t>(lane)], way, now);
                    continue;
                }
                if (!LaneChange(previous, row, way, lane, now, moved))
                    continue;
                if (lane != 1)
                    moved.cost += kOuterLaneCost;
                if (moved.firstLane < 0)
                    moved.firstLane = lane;
                PassCell(row.cells[static_cast<std::size_t>(lane)], moved, now);
            }
        }
        if (next_.empty()) {
            stuck = true;
            decision.stuckAt = row.from;
            break;
        }
        if (next_.size() > kMaxWays) {
            std::nth_element(next_.begin(), next_.begin() + kMaxWays, next_.end(),
                             [](const Way& a, const Way& b) { return a.cost < b.cost; });
            next_.resize(kMaxWays);
        }
        ways_.swap(next_);
        previous = &row;
    }
    // Stuck, the ways through the rows before the one without a way still act.
    decision.foundWay = !stuck;
    const Way* best = nullptr;
    for (const Way& way : ways_) {
        if (best == nullptr || way.cost < best->cost)
            best = &way;
    }
    if (best == nullptr)
        return decision;
    if (best->firstLane >= 0)
        decision.plannedLane = best->firstLane;
    // Due now: by the next frame it would be late.
    const float due = now.z + (now.stepTravel > 0 ? now.stepTravel : now.frameTravel);
    if (best->firstLateralAt < due)
        decision.lateral = best->firstLateral;
    if (best->firstVerticalAt < due) {
        decision.vertical = best->firstVertical;
        decision.busyUntil = best->firstVerticalUntil;
    }
    return decision;
}

}  // namespace Autoplay
