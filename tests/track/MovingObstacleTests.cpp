// Moving obstacles: the trigger, the meeting marker and the motion per
// physics step; the obstacle marker and the earlier mover.
#include <gtest/gtest.h>

#include "flow/GameManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/PlayerStatsManager.h"
#include "track/MovingObstacle.h"
#include "track/MovingObstacleTrigger.h"
#include "track/MovingObstacleV2.h"
#include "track/Obstacle.h"
#include "track/PoolRig.h"

namespace Vellicor {
namespace {

using Platform::GameObject;
using Platform::Vector3;

// A mover as the car templates build it: the moving part, the trigger volume
// and the meeting marker under its root.
void BuildMover(GameObject& root) {
    GameObject* body = root.CreateChild("Car");
    GameObject* volume = root.CreateChild("Trigger");
    auto* box = volume->AddComponent<Platform::BoxCollider>();
    // The box is 1 deep, so with the trigger at z 10 it covers 9.5 to 10.5, and a runner placed at
    // z 10 stands inside it.
    box->SetSize(Vector3(7.5f, 3, 1));
    box->isTrigger = true;
    auto* mover = root.AddComponent<MovingObstacleV2>();
    mover->movingObject = body->transform();
    mover->triggerPoint = volume->AddComponent<MovingObstacleTrigger>();
    mover->collisionPoint = root.CreateChild("Collision Point")->transform();
    auto* poolable = root.AddComponent<Poolable>();
    // Type and name must match the pair that the fixture lists in the pool and asks for in
    // PlaceCar.
    poolable->thisObjectType = ObjectType::DynamicObstacle;
    poolable->thisObjectName = ObjectName::DynamicPoliceCar;
    poolable->responder = mover;
}

// One car from a pool, the runner (tagged "Player") far behind its trigger,
// and the game manager's flags. Each frame holds exactly one physics step.
class MovingObstacleTest : public ::testing::Test, public Testing::PoolRig {
  protected:
    MovingObstacleTest() {
        gm = world.CreateGameObject("Game Manager")->AddComponent<GameManager>();
        gm->SetEnabled(false);  // its flags only
        runner = world.CreateGameObject("Runner");
        runner->SetTag("Player");
        auto* box = runner->AddComponent<Platform::BoxCollider>();
        box->SetSize(Vector3(0.8f, 1.8f, 0.8f));
        box->isTrigger = true;
        runner->AddComponent<Platform::Rigidbody>();
        stats = runner->AddComponent<PlayerStatsManager>();
        stats->runningSpeed = 10;
        MoveRunnerTo(-100);

        // The template has to be registered and listed before Fill builds the pool. The count of 1
        // means that a later PlaceCar can get nothing but the same car, which the reuse test
        // relies on.
        templates.Register({"DynamicPoliceCar", false, &BuildMover});
        List(ObjectType::DynamicObstacle, ObjectName::DynamicPoliceCar, "DynamicPoliceCar", 1);
        Fill();
        // Defaults for every test. PlaceCar hands them to the car, so a test changes them before
        // that call.
        data.moveDirection = MoveDirection::Backward;
        data.moveSpeedPercentage = 0.5f;
        data.startingPosition = Vector3(0, 0, 40);
        data.triggerPosition = Vector3(0, 0, 10);
        data.isMoveWhenTriggered = true;
    }

    // Takes the car, sets it up and places it at the origin, as the spawner does.
    MovingObstacleV2* PlaceCar() {
        piece = pool->GetObject(ObjectType::DynamicObstacle, ObjectName::DynamicPoliceCar);
        car = piece->GetComponent<MovingObstacleV2>();
        // The data goes in before the piece is switched on, because the reset on switch on places
        // the car from it.
        car->SetDynamicData(data);
        piece->transform()->SetParent(track->transform(), false);
        piece->transform()->SetLocalPosition(Vector3::zero);
        piece->gameObject()->SetActive(true);
        return car;
    }
    void MoveRunnerTo(float z) { runner->transform()->SetPosition(Vector3(0, 1, z)); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            world.StepTicks(Platform::Time::kFixedStepTicks);
    }
    // The local z of the moving part, measured from the root at the origin: 40 at the start, and
    // falling as a Backward car moves.
    float CarZ() const { return car->movingObject->localPosition().z; }

    GameManager* gm = nullptr;
    GameObject* runner = nullptr;
    PlayerStatsManager* stats = nullptr;
    DynamicObstacleData data;
    Poolable* piece = nullptr;
    MovingObstacleV2* car = nullptr;
};

// 10 units a second at half the runner's speed: 0.1 per 0.02 s step.
constexpr float kStep = 10 * 0.5f * 0.02f;

TEST_F(MovingObstacleTest, TheSetUpAndTheResetOnSwitchOnPlaceTheCarAndItsMarker) {
    PlaceCar();
    EXPECT_EQ(car->triggerPoint->transform()->localPosition(), Vector3(0, 0, 10));
    EXPECT_EQ(car->movingObject->localPosition(), Vector3(0, 0, 40));
    EXPECT_TRUE(car->triggerPoint->trigger);
    EXPECT_FALSE(car->isMoving);

    // Where the runner entering the trigger at t meets the car from m at p times its speed.
    struct Case {
        // While the runner covers d from t, the car covers p * d from m, so they meet at t + (m -
        // t) / (1 + p). For p 1, m 40, t 10 that is 10 + 30 / 2 = 25; for p 0.5, m 30, t 0 it is
        // 30 / 1.5 = 20.
        float p, m, t, marker;
    };
    for (const Case& c : {Case{1, 40, 10, 25}, Case{0.5f, 30, 0, 20}}) {
        car->moveSpeedPercentage = c.p;
        car->startingPosition = Vector3(0, 0, c.m);
        // The reset reads the trigger's z from its transform, not from the data set earlier. The
        // odd x and y values show that they play no part in the marker's z.
        car->triggerPoint->transform()->SetLocalPosition(Vector3(1, 2, c.t));
        car->collisionPoint->SetLocalPosition(Vector3(3, 4, 0));
        car->ResetObject();
        // The marker's own x and y stay as they were; the reset writes z alone.
        EXPECT_EQ(car->collisionPoint->localPosition(), Vector3(3, 4, c.marker)) << c.p;
    }
    car->moveDirection = MoveDirection::Forward;
    car->ResetObject();
    // The 20 is left over from the last Backward case.
    EXPECT_EQ(car->collisionPoint->localPosition().z, 20) << "only a Backward car moves it";
}

TEST_F(MovingObstacleTest, TheRunnerEnteringTwiceStartsOneMotionAtEveryPhysicsStep) {
    PlaceCar();
    Steps(2);
    EXPECT_EQ(CarZ(), 40) << "waits for the runner";
    MoveRunnerTo(10);
    Steps(1);
    EXPECT_TRUE(car->isMoving);
    // The position after the entering step is taken as the base, so the checks below count whole
    // steps from a known point.
    const float entered = CarZ();
    EXPECT_LT(entered, 40) << "it moves in the step the runner enters";
    // The runner needs a step outside the volume before coming back counts as a second entry. The
    // car keeps moving meanwhile, which makes two steps since the base. A second motion would add
    // a further kStep in the last of them.
    MoveRunnerTo(-50);
    Steps(1);
    MoveRunnerTo(10);
    Steps(1);
    EXPECT_FLOAT_EQ(CarZ(), entered - 2 * kStep) << "one motion, not two";
    // The trigger names the car in the log as a trace, not as an error.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0) << log.AllText();
    EXPECT_TRUE(log.Contains("Name: DynamicPoliceCar"));

    // At speed 20 a step is 0.2, or 2 * kStep, which brings the total since the base to 4 * kStep.
    stats->runningSpeed = 20;  // read at every step
    Steps(1);
    EXPECT_FLOAT_EQ(CarZ(), entered - 4 * kStep);
}

TEST_F(MovingObstacleTest, OnlyTheRunnerStartsIt) {
    PlaceCar();
    // The runner keeps its colliders and its path, so the tag is the one thing that differs from a
    // run that starts the car.
    runner->SetTag("AI");
    MoveRunnerTo(10);
    Steps(3);
    EXPECT_FALSE(car->isMoving);
    EXPECT_EQ(CarZ(), 40);
}

TEST_F(MovingObstacleTest, APausedGameOrASpeedFactorOfZeroHoldsTheCarWithoutEndingTheMotion) {
    PlaceCar();
    MoveRunnerTo(10);
    Steps(1);
    gm->isPaused = true;
    Steps(1);
    // Read after one paused step, then compared across five more and again while the speed factor
    // is 0.
    const float held = CarZ();
    Steps(5);
    EXPECT_FLOAT_EQ(CarZ(), held);
    EXPECT_TRUE(car->isMoving);
    gm->isPaused = false;
    gm->globalSpeedFactor = 0;
    Steps(5);
    EXPECT_FLOAT_EQ(CarZ(), held);
    EXPECT_TRUE(car->isMoving);
    gm->globalSpeedFactor = 1;
    // The runner has stayed inside the trigger all along, so the car moves on from its old motion
    // and not from a new entry.
    Steps(3);
    EXPECT_LT(CarZ(), held);
}

TEST_F(MovingObstacleTest, AFixedDistanceStopsTheCarWithinOneStepPastIt) {
    data.hasFixedDistance = true;
    // Halfway between ten steps (1.0) and eleven (1.1), so rounding cannot decide which step ends
    // the motion. After ten the car is still short of 1.05, and the eleventh carries it past and
    // stops it.
    data.distance = 1.05f;
    PlaceCar();
    MoveRunnerTo(10);
    // Without the limit thirty steps would take the car about 3 units.
    Steps(30);
    EXPECT_FALSE(car->isMoving);
    const float travelled = 40 - CarZ();
    EXPECT_GT(travelled, 1.05f);
    EXPECT_LE(travelled, 1.05f + kStep + 1e-4f);
    EXPECT_NEAR(travelled, 11 * kStep, 1e-4f) << "the first step past 1.05";
}

TEST_F(MovingObstacleTest, ACarReturnedInMidMotionStartsItsNextUseFromItsStartingPose) {
    PlaceCar();
    MoveRunnerTo(10);
    Steps(5);
    ASSERT_TRUE(car->isMoving);
    // The runner leaves before the car goes back, so the next use begins with an empty trigger and
    // needs a new entry.
    MoveRunnerTo(-100);
    Return(piece);
    Steps(1);  // the queued reset reaches the idle car
    EXPECT_EQ(CarZ(), 40);
    EXPECT_FALSE(car->isMoving);
    // The trigger is armed again by the reset; otherwise the reused car would ignore the runner.
    EXPECT_TRUE(car->triggerPoint->trigger);

    EXPECT_EQ(PlaceCar(), car);
    // A motion left running from the first use would show here, as the runner is still far away.
    Steps(3);
    EXPECT_EQ(CarZ(), 40) << "the stopped motion does not carry on";
    MoveRunnerTo(10);
    Steps(2);
    EXPECT_LT(CarZ(), 40);
    EXPECT_TRUE(car->isMoving);
}

TEST_F(MovingObstacleTest, ACarThatIsNotToMoveOrHasNoDirectionStaysWhereItIs) {
    data.isMoveWhenTriggered = false;
    PlaceCar();
    MoveRunnerTo(10);
    Steps(3);
    EXPECT_FALSE(car->isMoving);
    // The pool holds a single car, so it must go back, with a step for its queued reset, before it
    // can be placed with new data.
    Return(piece);
    Steps(1);

    data.isMoveWhenTriggered = true;
    data.moveDirection = MoveDirection::Unset;
    MoveRunnerTo(-100);
    PlaceCar();
    MoveRunnerTo(10);
    Steps(3);
    // An Unset direction does not stop the motion from starting; the car is marked as moving while
    // its position stays the same.
    EXPECT_TRUE(car->isMoving) << "its motion runs";
    EXPECT_EQ(CarZ(), 40);
    EXPECT_EQ(MovingObstacleV2::GetDirection(MoveDirection::Backward), Vector3(0, 0, -1));
    EXPECT_EQ(MovingObstacleV2::GetDirection(MoveDirection::Top), Vector3(0, 1, 0));
    // A number cast to the enum gets the zero vector, so a car with such a direction would stand
    // still.
    EXPECT_EQ(MovingObstacleV2::GetDirection(static_cast<MoveDirection>(35)), Vector3::zero);
}

TEST(ObstacleMarker, ShowsTheVariantOfItsTypeAndFlipsOnEveryReset) {
    Platform::World world;
    auto* obstacle = world.CreateGameObject("Blocker")->AddComponent<Obstacle>();
    GameObject* variants[4];
    for (GameObject*& variant : variants) {
        variant = world.CreateGameObject("Variant");
        variant->SetActive(false);
    }
    obstacle->JumpObstacle = variants[0];
    obstacle->SlideObstacle = variants[1];
    obstacle->JumpSlideObstacle = variants[2];
    obstacle->LaneObstacle = variants[3];
    // No type has been set yet. Had this call switched on one of the last three variants, the
    // first pass of the loop below would fail.
    obstacle->InitializeObstacle();  // Unset shows none
    for (int type = 0; type < 4; ++type) {
        obstacle->thisObstacleType = static_cast<ObstacleType>(type);
        obstacle->InitializeObstacle();
        // Initializing switches on the variant of the current type and leaves earlier ones on.
        // After type 2, for example, variants 0, 1 and 2 are active and 3 is not.
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(variants[other]->activeSelf(), other <= type) << type << other;
    }
    // A reset toggles isActive instead of setting a fixed value, so two resets bring it back to
    // false.
    obstacle->ResetObject();
    EXPECT_TRUE(obstacle->isActive);
    obstacle->ResetObject();
    EXPECT_FALSE(obstacle->isActive);
}

TEST(EarlierMover, SlidesItsObjectOnceInItsLifeFrameByFrame) {
    Platform::World world;
    GameObject* root = world.CreateGameObject("Mover");
    root->transform()->SetPosition(Vector3(0, 0, 100));
    auto* box = root->AddComponent<Platform::BoxCollider>();
    box->isTrigger = true;
    auto* mover = root->AddComponent<MovingObstacle>();
    mover->objectToBeMoved = world.CreateGameObject("Moved");
    // Both ends are offsets from the mover's own position: with the root at z 100 the slide runs
    // from 110 to 90.
    mover->startingPosition = Vector3(0, 0, 10);
    mover->endPosition = Vector3(0, 0, -10);
    mover->moveSpeed = 2;  // half a second
    GameObject* runner = world.CreateGameObject("Runner");
    runner->SetTag("Player");
    runner->AddComponent<Platform::BoxCollider>()->isTrigger = true;
    runner->AddComponent<Platform::Rigidbody>();
    runner->transform()->SetPosition(Vector3(0, 0, -50));
    // One frame puts the object at its start while the runner is still outside the trigger.
    world.Step();
    EXPECT_EQ(mover->objectToBeMoved->transform()->position(), Vector3(0, 0, 110));

    runner->transform()->SetPosition(Vector3(0, 0, 100));
    world.Step(40);
    EXPECT_EQ(mover->objectToBeMoved->transform()->position(), Vector3(0, 0, 90));
    // The runner leaves for two frames and the object is put back at 110 by hand, so a second
    // slide would be seen to bring it to 90 again.
    runner->transform()->SetPosition(Vector3(0, 0, -50));
    world.Step(2);
    mover->objectToBeMoved->transform()->SetPosition(Vector3(0, 0, 110));
    runner->transform()->SetPosition(Vector3(0, 0, 100));
    world.Step(40);
    EXPECT_EQ(mover->objectToBeMoved->transform()->position(), Vector3(0, 0, 110))
        << "its fraction is never set back";
}

}  // namespace
}  // namespace Vellicor
