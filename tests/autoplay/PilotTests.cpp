#include <gtest/gtest.h>

#include <vector>

#include "autoplay/Pilot.h"

namespace Autoplay {
namespace {

constexpr float kSpeed = 25.0f;

RunnerNow At(float z, int lane = 1) {
    RunnerNow now;
    now.z = z;
    now.speed = kSpeed;
    now.frameTravel = kSpeed / 60.0f;
    now.lane = lane;
    now.lateralFree = z;
    return now;
}

Cell Box(float from, float to, float bottom, float top) {
    return {true, from, to, top, bottom};
}
Cell Wall(float from, float to) {
    return Box(from, to, 0.0f, 3.5f);
}
Cell Low(float from, float to) {
    return Box(from, to, 0.0f, 0.95f);
}
Cell Bar(float from, float to) {
    return Box(from, to, 1.0f, 3.6f);
}

Row MakeRow(Cell left, Cell middle, Cell right, Cell gapLeft = {}, Cell gapRight = {}) {
    Row row;
    row.cells = {left, middle, right};
    row.gaps = {gapLeft, gapRight};
    row.from = kFar;
    row.to = -kFar;
    for (const Cell* c : {&left, &middle, &right, &gapLeft, &gapRight}) {
        if (c->blocked) {
            row.from = std::min(row.from, c->from);
            row.to = std::max(row.to, c->to);
        }
    }
    return row;
}

struct Case {
    const char* name;
    std::vector<Row> rows;
    RunnerNow now;
    int lateral;
    Vertical vertical;
    bool foundWay;
};

TEST(Pilot, GivesTheMoveThatIsDueAndNoOther) {
    const std::vector<Case> cases = {
        {"an open track asks nothing", {}, At(0), 0, Vertical::None, true},
        {"a box ahead in another lane asks nothing",
         {MakeRow(Wall(10, 11), {}, {})},
         At(0),
         0,
         Vertical::None,
         true},
        {"a wall in the runner's lane, free beside it: a lane change",
         {MakeRow({}, Wall(6, 7), Wall(6, 7))},
         At(0),
         -1,
         Vertical::None,
         true},
        {"a low box across the track, far: not yet",
         {MakeRow(Low(30, 30.5f), Low(30, 30.5f), Low(30, 30.5f))},
         At(5),
         0,
         Vertical::None,
         true},
        {"a low box across the track, near: a jump",
         {MakeRow(Low(30, 30.5f), Low(30, 30.5f), Low(30, 30.5f))},
         At(17.2f),
         0,
         Vertical::Jump,
         true},
        {"a bar across the track, near: a slide",
         {MakeRow(Bar(10, 10.5f), Bar(10, 10.5f), Bar(10, 10.5f))},
         At(1.5f),
         0,
         Vertical::Slide,
         true},
        {"a jump rather than a lane change",
         {MakeRow(Low(10, 10.5f), Low(10, 10.5f), {})},
         At(0),
         0,
         Vertical::Jump,
         true},
        {"walls in every lane: no way",
         {MakeRow(Wall(10, 11), Wall(10, 11), Wall(10, 11))},
         At(0),
         0,
         Vertical::None,
         false},
        {"no lane change inside a row already reached",
         {MakeRow({}, Low(0.5f, 1), {}), MakeRow({}, Wall(40, 41), {})},
         [] {
             RunnerNow now = At(0.6f);
             now.last = Vertical::Jump;
             now.lastStart = -2.5f;
             now.busyUntil = 2;
             return now;
         }(),
         0,
         Vertical::None,
         true},
        {"a box met in a row already reached, nothing under way: no way",
         {MakeRow({}, Low(0.5f, 1), {})},
         At(0.2f),
         0,
         Vertical::None,
         false},
    };
    Pilot pilot;
    for (const Case& c : cases) {
        const Decision d = pilot.Decide(c.rows, c.now);
        EXPECT_EQ(d.lateral, c.lateral) << c.name;
        EXPECT_EQ(d.vertical, c.vertical) << c.name;
        EXPECT_EQ(d.foundWay, c.foundWay) << c.name;
    }
}

// Two lanes are walled; the way is right, across the gap between the middle
// and right lanes, which a prop set between them holds until just before.
TEST(Pilot, ABoxBetweenTwoLanesBarsTheLaneChangeAcrossIt) {
    Pilot pilot;
    const Row walls = MakeRow(Wall(12, 13), Wall(12, 13), {});
    const Row propBesideTheRunner = MakeRow({}, {}, {}, {}, Box(0, 10.5f, 0, 0.9f));
    const Decision clear = pilot.Decide({walls}, At(0));
    EXPECT_EQ(clear.lateral, 1);
    const Decision barred = pilot.Decide({propBesideTheRunner, walls}, At(0));
    EXPECT_FALSE(barred.foundWay);
    EXPECT_EQ(barred.lateral, 0);
}

// A jump under way carries the runner over a second box within its curve, and
// no second jump is given before it lands.
TEST(Pilot, AJumpUnderWayCoversTheBoxesWithinItsCurve) {
    Pilot pilot;
    RunnerNow now = At(10);
    now.last = Vertical::Jump;
    now.lastStart = 9.5f;
    now.busyUntil = 12;
    const Row near = MakeRow(Low(14, 14.5f), Low(14, 14.5f), Low(14, 14.5f));
    const Decision over = pilot.Decide({near}, now);
    EXPECT_TRUE(over.foundWay);
    EXPECT_EQ(over.vertical, Vertical::None);

    // Beyond the landing, with no room to land and jump again: a lane change.
    const Row far = MakeRow({}, Low(29, 29.5f), Low(29, 29.5f));
    const Decision around = pilot.Decide({far}, now);
    EXPECT_TRUE(around.foundWay);
    EXPECT_EQ(around.plannedLane, 0);
}

// In a jetpack's flight the rows the descent passes over are no obstacle, a
// tall box where it has come low is, and the lane to land in is the one the
// way on foot beyond the touchdown takes.
TEST(Pilot, AFlightLandsInTheLaneTheWayBeyondItsTouchdownTakes) {
    Pilot pilot;
    std::vector<AirPoint> descent;
    for (int i = 0; i <= 30; ++i)
        descent.push_back({static_cast<float>(i), 12.0f - 0.4f * static_cast<float>(i)});
    RunnerNow now = At(0);
    now.descent = descent;
    now.busyUntil = 30.5f;
    now.laneTravel = 6.0f;
    now.stepTravel = 0.75f;
    const Row underTheFlight = MakeRow(Wall(10, 11), Wall(10, 11), Wall(10, 11));
    const Row beyond = MakeRow({}, Wall(40, 41), Wall(40, 41));
    const Decision flying = pilot.Decide({underTheFlight, beyond}, now);
    EXPECT_TRUE(flying.foundWay);
    EXPECT_EQ(flying.lateral, -1) << "to the lane the way beyond takes";

    // Come low, a wall is a wall: at 27 the descent is 1.2 up.
    RunnerNow left = now;
    left.lane = 0;
    const Row low = MakeRow(Box(27, 28, 0, 5.5f), {}, Box(27, 28, 0, 5.5f));
    const Decision aroundIt = pilot.Decide({low}, left);
    EXPECT_TRUE(aroundIt.foundWay);
    EXPECT_EQ(aroundIt.lateral, 1);
    // High up, the same wall is flown over.
    const Row high = MakeRow(Box(7, 8, 0, 5.5f), {}, Box(7, 8, 0, 5.5f));
    EXPECT_EQ(pilot.Decide({high}, left).lateral, 0);

    // On foot the same rows have no way through.
    const Decision onFoot = pilot.Decide({underTheFlight, beyond}, At(0));
    EXPECT_FALSE(onFoot.foundWay);
}

}  // namespace
}  // namespace Autoplay
