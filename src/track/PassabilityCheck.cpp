/*
 * Works out whether a runner can get past the obstacles of a stretch at a given speed. Measure
 * reads the solid boxes of the obstacle templates, which the constructor takes as footprints;
 * Layouts expands a segment into the object lists it can produce; Check searches one such list
 * from each of the three entry lanes. Check works in distances along the track: times are
 * multiplied by the speed first. Its result is an empty string for a passable list and otherwise a
 * message about the first failure.
 */
#include "track/PassabilityCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <utility>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "runner/SlideController.h"
#include "track/Pattern.h"
#include "track/SegmentTemplateData.h"

namespace Vellicor {

namespace {

using Platform::Vector3;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kRowGap = 0.5f;  // boxes closer than this along the track make one row
constexpr int kLanes = 3;

enum class Move { None, Jump, Slide };

// A lane's part of one row.
struct Cell {
    // The range starts inverted, so the first box sets both ends through min and max. Several
    // boxes in one lane merge into one: a jump has to clear the highest top, a slide has to fit
    // under the lowest bottom.
    bool blocked = false;
    float from = kInfinity;
    float to = -kInfinity;
    float top = 0;             // the highest box top
    float bottom = kInfinity;  // the lowest box bottom
};

struct Row {
    float from = 0;
    float to = 0;
    std::array<Cell, kLanes> cells;
};

// Where the runner can be after a row: its lane, when each kind of move may
// start again, and its last vertical move.
struct State {
    // The free points and `lastStart` are z positions on the track, not times. A fresh state has
    // nothing under way, and its `lastStart` of minus infinity goes with Move::None.
    int lane = 0;
    float lateralFree = 0;
    float jumpFree = 0;
    float slideFree = 0;
    Move last = Move::None;
    float lastStart = -kInfinity;
};

// True when `a` makes `b` superfluous: same lane and each kind of move free no later. The last
// move must be identical, because one still under way may carry the runner over or under the next
// box, and neither an earlier nor a later start is better for that in general. Equal states cover
// each other, which removes duplicates.
bool Covers(const State& a, const State& b) {
    return a.lane == b.lane && a.lateralFree <= b.lateralFree && a.jumpFree <= b.jumpFree &&
           a.slideFree <= b.slideFree && a.last == b.last && a.lastStart == b.lastStart;
}

std::string Number(float value) {
    std::ostringstream out;
    out << std::round(value * 100.0f) / 100.0f;
    return out.str();
}

float JumpShare(float height, float jumpHeight) {
    // The jump eases out: it is at height H(2s - s^2) a share s into its rise,
    // and mirrors that on the way down.
    const float h = std::min(height / jumpHeight, 1.0f);
    // Solves h = 2s - s^2 for the rising half. A box at three quarters of the jump height gives 1
    // - sqrt(0.25) = 0.5, so it is cleared halfway through the rise time. The cap at 1 above keeps
    // the root's argument from going negative.
    return 1.0f - std::sqrt(1.0f - h);
}

}  // namespace

// Takes the limits from a default-constructed stats record and the runner's own constants, so the
// check follows a change to those values. The reaction and frame times that Check also uses are
// not assigned here and stay as RunnerReach sets them.
RunnerReach RunnerReach::FromRunner() {
    const PlayerStatsManager stats;
    RunnerReach reach;
    reach.topSpeed = PlayerMovementController::kTopSpeed;
    reach.tutorialSpeed = PlayerStatsManager::kRunStartSpeed;
    reach.laneDistance = stats.laneDistance;
    reach.jumpHeight = stats.jumpHeight;
    reach.jumpUpTime = stats.jumpTime * stats.jumpUpTimePercent;
    reach.jumpStayTime = stats.jumpTime * stats.jumpStayTimePercent;
    reach.jumpDownTime = stats.jumpTime * stats.jumpDownTimePercent;
    reach.slideDuration = stats.slideDuration;
    // The height of the runner while sliding: a box whose bottom is at or above this can be slid
    // under.
    reach.slideTop = PlayerStatsManager::kCapsuleHeight / SlideController::kHeightDivisor;
    reach.bodyRadius = PlayerStatsManager::kCapsuleRadius;
    return reach;
}

PassabilityCheck::PassabilityCheck(RunnerReach reach,
                                   std::map<ObjectName, std::vector<Box>> footprints)
    : reach_(reach), footprints_(std::move(footprints)) {}

std::map<ObjectName, std::vector<PassabilityCheck::Box>> PassabilityCheck::Measure(
    const Platform::TemplateRegistry& templates) {
    std::map<ObjectName, std::vector<Box>> out;
    // A scratch world of its own: the templates are built dormant and read.
    Platform::World* previous = Platform::World::CurrentOrNull();
    {
        Platform::World scratch;
        for (const auto& entry : EnumEntries(ObjectName{})) {
            const Platform::Template* recipe = templates.all().contains(entry.name)
                                                   ? &templates.all().find(entry.name)->second
                                                   : nullptr;
            const int value = static_cast<int>(entry.value);
            // Relies on the order of ObjectName: values from Coin upwards are not measured. A name
            // without a template is skipped too.
            if (recipe == nullptr || value >= static_cast<int>(ObjectName::Coin))
                continue;
            Platform::GameObject* root = scratch.Instantiate(*recipe);
            std::vector<Box> boxes;
            for (Platform::BoxCollider* box :
                 root->GetComponentsInChildren<Platform::BoxCollider>(true)) {
                // Solid boxes tagged as obstacles count; trigger volumes, such as the one that
                // starts a moving obstacle, do not block the runner.
                if (box->isTrigger || !box->gameObject()->CompareTag("Obstacle"))
                    continue;
                // Templates place their colliders without turning them.
                Vector3 offset = box->transform()->position() - root->transform()->position();
                const Vector3 center = offset + box->center();
                const Vector3 half = box->size() * 0.5f;
                boxes.push_back({center - half, center + half});
            }
            // A name without such a box gets no entry, and Check then passes over objects of that
            // name.
            if (!boxes.empty())
                out.emplace(entry.value, std::move(boxes));
        }
    }
    // The inner block has ended, so the scratch world is destroyed before the earlier one becomes
    // current again. The boxes are plain values and outlive it.
    if (previous != nullptr)
        previous->MakeCurrent();
    return out;
}

// Sorts the obstacle boxes into rows, then carries a set of possible runner states from row to
// row. The set running empty means that no sequence of moves gets through. Positions are relative
// to the stretch's entry at z 0, and `length` is the z of its exit.
std::string PassabilityCheck::Check(const std::vector<Placed>& objects, float length,
                                    float speed) const {
    const RunnerReach& r = reach_;
    // A wait in seconds becomes track length: at speed 20, a reaction of 0.3 s uses up 6 units.
    // This is why a layout can pass at one speed and fail at another.
    const float reaction = speed * r.reactionTime;
    // Crossing one lane uses as much track as the lanes are apart, whatever the speed.
    const float laneTravel = r.laneDistance;  // sideways at the forward speed
    const float airborne = speed * (r.jumpUpTime + r.jumpStayTime + r.jumpDownTime);
    const float slideLow = speed * r.slideDuration;
    const float slideStart = speed * r.frameTime;

    // The boxes in each lane's running band, as rows along the track.
    struct Piece {
        int lane;
        float from, to, bottom, top;
    };
    std::vector<Piece> pieces;
    for (const Placed& object : objects) {
        if (object.objectType != ObjectType::Obstacle &&
            object.objectType != ObjectType::DynamicObstacle)
            continue;
        const auto found = footprints_.find(object.objectName);
        if (found == footprints_.end())
            continue;
        for (const Box& box : found->second) {
            float from = object.position.z + box.min.z;
            const float to = object.position.z + box.max.z;
            const DynamicObstacleData& move = object.dynamicData;
            if (object.objectType == ObjectType::DynamicObstacle &&
                move.moveDirection == MoveDirection::Backward) {
                // It sets off when the runner reaches its trigger and meets it
                // on the way, closing at (1 + p) times the runner's speed.
                const float trigger = object.position.z + move.triggerPosition.z;
                // The runner covers 1 / (1 + p) of the gap between trigger and obstacle. With the
                // obstacle at 40, the trigger at 10 and p = 0.5 they meet at 10 + 30 / 1.5 = 30,
                // the same point MovingObstacleV2::CollisionPoint marks.
                const float meet =
                    trigger + (object.position.z - trigger) / (1.0f + move.moveSpeedPercentage);
                // The box is stretched back to the meeting point and keeps its far end, so the
                // lane counts as blocked over that whole way. The min keeps the original start
                // when the meeting point lies beyond it.
                from = std::min(from, meet + box.min.z);
            }
            // Nobody times a jump over a car coming at them: it blocks its lane.
            const bool moving = object.objectType == ObjectType::DynamicObstacle;
            for (int lane = 0; lane < kLanes; ++lane) {
                const float x = r.laneDistance * static_cast<float>(lane - 1);
                const float minX = object.position.x + box.min.x;
                const float maxX = object.position.x + box.max.x;
                // Compares the box with the strip the body occupies in this lane; merely touching
                // the edge does not block. With lanes 3 apart and a radius of 0.5, a box from x -3
                // to -0.5 blocks the left lane and leaves the middle one free. A wide box gives a
                // piece for each lane it reaches.
                if (maxX <= x - r.bodyRadius || minX >= x + r.bodyRadius)
                    continue;
                pieces.push_back({lane, from, to, moving ? 0.0f : object.position.y + box.min.y,
                                  moving ? kInfinity : object.position.y + box.max.y});
            }
        }
    }
    // Row building needs this order: a row takes its start from its first piece and never moves it
    // back.
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece& a, const Piece& b) { return a.from < b.from; });
    std::vector<Row> rows;
    for (const Piece& piece : pieces) {
        // Measured from the furthest end so far: with a row ending at 10, a piece starting at 10.4
        // joins it and one at 10.6 opens the next. Long chains of close boxes therefore become one
        // row.
        if (rows.empty() || piece.from > rows.back().to + kRowGap)
            rows.push_back({piece.from, piece.to, {}});
        Row& row = rows.back();
        row.to = std::max(row.to, piece.to);
        Cell& cell = row.cells[static_cast<std::size_t>(piece.lane)];
        cell.blocked = true;
        cell.from = std::min(cell.from, piece.from);
        cell.to = std::max(cell.to, piece.to);
        cell.top = std::max(cell.top, piece.top);
        cell.bottom = std::min(cell.bottom, piece.bottom);
    }

    // Gives how far after take-off the runner rises above `height` and how far after it he sinks
    // below it again. At speed 10, with 0.2 s up, 0.1 s level, 0.2 s down and a share of 0.5, he
    // is high enough from 1 to 4 units after the start.
    const auto airTimes = [&](float height, float& rise, float& fall) {
        const float s = JumpShare(height, r.jumpHeight);
        rise = speed * r.jumpUpTime * s;
        fall = speed * (r.jumpUpTime + r.jumpStayTime + r.jumpDownTime * (1.0f - s));
    };

    // Each entry lane needs a way of its own; the first lane without one ends the check.
    for (int entry = 0; entry < kLanes; ++entry) {
        std::vector<State> states{State{entry, 0, 0, 0, Move::None, -kInfinity}};
        float previousEnd = 0;
        for (const Row& row : rows) {
            std::vector<State> next;
            // Adds a state unless one already kept is at least as good, and drops those the new
            // one makes superfluous. This limits the growth of the set without losing a way
            // through.
            const auto keep = [&](const State& s) {
                for (const State& other : next) {
                    if (Covers(other, s))
                        return;
                }
                std::erase_if(next, [&](const State& other) { return Covers(s, other); });
                next.push_back(s);
            };
            // The reason for a lane is overwritten by later states and is read only when no state
            // gets past the row.
            std::array<std::string, kLanes> why;
            for (const State& state : states) {
                for (int lane = 0; lane < kLanes; ++lane) {
                    const Cell& cell = row.cells[static_cast<std::size_t>(lane)];
                    State moved = state;
                    moved.lane = lane;
                    const int crossed = std::abs(lane - state.lane);
                    // A blocked lane may be entered up to its own first box, a free one only up to
                    // the start of the row.
                    const float arriveBy = cell.blocked ? cell.from : row.from;
                    if (crossed > 0) {
                        // A lane change waits for the end of the last one plus the reaction, and
                        // for the whole previous row to be behind the runner. With a free point of
                        // 8, a reaction of 2 and a row ending at 12 it starts at 12; two lanes of
                        // 3 units end at 18.
                        const float start = std::max(state.lateralFree + reaction, previousEnd);
                        moved.lateralFree = start + laneTravel * static_cast<float>(crossed);
                        if (moved.lateralFree > arriveBy) {
                            why[static_cast<std::size_t>(lane)] = "too far to reach";
                            continue;
                        }
                    }
                    if (!cell.blocked) {
                        // A slide under way still passes; a jump flies over.
                        keep(moved);
                        continue;
                    }
                    // The jump test is strict, so a box exactly as high as the jump is not
                    // cleared. A low box can satisfy neither test, one hanging within jump height
                    // can satisfy both.
                    const bool canJump = cell.top < r.jumpHeight;
                    const bool canSlide = cell.bottom >= r.slideTop;
                    if (!canJump && !canSlide) {
                        why[static_cast<std::size_t>(lane)] = "blocked";
                        continue;
                    }
                    bool passed = false;
                    if (canJump) {
                        float rise = 0, fall = 0;
                        airTimes(cell.top, rise, fall);
                        // Still in the air from an earlier jump?
                        if (state.last == Move::Jump && state.lastStart + rise <= cell.from &&
                            state.lastStart + fall >= cell.to) {
                            // The earlier jump goes on, so its start and free points stay
                            // unchanged for the next row.
                            keep(moved);
                            passed = true;
                        } else {
                            // At the last moment: the landing is the latest it can be.
                            const float start = cell.from - rise;
                            // The jump must also last over the whole box. With a rise of 1 and a
                            // fall of 4, a box from 20 to 22 is jumped from 19 and cleared until
                            // 23; one that ends at 24 is not.
                            if (start >= state.jumpFree + reaction && start + fall >= cell.to) {
                                State jumped = moved;
                                jumped.last = Move::Jump;
                                jumped.lastStart = start;
                                jumped.jumpFree = start + airborne;
                                // A slide waits for the landing.
                                jumped.slideFree = std::max(state.slideFree, start + airborne);
                                keep(jumped);
                                passed = true;
                            }
                        }
                    }
                    // Tried even when the jump worked: the two moves leave different free points,
                    // and the next row may be passable after only one of them.
                    if (canSlide) {
                        const bool inTheAir =
                            state.last == Move::Jump && state.lastStart + airborne > cell.from;
                        // A slide already under way serves again if it is low before the box
                        // begins and stays low until it ends.
                        if (state.last == Move::Slide &&
                            state.lastStart + slideStart <= cell.from &&
                            state.lastStart + slideLow >= cell.to) {
                            keep(moved);
                            passed = true;
                        } else if (!inTheAir) {
                            // One frame before the box, the latest start that is still low in
                            // time. At speed 10 with a frame of 0.02 s and a slide of 0.5 s, a box
                            // from 20 to 24 is met from 19.8 and the slide lasts to 24.8; a box
                            // ending at 25 is too long.
                            const float start = cell.from - slideStart;
                            if (start >= state.slideFree + reaction &&
                                start + slideLow >= cell.to) {
                                State slid = moved;
                                slid.last = Move::Slide;
                                slid.lastStart = start;
                                slid.slideFree = start + slideLow;
                                // A jump may break the slide once the bar is passed.
                                slid.jumpFree = std::max(state.jumpFree, cell.to);
                                keep(slid);
                                passed = true;
                            }
                        }
                    }
                    if (!passed) {
                        why[static_cast<std::size_t>(lane)] = canJump && canSlide
                                                                  ? "jump or slide too soon"
                                                              : canJump ? "jump too soon"
                                                                        : "slide too soon";
                    }
                }
            }
            // A lane runner that is sliding or still low must not meet a
            // jump-only box: the moves above only keep states that clear it.
            if (next.empty()) {
                static constexpr const char* kLaneNames[] = {"left", "middle", "right"};
                std::string line = "no way through the row at z " + Number(row.from) + " to " +
                                   Number(row.to) + " (";
                for (int lane = 0; lane < kLanes; ++lane) {
                    line += std::string(lane == 0 ? "" : ", ") + kLaneNames[lane] + ": " +
                            (why[static_cast<std::size_t>(lane)].empty()
                                 ? "free"
                                 : why[static_cast<std::size_t>(lane)]);
                }
                return line + ") from the " + kLaneNames[entry] + " lane at speed " + Number(speed);
            }
            states = std::move(next);
            // The end of the whole row, not of the lane used, since a neighbouring lane may be
            // blocked for longer.
            previousEnd = row.to;
        }
        // One state is enough. Its last jump or slide and its lane change must end within the
        // stretch, which matches the start of the search, where nothing is under way. With no rows
        // the initial state passes for any length of zero or more.
        const bool leaves = std::any_of(states.begin(), states.end(), [&](const State& s) {
            const float moveEnd = s.last == Move::Jump    ? s.lastStart + airborne
                                  : s.last == Move::Slide ? s.lastStart + slideLow
                                                          : 0.0f;
            return moveEnd <= length && s.lateralFree <= length;
        });
        if (!leaves) {
            return "the last move cannot end before Exit (z " + Number(length) + ") at speed " +
                   Number(speed);
        }
    }
    return {};
}

std::vector<PassabilityCheck::Layout> PassabilityCheck::Layouts(
    const SegmentTemplateData& segment) const {
    // Shifts an object into the coordinates Check expects, with the segment's entry at the origin.
    const auto place = [&](const PoolObject& o) {
        return Placed{o.objectType, o.objectName, o.position + o.parentPosition - segment.enter,
                      o.dynamicData};
    };
    std::vector<Layout> out;
    Layout whole{"whole", {}};
    for (const PoolObject& o : segment.sortedPoolObjects)
        whole.objects.push_back(place(o));
    out.push_back(std::move(whole));
    // In these cases the objects as they stand are the single layout. Otherwise the combinations
    // of the slots follow after it.
    if (segment.isStatic || segment.patternable.patternMode != PatternMode::Specific ||
        segment.patternable.possiblePatterns.empty())
        return out;

    // The slots, as the mapper fills them: a gap before a slot stays empty.
    const auto segmentStretch = [&](float from, float to, std::vector<Placed>& objects) {
        // The start of the range is excluded and the end included, so an object on the border of
        // two adjoining ranges is placed once, in the earlier one.
        for (const PoolObject& o : segment.sortedPoolObjects) {
            const float z = o.position.z + o.parentPosition.z - segment.enter.z;
            if (z > from && z <= to)
                objects.push_back(place(o));
        }
    };
    std::vector<std::vector<Layout>> choices;
    float generated = 0;
    for (const PossiblePattern& slot : segment.patternable.possiblePatterns) {
        // Skips the gap before a slot. A slot entering at 20 with length 30 takes `generated` from
        // 0 to 20 and then to 50; in a segment of length 80 the tail is then filled from 50 to 80.
        generated = std::max(generated, slot.enter.z);
        std::vector<Layout> ways;
        if (slot.source == PatternSource::Pattern && slot.pattern) {
            const Pattern& pattern = *slot.pattern;
            // Starts in ascending order because next_permutation stops once it wraps round to it:
            // a swappable pattern gives all six lane orders, any other pattern one pass.
            std::array<int, 3> order{0, 1, 2};
            do {
                Layout way{pattern.name, {}};
                for (const PatternObject& o : pattern.originalPattern) {
                    if (o.isDeactive)
                        continue;
                    Vector3 at = o.positionWRTEntry;
                    if (pattern.isSwappable && !pattern.isStatic) {
                        // Sorts the object into the left, middle or right group by its authored x,
                        // and `order` gives that group's new lane. With the order 2, 0, 1 an
                        // object at x -3 belongs to group 0 and lands in the right lane. It is put
                        // on the lane's centre, so its offset within the lane is dropped.
                        const int group = at.x < -1.0f ? 0 : (at.x > 1.0f ? 2 : 1);
                        at.x = reach_.laneDistance *
                               static_cast<float>(order[static_cast<std::size_t>(group)] - 1);
                        way.name = pattern.name + " lanes " + std::to_string(order[0]) +
                                   std::to_string(order[1]) + std::to_string(order[2]);
                    }
                    way.objects.push_back(
                        {o.objectType, o.objectName, at + slot.enter, o.dynamicData});
                }
                ways.push_back(std::move(way));
            } while (pattern.isSwappable && !pattern.isStatic &&
                     std::next_permutation(order.begin(), order.end()));
        } else {
            // A slot without a pattern to insert keeps the segment's own objects between its ends.
            Layout way{"its own", {}};
            segmentStretch(slot.enter.z, slot.exit.z, way.objects);
            ways.push_back(std::move(way));
        }
        generated += slot.length;
        choices.push_back(std::move(ways));
    }
    Layout tail{"tail", {}};
    if (generated < segment.segmentLength)
        segmentStretch(generated, segment.segmentLength, tail.objects);

    // Every combination of the slots' ways.
    std::vector<std::size_t> pick(choices.size(), 0);
    while (true) {
        // The tail does not depend on the choices, so each combination starts with a copy of it.
        Layout layout{"slots", tail.objects};
        for (std::size_t i = 0; i < choices.size(); ++i) {
            const Layout& way = choices[i][pick[i]];
            layout.name += (i == 0 ? ": " : ", ") + way.name;
            layout.objects.insert(layout.objects.end(), way.objects.begin(), way.objects.end());
        }
        out.push_back(std::move(layout));
        std::size_t i = 0;
        // Counts like an odometer with the first slot turning fastest: a slot that runs out of
        // ways returns to 0 and the next one advances. Slots with 6 and 2 ways give 12 layouts.
        // Once the last slot wraps too, `i` equals the number of slots and the loop ends.
        while (i < pick.size() && ++pick[i] == choices[i].size())
            pick[i++] = 0;
        if (i == pick.size())
            break;
    }
    return out;
}

}  // namespace Vellicor
