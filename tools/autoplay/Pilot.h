#pragma once

#include <span>
#include <vector>

#include "autoplay/TrackRows.h"

namespace Autoplay {

enum class Vertical { None, Jump, Slide };

// The runner's fixed reach, in its own units.
struct PilotReach {
    float laneDistance = 2.5f;
    float bodyRadius = 0.4f;
    float slideTop = 0.56f;  // the top of the slid capsule above the floor
    float slideDuration = 0.5f;
    float frameTime = 1.0f / 60.0f;
    float margin = 0.25f;  // kept clear of every box along the track, a frame's travel besides
    float heightMargin = 0.15f;  // kept clear above and below a box
};

// A jump's curve: it rises to `height` in `up` seconds, stays, and falls in `down`.
struct JumpShape {
    float height = 3.0f;
    float up = 0.32f;
    float stay = 0.16f;
    float down = 0.32f;
};

// A point of a jetpack flight's descent: the runner's height above the floor
// there.
struct AirPoint {
    float z = 0;
    float height = 0;
};

// Where the runner stands and what it is doing, as the bot knows it.
struct RunnerNow {
    float z = 0;
    float speed = 0;        // forward units per second of game time
    float frameTravel = 0;  // forward units in one frame, the world's speed factor included
    int lane = 1;           // 0 left, 1 middle, 2 right: the lane it is in or heading to
    float lateralFree = 0;  // where a new lane change may begin
    Vertical last = Vertical::None;
    float lastStart = -kFar;  // where the last jump or slide began
    float busyUntil = -kFar;  // the last move must not be broken before this
    JumpShape jump;
    float laneTravel = 2.5f;  // forward units a lane change takes per lane crossed
    float stepTravel = 0;     // forward units of the next frame in a flight; 0: frameTravel
    // In a jetpack's flight: its descent ahead, the landing and the fall, its
    // height falling along the track. Before the first point the flight is
    // over everything (nothing touches it); a box the descent stays above is
    // passed; from the last point on the runner runs. Empty: not flying.
    std::span<const AirPoint> descent;
};

// What to give the runner this frame.
struct Decision {
    int lateral = 0;  // -1 a lane to the left, 1 to the right
    Vertical vertical = Vertical::None;
    bool foundWay = false;    // false: no way through the rows ahead was found
    float stuckAt = kFar;     // then: where the row without a way begins
    int plannedLane = 1;      // the lane the way takes through the first row
    float busyUntil = -kFar;  // the vertical move given must not be broken before this
};

/*
 * Picks a way through the rows ahead and says which move of it starts now.
 *
 * Row by row it keeps the ways the runner can still take: the lane for the
 * row, reached by a lane change between the previous row and this one across
 * lanes that are clear there; and over a blocked cell a jump whose curve is
 * above the box from the runner's front reaching it to its back leaving it,
 * or a slide that is low over the same stretch, each kept a margin clear. A
 * jump starts only once the last one has landed (it may cut short a slide
 * whose box is passed); a slide only on the floor and after the last slide.
 * Moves start no earlier than now, and are given in the last frame before
 * they are due. In a flight, the boxes the descent passes over are no
 * obstacle, and the rows beyond it are met on foot: the lane to land in is
 * the one the way after the landing takes. A way that does more than
 * another from the same place, no sooner free, is dropped. The cheapest way
 * through the rows (a lane change costs more than a jump or a slide) wins,
 * and whichever of its first moves is due within a frame is given now.
 */
class Pilot {
  public:
    explicit Pilot(PilotReach reach = {});

    // `rows` in order along the track; at most `maxRows` of them are planned.
    Decision Decide(const std::vector<Row>& rows, const RunnerNow& now);

    const PilotReach& reach() const { return reach_; }
    static constexpr int kMaxRows = 7;

  private:
    struct Way {
        int lane = 1;
        float lateralFree = 0;
        Vertical last = Vertical::None;
        float lastStart = -kFar;
        float busyUntil = -kFar;
        float cost = 0;
        // The first moves of the way, and where they begin.
        float firstLateralAt = kFar;
        int firstLateral = 0;
        float firstVerticalAt = kFar;
        Vertical firstVertical = Vertical::None;
        float firstVerticalUntil = -kFar;
        int firstLane = -1;
    };

    bool LaneChange(const Row* previous, const Row& row, const Way& from, int lane,
                    const RunnerNow& now, Way& out) const;
    void PassCell(const Cell& cell, const Way& way, const RunnerNow& now);
    // A blocked cell that the flight's descent passes over.
    bool Over(const Cell& cell, const RunnerNow& now) const;
    bool Stands(const Cell& cell, const RunnerNow& now) const {
        return cell.blocked && !Over(cell, now);
    }
    float Clear(const RunnerNow& now) const;
    float Airborne(const RunnerNow& now) const;
    float JumpFree(const Way& way, const RunnerNow& now) const;
    float SlideFree(const Way& way, const RunnerNow& now) const;
    void Keep(const Way& way);

    PilotReach reach_;
    std::vector<Way> ways_;
    std::vector<Way> next_;
};

}  // namespace Autoplay
