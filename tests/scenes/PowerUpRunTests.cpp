// The power-ups in runs over the real scene and the game's content, picked up
// from the track as the runner runs into them and started by the Tap key:
// the hoverboard rides on a saved board and takes one crash for the runner,
// the magnet brings a side lane's coins in while its item lasts, 2X doubles
// the score and the header's multiplier, the boots make the next jump a super
// jump, and a second jetpack in flight only refills the first one's time (the
// flight itself has tests of its own).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/UpgradeManager.h"
#include "runner/AIMovementController.h"
#include "runner/AbilityController.h"
#include "runner/AbilityUIItem.h"
#include "runner/PlayerAnimationController.h"
#include "runner/PlayerMovementController.h"
#include "scenes/PickUpRun.h"
#include "scenes/RunningOnTrack.h"
#include "scenes/TrackAssets.h"
#include "support/LedgerCheck.h"
#include "track/Coin.h"
#include "track/Segment.h"
#include "ui/shell/InGameHeaderUIController.h"

namespace Vellicor {
namespace {

using Platform::GameObject;
using Platform::Vector3;
using S = GameStateName;
using Testing::FlowScene;
using Testing::IntoTheRun;
using Testing::PlaceAhead;
using Testing::RunInto;

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

AbilityController& Row() {
    return *AbilityController::instance;
}

int ShownItems() {
    int shown = 0;
    for (const GameObject* item : Row().items)
        shown += item != nullptr && item->activeSelf() ? 1 : 0;
    return shown;
}

// --- The content -----------------------------------------------------------------------

// Every floor a level can be on carries the four pick-ups in its main chunks,
// so every run meets each kind; the tutorial shows the magnet.
TEST(PowerUpContent, EveryFloorsMainChunksCarryEachKindOfPickUp) {
    const TrackContent& content = Scenes::TrackAssets::Game().content;
    const std::set<ObjectName> kinds{ObjectName::Magnet, ObjectName::Boots, ObjectName::_2X,
                                     ObjectName::Jetpack};
    int floors = 0;
    for (const TrackContent::LoadedChunkSet& loaded : content.chunkSets) {
        const ChunkSet& set = *loaded.chunkSet;
        if (set.environment == Environment::General)
            continue;  // the run's opening and the stairways
        std::set<ObjectName> found;
        const auto primary = set.zoneChunks.find(Zone::Primary);
        ASSERT_NE(primary, set.zoneChunks.end()) << loaded.file;
        for (const auto& chunk : primary->second) {
            for (const auto& [key, segments] : chunk->chunkSegments->segmentsDictionary) {
                for (const auto& segment : segments) {
                    for (const PoolObject& object : segment->sortedPoolObjects) {
                        if (object.objectType == ObjectType::PowerUp)
                            found.insert(object.objectName);
                    }
                }
            }
        }
        if (set.environment == Environment::Tutorial) {
            EXPECT_TRUE(found.contains(ObjectName::Magnet));
            continue;
        }
        ++floors;
        EXPECT_EQ(found, kinds) << loaded.file;
    }
    EXPECT_EQ(floors, 4) << "the offices, the garage, the warehouse and the cafeteria";
}

// --- The hoverboard ---------------------------------------------------------------------

TEST(HoverboardRide, TakesOneBoardShowsItsItemAndTakesTheFirstCrashForTheRunner) {
    FlowScene f(FlowScene::From::GameScene);
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true));
    Testing::SetAmount(Currency::Hoverboards, 3);
    const int used = f.saved().achievementResource.UseHoverboard;
    const float modelY = f.stats().playerModelTransform->localPosition().y;

    // The Tap key is a double tap.
    f.input.Tap(f.world.frameCount() + 1, Platform::KeyCode::Space);
    f.world.Step(2);
    ASSERT_TRUE(f.stats().isHovering);
    EXPECT_EQ(f.saved().resource.totalHoverboards, 2);
    EXPECT_EQ(f.saved().achievementResource.UseHoverboard, used + 1);
    EXPECT_EQ(f.saved().missionResource.UseHoverboard, 1);
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Used_Hoverboard"), 1);
    EXPECT_TRUE(f.stats().hoverBoardModel->activeInHierarchy() ||
                f.stats().hoverBoardDuplicate->activeSelf())
        << "a board under the runner (the mount shows the duplicate)";
    EXPECT_NEAR(f.stats().playerModelTransform->localPosition().y, modelY + 0.1f, 1e-4f)
        << "the runner stands on the board";
    EXPECT_FALSE(f.stats().canActivateHoverBoard) << "one ride at a time";
    AbilityUIItem* item = Row().ShownItemOf(AbilityType::Hoverboard);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(ShownItems(), 1);
    EXPECT_EQ(item->countText->text, "2") << "the boards owned once this one was taken";
    EXPECT_EQ(item->totalTime, static_cast<float>(UpgradeManager::instance->GetAbilityCurrentTime(
                                   AbilityType::Hoverboard)));
    Testing::SetAmount(Currency::Hoverboards, 7);
    f.world.Step();
    EXPECT_EQ(item->countText->text, "2") << "as it was when the ride began";
    Testing::SetAmount(Currency::Hoverboards, 2);

    // Untouched, the runner meets a blocker in its lane: the board takes the
    // crash, and the blocker beside it goes too; one further on stays.
    GameObject* ahead = PlaceAhead(f, "Brimwold_path_blocker_block", 15.0f, 0, 0.0f);
    GameObject* beside = PlaceAhead(f, "Brimwold_path_blocker_block", 16.0f, -1, 0.0f);
    GameObject* further = PlaceAhead(f, "Brimwold_path_blocker_block", 60.0f, 0, 0.0f);
    bool crashed = false;
    for (int i = 0; i < 60 * 30 && !crashed; ++i) {
        f.world.Step();
        ASSERT_EQ(f.current(), S::GameRunning);
        crashed = !f.stats().isHovering;
    }
    ASSERT_TRUE(crashed);
    EXPECT_FALSE(f.stats().hasDied);
    EXPECT_FALSE(f.stats().isRunOver);
    EXPECT_FALSE(f.stats().hasStumbled);
    EXPECT_FALSE(AIMovementController::instance->hasEntered) << "no stumble brought the boss";
    EXPECT_EQ(f.gm->globalSpeedFactor, 0.0f) << "the world stands still";
    EXPECT_TRUE(f.stats().hoverParticle->activeSelf()) << "the crash's burst";
    EXPECT_FALSE(f.stats().hoverBoardModel->activeInHierarchy());
    EXPECT_FALSE(f.stats().hoverBoardDuplicate->activeSelf());
    EXPECT_NEAR(f.stats().playerModelTransform->localPosition().y, modelY, 1e-4f);
    EXPECT_EQ(f.saved().resource.totalHoverboards, 2);
    EXPECT_FALSE(ahead->activeSelf());
    EXPECT_FALSE(beside->activeSelf());
    EXPECT_TRUE(further->activeSelf());

    // The item goes with the board, in the next frame at the latest, time left or not.
    if (item->gameObject()->activeSelf())
        f.world.Step();
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_EQ(ShownItems(), 0);

    // A quarter of a second later the world runs at full speed again.
    f.world.Step(13);
    EXPECT_EQ(f.gm->globalSpeedFactor, 0.0f);
    f.world.Step(2);
    EXPECT_EQ(f.gm->globalSpeedFactor, 1.0f);
    // Once the dismount has played, another board can be ridden.
    f.world.Step(30);
    EXPECT_TRUE(f.stats().canActivateHoverBoard);
    // The blocker further on is met as the runner now meets blockers.
    for (int i = 0; i < 60 * 10 && !f.stats().hasDied && !f.stats().hasStumbled; ++i)
        f.world.Step();
    EXPECT_TRUE(f.stats().hasDied || f.stats().hasStumbled);
}

// --- The magnet -----------------------------------------------------------------------

TEST(MagnetRun, PullsInTheSideLanesCoinsWhileItsItemLastsAndNoneAfter) {
    FlowScene f(FlowScene::From::GameScene);
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true));
    UpgradeManager::instance->currentMagnetTime = 2;

    GameObject* magnet = PlaceAhead(f, "Magnet", 6.0f);
    ASSERT_TRUE(RunInto(f, magnet));
    EXPECT_TRUE(f.stats().isMagneting);
    EXPECT_TRUE(f.stats().magnet->activeSelf()) << "its catch volume";
    EXPECT_TRUE(f.stats().magnetModel->activeInHierarchy());
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Collected_Magnet"), 1);
    EXPECT_EQ(f.saved().missionResource.MagnetCollection, 1);
    ASSERT_NE(Row().ShownItemOf(AbilityType::Magnet), nullptr);

    // A line of coins down the left lane, ahead of the runner in the middle one.
    std::vector<GameObject*> line;
    for (int i = 0; i < 5; ++i)
        line.push_back(PlaceAhead(f, "Coin", 10.0f + 2.0f * static_cast<float>(i), -1, 0.5f));
    const int coinsBefore = f.score().currenCoin;
    f.world.Step(60);
    for (const GameObject* coin : line)
        EXPECT_FALSE(coin->activeSelf()) << "brought in and picked up";
    EXPECT_GE(f.score().currenCoin, coinsBefore + 5);
    EXPECT_EQ(f.stats().currentLane, Lanes::MiddleLane);

    // Two seconds after the pick-up the magnet is over: its item, volume and
    // model go, and a line placed now stays where it is.
    f.world.Step(70);
    EXPECT_FALSE(f.stats().isMagneting);
    EXPECT_FALSE(f.stats().magnet->activeSelf());
    EXPECT_FALSE(f.stats().magnetModel->activeSelf());
    EXPECT_EQ(Row().ShownItemOf(AbilityType::Magnet), nullptr);
    GameObject* late = PlaceAhead(f, "Coin", 10.0f, -1, 0.5f);
    f.world.Step(60);
    EXPECT_TRUE(late->activeSelf());
    EXPECT_FALSE(late->GetComponent<Coin>()->magnetTrigger);
}

// --- 2X ------------------------------------------------------------------------------

// The score the next `frames` frames add.
float ScoreOver(FlowScene& f, int frames) {
    const float before = f.score().tempScore;
    f.world.Step(frames);
    return f.score().tempScore - before;
}

TEST(ScoreMultiplierRun, DoublesTheScoreRateAndTheHeadersMultiplierUntilItsItemRunsOut) {
    FlowScene f(FlowScene::From::GameScene);
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true));
    f.saved().progress.playerXPLevel = 3;
    UpgradeManager::instance->currentMultiplierTime = 2;
    InGameHeaderUIController& header = *InGameHeaderUIController::instance;
    ASSERT_EQ(f.gm->globalSpeedFactor, 1.0f);
    const float plain = ScoreOver(f, 30);

    GameObject* x2 = PlaceAhead(f, "_2X", 6.0f);
    ASSERT_TRUE(RunInto(f, x2));
    EXPECT_EQ(f.stats().scoreMultiplier, 2);
    EXPECT_TRUE(f.stats().score2xTriggered);
    EXPECT_EQ(header.currentXp->text, "x6");
    EXPECT_EQ(header.xpAnim->currentState(), "XpDoubleAnim");
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Collected_2X"), 1);
    EXPECT_EQ(f.saved().missionResource.MultiplierCollection, 1);
    EXPECT_NEAR(ScoreOver(f, 30) / plain, 2.0f, 0.01f);

    f.world.Step(120);
    EXPECT_EQ(f.stats().scoreMultiplier, 1);
    EXPECT_FALSE(f.stats().score2xTriggered);
    EXPECT_EQ(header.currentXp->text, "x3");
    EXPECT_EQ(header.xpAnim->currentState(), "Idle") << "the label at rest";
    EXPECT_EQ(Row().ShownItemOf(AbilityType::Multiplier_2X_Level), nullptr);
    EXPECT_NEAR(ScoreOver(f, 30) / plain, 1.0f, 0.01f);
}

// --- The boots ------------------------------------------------------------------------

// The highest the runner's feet rise in a jump given now, from where they stand.
float JumpHeight(FlowScene& f) {
    EXPECT_EQ(f.current(), S::GameRunning);
    const float floor = f.stats().thisTransform->position().y;
    EXPECT_FALSE(f.spawn().levelEndReached) << "the jump is taken before the level's end";
    f.input.Tap(f.world.frameCount() + 1, Platform::KeyCode::UpArrow);
    float top = 0;
    for (int i = 0; i < 80; ++i) {
        f.world.Step();
        top = std::max(top, f.stats().thisTransform->position().y - floor);
    }
    return top;
}

TEST(SuperJumpRun, TheBootsMakeTheNextJumpASuperJumpUntilTheirItemRunsOut) {
    FlowScene f(FlowScene::From::GameScene);
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true));
    UpgradeManager::instance->currentSuperJumpTime = 2;
    f.world.Step(10);
    const float plain = JumpHeight(f);
    EXPECT_NEAR(plain, f.stats().jumpHeight, 0.3f);

    GameObject* boots = PlaceAhead(f, "Boots", 3.0f);
    ASSERT_TRUE(RunInto(f, boots));
    EXPECT_TRUE(f.stats().isSuperJump);
    EXPECT_TRUE(f.stats().powerShoeLeft->activeInHierarchy());
    EXPECT_TRUE(f.stats().powerShoeRight->activeInHierarchy());
    EXPECT_FALSE(f.stats().employeeShoe->activeSelf());
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Collected_Superjump"), 1);
    ASSERT_NE(Row().ShownItemOf(AbilityType::SuperJumpLevel), nullptr);
    EXPECT_NEAR(JumpHeight(f), f.stats().superJumpHeight, 0.5f);

    // Two seconds after the pick-up the boots are off: the next jump is plain.
    for (int i = 0; i < 120 && f.stats().isSuperJump; ++i)
        f.world.Step();
    EXPECT_FALSE(f.stats().isSuperJump);
    EXPECT_TRUE(f.stats().employeeShoe->activeSelf());
    EXPECT_FALSE(f.stats().powerShoeLeft->activeSelf());
    EXPECT_EQ(Row().ShownItemOf(AbilityType::SuperJumpLevel), nullptr);
    f.world.Step(5);
    EXPECT_NEAR(JumpHeight(f), f.stats().jumpHeight, 0.3f);
}

// --- The jetpack ------------------------------------------------------------------------

TEST(JetpackRun, ASecondJetpackInFlightRefillsTheFirstsTimeAndStartsNoSecondFlight) {
    FlowScene f(FlowScene::From::GameScene);
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true));
    UpgradeManager::instance->currentJetpackTime = 2;
    PlayerMovementController& mover = *PlayerMovementController::instance;

    GameObject* first = PlaceAhead(f, "Jetpack", 6.0f);
    ASSERT_TRUE(RunInto(f, first));
    ASSERT_TRUE(f.stats().isFlightMode);
    EXPECT_EQ(f.stats().currentPlayerState, PlayerStates::Flying);
    EXPECT_TRUE(f.stats().JetpackModel->activeInHierarchy());
    EXPECT_TRUE(mover.flightCoroutine.IsRunning());
    const Platform::RoutineHandle flight = mover.flightCoroutine;
    AbilityUIItem* item = Row().ShownItemOf(AbilityType::JetpackLevel);
    ASSERT_NE(item, nullptr);

    // The rise speeds the runner up from its running speed to the flight's.
    const float z = Testing::TrackZ(f.stats().thisTransform->position().z);
    f.world.Step(60);
    const float travelled = Testing::TrackZ(f.stats().thisTransform->position().z) - z;
    EXPECT_NEAR(travelled, (f.stats().runningSpeed + f.stats().flightSpeed) / 2.0f, 1.0f);
    EXPECT_LT(item->fillAmount(), 0.6f);

    GameObject* second = PlaceAhead(f, "Jetpack", 6.0f);
    ASSERT_TRUE(RunInto(f, second));
    EXPECT_TRUE(mover.flightCoroutine == flight) << "the same flight goes on";
    EXPECT_EQ(Row().ShownItemOf(AbilityType::JetpackLevel), item);
    EXPECT_GT(item->fillAmount(), 0.95f) << "its time refilled";
    EXPECT_EQ(ShownItems(), 1);
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Collected_Jetpack"), 2);
    EXPECT_EQ(f.saved().missionResource.JetpackCollection, 2);
    const float zAgain = Testing::TrackZ(f.stats().thisTransform->position().z);
    f.world.Step(30);
    EXPECT_NEAR(Testing::TrackZ(f.stats().thisTransform->position().z) - zAgain,
                f.stats().flightSpeed / 2.0f, 1.0f)
        << "moved once a step, not twice";

    // Two seconds after the second pick-up flight mode is over; the landing
    // takes a second, and the runner runs.
    f.world.Step(120);
    EXPECT_FALSE(f.stats().isFlightMode);
    EXPECT_FALSE(f.stats().JetpackModel->activeSelf());
    EXPECT_FALSE(item->gameObject()->activeSelf());
    for (int i = 0; i < 90 && f.stats().currentPlayerState == PlayerStates::Flying; ++i)
        f.world.Step();
    EXPECT_EQ(f.stats().currentPlayerState, PlayerStates::Running);
    EXPECT_TRUE(f.stats().canActivateHoverBoard);
    EXPECT_TRUE(f.stats().canTakeSlideInput);
}

TEST(JetpackRun, TakenInASlideEndsItFirstClearsTheStumbleAndSendsTheBossAway) {
    FlowScene f(FlowScene::From::GameScene);
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true));
    f.stats().hasStumbled = true;
    AIMovementController::instance->InitiateAIEntry();
    f.world.Step(30);
    ASSERT_TRUE(AIMovementController::instance->hasEntered);
    f.input.Tap(f.world.frameCount() + 1, Platform::KeyCode::DownArrow);
    f.world.Step(5);
    ASSERT_EQ(f.stats().currentPlayerState, PlayerStates::Sliding);
    ASSERT_LT(f.stats().playerCapsuleCollider->height(), f.stats().heightColliderOriginal);

    GameObject* jetpack = PlaceAhead(f, "Jetpack", 2.0f, 0, 0.3f);
    ASSERT_TRUE(RunInto(f, jetpack, 30));
    EXPECT_EQ(f.stats().currentPlayerState, PlayerStates::Flying);
    EXPECT_EQ(f.stats().playerCapsuleCollider->height(), f.stats().heightColliderOriginal)
        << "the slide's capsule is given back";
    EXPECT_FALSE(f.stats().canTakeSlideInput);
    EXPECT_FALSE(f.stats().canActivateHoverBoard);
    EXPECT_FALSE(f.stats().hasStumbled);
    EXPECT_TRUE(AIMovementController::instance->isBanishing);
}

}  // namespace
}  // namespace Vellicor
