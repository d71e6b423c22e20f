#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "track/DynamicObstacleData.h"
#include "track/ObjectName.h"
#include "track/ObjectType.h"

namespace Platform {
class TemplateRegistry;
}

namespace Vellicor {

struct SegmentTemplateData;

// What the runner can do, in the runner's own numbers (PlayerStatsManager's
// tuning, the top speed of the movement controller, the slid capsule).
struct RunnerReach {
    float topSpeed = 0;
    float tutorialSpeed = 0;  // the tutorial runs at the starting speed, without the ramp
    float laneDistance = 0;
    float jumpHeight = 0;
    float jumpUpTime = 0;
    float jumpStayTime = 0;
    float jumpDownTime = 0;
    float slideDuration = 0;
    float slideTop = 0;  // the top of the slid capsule above the floor
    float bodyRadius = 0;
    // A player's time from seeing what the next obstacle asks to giving the
    // input, after the previous move has ended.
    float reactionTime = 0.3f;
    float frameTime = 1.0f / 60.0f;  // a slide shrinks the capsule a frame after the swipe

    static RunnerReach FromRunner();
};

/*
 * Proves that a stretch of track leaves the runner a way through at a given
 * speed. The obstacles' boxes are the real colliders of their templates
 * (measured once); each box that reaches into a lane's running band blocks that
 * lane, and is jumped when its top is below the jump's height, slid under when
 * its bottom is above the slid capsule. Boxes that overlap along the track make
 * one row. A moving car blocks its lane from where it meets the runner back to
 * where it stood.
 *
 * The runner may enter in any lane with no move under way and must be able to
 * reach every row in a lane that it can pass: a lane change takes one lane
 * distance of travel per lane and starts only after the previous row; a jump
 * is high enough over a box between the times the jump curve gives, and a new
 * one starts after the last one landed; a slide is low for its duration and
 * starts after the runner is back on the floor. A jump or a slide is taken at
 * the last moment it still clears its box (so it ends as late as it can), and
 * every move begins a reaction time after the move before it ended. It must leave by Exit with every move
 * ended, so that segments can follow one another in any order.
 */
class PassabilityCheck {
  public:
    // A box in an object's own space.
    struct Box {
        Platform::Vector3 min;
        Platform::Vector3 max;
    };
    // An object placed in a stretch, relative to the stretch's start.
    struct Placed {
        ObjectType objectType = ObjectType::Unset;
        ObjectName objectName = ObjectName::Unset;
        Platform::Vector3 position;
        DynamicObstacleData dynamicData;
    };

    PassabilityCheck(RunnerReach reach, std::map<ObjectName, std::vector<Box>> footprints);

    // The boxes of every collider tagged "Obstacle" that the obstacle and
    // moving obstacle templates build, in their roots' space.
    static std::map<ObjectName, std::vector<Box>> Measure(
        const Platform::TemplateRegistry& templates);

    // Empty when the runner gets through the stretch of `length` at `speed`;
    // otherwise what stops it, e.g. "no way through the row at z 40 to 40.5
    // (left: block, middle: block, right: jump too soon) at speed 25".
    std::string Check(const std::vector<Placed>& objects, float length, float speed) const;

    // The layouts a segment can be placed with: whole, and for a segment that
    // a dynamic level may cut into slots, each way of filling its slots (every
    // lane order of a swappable pattern). Each is named for the report.
    struct Layout {
        std::string name;
        std::vector<Placed> objects;
    };
    std::vector<Layout> Layouts(const SegmentTemplateData& segment) const;

    const RunnerReach& reach() const { return reach_; }

  private:
    RunnerReach reach_;
    std::map<ObjectName, std::vector<Box>> footprints_;
};

}  // namespace Vellicor
