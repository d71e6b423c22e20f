// The runner's state record: its creation step and what Reset restores or keeps.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/PlayerTemplate.h"

using Platform::Vector3;
using Vellicor::Lanes;
using Vellicor::PlayerStates;
using Vellicor::PlayerStatsManager;

namespace {

// A runner in a world of its own, built from the scene's template. The world owns the objects, so
// the three pointers are good for as long as this struct lives and must not be kept beyond it.
struct Runner {
    Runner() {
        // No world step follows, so whatever the tests read straight afterwards was set during the
        // instantiation itself.
        player = world.Instantiate(Vellicor::Scenes::PlayerTemplate());
        stats = player->GetComponent<PlayerStatsManager>();
        capsule = player->GetComponent<Platform::CapsuleCollider>();
    }
    Platform::World world;
    Platform::GameObject* player = nullptr;
    PlayerStatsManager* stats = nullptr;
    Platform::CapsuleCollider* capsule = nullptr;
};

}  // namespace

TEST(PlayerStatsManager, CreationTakesTheRunnerTheCapsuleSizeAndTheGroundMask) {
    Runner r;
    EXPECT_EQ(PlayerStatsManager::instance, r.stats);
    EXPECT_EQ(r.stats->thisTransform, r.player->transform());
    EXPECT_EQ(r.stats->playerCapsuleCollider, r.capsule);
    EXPECT_EQ(r.stats->heightColliderOriginal, r.capsule->height());
    EXPECT_EQ(r.stats->radiusColliderOriginal, r.capsule->radius());
    EXPECT_EQ(r.stats->centerYColliderOriginal, r.capsule->center().y);
    // The mask has one bit for each layer and not the layer's number: layer 3, for example, would
    // give 8.
    EXPECT_EQ(r.stats->groundLayerMask.value, 1 << Platform::LayerMask::NameToLayer("Ground"));
    EXPECT_EQ(r.stats->runningSpeed, 10.0f) << "construction's value until the first reset";
    EXPECT_EQ(r.stats->stumbleLocation, Vellicor::StumbleLocation::LeftSide);
    EXPECT_EQ(r.player->tag(), "Player");

    // The instance is static and so shared between worlds. With two records alive it leads to the
    // one created last, even for code that works in the first world.
    Runner second;  // a later record takes over
    EXPECT_EQ(PlayerStatsManager::instance, second.stats);
}

// Fields are first given values unlike those a reset leaves, then Reset runs once, and then two
// groups are checked: what went back and what stayed. A field added to the record belongs in one
// of the two groups.
TEST(PlayerStatsManager, ResetRestoresTheRunStateAndKeepsTheRest) {
    Runner r;
    PlayerStatsManager& s = *r.stats;
    // Reset does not move the runner. It reads this position into the record, which is why the
    // current position is expected to be this one while the previous one becomes zero.
    r.player->transform()->SetPosition(Vector3(1.0f, 2.0f, 30.0f));

    // Everything Reset restores, made dirty.
    s.hasLevelCompleted = s.isRunOver = s.hasMoved = s.hasTransitionedToTrack = true;
    s.isTutorialMode = s.isInvincible = s.isTransitioning = true;
    s.playerPreviousPosition = Vector3(5, 5, 5);
    s.movedAmount = 3.0f;
    s.playerModelTransform->SetRotation(Platform::Quaternion::Euler(0, 180, 0));
    // The same ten objects are listed again after the reset, so the two lists have to be changed
    // together.
    for (Platform::GameObject* shown :
         {s.collectionEffect, s.magnetModel, s.paperTowel, s.powerShoeLeft, s.powerShoeRight,
          s.JetpackModel, s.hoverBoardModel, s.hoverBoardDuplicate, s.hoverParticle, s.magnet}) {
        shown->SetActive(true);
    }
    // The opposite of the objects above: the plain shoe is what a reset shows, so it has to be
    // hidden beforehand for the check to say anything.
    s.employeeShoe->SetActive(false);
    s.currentPlayerState = PlayerStates::Flying;
    s.runningSpeed = 24.0f;
    s.lowestChunkYGround = -6.0f;
    // Lower than the template's capsule, as if the runner were reset in the middle of a slide; the
    // size taken at creation has to come back.
    r.capsule->SetHeight(0.2f);
    s.gotCaught = s.hasDied = s.hasStumbled = true;
    s.isGrounded = true;
    s.groundNormalAngle = 45.0f;
    s.canTakeJumpInput = s.canTakeSlideInput = s.canTakeLaneSwitchInput = s.canActivateHoverBoard =
        true;
    s.currentLane = Lanes::RightCross;
    s.previousLane = Lanes::RightLane;
    s.isLaneSwitching = s.isFalling = s.isElevating = s.isStaying = s.isForcedDown = true;
    s.isSuperJump = s.isFlightLanding = s.isFlightMode = s.isFlightElevating = s.isHovering = true;
    s.score2xTriggered = s.magnetTriggered = s.isMagneting = true;
    s.scoreMultiplier = 2;
    s.repositionOffset = 4.0f;
    s.repositionCount = 3;
    // The tutorial prompt of an input point.
    Platform::GameObject* sign = r.world.CreateGameObject("Sign");
    s.expectedInput = Vellicor::SwipeDirection::SwipeUp;
    s.temporarySign = sign;
    s.temporaryAmazonSign = sign;
    // What Reset must keep.
    Vellicor::Segment* segment = reinterpret_cast<Vellicor::Segment*>(&s);  // any non-null marker
    // The pointer does not lead to a real segment. Its address is compared and nothing more, so
    // nothing between here and that comparison may read through it.
    s.currSegment = segment;
    s.currZone = Vellicor::Zone::End;
    s.currentZone = Vellicor::Zones::Garage;
    // Differs from the LeftSide that creation sets, so a reset that went back to the creation
    // value would be noticed.
    s.stumbleLocation = Vellicor::StumbleLocation::FrontUpper;
    s.laneDistance = 3.0f;
    s.jumpHeight = 4.0f;
    s.slideDuration = 0.7f;
    s.leastTapInterval = 0.5f;
    s.repositionLimit = 90.0f;
    s.hit.distance = 1.5f;

    s.Reset();

    EXPECT_FALSE(s.hasLevelCompleted || s.isRunOver || s.hasMoved || s.hasTransitionedToTrack ||
                 s.isTutorialMode || s.isInvincible || s.isTransitioning);
    EXPECT_EQ(s.playerPreviousPosition, Vector3::zero);
    EXPECT_EQ(s.playerCurrentPosition, Vector3(1.0f, 2.0f, 30.0f));
    EXPECT_EQ(s.movedAmount, 0.0f);
    EXPECT_EQ(s.playerModelTransform->rotation(), Platform::Quaternion::identity);
    for (Platform::GameObject* hidden :
         {s.collectionEffect, s.magnetModel, s.paperTowel, s.powerShoeLeft, s.powerShoeRight,
          s.JetpackModel, s.hoverBoardModel, s.hoverBoardDuplicate, s.hoverParticle, s.magnet}) {
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    }
    EXPECT_TRUE(s.employeeShoe->activeSelf());
    EXPECT_EQ(s.finishLine, nullptr);
    EXPECT_EQ(s.currentPlayerState, PlayerStates::Idle);
    // The reset speed is 12 and not the 10 of construction, so a record that has never been reset
    // runs at a different speed from one that has.
    EXPECT_EQ(s.runningSpeed, 12.0f);
    EXPECT_EQ(s.playerForward, Vector3::forward);
    EXPECT_EQ(s.lowestChunkYGround, 0.0f);
    EXPECT_EQ(r.capsule->height(), s.heightColliderOriginal);
    EXPECT_EQ(r.capsule->radius(), s.radiusColliderOriginal);
    EXPECT_EQ(r.capsule->center(), Vector3(0.0f, s.centerYColliderOriginal, 0.0f));
    EXPECT_FALSE(s.gotCaught || s.hasDied || s.hasStumbled || s.isGrounded);
    EXPECT_EQ(s.groundNormalAngle, 90.0f);
    // The inputs are left closed as well: a runner that has just been reset takes no jump, slide,
    // lane switch or hover board until something opens them again.
    EXPECT_FALSE(s.canTakeJumpInput || s.canTakeSlideInput || s.canTakeLaneSwitchInput ||
                 s.canActivateHoverBoard);
    EXPECT_EQ(s.currentLane, Lanes::MiddleLane);
    EXPECT_EQ(s.previousLane, Lanes::Unset);
    EXPECT_FALSE(s.isLaneSwitching || s.isFalling || s.isElevating || s.isStaying ||
                 s.isForcedDown || s.isSuperJump || s.isFlightLanding || s.isFlightMode ||
                 s.isFlightElevating || s.isHovering || s.score2xTriggered || s.magnetTriggered ||
                 s.isMagneting);
    // The neutral value of a multiplier is 1; cleared to 0 like the flags, it would wipe out
    // whatever it is applied to.
    EXPECT_EQ(s.scoreMultiplier, 1);
    EXPECT_EQ(s.repositionOffset, 0.0f);
    EXPECT_EQ(s.repositionCount, 0);
    // No tutorial prompt carries over into the next run.
    EXPECT_EQ(s.expectedInput, Vellicor::SwipeDirection::Unset);
    EXPECT_EQ(s.temporarySign, nullptr);
    EXPECT_EQ(s.temporaryAmazonSign, nullptr);

    EXPECT_EQ(s.currSegment, segment);
    EXPECT_EQ(s.currZone, Vellicor::Zone::End);
    EXPECT_EQ(s.currentZone, Vellicor::Zones::Garage);
    EXPECT_EQ(s.stumbleLocation, Vellicor::StumbleLocation::FrontUpper);
    EXPECT_EQ(s.laneDistance, 3.0f);
    EXPECT_EQ(s.jumpHeight, 4.0f);
    EXPECT_EQ(s.slideDuration, 0.7f);
    EXPECT_EQ(s.leastTapInterval, 0.5f);
    EXPECT_EQ(s.repositionLimit, 90.0f);
    EXPECT_EQ(s.hit.distance, 1.5f);
}

TEST(PlayerStatsManager, TheSlidCapsulePassesUnderASlideObstacle) {
    Runner r;
    // Sliding divides the height and the centre by 3.2, and the top of the capsule is its centre
    // plus half its height. A capsule 2 high centred at 1, for example, would have its top at
    // 0.3125 + 0.3125 = 0.625. The divisor is written out here, so it has to follow the slide's
    // own if that is changed.
    const float slidTop = r.capsule->center().y / 3.2f + r.capsule->height() / 3.2f / 2.0f;
    EXPECT_LT(slidTop, 1.0f) << "slide obstacles leave 1.0 free above the floor";
    // The counterpart: without it the obstacle's gap could be passed standing, and the check above
    // would prove nothing about sliding.
    EXPECT_GT(r.capsule->height(), 1.0f) << "standing, the runner does not";
}
