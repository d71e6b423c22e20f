// The proof that a stretch of track leaves the runner a way through, on the
// colliders the game's own templates build and the runner's own numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "scenes/TrackAssets.h"
#include "track/PassabilityCheck.h"

namespace Vellicor {
namespace {

using Placed = PassabilityCheck::Placed;
using Platform::Vector3;

const PassabilityCheck& Check() {
    static const PassabilityCheck check(
        RunnerReach::FromRunner(),
        PassabilityCheck::Measure(Scenes::TrackAssets::Game().templates));
    return check;
}

// A row of three cells across the lanes at z: '.' free, 'J' jump, 'S' slide,
// 'E' either, 'B' block.
void Row(std::vector<Placed>& out, float z, const char* cells) {
    for (int lane = 0; lane < 3; ++lane) {
        const char c = cells[lane];
        const ObjectName name = c == 'J'   ? ObjectName::Brimwold_path_blocker_jump
                                : c == 'S' ? ObjectName::Brimwold_path_blocker_slide
                                : c == 'E' ? ObjectName::Brimwold_path_blocker_jumpslide
                                : c == 'B' ? ObjectName::Brimwold_path_blocker_block
                                           : ObjectName::Unset;
        if (name != ObjectName::Unset) {
            out.push_back({ObjectType::Obstacle,
                           name,
                           Vector3(2.5f * static_cast<float>(lane - 1), 0.0f, z),
                           {}});
        }
    }
}

struct Case {
    const char* name;
    std::vector<std::pair<float, const char*>> rows;
    const char* problem;  // part of the line; empty: passable
};

TEST(Passability, RowsAndTheMovesBetweenThemAtTopSpeed) {
    const RunnerReach& reach = Check().reach();
    ASSERT_EQ(reach.topSpeed, 25.0f);
    ASSERT_EQ(reach.laneDistance, 2.5f);
    const Case cases[] = {
        {"one free lane", {{40, "B.B"}}, ""},
        {"every lane blocked",
         {{40, "BBB"}},
         "no way through the row at z 39.7 to 40.3 (left: blocked, middle: blocked, right: "
         "blocked) from the left lane at speed 25"},
        {"a jump, a slide or either", {{30, "JBB"}, {60, "BSB"}, {84, "BBE"}}, ""},
        // One jump clears two barriers close together...
        {"one jump over two", {{30, "JBB"}, {40, "JBB"}}, ""},
        // ...but a second jump waits for the landing and the player's reaction.
        {"a jump after a jump too soon", {{30, "JBB"}, {55, "JBB"}}, "left: jump too soon"},
        {"a jump after a jump in time", {{30, "JBB"}, {60, "JBB"}}, ""},
        {"a slide under a sign while still in the air",
         {{30, "JBB"}, {42, "SBB"}},
         "left: slide too soon"},
        // A lane change needs a lane distance of travel after the row before.
        {"over to the next lane in time", {{20, "B.B"}, {24, ".BB"}}, ""},
        {"over to the next lane too late", {{20, "B.B"}, {22, ".BB"}}, "left: too far to reach"},
        {"across two lanes at the start", {{3, "BB."}}, "from the left lane"},
        {"a jump that lands past Exit", {{90, "JJJ"}}, "cannot end before Exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Placed> objects;
        for (const auto& [z, cells] : c.rows)
            Row(objects, z, cells);
        const std::string problem = Check().Check(objects, 100.0f, reach.topSpeed);
        if (std::string(c.problem).empty())
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST(Passability, AMovingCarBlocksItsLaneFromWhereItMeetsTheRunner) {
    const float speed = Check().reach().topSpeed;
    // It stands at 80 and sets off when the runner is 30 before it, at half
    // the runner's speed: they meet 20 on, at 70, with the car 4.2 long.
    Placed car{ObjectType::DynamicObstacle, ObjectName::DynamicPoliceCar, Vector3(0, 0, 80), {}};
    car.dynamicData.moveDirection = MoveDirection::Backward;
    car.dynamicData.triggerPosition = Vector3(0, 0, -30);
    car.dynamicData.moveSpeedPercentage = 0.5f;
    car.dynamicData.isMoveWhenTriggered = true;

    std::vector<Placed> objects{car};
    Row(objects, 66, "B.B");  // past them in the car's lane, too late to leave it
    const std::string problem = Check().Check(objects, 100.0f, speed);
    EXPECT_NE(problem.find("no way through the row at z 67.9 to 82.1 (left: too far to reach, "
                           "middle: blocked"),
              std::string::npos)
        << problem;

    objects = {car};
    Row(objects, 40, "B.B");
    EXPECT_EQ(Check().Check(objects, 100.0f, speed), "") << "time to leave its lane";
}

TEST(Passability, ADynamicSegmentIsCheckedInEveryLaneOrderOfItsPatterns) {
    const auto& content = Scenes::TrackAssets::Game().content;
    const auto segment = content.segmentTemplates.Find("BrimwoldSegment_5");
    ASSERT_NE(segment, nullptr);
    const auto layouts = Check().Layouts(*segment);
    // Whole, then two swappable slots of six lane orders each.
    EXPECT_EQ(layouts.size(), 1u + 6u * 6u);
    for (const auto& layout : layouts)
        EXPECT_EQ(Check().Check(layout.objects, segment->segmentLength, 25.0f), "") << layout.name;
}

}  // namespace
}  // namespace Vellicor
