#pragma once

#include "platform/core/Routine.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "runner/RunnerEnums.h"
#include "runner/SwipeDirection.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Vellicor {

class Tile;

/*
 * Turns a character (the runner, tagged "Player", or the boss, tagged "AI")
 * through 90 degrees at the turn zone of a tile of the tile-set prototype,
 * toward the side destination the swipe and the distance to the zone pick.
 * Nothing in the game starts a turn: the live track runs straight. Its
 * routines run on the component that starts them; the target carries over
 * from one turn to the next until ResetTargetData.
 *
 * The heading predicates read the character's yaw (0 to 360 degrees) and,
 * when they hold, snap it to exactly their angle.
 */
class TurnController {
  public:
    Platform::Transform* currentCharacterTransform = nullptr;
    Lanes targetLane = Lanes::Unset;
    Platform::Vector3 targetDestination;
    Platform::Vector3 initialPosition;
    bool validMove = false;
    Platform::Quaternion targetRotation = Platform::Quaternion::identity;
    Platform::Quaternion initialRotation = Platform::Quaternion::identity;

    Platform::Routine Turn(Platform::Transform* thisTransform, Lanes lane, SwipeDirection swipe);
    Platform::Routine Turning(Platform::Transform* playerTransform);
    void BeforeTurning(Platform::Transform* playerTransform, float& elapsedTime, float& count,
                       Platform::Vector3& controlPoint);
    void TurningAction(Platform::Transform* playerTransform, float& elapsedTime, float& count,
                       Platform::Vector3& controlPoint);
    void AfterTurning(Platform::Transform* thisTransform);
    void ChangeCharacterState(Platform::Transform* thisTransform, PlayerStates playerState);
    void RecordInputForAI(Platform::Transform* thisTransform, SwipeDirection swipeDirection);
    void ResetTargetData();

    static bool IsPositive_90_Degree(Platform::Transform* thisTransform);
    static bool IsNegative_90_Degree(Platform::Transform* thisTransform);
    static bool IsZeroDegree(Platform::Transform* thisTransform);
    static float TurnZoneDistance_Z(Platform::Transform* turnZoneTransform,
                                    Platform::Transform* thisTransform);
    static float TurnZoneDistance_X(Platform::Transform* turnZoneTransform,
                                    Platform::Transform* thisTransform);
    static bool IsTurnZone_Negative_90_X_Ahead(Platform::Transform* turnZoneTransform,
                                               Platform::Transform* thisTransform);
    static bool IsTurnZone_Positive_90_X_Ahead(Platform::Transform* turnZoneTransform,
                                               Platform::Transform* thisTransform);

  private:
    // Aims the turn at the side's destination for distance `d`; false
    // (logged) when the tile has no such destination.
    bool Aim(const Tile& tile, bool toLeft, float d, float laneDistance);
};

}  // namespace Vellicor
