// The track's props from the game's templates: the finish line's reach and
// gate, the parking barrier's arm, spinning and tumbling, objects that go by
// themselves and the effects chosen for TV devices.
#include <gtest/gtest.h>

#include <cmath>

#include "TrackPieceRig.h"
#include "platform/core/Random.h"
#include "platform/services/Device.h"
#include "track/DestroySelf.h"
#include "track/FinishLine.h"
#include "track/GarageGateOpen.h"
#include "track/ParticleGroupSelector.h"
#include "track/RandomRotation.h"
#include "track/Rotate.h"

namespace Vellicor {
namespace {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;
using Testing::TrackPieceRig;

// --- Finish line -----------------------------------------------------------------------------

// A level's last segment at the origin; its line stands at z = 30.
FinishLine* PlaceLastSegment(TrackPieceRig& rig) {
    // A missing template comes back from Place as null, and that null is passed on so the caller
    // can assert on it.
    GameObject* segment = rig.Place("BrimwoldEndingSegment", Vector3::zero);
    return segment != nullptr ? segment->GetComponentInChildren<FinishLine>() : nullptr;
}

// Each position gets a rig of its own because a line that has registered stays with the runner, as
// the next test shows. In a shared rig the hit of the first row would spoil the misses after it.
TEST(FinishLine, BecomesTheRunnersOnlyCloserThanFiveUnits) {
    struct Case {
        Vector3 runner;
        bool registers;
    };
    // Distances are taken to the line at z = 30: the first row is 4.99 away, and the side lane is
    // the root of 2.5 * 2.5 + 4 * 4, about 4.72. Both boundary rows, 25 and 35, must miss, so the
    // comparison is strictly less than 5.
    const Case cases[] = {
        {{0.0f, 0.0f, 25.01f}, true}, {{0.0f, 0.0f, 25.0f}, false},  // exactly 5 does not
        {{0.0f, 0.0f, 20.0f}, false}, {{2.5f, 0.0f, 26.0f}, true},   // a side lane, 4.7 away
        {{0.0f, 0.0f, 34.99f}, true}, {{0.0f, 0.0f, 35.0f}, false},  // and behind it
    };
    for (const Case& c : cases) {
        TrackPieceRig rig;
        FinishLine* line = PlaceLastSegment(rig);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->transform()->position(), Vector3(0.0f, 0.0f, 30.0f));
        rig.runner->transform()->SetPosition(c.runner);
        rig.world.Step();
        EXPECT_EQ(rig.stats->finishLine == line, c.registers) << c.runner;
    }
}

// The runner comes within 1 unit, then moves to 50 units past the line. Leaving the range must not
// clear the reference, since only coming near a line sets it.
TEST(FinishLine, TheLastLineComeNearStaysAndItsGateShowsWheneverItComesOn) {
    TrackPieceRig rig;
    FinishLine* line = PlaceLastSegment(rig);
    rig.runner->transform()->SetPosition(Vector3(0.0f, 0.0f, 29.0f));
    rig.world.Step();
    rig.runner->transform()->SetPosition(Vector3(0.0f, 0.0f, 80.0f));
    rig.world.Step();
    EXPECT_EQ(rig.stats->finishLine, line);

    ASSERT_NE(line->gate, nullptr);
    line->gate->SetActive(false);  // the level-complete screen's Continue
    // The parent is switched, not the line itself, so the line goes off and on through the
    // hierarchy. No frame is stepped before the check, so the gate has to come back during the
    // activation.
    line->transform()->parent()->gameObject()->SetActive(false);
    line->transform()->parent()->gameObject()->SetActive(true);
    EXPECT_TRUE(line->gate->activeSelf());
}

TEST(FinishLine, ItsConfettiIsTheTvSetOnATvAndThePhoneSetElsewhere) {
    struct Case {
        const char* model;
        bool tv;
    };
    for (const Case c : {Case{"Amazon AFTMM", true}, Case{"Pixel 7", false}}) {
        // The model has to be set before the piece is placed: no frame is stepped afterwards, so
        // the choice of set is already made when the checks run.
        Platform::Device::SetModel(c.model);
        TrackPieceRig rig;
        auto* selector = PlaceLastSegment(rig)->GetComponent<ParticleGroupSelector>();
        ASSERT_NE(selector, nullptr);
        // An empty group would let the loops below pass without checking anything.
        ASSERT_FALSE(selector->particleGroupTV.empty());
        ASSERT_FALSE(selector->particleGroupAndroid.empty());
        for (const GameObject* group : selector->particleGroupTV)
            EXPECT_EQ(group->activeSelf(), c.tv) << c.model;
        for (const GameObject* group : selector->particleGroupAndroid)
            EXPECT_EQ(group->activeSelf(), !c.tv) << c.model;
    }
    // The model is set through a static call and outlives the rig, so it is put back for the tests
    // that follow.
    Platform::Device::Reset();
}

// --- Parking barrier -------------------------------------------------------------------------

float ArmAngle(const GarageGateOpen& gate) {
    // The angle between two rotations has no sign. This tells how far the arm has turned but not
    // which way, so the direction is checked separately through the pivot's right axis.
    return Quaternion::Angle(Quaternion::identity,
                             gate.barricadePivot->transform()->localRotation());
}

// The expected angle is 90 * (1 - gap / distance), held at 0 beyond the distance. With a distance
// of 10 and the runner at 47.5 the gap is 2.5, which gives 90 * 0.75 = 67.5 degrees. Only z
// counts: at z = 50 the runner is still 3.8 units to the side, yet the arm is fully open.
TEST(ParkingGate, TheArmFollowsTheRunnersDistanceAlongZ) {
    struct Case {
        float runnerZ;  // the barrier stands at z = 50
        float degrees;
    };
    // At running speed 10 the arm moves over the last 10 units either side.
    const Case cases[] = {{30.0f, 0.0f},  {40.0f, 0.0f},  {45.0f, 45.0f}, {47.5f, 67.5f},
                          {50.0f, 90.0f}, {55.0f, 45.0f}, {62.0f, 0.0f}};
    TrackPieceRig rig;
    // Set before the first step, because the barrier takes its distance from this speed when it
    // starts.
    rig.stats->runningSpeed = 10.0f;
    GameObject* barrier = rig.Place("LeftParkingGateObstacle", Vector3(-3.8f, 0.0f, 50.0f));
    ASSERT_NE(barrier, nullptr);
    auto* gate = barrier->GetComponent<GarageGateOpen>();
    rig.world.Step();
    EXPECT_FLOAT_EQ(gate->distanceFromPlayer, 10.0f);
    rig.stats->runningSpeed = 20.0f;  // the distance is the speed of its first start
    // If the distance were read again at speed 20, the row at z = 40 would give 90 * (1 - 10 / 20)
    // = 45 degrees instead of 0.
    for (const Case& c : cases) {
        rig.runner->transform()->SetPosition(Vector3(0.0f, 0.0f, c.runnerZ));
        rig.world.Step();
        EXPECT_NEAR(ArmAngle(*gate), c.degrees, 0.05f) << "runner at z " << c.runnerZ;
    }
}

// The two barriers mirror each other, so the same turn applied to both would send one arm into the
// ground. Closed, each arm points from its post towards the middle; open, both must point along
// positive y.
TEST(ParkingGate, BothArmsLiftUpwardsFromAcrossTheirLane) {
    struct Case {
        const char* name;
        float postX;
        float reach;  // the way the closed arm points along x
    };
    for (const Case c : {Case{"LeftParkingGateObstacle", -3.8f, 1.0f},
                         Case{"RightParkingGateObstacle", 3.8f, -1.0f}}) {
        TrackPieceRig rig;
        GameObject* barrier = rig.Place(c.name, Vector3(c.postX, 0.0f, 50.0f));
        auto* gate = barrier->GetComponent<GarageGateOpen>();
        const Platform::Transform* pivot = gate->barricadePivot->transform();
        rig.runner->transform()->SetPosition(Vector3(0.0f, 0.0f, 20.0f));
        rig.world.Step();
        EXPECT_NEAR(pivot->right().x, c.reach, 1e-4f) << c.name;
        rig.runner->transform()->SetPosition(Vector3(0.0f, 0.0f, 50.0f));
        rig.world.Step();
        EXPECT_NEAR(pivot->right().y, 1.0f, 1e-4f) << c.name << ": open, the arm stands up";
    }
}

// A speed of 0 leaves a distance of 0, where a plain gap / distance would be 0 / 0 with the runner
// level. The arm must still give 90 degrees there and 0 just one unit away, with no positions in
// between.
TEST(ParkingGate, ABarrierFirstStartedAtAStandstillOpensOnlyLevelWithTheRunner) {
    TrackPieceRig rig;
    rig.stats->runningSpeed = 0.0f;
    auto* gate = rig.Place("LeftParkingGateObstacle", Vector3(-3.8f, 0.0f, 50.0f))
                     ->GetComponent<GarageGateOpen>();
    rig.runner->transform()->SetPosition(Vector3(0.0f, 0.0f, 50.0f));
    rig.world.Step();
    EXPECT_NEAR(ArmAngle(*gate), 90.0f, 0.05f);
    rig.runner->transform()->SetPosition(Vector3(0.0f, 0.0f, 49.0f));
    rig.world.Step();
    EXPECT_NEAR(ArmAngle(*gate), 0.0f, 0.05f);
}

// --- Spinning, tumbling, going by itself -----------------------------------------------------

TEST(Rotate, SpinsAHundredDegreesASecondAboutUpFromItsStartingAngles) {
    Platform::World world;
    GameObject* board = world.CreateGameObject("Board");
    board->transform()->SetEulerAngles(Vector3(0.0f, 30.0f, 0.0f));
    board->AddComponent<::Rotate>();
    // At 60 frames a second, 31 turns make 100 * 31 / 60, about 51.67 degrees, so the board ends
    // near 81.67. If the first frame only started the component, the result would be about 1.67
    // degrees short.
    world.Step(31);  // 31 turns: the start step comes first in the first frame
    EXPECT_NEAR(board->transform()->eulerAngles().y, 30.0f + 100.0f * 31.0f / 60.0f, 1e-2f);
}

TEST(RandomRotation, TumblesInPlaceAboutForwardAtARateDrawnAtEachEnable) {
    Platform::World world;
    // Seeded before the component is added, since the first rate is drawn on enabling and is read
    // below before any frame runs. The fixed seed makes the draws the same on each run.
    Platform::Random::InitState(7);
    GameObject* hand = world.CreateGameObject("Hand");
    hand->transform()->SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    auto* tumble = hand->AddComponent<RandomRotation>();
    const float first = tumble->randomSeed;
    EXPECT_GE(first, -0.5f);
    EXPECT_LE(first, 0.5f);
    EXPECT_NE(first, 0.0f);
    world.Step(60);
    // Sixty frames are one second, so the angle equals the rate times 100. The rate's sign is
    // dropped because the angle between rotations has none.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, hand->transform()->rotation()),
                std::fabs(first) * 100.0f, 0.05f);
    EXPECT_NEAR(std::fabs(hand->transform()->forward().z), 1.0f, 1e-5f) << "about the z axis";
    EXPECT_EQ(hand->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));

    // Each placing draws again, from -0.5 to 0.5: up to 50 degrees a second either way.
    float lowest = 1.0f, highest = -1.0f;
    // The two bounds start outside the range, so the first draw replaces both. With 200 even
    // draws, missing the outer tenth at one end has a chance of 0.9 to the power 200, below one in
    // a billion.
    for (int i = 0; i < 200; ++i) {
        hand->SetActive(false);
        hand->SetActive(true);
        lowest = std::fmin(lowest, tumble->randomSeed);
        highest = std::fmax(highest, tumble->randomSeed);
        EXPECT_NE(tumble->randomSeed, 0.0f);
    }
    EXPECT_LT(lowest, -0.4f);
    EXPECT_GT(highest, 0.4f);
    EXPECT_GE(lowest, -0.5f);
    EXPECT_LE(highest, 0.5f);
}

// The life time runs from the start step, not from the creation of the object. After 30 frames the
// object must still be there, and after 32 it must be gone, which leaves a frame of slack for
// rounding.
TEST(DestroySelf, ItsObjectGoesItsLifeTimeAfterItStarts) {
    Platform::World world;
    GameObject* spark = world.CreateGameObject("Spark");
    spark->AddComponent<DestroySelf>()->lifeTime = 0.5f;
    world.Step(30);  // 0.5 s, the start step in the first
    // The object is looked up by name because the spark pointer can't be used once the object has
    // been destroyed.
    EXPECT_NE(Platform::GameObject::Find("Spark"), nullptr);
    world.Step(2);
    EXPECT_EQ(Platform::GameObject::Find("Spark"), nullptr);
}

}  // namespace
}  // namespace Vellicor
