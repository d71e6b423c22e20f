/*
 * Turns a character, the runner or the boss, from one stretch of track into the next. Turn finds
 * the tile from the character's current turn zone, measures how far off the zone still is, and
 * lets Aim make a lane, a destination and a rotation of that distance; the character is then moved
 * over several frames, and AfterTurning puts it back to Running in the target lane. The target
 * members carry over between turns and are read again while a turn runs, so turns on one
 * controller must not overlap.
 */
#include "runner/TurnController.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "runner/AIMovementController.h"
#include "runner/PlayerCollisionManager.h"
#include "runner/PlayerStatsManager.h"
#include "track/Tile.h"

namespace Vellicor {

namespace {

using Platform::Quaternion;
using Platform::Transform;
using Platform::Vector3;

// Tags tell the two characters apart, since the same code moves both; one with neither tag can be
// moved but has no state written.
bool IsRunner(const Transform* character) {
    return character->gameObject()->CompareTag("Player");
}

bool IsBoss(const Transform* character) {
    return character->gameObject()->CompareTag("AI");
}

// Holds when the yaw lies strictly between `low` and `high`, and then sets it to `exact`.
bool SnapYaw(Transform* character, float low, float high, float exact) {
    // Only the yaw is replaced; pitch and roll are written back as read. The bounds are exclusive:
    // for the range 89 to 91, a yaw of 89.6 becomes 90, while 89 itself does not match.
    Vector3 angles = character->eulerAngles();
    if (!(angles.y > low && angles.y < high))
        return false;
    angles.y = exact;
    character->SetEulerAngles(angles);
    return true;
}

// Catches integers cast to the enum, such as 7. It relies on the values running without gaps from
// Unset to Throw, and it accepts Unset, so callers test for that first.
bool InEnumeration(SwipeDirection swipe) {
    const int value = static_cast<int>(swipe);
    return value >= static_cast<int>(SwipeDirection::Unset) &&
           value <= static_cast<int>(SwipeDirection::Throw);
}

}  // namespace

// --- Headings and distances -------------------------------------------------------------

bool TurnController::IsPositive_90_Degree(Transform* thisTransform) {
    // Not a pure test: like the two below, it also straightens the character when it matches.
    return SnapYaw(thisTransform, 89, 91, 90);
}

bool TurnController::IsNegative_90_Degree(Transform* thisTransform) {
    return SnapYaw(thisTransform, 269, 271, 270);
}

bool TurnController::IsZeroDegree(Transform* thisTransform) {
    return SnapYaw(thisTransform, -1, 1, 0);
}

float TurnController::TurnZoneDistance_Z(Transform* turnZoneTransform, Transform* thisTransform) {
    // Compares distances from the world origin: a zone at z 50 and a character at 47 give 3, and
    // so do -50 and -47.
    return std::abs(turnZoneTransform->position().z) - std::abs(thisTransform->position().z);
}

float TurnController::TurnZoneDistance_X(Transform* turnZoneTransform, Transform* thisTransform) {
    // Heading 270 runs toward smaller x, so both terms change sign: a zone at -50 and a character
    // at -46 give 50 - 46 = 4, positive while the zone is ahead.
    const float s = IsNegative_90_Degree(thisTransform) ? -1.0f : 1.0f;
    return s * turnZoneTransform->position().x - s * thisTransform->position().x;
}

bool TurnController::IsTurnZone_Negative_90_X_Ahead(Transform* turnZoneTransform,
                                                    Transform* thisTransform) {
    // Ahead means a smaller x on this heading; equal positions still count as ahead.
    return turnZoneTransform->position().x <= thisTransform->position().x;
}

bool TurnController::IsTurnZone_Positive_90_X_Ahead(Transform* turnZoneTransform,
                                                    Transform* thisTransform) {
    return turnZoneTransform->position().x >= thisTransform->position().x;
}

// --- The character ------------------------------------------------------------------------

void TurnController::ChangeCharacterState(Transform* thisTransform, PlayerStates playerState) {
    if (IsRunner(thisTransform) && PlayerStatsManager::instance != nullptr)
        PlayerStatsManager::instance->currentPlayerState = playerState;
    else if (IsBoss(thisTransform) && AIMovementController::instance != nullptr)
        AIMovementController::instance->aiState = playerState;
}

void TurnController::RecordInputForAI(Transform* thisTransform, SwipeDirection swipeDirection) {
    if (AIMovementController::instance != nullptr) {
        // The position is stored with the swipe, so an entry says where the turn was asked for as
        // well as which way.
        AIMovementController::instance->aiInputs.push_back(
            {thisTransform->position(), AIInputType::turn, swipeDirection});
    }
}

void TurnController::ResetTargetData() {
    targetDestination = Vector3::zero;
    // Aim adds its quarter turn to this rotation, so after this call the next turn counts from yaw
    // 0.
    targetRotation = Quaternion::identity;
}

void TurnController::BeforeTurning(Transform* playerTransform, float& elapsedTime, float& count,
                                   Vector3& controlPoint) {
    ChangeCharacterState(playerTransform, PlayerStates::RunningTurn);
    elapsedTime = 0;
    count = 0;
    controlPoint = (targetDestination + playerTransform->position()) * 0.5f;
    controlPoint.z += 0.5f;
}

void TurnController::TurningAction(Transform* playerTransform, float& elapsedTime, float& count,
                                   Vector3& /*controlPoint*/) {
    elapsedTime += Platform::Time::deltaTime();
    while (count < 1) {
        count += Platform::Time::deltaTime();
        playerTransform->SetPosition(
            Vector3::Lerp(playerTransform->position(), targetDestination, elapsedTime));
        playerTransform->SetRotation(
            Quaternion::Slerp(playerTransform->rotation(), targetRotation, elapsedTime));
    }
}

void TurnController::AfterTurning(Transform* thisTransform) {
    if (IsRunner(thisTransform) && PlayerStatsManager::instance != nullptr) {
        PlayerStatsManager::instance->currentPlayerState = PlayerStates::Running;
        // The lane is written only here, at the end, so during the turn the manager still gives
        // the old one.
        PlayerStatsManager::instance->currentLane = targetLane;
    } else if (IsBoss(thisTransform) && AIMovementController::instance != nullptr) {
        AIMovementController::instance->aiState = PlayerStates::Running;
        AIMovementController::instance->aiCurrentLane = targetLane;
    }
}

Platform::Routine TurnController::Turning(Transform* playerTransform) {
    float elapsed = 0, count = 0;
    Vector3 controlPoint;
    BeforeTurning(playerTransform, elapsed, count, controlPoint);
    // Elapsed time grows by plain frame time, not scaled by running speed as in Turn, so this
    // lasts just over one second.
    while (elapsed <= 1) {
        TurningAction(playerTransform, elapsed, count, controlPoint);
        co_await Platform::NextFrame();
    }
    AfterTurning(playerTransform);
}

// --- The turn -------------------------------------------------------------------------------

bool TurnController::Aim(const Tile& tile, bool toLeft, float d, float laneDistance) {
    // The default covers distances under 0.1, negative ones included, where the zone is reached or
    // passed. With a lane distance of 2.5 on a left turn, 3 gives index 0 and LeftLane, 1 gives
    // index 1 and MiddleLane, and 0.05 gives index 2 and RightLane; right turns mirror the outer
    // lanes.
    int index = 2;
    Lanes lane = toLeft ? Lanes::RightLane : Lanes::LeftLane;
    if (d >= laneDistance) {
        index = 0;
        lane = toLeft ? Lanes::LeftLane : Lanes::RightLane;
    } else if (d >= 0.1f) {
        index = 1;
        lane = Lanes::MiddleLane;
    }
    const std::vector<Platform::GameObject*>& destinations =
        toLeft ? tile.leftSideDestination : tile.rightSideDestination;
    // Checked before the target members change, so a tile with too few destinations leaves the
    // last target and lane in place.
    if (index >= static_cast<int>(destinations.size())) {
        Platform::Log::Error("TurnController: the tile has no destination ", index);
        return false;
    }
    targetLane = lane;
    ChangeCharacterState(currentCharacterTransform, PlayerStates::RunningTurn);
    targetDestination = destinations[static_cast<std::size_t>(index)]->transform()->position();
    // The quarter turn is added to the last target, not to the character's present rotation: a
    // target of 90 followed by a left turn gives 0. Small errors in the character's own yaw
    // therefore do not enter the new heading.
    targetRotation =
        Quaternion::Euler(0.0f, targetRotation.eulerAngles().y + (toLeft ? -90.0f : 90.0f), 0.0f);
    return true;
}

Platform::Routine TurnController::Turn(Transform* thisTransform, Lanes /*lane*/,
                                       SwipeDirection swipe) {
    // 1. and 2.
    currentCharacterTransform = thisTransform;
    const bool runner = IsRunner(thisTransform);
    // Recorded before the tile is examined, so a swipe that leads to no turn is recorded too.
    if (runner)
        RecordInputForAI(thisTransform, swipe);
    const std::string& name = thisTransform->gameObject()->name();
    PlayerCollisionManager* collisions = PlayerCollisionManager::instance;
    Platform::GameObject* zone = collisions == nullptr ? nullptr
                                 : runner              ? collisions->currentTurnZone
                                                       : collisions->currentTurnZoneForAI;
    // The tile sits two levels above the zone; a missing zone, parent or grandparent yields no
    // tile and ends in the error below.
    const Transform* holder = zone != nullptr ? zone->transform()->parent() : nullptr;
    const Tile* tile = holder != nullptr && holder->parent() != nullptr
                           ? holder->parent()->gameObject()->GetComponent<Tile>()
                           : nullptr;
    // Cleared first, since a true value from the last turn would let the move loop run without a
    // new aim.
    validMove = false;
    if (tile == nullptr || tile->thisTileType == TileType::Unset) {
        Platform::Log::Error("Turn zone not set : ", name);
        co_return;
    }
    const float L =
        PlayerStatsManager::instance != nullptr ? PlayerStatsManager::instance->laneDistance : 2.5f;
    Transform* zoneTransform = zone->transform();

    // 3. to 6. by the tile.
    switch (tile->thisTileType) {
        case TileType::Straight:
            co_return;
        case TileType::TurnDirection_Left:
        case TileType::TurnDirection_Right: {
            const bool leftTile = tile->thisTileType == TileType::TurnDirection_Left;
            float d = 0;
            bool knownHeading = true;
            bool atZero = false, atPlus90 = false;
            // The heading decides the axis to measure along: z at yaw 0, x at 90 or 270.
            if (IsZeroDegree(thisTransform)) {
                atZero = true;
                d = TurnZoneDistance_Z(zoneTransform, thisTransform);
            } else if ((atPlus90 = IsPositive_90_Degree(thisTransform)) ||
                       IsNegative_90_Degree(thisTransform)) {
                d = TurnZoneDistance_X(zoneTransform, thisTransform);
            } else {
                knownHeading = false;
                Platform::Log::Error("Unknown Player Rotation : ", name);
            }
            if (knownHeading) {
                if (swipe == SwipeDirection::Unset) {
                    Platform::Log::Error("Swipe Not Set");
                } else if (!InEnumeration(swipe)) {
                    Platform::Log::Error("Swipe Unknown");
                } else if (swipe ==
                           (leftTile ? SwipeDirection::SwipeLeft : SwipeDirection::SwipeRight)) {
                    if (!leftTile && atPlus90)
                        Platform::Log::Error("pos 90 -- ", Platform::ToText(d));
                    if (!leftTile && atZero && d >= L)
                        Platform::Log::Error("Testing Testing");
                    else
                        validMove = Aim(*tile, leftTile, d, L);
                }
            }
            // Without a valid move the same ending runs at once: the
            // character stays and keeps the lane of the last turn.
            float elapsed = 0, count = 0;
            Vector3 controlPoint;
            BeforeTurning(thisTransform, elapsed, count, controlPoint);
            // Fixed start values make each step a share of the whole way rather than of what is
            // left.
            initialPosition = thisTransform->position();
            initialRotation = thisTransform->rotation();
            // Read once, so a change of speed during the turn has no effect on it. At a speed of
            // 12 the loop runs for about 1/12 s, or 0.08 s.
            const float speed = PlayerStatsManager::instance != nullptr
                                    ? PlayerStatsManager::instance->runningSpeed
                                    : 1.0f;
            while (validMove && elapsed <= 1) {
                elapsed += Platform::Time::deltaTime() * speed;
                thisTransform->SetPosition(
                    Vector3::Lerp(initialPosition, targetDestination, elapsed));
                thisTransform->SetRotation(
                    Quaternion::Slerp(initialRotation, targetRotation, elapsed));
                co_await Platform::NextFrame();
            }
            // Applied again after the last wait, which overrides whatever moved the character in
            // between. Without a valid move elapsed is still 0, and this yields the starting
            // position.
            thisTransform->SetPosition(Vector3::Lerp(initialPosition, targetDestination, elapsed));
            thisTransform->SetRotation(Quaternion::Slerp(initialRotation, targetRotation, elapsed));
            AfterTurning(thisTransform);
            co_return;
        }
        case TileType::TurnDirection_Bi: {
            // Measured along z whatever the heading.
            const float d = TurnZoneDistance_Z(zoneTransform, thisTransform);
            if (swipe == SwipeDirection::SwipeLeft || swipe == SwipeDirection::SwipeRight) {
                Aim(*tile, swipe == SwipeDirection::SwipeLeft, d, L);
            } else if (swipe == SwipeDirection::Unset) {
                if (d >= L)
                    Platform::Log::Error("Swipe Not Set : ", name);
                else
                    Platform::Log::Error("Swipe Not Set");
            } else if (!InEnumeration(swipe)) {
                Platform::Log::Error("Swipe Unknown");
            }
            // Whatever the swipe: toward the target left by the last turn otherwise.
            co_await Turning(thisTransform);
            co_return;
        }
        default:
            Platform::Log::Error("Turn zone unknown");
            co_return;
    }
}

}  // namespace Vellicor
