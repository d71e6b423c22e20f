/*
 * Holds what the runner is doing and how it is tuned as plain public fields behind one shared
 * instance pointer. Awake fills in the runner's transform and the original capsule size, gameplay
 * code such as SlideController and TurnController then reads and writes the fields directly, and
 * Reset returns the run state to its starting values while leaving the jump, slide and flight
 * timings alone. No setter guards a field, so a rule that ties several of them together has to be
 * kept by each writer.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "runner/RunnerEnums.h"
#include "runner/SwipeDirection.h"
#include "track/Zone.h"
#include "track/Zones.h"

namespace Platform {
class CapsuleCollider;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Platform

namespace Vellicor {

class Chunk;
class FinishLine;
class Segment;

/*
 * The runner's live state and tuning record, read and written directly by every
 * part of the game that needs to know about the runner. Beyond its creation
 * step and Reset it has no behaviour: writers set a field, readers poll it.
 * The numeric tuning values are scene settings; the defaults are construction's.
 */
class PlayerStatsManager : public Platform::Component {
  public:
    // Null until a component has woken and again after the registered one is destroyed, so code
    // that may run outside that span has to test it.
    static inline PlayerStatsManager* instance = nullptr;
    // The runner's capsule as the character is built, standing on its feet.
    static constexpr float kCapsuleHeight = 1.8f;
    static constexpr float kCapsuleRadius = 0.4f;
    // The speed every run starts from, and the tutorial keeps.
    static constexpr float kRunStartSpeed = 12.0f;

    Platform::Transform* playerModelTransform = nullptr;
    Platform::GameObject* paperTowel = nullptr;
    Platform::ParticleSystem* celebrationParticle = nullptr;
    Platform::GameObject* collectionEffect = nullptr;
    Platform::GameObject* magnetModel = nullptr;
    Platform::Vector3 playerCurrentPosition;
    Platform::Vector3 playerPreviousPosition;
    FinishLine* finishLine = nullptr;
    bool isInvincible = false;
    bool isTransitioning = false;
    bool hasLevelCompleted = false;
    Platform::GameObject* playerShadow = nullptr;
    bool isRunOver = false;
    bool hasMoved = false;
    float movedAmount = 0.0f;
    bool hasTransitionedToTrack = false;
    bool isTutorialMode = false;
    SwipeDirection expectedInput = SwipeDirection::Unset;
    Platform::GameObject* temporarySign = nullptr;
    Platform::GameObject* temporaryAmazonSign = nullptr;
    // Set in Awake; Reset dereferences it without a test.
    Platform::Transform* thisTransform = nullptr;
    PlayerStates currentPlayerState = PlayerStates::Idle;
    float runningSpeed = 10.0f;
    Platform::Vector3 playerForward{0.0f, 0.0f, 1.0f};
    // Reset leaves this, currSegment and the two zones as they are, so they go on naming the old
    // place until written again.
    Chunk* currentChunk = nullptr;
    Segment* currSegment = nullptr;
    Zones currentZone = Zones::Tutorial;
    Zone currZone = Zone::Start;
    // An airborne slide pulls the runner down only while it is above this height.
    float lowestChunkYGround = 0.0f;
    Platform::CapsuleCollider* playerCapsuleCollider = nullptr;
    // The standing size, taken once in Awake. Slides divide these originals rather than the
    // current size, so repeated slides do not shrink the capsule further.
    float heightColliderOriginal = 0.0f;
    float centerYColliderOriginal = 0.0f;
    float radiusColliderOriginal = 0.0f;
    bool hasDied = false;
    bool hasStumbled = false;
    bool gotCaught = false;
    StumbleLocation stumbleLocation = StumbleLocation::LeftSide;
    bool isGrounded = false;
    Platform::LayerMask groundLayerMask;
    float groundNormalAngle = 90.0f;
    float maxGroundNormalAngle = 120.0f;
    float height = 3.0f;
    float heightPadding = 0.05f;
    Platform::RaycastHit hit;
    // Reset closes all four input gates; a slide closes canTakeSlideInput at its start and opens
    // it again when it runs to the end.
    bool canTakeJumpInput = false;
    bool canTakeSlideInput = false;
    bool canTakeLaneSwitchInput = false;
    bool canActivateHoverBoard = false;
    Lanes currentLane = Lanes::MiddleLane;
    Lanes previousLane = Lanes::Unset;
    // Also the distance from which a turn picks a tile's first destination; nearer than that it
    // takes the middle or the last one.
    float laneDistance = 2.5f;
    float laneSwitchTime = 0.1f;
    bool isLaneSwitching = false;
    Platform::GameObject* employeeShoe = nullptr;
    Platform::GameObject* powerShoeLeft = nullptr;
    Platform::GameObject* powerShoeRight = nullptr;
    float jumpHeight = 3.0f;
    float jumpTime = 0.8f;
    // The defaults of the three shares add up to the whole jump: 0.4 + 0.2 + 0.4 = 1.
    float jumpUpTimePercent = 0.4f;
    float jumpStayTimePercent = 0.2f;
    float jumpDownTimePercent = 0.4f;
    float jumpUpTime = 0.35f;
    float jumpStayTime = 0.035f;
    float jumpDownTime = 0.35f;
    bool isElevating = false;
    bool isStaying = false;
    bool isFalling = false;
    // Not the flag of the same name in SlideController, which each slide sets for itself.
    bool isForcedDown = false;
    // Counted in world time: at a speed factor of 0.5 the default slide lasts about 1 second of
    // frame time.
    float slideDuration = 0.5f;
    bool isSuperJump = false;
    float superJumpDuration = 10.0f;
    float superJumpHeight = 6.0f;
    float superJumpTime = 1.2f;
    float superJumpUpTimePercent = 0.2f;
    float superJumpStayTimePercent = 0.5f;
    float superJumpDownTimePercent = 0.3f;
    float superJumpUpTime = 0.5f;
    float superJumpStayTime = 0.5f;
    float superJumpDownTime = 0.5f;
    Platform::GameObject* JetpackModel = nullptr;
    bool isFlightMode = false;
    bool isFlightElevating = false;
    bool isFlightLanding = false;
    float flightDuration = 10.0f;
    float flightHeight = 12.0f;
    float flightUpTime = 1.0f;
    float flightDownTime = 1.0f;
    float flightSpeed = 30.0f;
    float floorHeight = 0.0f;
    bool isHovering = false;
    Platform::GameObject* hoverBoardModel = nullptr;
    Platform::GameObject* hoverBoardDuplicate = nullptr;
    Platform::GameObject* hoverParticle = nullptr;
    float hoverDuration = 10.0f;
    float leastTapInterval = 1.0f;
    bool magnetTriggered = false;
    bool isMagneting = false;
    Platform::GameObject* magnet = nullptr;
    bool score2xTriggered = false;
    int scoreMultiplier = 1;
    Platform::GameObject* throwPoint = nullptr;
    float repositionLimit = 100.0f;
    float repositionOrigin = 0.0f;
    float repositionOffset = 0.0f;
    int repositionCount = 0;

    void Awake() override;
    void OnDestroy() override;

    // Back to the state before a run, in the order of its parts.
    void Reset();
    void ResetGeneralData();
    void ResetPlayerAttributeData();
    void ResetChunkData();
    // Undoes a slide's shrinking even when the slide's routine never reached its own restore.
    void ResetColliderData();
    void ResetCollisionData();
    void ResetGroundDetectionData();
    void ResetPlayerPossibleMoves();
    void ResetLaneData();
    void ResetJumpData();
    void ResetSlideData();
    void ResetSuperJumpData();
    void ResetFlightData();
    void ResetHoverBoard();
    void ResetPowerUPData();
    void ResetRepositionData();
};

}  // namespace Vellicor
