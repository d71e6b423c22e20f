// The tile-turn routine and its heading predicates: which yaws they accept
// and snap, the distance along x that snaps 270, a left turn onto the tile's
// left destination, and a swipe the tile does not accept.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "runner/AIMovementController.h"
#include "runner/PlayerCollisionManager.h"
#include "runner/PlayerStatsManager.h"
#include "runner/TurnController.h"
#include "scenes/TileTemplates.h"
#include "support/LogRecorder.h"
#include "track/Tile.h"

namespace Vellicor {
namespace {

using Platform::Vector3;

float YawOf(const Platform::Transform* t) {
    return t->eulerAngles().y;
}

// The predicates are not plain questions: one that answers yes also turns the character to the
// exact angle. Each row therefore checks the answer and the yaw that is left, and a refused yaw
// has to come back unchanged.
TEST(TurnController, HeadingPredicatesHoldNearTheirAngleAndSnapToIt) {
    Platform::World world;
    Platform::Transform* character = world.CreateGameObject("Character")->transform();
    // The accepted yaws lie less than one degree from their angle: 89.4 is 0.6 off and 270.8 is
    // 0.8 off, while 1.0, 91.0 and 268.9 are refused. The difference is not wrapped around the
    // circle, so 359.5 is refused for zero although it is half a degree away.
    const struct {
        float yaw;
        bool (*predicate)(Platform::Transform*);
        bool holds;
        float after;
    } rows[] = {
        {359.5f, &TurnController::IsZeroDegree, false, 359.5f},  // the yaw never goes below 0
        {0.5f, &TurnController::IsZeroDegree, true, 0.0f},
        {1.0f, &TurnController::IsZeroDegree, false, 1.0f},
        {89.4f, &TurnController::IsPositive_90_Degree, true, 90.0f},
        {91.0f, &TurnController::IsPositive_90_Degree, false, 91.0f},
        {270.8f, &TurnController::IsNegative_90_Degree, true, 270.0f},
        {268.9f, &TurnController::IsNegative_90_Degree, false, 268.9f},
    };
    for (const auto& row : rows) {
        // Set anew for each row, because the row before may have snapped the character to another
        // angle.
        character->SetEulerAngles(Vector3(0.0f, row.yaw, 0.0f));
        EXPECT_EQ(row.predicate(character), row.holds) << row.yaw;
        EXPECT_NEAR(YawOf(character), row.after, 1e-3f) << row.yaw;
    }
}

TEST(TurnController, TheDistanceAlongXSnapsAHeadingNear270) {
    Platform::World world;
    Platform::Transform* character = world.CreateGameObject("Character")->transform();
    Platform::Transform* zone = world.CreateGameObject("Zone")->transform();
    zone->SetPosition(Vector3(-30.0f, 0.0f, 5.0f));
    character->SetPosition(Vector3(-22.0f, 0.0f, 5.0f));
    // 0.4 short of 270, within the range that snaps, so a changed yaw after the distance call can
    // be put down to that call.
    character->SetEulerAngles(Vector3(0.0f, 269.6f, 0.0f));
    // Heading -x: the zone 8 ahead counts as +8.
    EXPECT_FLOAT_EQ(TurnController::TurnZoneDistance_X(zone, character), 8.0f);
    EXPECT_FLOAT_EQ(YawOf(character), 270.0f);
    EXPECT_TRUE(TurnController::IsTurnZone_Negative_90_X_Ahead(zone, character));
    // Turned the other way by hand, because the calls above have left the character at 270.
    character->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    // Facing +x the plain difference counts, -30 - (-22) = -8, so the zone lies behind. At 270 the
    // sign is reversed, and a positive result means ahead in both cases.
    EXPECT_FLOAT_EQ(TurnController::TurnZoneDistance_X(zone, character), -8.0f);
    EXPECT_FLOAT_EQ(TurnController::TurnZoneDistance_Z(zone, character), 0.0f);
}

// The runner on a tile, its turn zone the one the collision component holds.
class TurnRig {
  public:
    // Sets up by hand what a run would bring about: the tile gets its type first, then the
    // collision component is given the first child of the tile's turn zone, as no collision takes
    // place here. The world is stepped once before a test starts a turn.
    explicit TurnRig(TileType type) {
        runner = world.CreateGameObject("Player");
        runner->SetTag("Player");
        stats = runner->AddComponent<PlayerStatsManager>();
        stats->currentLane = Lanes::MiddleLane;
        collisions = world.CreateGameObject("Collisions")->AddComponent<PlayerCollisionManager>();
        Platform::GameObject* object = world.Instantiate(tileTemplate, Vector3(0.0f, 0.0f, 40.0f),
                                                         Platform::Quaternion::identity);
        tile = object->GetComponent<Tile>();
        tile->Initialize(type);
        collisions->currentTurnZone = tile->turnZone->transform()->GetChild(0)->gameObject();
        world.Step();
    }
    // Starts the turn and steps until it has ended; the frames it took.
    int TurnWith(SwipeDirection swipe, float runnerZ) {
        runner->transform()->SetPosition(Vector3(0.0f, 0.0f, runnerZ));
        // The record's component runs the routine, but the routine belongs to the rig's
        // controller, whose validMove and targetLane can be read after it has ended.
        const Platform::RoutineHandle turn =
            stats->StartCoroutine(controller.Turn(runner->transform(), stats->currentLane, swipe));
        int frames = 0;
        // The limit keeps a turn that never ends from hanging the test: 600 frames are ten
        // seconds. A result of 0 means that the routine was already over when it was started.
        while (turn.IsRunning() && frames < 600) {
            world.Step();
            ++frames;
        }
        return frames;
    }

    Testing::LogRecorder log;
    Platform::World world;
    const Platform::Template tileTemplate = Scenes::TileTemplate();
    Platform::GameObject* runner = nullptr;
    PlayerStatsManager* stats = nullptr;
    PlayerCollisionManager* collisions = nullptr;
    Tile* tile = nullptr;
    TurnController controller;
};

TEST(TurnController, ALeftSwipeOnALeftTileTurnsOntoItsLeftDestination) {
    TurnRig rig(TileType::TurnDirection_Left);
    // More than a lane's width before the zone: the outer destination, the left lane.
    EXPECT_GT(rig.TurnWith(SwipeDirection::SwipeLeft, 30.0f), 0);
    EXPECT_TRUE(rig.controller.validMove);
    const Vector3 destination = rig.tile->leftSideDestination[0]->transform()->position();
    EXPECT_LT(Vector3::Distance(rig.runner->transform()->position(), destination), 1e-3f);
    // A left turn from 0 reads as 270 and not as -90, since yaws are reported from 0 upwards.
    EXPECT_NEAR(YawOf(rig.runner->transform()), 270.0f, 1e-2f);
    EXPECT_EQ(rig.stats->currentLane, Lanes::LeftLane);
    EXPECT_EQ(rig.stats->currentPlayerState, PlayerStates::Running);
}

TEST(TurnController, ASwipeTheTileDoesNotTakeTurnsNothing) {
    TurnRig rig(TileType::TurnDirection_Left);
    // The rig starts in the middle lane, so a right lane at the end can only come from this field,
    // which outlives a turn. A refused swipe still copies it to the record.
    rig.controller.targetLane = Lanes::RightLane;  // left by an earlier turn
    rig.TurnWith(SwipeDirection::SwipeRight, 39.5f);
    EXPECT_FALSE(rig.controller.validMove);
    EXPECT_LT(Vector3::Distance(rig.runner->transform()->position(), Vector3(0.0f, 0.0f, 39.5f)),
              1e-4f)
        << "it stays where it is";
    EXPECT_EQ(rig.stats->currentLane, Lanes::RightLane) << "the last turn's lane";
    EXPECT_EQ(rig.stats->currentPlayerState, PlayerStates::Running);
}

TEST(TurnController, AStraightTileEndsTheTurnBeforeAnythingHappens) {
    TurnRig straight(TileType::Straight);
    straight.stats->currentLane = Lanes::MiddleLane;
    straight.TurnWith(SwipeDirection::SwipeLeft, 30.0f);
    // The lane tells the difference from a refused swipe: here the routine is over before it would
    // write one.
    EXPECT_EQ(straight.stats->currentLane, Lanes::MiddleLane);
}

}  // namespace
}  // namespace Vellicor
