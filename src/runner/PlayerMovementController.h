#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "runner/FlightController.h"
#include "runner/JumpController.h"
#include "runner/LaneSwitchController.h"
#include "runner/SlideController.h"
#include "runner/SwipeDirection.h"

namespace Platform {
class ParticleSystem;
}

namespace Vellicor {

class PlayerCollisionManager;
class PlayerStatsManager;

/*
 * Drives the runner. Its physics step grounds the runner, moves it forward at
 * the run's speed, raises that speed, lets it fall and triggers the world's
 * floating-origin shift; its per-frame step turns the two action queues into
 * lane changes, jumps and slides.
 *
 * Swipes are not acted on where they arrive: a handler only appends to a
 * queue. Left and right go to one queue, up and down to the other, so a lane
 * change and a jump or slide run side by side. A queue's head stays in it
 * while its move runs and leaves when the move completes or is abandoned.
 *
 * The move controllers are plain objects owned here; their routines run on this
 * component, so stopping all of its routines stops every move.
 */
class PlayerMovementController : public Platform::Component {
  public:
    static inline PlayerMovementController* instance = nullptr;
    // The speed the run ramps up to and no further.
    static constexpr float kTopSpeed = 25.0f;

    PlayerStatsManager* plStMngr = nullptr;
    PlayerCollisionManager* plClMngr = nullptr;
    std::unique_ptr<LaneSwitchController> laneSwitchController;
    std::unique_ptr<JumpController> jumpController;
    std::unique_ptr<SlideController> slideController;
    std::unique_ptr<FlightController> flightController;
    std::vector<SwipeDirection> lrInputQueue;
    std::vector<SwipeDirection> udInputQueue;
    SwipeDirection processedLRInput = SwipeDirection::Unset;
    SwipeDirection processedUDInput = SwipeDirection::Unset;
    Platform::RoutineHandle laneCoroutine;
    Platform::RoutineHandle jumpCoroutine;
    Platform::RoutineHandle slideCoroutine;
    Platform::RoutineHandle flightCoroutine;
    bool reAdjusting = false;
    float lastTapTime = -100.0f;
    Platform::Vector3 prevSpeed;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The world's pause and speed factor as the moves read them: a world
    // without a game manager runs at full speed.
    static bool IsWorldPaused();
    static float WorldSpeedFactor();

    // --- Set-up and reset ------------------------------------------------------
    void Reset();
    void ResetPlayerPosition();
    void ResetPlayer();
    void InitialPlayerSet();
    void TransitionToTrack();
    void SetInitialTutorialConditions();
    void SetInitialRunConditions();
    void SetInitialRunConditionsFromTutorial();
    void SubscribeToInputEvent();
    void UnsubscribeFromInputEvent();
    void AdjustPlayerInitialSpeed();

    // --- Physics step ------------------------------------------------------------
    void CheckGround();
    void CalculateGroundAngle();
    void ApplyGravity();
    void ForwardMovement();
    void CalculateForward();
    void CheckForGlobalRepositioning();

    // --- World and death -----------------------------------------------------------
    void RepositionPlayer();
    void ReAdjustPlayerToTheGround();
    void ForcePlayerBackOnFrontStumble();
    void CaughtByBoss();
    void Throw();
    void ThrowToRun();
    // Nothing calls it.
    void Stumbled();
    void DrawDebugLines();

    // --- Power-ups: switched on by the pick-ups and the double tap, off by their
    // HUD items' timers, which take their durations from the upgrades. Each
    // switch-on sends its event and raises its counters, also for a power-up
    // that is running already. --------------------------------------------------------
    void EnableHoverBoard();
    void DisableHoverBoard();
    void DestroyHoverBoard();
    // Nothing calls it.
    void ChangeHoverBoardAngle();
    void EnableSuperJump();
    void DisableSuperJump();
    void EnableFlying();
    void DisableFlying();
    void EnableMagnet();
    void EnableScoreMultiplier();
    void DisableScoreMultiplier();

    // --- Input and queues ------------------------------------------------------------
    void OnSwipeLeft();
    void OnSwipeRight();
    void OnSwipeUp();
    void OnSwipeDown();
    void OnTap();
    void OnDoubleTap();
    static void UpdateInputList(std::vector<SwipeDirection>& list, SwipeDirection direction);
    void CheckLRInput();
    void CheckUDInput();
    void SlideCoroutineBreakReset();
    void JumpCoroutineBreakReset();
    void LaneSwitchCoroutineBreakReset();
    void CallReverseLaneSwitch(SwipeDirection direction);
    void JumpInputReset();
    void SlideInputReset();
    void OnLaneCompleteCallBack();
    void OnReverseLaneCompleteCallBack();
    void OnJumpCompleteCallBack();
    void OnSlideCompleteCallBack();
    void OnFlightCompleteCallBack();

  private:
    bool CanStep() const;
    // The character model up (or down) in the world, as the board lifts it.
    void LiftModel(float up);
    // The ground ray and what a hit or a miss sets; true on a hit.
    bool CastGroundRay();
    void OnLaneSwipe(SwipeDirection direction);
    void AcceptExpectedInput();
    void HideTutorialSigns();
    bool SwallowSkippedInput();
    void StartJump();
    void StartSlide();

    Platform::Routine FallToTheGround();
    Platform::Routine ForceBack();
    Platform::Routine RepositionJetpackParticle();

    std::vector<Platform::ParticleSystem*> jetpackTrail_;
};

}  // namespace Vellicor
