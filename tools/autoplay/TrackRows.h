#pragma once

#include <array>
#include <limits>

namespace Autoplay {

constexpr int kLanes = 3;
constexpr float kFar = std::numeric_limits<float>::infinity();

// What stands in one lane's running band across one row of obstacles, in
// world units along the track and above the floor. A free cell has no extent.
struct Cell {
    bool blocked = false;
    float from = kFar;
    float to = -kFar;
    float top = 0;        // the highest box top
    float bottom = kFar;  // the lowest box bottom
};

// Obstacles that overlap along the track (or nearly) make one row: the runner
// passes a row in one lane, and changes lanes only between rows. A gap is the
// stretch between two lanes' lines, which a lane change sweeps: a box there
// (a prop set between two lanes) bars the change while it is alongside.
struct Row {
    float from = 0;
    float to = 0;
    std::array<Cell, kLanes> cells;
    std::array<Cell, kLanes - 1> gaps;  // gap k lies between lanes k and k + 1
};

}  // namespace Autoplay
