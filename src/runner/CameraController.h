#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Material.h"
#include "runner/RunnerEnums.h"
#include "runner/SwipeDirection.h"

namespace Platform {
class Collider;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace Platform

namespace Vellicor {

class InitializationManager;

/*
 * The run camera. In the menu it holds an opening pose in front of the runner,
 * looking back at it. The opening sweep swings it round behind the runner in
 * six timed phases while stepping the runner and the boss onto the track,
 * and raises hasBeginningTransitionCompleted at its end; the run flow, the
 * runner's steps and the contact rules wait for that flag.
 *
 * During the run the camera follows the runner: forward in the runner's
 * physics step, sideways at laneOffsetFactor of each lane change, held inside
 * a height band above the runner by the moves that change its height, and
 * eased toward runner + offset once a frame while the runner is grounded.
 * Obstacles that come between camera and runner are given the see-through
 * material for as long as the camera's ray meets them first.
 *
 * Coordinates: y up, the track along +z, x to the runner's right.
 */
class CameraController : public Platform::Component {
  public:
    static inline CameraController* instance = nullptr;

    Platform::Vector3 beginningPosition{1.2f, 1.5f, 4.8f};
    Platform::Vector3 beginningRotation{7.5f, -170.0f, 0.0f};
    Platform::Vector3 endingRotation{20.0f, -35.0f, 0.0f};  // no behaviour reads it
    float highestYHeight = 7.5f;
    Platform::Quaternion originalRotation;  // the running pose, set once the start-up is done
    Platform::GameObject* hitObject = nullptr;
    std::vector<Platform::MeshRenderer*> hitObjectRenderers;
    std::vector<Platform::MeshRenderer*> tobeRemovedRenderer;
    std::string matName = "_Material";
    Platform::MaterialPtr _material;
    Platform::MaterialPtr _materialTransparent;
    InitializationManager* initializationManager = nullptr;
    float initialCurveStrengthX = 0.0f;
    float initialCurveStrengthY = 0.0f;
    bool hasBeginningTransitionCompleted = false;
    bool isPlayMode = false;  // set when a run starts; nothing reads it
    // The camera follows this share of the runner's sideways move.
    float laneOffsetFactor = 0.75f;
    float highY = 2.25f;
    float lowY = 5.0f;
    float yDistance = 0.0f;
    Platform::Transform* playerTransform = nullptr;
    Platform::Transform* thisCameraTransform = nullptr;
    Platform::Vector3 offset;
    Platform::Vector3 result;
    Platform::Vector3 targetPosLane;
    Platform::Vector3 initialPosLane;
    Platform::Vector3 currPosLane;
    Platform::Vector3 prevPosLane;
    Platform::RoutineHandle beginningTransition;
    Platform::RaycastHit hit;

    // Used only by the operations that nothing calls (below).
    float jumpUpTime = 0.0f;
    float jumpDownTime = 0.0f;
    float jumpStayTime = 0.0f;
    Platform::Vector3 playerTargetJumpPos;  // never set
    float laneSwitchTime = 0.0f;
    float laneSwitchDistance = 0.0f;
    bool inComplete = false;     // an older lane change is in progress
    bool isSideBlocked = false;  // it heads for a lane that is not there
    float distanceFrom = 0.0f;
    float distanceTo = 0.0f;
    float distance = 0.0f;
    float targetLerpTime = 0.0f;
    float lerpTime = 0.0f;
    float dirMultiplier = 0.0f;
    Lanes targetLane = Lanes::MiddleLane;
    Lanes currentLane = Lanes::MiddleLane;
    Platform::Vector3 initialPosition;
    Platform::Vector3 initialDirectionVector;
    Platform::Vector3 previousPosition;  // the offsets from initialPosition
    Platform::Vector3 currentPosition;
    bool isValidInputAvailable = false;  // a second swipe waits
    Lanes changedTargetLane = Lanes::Unset;
    float changedDirMultiplier = 0.0f;
    float previousChangedDirection = 0.0f;
    float maxPossibleCurveStrengthX = 0.0f;
    float maxPossibleCurveStrengthY = 0.0f;
    float currentCurveStrengthX = 0.0f;
    float currentCurveStrengthY = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- Menu pose, sweep, reset and the floating origin -------------------------
    void SetBeginningCamera();
    void BeginningCameraTransition();
    void ResetCamera();
    void RepositionCamera();

    // --- Following the runner ----------------------------------------------------
    void CameraForwardMovement();
    void MoveCameraOnLaneChange(float lerpTime, float targetLerpTime);
    void CameraYAdjustment();
    void MoveCameraOnFlight(float speed);
    void ReAdjustCameraHeight();

    // --- See-through obstacles ---------------------------------------------------
    void HandleWallBetweenPlayerAndCamera();
    Platform::Routine InstantFade();

    // --- Operations that nothing calls or starts ---------------------------------
    // Defined in CameraControllerUnstarted.cpp.
    void StopCameraTransition();
    // Bends the world most in the middle of the level, not at its ends.
    void WorldCurveDispoitionBasedOnLevelProgression();
    Platform::Routine FadeOutMeshRoutine(std::vector<Platform::MeshRenderer*> renderers);
    void Jump(Platform::Transform* moved, SwipeDirection swipe);
    Platform::Routine Jumping(Platform::Transform* moved, PlayerStates state);
    // An older lane change of a whole lane for any transform; CameraLaneSwitchController
    // sets its time and distance first.
    void CameraLaneSwitchController();
    Platform::Routine CameraChangeLane(Platform::Transform* moved, PlayerStates state,
                                       SwipeDirection swipeDirection, Lanes lane);
    void SetInitialConditions(Platform::Transform* moved, PlayerStates state,
                              SwipeDirection swipeDirection, Lanes lane);
    float GetDirectionMultiplier(SwipeDirection swipeDirection, Platform::Vector3 directionVector);
    // Unset: the move is blocked.
    Lanes GetTargetLane(Lanes lane, float direction, Platform::Vector3 directionVector);
    void RepeatOnLeftLaneSwitchInput();
    void RepeatOnRightLaneSwitchInput();
    void SetMultiLaneChangeConditions();
    void UpdatePlayerTransformWithTranslate(Platform::Transform* moved,
                                            Platform::Vector3 directionVector, float dist);
    void UpdateLane(Platform::Transform* /*moved*/, Lanes /*lane*/) {}
    static bool V3Equal(Platform::Vector3 a, Platform::Vector3 b);

  private:
    bool IsStartUpDone() const;
    void LowAdjustment(float lowy);
    void HighAdjustment(float highy);
    void RestoreHitObject();
    static void StepOntoTrack();

    Platform::Routine WaitForStartUp();
    Platform::Routine BiginningToRunwayTransition();

    void RepeatLaneSwitchInput(float sign);
    Platform::Vector3 LaneOffset(Platform::Vector3 directionVector, float dist) const;
    void EndLaneChange();
};

}  // namespace Vellicor
