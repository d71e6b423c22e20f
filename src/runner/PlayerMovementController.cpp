/*
 * Moves the runner. The fixed step finds the ground, applies gravity, carries the runner forward
 * and asks for a world shift when it has come far enough; the frame step starts moves from queued
 * swipes. Swipe handlers only check gates and fill a queue; CheckLRInput and CheckUDInput start a
 * routine for the queue's head and remember it as processed, and the completion callbacks remove
 * it again. The state record plStMngr is shared by all of this: its currentPlayerState and canTake
 * flags decide what may start. Start has to run before any move, because it builds the controllers
 * whose routines are started here.
 */
#include "runner/PlayerMovementController.h"

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "flow/MainSceneObjectsLoader.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "progress/LevelProgressionStatus.h"
#include "progress/UpgradeManager.h"
#include "runner/AIMovementController.h"
#include "runner/AbilityController.h"
#include "runner/CameraController.h"
#include "runner/CharacterAnimation.h"
#include "runner/FlightController.h"
#include "runner/InputManager.h"
#include "runner/PlayerCollisionManager.h"
#include "runner/PlayerStatsManager.h"
#include "services/AnalyticsManager.h"
#include "services/Vibration.h"
#include "track/SpawnManager_V2.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

using Platform::Time;
using Platform::Vector3;

namespace {

// An airborne runner falls at this multiple of gravity, at a constant speed.
constexpr float kGravityFactor = 1.25f;
// At a speed factor of 1 it takes 50 seconds of running to gain one unit per second.
constexpr float kSpeedRamp = 0.02f;  // units per second, per second
constexpr float kTopStartSpeed = 20.0f;
constexpr float kThrowToRunDelay = 0.25f;
// Together with the distance below this makes a steady push of 2 units per second.
constexpr float kForceBackTime = 0.25f;
constexpr float kForceBackDistance = 0.5f;

// Null while there is no data manager, so callers must test the result before they read or count.
GameData* Saved() {
    return GameDataManager::instance != nullptr ? &GameDataManager::instance->gameData : nullptr;
}

// Without a spawn manager the run is treated as an ordinary one.
bool IsTutorial() {
    return SpawnManager_V2::instance != nullptr && SpawnManager_V2::instance->isTutorial;
}

// Accepts null, so that a model or sign left unassigned needs no test at each call.
void Show(Platform::GameObject* part, bool shown) {
    if (part != nullptr)
        part->SetActive(shown);
}

// Counters change in memory only; the next save writes them.
void CountInteraction(int AchievementResource::*achievement, int MissionResource::*mission) {
    // The member pointers name one counter in each record, so a single call counts the same act
    // for achievements and for missions. Without saved data nothing is counted.
    if (GameData* saved = Saved()) {
        ++(saved->achievementResource.*achievement);
        ++(saved->missionResource.*mission);
    }
}

// The boss keeps the runner's height.
void AdjustBossHeight() {
    if (AIMovementController::instance != nullptr)
        AIMovementController::instance->AIYAdjustment();
}

// Leaves x and z as they are, since those belong to the lane change and the forward movement.
void SetHeight(Platform::Transform& t, float y) {
    const Vector3 p = t.position();
    t.SetPosition(Vector3(p.x, y, p.z));
}

}  // namespace

bool PlayerMovementController::IsWorldPaused() {
    return GameManager::instance != nullptr && GameManager::instance->isPaused;
}

// With no game manager movement goes on at normal speed; a factor of 0 would stop whatever is
// multiplied by it.
float PlayerMovementController::WorldSpeedFactor() {
    return GameManager::instance != nullptr ? GameManager::instance->globalSpeedFactor : 1.0f;
}

// --- Engine steps ------------------------------------------------------------------

void PlayerMovementController::Awake() {
    instance = this;
    // Swipes arrive a few at a time; the queues never grow past a handful.
    lrInputQueue.reserve(8);
    udInputQueue.reserve(8);
    jetpackTrail_.reserve(4);
}

void PlayerMovementController::Start() {
    plStMngr = PlayerStatsManager::instance;
    plClMngr = PlayerCollisionManager::instance;
    laneSwitchController = std::make_unique<LaneSwitchController>(this);
    jumpController = std::make_unique<JumpController>(this);
    slideController = std::make_unique<SlideController>(this);
    flightController = std::make_unique<FlightController>(this);
}

void PlayerMovementController::OnDestroy() {
    // No move routine may resume on controllers that are about to go, and the
    // class-wide input events must not keep calling a freed controller.
    StopAllCoroutines();
    UnsubscribeFromInputEvent();
    // Another controller may have taken the class-wide slot since; clearing it without this test
    // would lose that one.
    if (instance == this)
        instance = nullptr;
}

// The scene's loader, the session, the camera's opening sweep and the pause all
// gate both steps.
bool PlayerMovementController::CanStep() const {
    if (!MainSceneObjectsLoader::HasInitialized())
        return false;
    // These tests come before the return below because it dereferences three of the four. The code
    // called from Update and FixedUpdate also relies on them: it uses the state record, the game
    // manager and the camera without testing them again.
    if (plStMngr == nullptr || GameSession::instance == nullptr ||
        CameraController::instance == nullptr || GameManager::instance == nullptr) {
        return false;
    }
    return GameSession::instance->gsData.hasGameSessionStarted &&
           CameraController::instance->hasBeginningTransitionCompleted &&
           !GameManager::instance->isPaused;
}

void PlayerMovementController::Update() {
    if (!CanStep())
        return;
    // The tutorial's throw sign waits with no boss about: on a TV, where no
    // finger reaches the throw button, the Menu key is its only throw.
    const bool tutorialThrow =
        IsTutorial() && plStMngr->expectedInput == SwipeDirection::Throw;
    if (Platform::Input::GetKeyDown(Platform::KeyCode::Menu) &&
        GameSession::instance->gsData.gameSessionState == GameSessionState::Running &&
        ((AIMovementController::instance != nullptr &&
          AIMovementController::instance->hasEntered) ||
         tutorialThrow)) {
        Throw();
    }
    // The old position is saved before the new one is read, so the pair spans one step of this
    // function. RepositionPlayer shifts both by the same amount, which keeps their difference true
    // across a world shift.
    plStMngr->playerPreviousPosition = plStMngr->playerCurrentPosition;
    plStMngr->playerCurrentPosition = transform()->position();
    // The two queues are served independently, so a lane change can run during a jump, a slide or
    // a flight.
    CheckLRInput();
    CheckUDInput();
    DrawDebugLines();
}

void PlayerMovementController::FixedUpdate() {
    if (!CanStep())
        return;
    // The order matters: ForwardMovement takes its direction from the ground contact found by
    // CheckGround, and the world shift is decided last, on the position this step has reached.
    CheckGround();
    ForwardMovement();
    CheckForGlobalRepositioning();
}

void PlayerMovementController::DrawDebugLines() {
    if (!GameManager::instance->isDebuging)
        return;
    // Once the renderer draws debug lines, from top = the point `height` above the runner:
    // Debug::DrawLine(top, top + plStMngr->playerForward * 2.0f * plStMngr->height);
    // Debug::DrawLine(top, the point height + heightPadding below the runner);
}

// --- Set-up and reset ------------------------------------------------------------------

void PlayerMovementController::Reset() {
    // Stopped first, so that no routine resumes on the queues and handles cleared below. Stopped
    // routines never reach their completion callbacks, which is why the queues and processed
    // inputs are reset by hand.
    StopAllCoroutines();
    lrInputQueue.clear();
    udInputQueue.clear();
    processedLRInput = SwipeDirection::Unset;
    processedUDInput = SwipeDirection::Unset;
    laneCoroutine.Reset();
    jumpCoroutine.Reset();
    slideCoroutine.Reset();
    flightCoroutine.Reset();
    // Far enough in the past that the next tap is not paired with an old one: with the clock at 0
    // the gap is already 100 seconds.
    lastTapTime = -100.0f;
    if (PlayerAnimationController::instance != nullptr)
        PlayerAnimationController::instance->StopAllPlaybackeAnimation();
    // A stopped FallToTheGround cannot clear this itself, and while it is set
    // ReAdjustPlayerToTheGround returns without doing anything.
    reAdjusting = false;
}

void PlayerMovementController::ResetPlayerPosition() {
    transform()->SetPositionAndRotation(Vector3::zero, Platform::Quaternion::identity);
    if (plStMngr != nullptr && plStMngr->playerModelTransform != nullptr) {
        // The local pose is written outright rather than moved back, so whatever LiftModel has
        // added is dropped too.
        plStMngr->playerModelTransform->SetLocalPosition(Vector3(0.0f, 0.1f, 0.0f));
        plStMngr->playerModelTransform->SetLocalRotation(Platform::Quaternion::identity);
    }
}

void PlayerMovementController::ResetPlayer() {
    Reset();
    ResetPlayerPosition();
    if (plStMngr != nullptr)
        plStMngr->Reset();
    if (plClMngr != nullptr)
        plClMngr->Reset();
    if (PlayerAnimationController* animation = PlayerAnimationController::instance;
        animation != nullptr && plStMngr != nullptr) {
        // Read after the state record's reset, so the animation follows the flags as that reset
        // left them.
        animation->ActivateHoverAnimations(plStMngr->isHovering);
        animation->ActivateSuperJumpAnimations(plStMngr->isSuperJump);
    }
}

void PlayerMovementController::InitialPlayerSet() {
    transform()->SetPosition(Vector3::zero);
    SetRunnerAnimation(PlayerAnimationStates::Drama);
    SetBossAnimation(AIAnimationStates::EntryDrama);
}

void PlayerMovementController::TransitionToTrack() {
    if (plStMngr->paperTowel != nullptr && plStMngr->paperTowel->activeSelf()) {
        plStMngr->paperTowel->SetActive(false);
    }
    // One frame's worth of running, hence the frame time here, where ForwardMovement uses the
    // length of the fixed step.
    transform()->Translate(plStMngr->playerForward * plStMngr->runningSpeed * Time::deltaTime() *
                           WorldSpeedFactor());
    SetRunnerAnimation(PlayerAnimationStates::Run);
    plStMngr->hasTransitionedToTrack = true;
    // Despite its name this holds a position: where the runner stands after the step above.
    prevSpeed = transform()->position();
}

void PlayerMovementController::SetInitialTutorialConditions() {
    SetInitialRunConditions();
}

void PlayerMovementController::SetInitialRunConditions() {
    SetInitialRunConditionsFromTutorial();
    plStMngr->currentPlayerState = PlayerStates::Running;
    SetRunnerAnimation(PlayerAnimationStates::Run);
    SetBossAnimation(AIAnimationStates::Run);
}

// Opens the gates that the swipe and tap handlers test. Unlike SetInitialRunConditions it leaves
// the runner's state and both animations as they are.
void PlayerMovementController::SetInitialRunConditionsFromTutorial() {
    plStMngr->canTakeLaneSwitchInput = true;
    plStMngr->canTakeJumpInput = true;
    plStMngr->canTakeSlideInput = true;
    plStMngr->canActivateHoverBoard = true;
}

// Removing first keeps a handler from ever being subscribed twice.
void PlayerMovementController::SubscribeToInputEvent() {
    UnsubscribeFromInputEvent();
    InputManager::SwipeLeftEvent.Add(this, &PlayerMovementController::OnSwipeLeft);
    InputManager::SwipeRightEvent.Add(this, &PlayerMovementController::OnSwipeRight);
    InputManager::SwipeUpEvent.Add(this, &PlayerMovementController::OnSwipeUp);
    InputManager::SwipeDownEvent.Add(this, &PlayerMovementController::OnSwipeDown);
    InputManager::TapEvent.Add(this, &PlayerMovementController::OnTap);
}

void PlayerMovementController::UnsubscribeFromInputEvent() {
    InputManager::SwipeLeftEvent.Remove(this, &PlayerMovementController::OnSwipeLeft);
    InputManager::SwipeRightEvent.Remove(this, &PlayerMovementController::OnSwipeRight);
    InputManager::SwipeUpEvent.Remove(this, &PlayerMovementController::OnSwipeUp);
    InputManager::SwipeDownEvent.Remove(this, &PlayerMovementController::OnSwipeDown);
    InputManager::TapEvent.Remove(this, &PlayerMovementController::OnTap);
}

// Every tenth level adds one unit per second, up to a start speed of 20.
void PlayerMovementController::AdjustPlayerInitialSpeed() {
    if (const GameData* saved = Saved()) {
        // Integer division drops the remainder, so level 37 adds 3. The bonus goes on top of the
        // current speed, so a second call without a reset in between would add it again, up to the
        // cap below.
        plStMngr->runningSpeed += static_cast<float>(saved->levelData.currentLevel / 10);
    }
    if (plStMngr->runningSpeed > kTopStartSpeed)
        plStMngr->runningSpeed = kTopStartSpeed;
}

// --- Physics step ------------------------------------------------------------------------

bool PlayerMovementController::CastGroundRay() {
    PlayerStatsManager& stats = *plStMngr;
    Platform::Transform& runner = *transform();
    // The ray starts above the feet so that ground which has risen since the last step, as on a
    // slope, is still found. With a height of 1 and a padding of 0.25 it would search from 1 above
    // the feet to 0.25 below them.
    const Vector3 origin = runner.position() + Vector3::up * stats.height;
    const bool hitGround =
        Platform::Physics::Raycast(origin, Vector3::down, stats.height + stats.heightPadding,
                                   stats.groundLayerMask, &stats.hit);
    if (hitGround) {
        stats.isGrounded = true;
        // Snapping to the hit point is what makes the runner follow slopes, both up and, within
        // the padding, down.
        SetHeight(runner, stats.hit.point.y);
        // Reopens, on each step with ground contact, the gate that OnSwipeUp closes, so a swipe
        // that led to no jump blocks the next one only until then.
        stats.canTakeJumpInput = true;
        Show(stats.playerShadow, true);
        AdjustBossHeight();
    } else {
        stats.isGrounded = false;
        Show(stats.playerShadow, false);
        // A missed ray mid-jump must not close the gate the jump's fall opened.
        if (stats.currentPlayerState != PlayerStates::Jumping)
            stats.canTakeJumpInput = false;
    }
    return hitGround;
}

void PlayerMovementController::CheckGround() {
    PlayerStatsManager& stats = *plStMngr;
    // While either flag is set the ray must not be cast: close to the ground it would hit and pull
    // the runner back down. isGrounded and the jump gate keep their last values meanwhile.
    if (stats.isElevating || stats.isFlightMode) {
        Show(stats.playerShadow, false);
        return;
    }
    // Has to come first, because it fills isGrounded and the hit that the angle and the gravity
    // below are worked out from.
    CastGroundRay();
    CalculateGroundAngle();
    ApplyGravity();
}

void PlayerMovementController::CalculateGroundAngle() {
    PlayerStatsManager& stats = *plStMngr;
    // Flat ground gives 90, and so does the air, where the last hit no longer applies. A 20 degree
    // climb tilts the normal back against the running direction and gives 110, a 20 degree descent
    // gives 70.
    stats.groundNormalAngle =
        stats.isGrounded ? Vector3::Angle(stats.hit.normal, transform()->forward()) : 90.0f;
}

// Only a running runner falls here: jumps, slides and flights move it
// vertically themselves.
void PlayerMovementController::ApplyGravity() {
    PlayerStatsManager& stats = *plStMngr;
    Platform::Transform& runner = *transform();
    const float y = runner.position().y;
    if (!stats.isGrounded && stats.currentPlayerState == PlayerStates::Running &&
        y > stats.lowestChunkYGround) {
        // Moves by a distance proportional to the step's length without building up any velocity,
        // so a long fall is no faster at its end than at its start.
        runner.Translate(Platform::Physics::gravity * Time::fixedDeltaTime() * WorldSpeedFactor() *
                             kGravityFactor,
                         Platform::Space::World);
        CameraController::instance->CameraYAdjustment();
        AdjustBossHeight();
    } else if (y < stats.lowestChunkYGround) {
        // The fall above tests the height from before its move and can therefore end below the
        // lowest ground. The next step comes here and lifts the runner back, in any state that
        // CheckGround lets through, not just when running.
        SetHeight(runner, stats.lowestChunkYGround);
        stats.canTakeJumpInput = true;
        Show(stats.playerShadow, true);
        CameraController::instance->CameraYAdjustment();
        AdjustBossHeight();
    }
}

void PlayerMovementController::ForwardMovement() {
    PlayerStatsManager& stats = *plStMngr;
    if (stats.isFlightMode)
        return;
    CalculateForward();
    // At a speed of 20, a fixed step of 0.02 seconds and a factor of 1 this is 0.4 units. The
    // speed gained below counts from the next step on.
    const float step = stats.runningSpeed * Time::fixedDeltaTime() * WorldSpeedFactor();
    transform()->Translate(stats.playerForward * step);
    stats.movedAmount = step;
    stats.hasMoved = true;
    CameraController::instance->CameraForwardMovement();
    // Tested before the addition, so the speed may end one step's increment past the top.
    if (stats.runningSpeed < kTopSpeed && !IsTutorial()) {
        // A step of 0.02 seconds at a factor of 1 adds 0.0004. The tutorial keeps its speed, and a
        // slowed world also slows the ramp.
        stats.runningSpeed += Time::fixedDeltaTime() * kSpeedRamp * WorldSpeedFactor();
    }
}

void PlayerMovementController::CalculateForward() {
    PlayerStatsManager& stats = *plStMngr;
    // On flat ground right crossed with up is straight ahead; on a slope the result lies along the
    // surface, so the runner neither digs in nor lifts off. In the air the stored hit is out of
    // date, hence the plain forward direction.
    stats.playerForward = stats.isGrounded ? Vector3::Cross(transform()->right(), stats.hit.normal)
                                           : transform()->forward();
}

void PlayerMovementController::CheckForGlobalRepositioning() {
    const PlayerStatsManager& stats = *plStMngr;
    // The origin and limit are distances along z, and the test is strict: a runner exactly at the
    // limit waits for another step. RepositionPlayer is the runner's share of the shift.
    if (transform()->position().z > stats.repositionOrigin + stats.repositionLimit) {
        GameManager::instance->RepositionGlobal();
    }
}

// --- World and death -----------------------------------------------------------------------

void PlayerMovementController::RepositionPlayer() {
    PlayerStatsManager& stats = *plStMngr;
    // The shift is relative and so keeps what the runner has overshot: with a limit of 500, a
    // runner at 500.4 continues from 0.4. Height and lane are untouched.
    const Vector3 shift = Vector3::forward * -stats.repositionLimit;
    transform()->Translate(shift, Platform::Space::World);
    stats.playerPreviousPosition += shift;
    stats.playerCurrentPosition += shift;
    // Lets code that has stored a position tell that a shift has happened since, and how many.
    ++stats.repositionCount;
    if (stats.currentPlayerState == PlayerStates::Flying)
        StartCoroutine(RepositionJetpackParticle());
}

// The jetpack's trail is simulated locally for the frame of the shift, so that
// it is not drawn across it.
Platform::Routine PlayerMovementController::RepositionJetpackParticle() {
    if (plStMngr->JetpackModel == nullptr)
        co_return;
    // The list is kept, so a shift in flight allocates nothing.
    plStMngr->JetpackModel->GetComponentsInChildren(jetpackTrail_);
    for (Platform::ParticleSystem* system : jetpackTrail_)
        system->simulationSpace = Platform::ParticleSystemSimulationSpace::Local;
    co_await Platform::NextFrame();
    // The earlier setting was not noted, so this expects world space to be the normal setting of
    // every particle system under the jetpack model.
    for (Platform::ParticleSystem* system : jetpackTrail_)
        system->simulationSpace = Platform::ParticleSystemSimulationSpace::World;
}

void PlayerMovementController::ReAdjustPlayerToTheGround() {
    // One fall at a time: a second routine would add its own move in each step and double the
    // falling speed.
    if (reAdjusting)
        return;
    // Both moves are broken off before the fall starts, since they change the runner's height
    // themselves and would work against it.
    JumpCoroutineBreakReset();
    SlideCoroutineBreakReset();
    plStMngr->currentPlayerState = PlayerStates::Running;
    // Breaking a move leaves its swipe in the queue. With processedUDInput unset, a swipe left
    // there would look new to CheckUDInput and start the move again.
    udInputQueue.clear();
    processedUDInput = SwipeDirection::Unset;
    if (!plStMngr->isGrounded)
        StartCoroutine(FallToTheGround());
}

// Plain gravity without the speed factor, and not held by the pause: the death
// sequence pauses the world and still brings the runner down.
Platform::Routine PlayerMovementController::FallToTheGround() {
    PlayerStatsManager& stats = *plStMngr;
    Platform::Transform& runner = *transform();
    reAdjusting = true;
    while (!stats.isGrounded) {
        // At or below the lowest ground the runner stops sinking, but the loop goes on casting:
        // only a hit that sets isGrounded ends it.
        if (runner.position().y > stats.lowestChunkYGround) {
            runner.Translate(Platform::Physics::gravity * Time::fixedDeltaTime(),
                             Platform::Space::World);
            CameraController::instance->CameraYAdjustment();
            AdjustBossHeight();
        }
        // Cast after the move, so a landing is noticed and snapped to the ground in the same step.
        // While the world is paused FixedUpdate does not cast, so the routine has to do it for
        // itself.
        CastGroundRay();
        co_await Platform::NextFixedStep();
    }
    // A runner that died in the air lands in its death, not running.
    if (stats.isTransitioning && !stats.hasDied)
        SetRunnerAnimation(PlayerAnimationStates::Run);
    reAdjusting = false;
}

void PlayerMovementController::ForcePlayerBackOnFrontStumble() {
    StartCoroutine(ForceBack());
}

// Runs while the death sequence holds the world paused, and ignores the speed factor.
Platform::Routine PlayerMovementController::ForceBack() {
    float elapsed = 0.0f;
    while (elapsed < kForceBackTime) {
        const float dt = Time::deltaTime();
        elapsed += dt;
        // Each frame moves its share of the distance: one of 0.05 seconds moves 0.1 units back.
        // World space keeps the direction straight along the track, however the runner is turned.
        transform()->Translate(Vector3::forward * -(kForceBackDistance * dt / kForceBackTime),
                               Platform::Space::World);
        co_await Platform::NextFrame();
    }
    // The progress gives back the ground the runner has just lost.
    if (LevelProgressionStatus::instance != nullptr)
        LevelProgressionStatus::instance->progression -= kForceBackDistance;
}

void PlayerMovementController::CaughtByBoss() {
    // Only this flag and the two animations change; currentPlayerState is left to other code.
    plStMngr->gotCaught = true;
    SetRunnerAnimation(PlayerAnimationStates::DeathByBoss);
    if (AIAnimationController::instance != nullptr)
        AIAnimationController::instance->TriggerAttack();
}

// The roll itself leaves with the throw animation's release event.
void PlayerMovementController::Throw() {
    // Missing saved data is treated like an empty stock and leads to the offer. The stock is only
    // tested here, not reduced.
    GameData* saved = Saved();
    if (saved != nullptr && saved->resource.totalToiletPaperRolls > 0) {
        AnalyticsManager::LogEvent("Used_PaperRoll");
        SetRunnerAnimation(PlayerAnimationStates::Throwing);
        if (IsTutorial() && plStMngr->expectedInput == SwipeDirection::Throw) {
            // Clearing the expected input along with the signs uses up the tutorial's throw, so a
            // later Menu key press no longer passes as the tutorial's one.
            HideTutorialSigns();
            plStMngr->expectedInput = SwipeDirection::Unset;
            if (UIManager::instance != nullptr && UIManager::instance->ThrowingButton != nullptr) {
                if (auto* pulse =
                        UIManager::instance->ThrowingButton->GetComponent<Platform::Animator>())
                    pulse->SetEnabled(false);
            }
            GameManager::instance->SetGlobalAnimationSpeed(0.5f);
        }
        Invoke(&PlayerMovementController::ThrowToRun, kThrowToRunDelay);
    } else {
        // The running state pauses with the roll offer.
        GameManager::instance->exitPaused = true;
        if (UIManager::instance != nullptr)
            UIManager::instance->pauseType = PauseType::ToiletPaperBuy;
    }
}

// Runs a quarter of a second after the throw. If the runner has taken a jetpack by then, the
// running animation must not replace the flying one.
void PlayerMovementController::ThrowToRun() {
    if (plStMngr->currentPlayerState != PlayerStates::Flying)
        SetRunnerAnimation(PlayerAnimationStates::Run);
}

void PlayerMovementController::Stumbled() {
    // The first stumble only leaves a mark; another one while the mark is still set turns the
    // state to Dying. EnableFlying removes the mark, so after a flight the count starts afresh.
    if (plStMngr->hasStumbled) {
        plStMngr->currentPlayerState = PlayerStates::Dying;
    } else {
        plStMngr->hasStumbled = true;
    }
}

// --- Power-ups -----------------------------------------------------------------------------

namespace {

AbilityController* Abilities() {
    return AbilityController::instance;
}

void ShowItem(AbilityType type) {
    if (AbilityController* row = Abilities())
        row->InstantiateAbilityInUI(type);
}

// Zero when there is no upgrade manager.
float DurationOf(AbilityType type) {
    return UpgradeManager::instance != nullptr
               ? static_cast<float>(UpgradeManager::instance->GetAbilityCurrentTime(type))
               : 0.0f;
}

PlayerAnimationController* RunnerAnimation() {
    return PlayerAnimationController::instance;
}

// The character stands on the board while it rides.
constexpr float kHoverLift = 0.1f;

}  // namespace

// Moves the visible model only, not the transform that the ground ray and the movement use. Each
// lift has to be undone by an equal drop, or the model ends up off its resting height.
void PlayerMovementController::LiftModel(float up) {
    if (plStMngr->playerModelTransform != nullptr)
        plStMngr->playerModelTransform->Translate(Vector3::up * up, Platform::Space::World);
}

void PlayerMovementController::EnableHoverBoard() {
    PlayerStatsManager& stats = *plStMngr;
    AnalyticsManager::LogEvent("Used_Hoverboard");
    stats.isHovering = true;
    LiftModel(kHoverLift);
    Show(stats.hoverBoardModel, true);
    // In memory; the next save writes it.
    if (Saved() != nullptr)
        Ledger::Change(Currency::Hoverboards, -1, LedgerReason::HoverboardRide);
    ShowItem(AbilityType::Hoverboard);
    Show(stats.hoverParticle, false);
    if (PlayerAnimationController* animation = RunnerAnimation())
        animation->ActivateHoverAnimations(true);
    Vibration::VibrationTest(DurationOf(AbilityType::Hoverboard), 10.0f);
    CountInteraction(&AchievementResource::UseHoverboard, &MissionResource::UseHoverboard);
}

void PlayerMovementController::DisableHoverBoard() {
    PlayerStatsManager& stats = *plStMngr;
    // Keeps the drop paired with the lift: without the test, switching off twice would leave the
    // model 0.1 too low. The vibration is stopped in either case.
    if (stats.isHovering) {
        stats.isHovering = false;
        LiftModel(-kHoverLift);
        Show(stats.hoverBoardModel, false);
        Show(stats.hoverBoardDuplicate, false);
        stats.canActivateHoverBoard = true;
        if (PlayerAnimationController* animation = RunnerAnimation())
            animation->ActivateHoverAnimations(false);
    }
    Vibration::StopVibrationTest();
}

// The hover animation flag is the caller's to set.
void PlayerMovementController::DestroyHoverBoard() {
    PlayerStatsManager& stats = *plStMngr;
    if (stats.isHovering) {
        if (PlayerAnimationController* animation = RunnerAnimation())
            animation->LookBack();
        stats.isHovering = false;
        LiftModel(-kHoverLift);
        Show(stats.hoverBoardModel, false);
        Show(stats.hoverBoardDuplicate, false);
        stats.canActivateHoverBoard = true;
        // Shown only when the board is destroyed, not when its ride is switched off; the next
        // EnableHoverBoard hides it again.
        Show(stats.hoverParticle, true);
    }
    Vibration::StopVibrationTest();
}

void PlayerMovementController::ChangeHoverBoardAngle() {
    if (plStMngr->hoverBoardModel != nullptr) {
        // Turns the board to the slope: an angle of 110, a 20 degree climb, gives -20 about the x
        // axis, and flat ground or air gives 0.
        plStMngr->hoverBoardModel->transform()->SetRotation(
            Platform::Quaternion::Euler(Vector3(90.0f - plStMngr->groundNormalAngle, 0.0f, 0.0f)));
    }
}

// Jumps started from now on are super jumps.
void PlayerMovementController::EnableSuperJump() {
    PlayerStatsManager& stats = *plStMngr;
    AnalyticsManager::LogEvent("Collected_Superjump");
    stats.isSuperJump = true;
    Show(stats.employeeShoe, false);
    Show(stats.powerShoeLeft, true);
    Show(stats.powerShoeRight, true);
    ShowItem(AbilityType::SuperJumpLevel);
    if (PlayerAnimationController* animation = RunnerAnimation())
        animation->ActivateSuperJumpAnimations(true);
}

void PlayerMovementController::DisableSuperJump() {
    PlayerStatsManager& stats = *plStMngr;
    // Affects the next jump: StartJump has already handed its type to a jump in progress.
    stats.isSuperJump = false;
    Show(stats.employeeShoe, true);
    Show(stats.powerShoeLeft, false);
    Show(stats.powerShoeRight, false);
    if (PlayerAnimationController* animation = RunnerAnimation())
        animation->ActivateSuperJumpAnimations(false);
}

// A jetpack taken while a flight is under way only refills the jetpack's time:
// a second flight routine beside the first would move the runner twice in
// every step and take the cruise height for the height to land at.
void PlayerMovementController::EnableFlying() {
    PlayerStatsManager& stats = *plStMngr;
    AnalyticsManager::LogEvent("Collected_Jetpack");
    // Both tests are needed: DisableFlying turns flight mode off at once, while the routine goes
    // on until the runner has landed.
    if (stats.isFlightMode || flightCoroutine.IsRunning()) {
        ShowItem(AbilityType::JetpackLevel);
        CountInteraction(&AchievementResource::JetpackCollection,
                         &MissionResource::JetpackCollection);
        return;
    }
    // The flight takes over the runner's height, so a jump or slide must not go on moving it. A
    // lane change in progress is left to finish.
    if (stats.currentPlayerState == PlayerStates::Jumping)
        JumpCoroutineBreakReset();
    else if (stats.currentPlayerState == PlayerStates::Sliding)
        SlideCoroutineBreakReset();
    // Set before the routine is started, because Fly takes a cleared flag as the sign to land. It
    // also makes CheckGround and ForwardMovement stand aside.
    stats.isFlightMode = true;
    stats.currentPlayerState = PlayerStates::Flying;
    // This gate and the hoverboard's stay shut until OnFlightCompleteCallBack. The jump gate is
    // not shut here: an up swipe made in flight is marked handled by CheckUDInput without starting
    // anything.
    stats.canTakeSlideInput = false;
    stats.canActivateHoverBoard = false;
    // A stumble from before the flight no longer counts, so the next one after landing is again a
    // first.
    stats.hasStumbled = false;
    if (AIMovementController* boss = AIMovementController::instance;
        boss != nullptr && boss->hasEntered)
        boss->BanishAI();
    ShowItem(AbilityType::JetpackLevel);
    // The handle is kept so that a jetpack taken during the landing finds this routine still
    // running.
    flightCoroutine =
        StartCoroutine(flightController->Fly(&PlayerMovementController::OnFlightCompleteCallBack));
    if (PlayerAnimationController* animation = RunnerAnimation())
        animation->TriggerFly();
    Show(stats.JetpackModel, true);
    Vibration::VibrationTest(DurationOf(AbilityType::JetpackLevel), 10.0f);
    if (stats.isHovering)
        Show(stats.hoverBoardModel, false);  // the ride goes on under the flight
    if (stats.isMagneting)
        Show(stats.magnetModel, false);
    CountInteraction(&AchievementResource::JetpackCollection, &MissionResource::JetpackCollection);
}

// The flight routine sees flight mode off and lands.
void PlayerMovementController::DisableFlying() {
    PlayerStatsManager& stats = *plStMngr;
    stats.isFlightMode = false;
    if (stats.JetpackModel != nullptr) {
        if (auto* puff = stats.JetpackModel->GetComponentInChildren<Platform::ParticleSystem>(true))
            puff->Play();
    }
    Show(stats.JetpackModel, false);
    Vibration::StopVibrationTest();
    // The ride or the magnet may have run out during the flight, so the flags decide whether each
    // model comes back.
    if (stats.isHovering)
        Show(stats.hoverBoardModel, true);
    if (stats.isMagneting)
        Show(stats.magnetModel, true);
}

// The magnet's own item switches it off.
void PlayerMovementController::EnableMagnet() {
    PlayerStatsManager& stats = *plStMngr;
    AnalyticsManager::LogEvent("Collected_Magnet");
    Show(stats.magnetModel, true);
    Show(stats.magnet, true);
    stats.isMagneting = true;
    ShowItem(AbilityType::Magnet);
    CountInteraction(&AchievementResource::MagnetCollection, &MissionResource::MagnetCollection);
}

void PlayerMovementController::EnableScoreMultiplier() {
    PlayerStatsManager& stats = *plStMngr;
    AnalyticsManager::LogEvent("Collected_2X");
    stats.score2xTriggered = true;
    // Assigned rather than multiplied: a second pick-up during the first keeps the factor at 2,
    // and a single switch-off returns it to 1.
    stats.scoreMultiplier = 2;
    ShowItem(AbilityType::Multiplier_2X_Level);
    if (InGameHeaderUIController* header = InGameHeaderUIController::instance) {
        header->StartXpAnim();
        header->UpdateXPText();
    }
    CountInteraction(&AchievementResource::MultiplierCollection,
                     &MissionResource::MultiplierCollection);
}

void PlayerMovementController::DisableScoreMultiplier() {
    PlayerStatsManager& stats = *plStMngr;
    stats.score2xTriggered = false;
    stats.scoreMultiplier = 1;
    if (InGameHeaderUIController* header = InGameHeaderUIController::instance) {
        header->EndXpAnim();
        header->UpdateXPText();
    }
}

// --- Input handlers ------------------------------------------------------------------------

void PlayerMovementController::HideTutorialSigns() {
    Show(plStMngr->temporarySign, false);
    Show(plStMngr->temporaryAmazonSign, false);
}

// Ends the tutorial's slow-down at its input point.
void PlayerMovementController::AcceptExpectedInput() {
    HideTutorialSigns();
    // With nothing expected, the tutorial refuses further swipes until another input is set.
    plStMngr->expectedInput = SwipeDirection::Unset;
    GameManager::instance->ResetGlobalSpeed();
}

// The first input after a resume is swallowed.
bool PlayerMovementController::SwallowSkippedInput() {
    GameManager& gm = *GameManager::instance;
    // The flag is cleared on use, so one input is lost and no more. The swipe handlers ask this
    // before they look at their gates, so a swallowed swipe changes nothing else.
    if (!gm.isSkipingTapInput)
        return false;
    gm.isSkipingTapInput = false;
    return true;
}

void PlayerMovementController::OnLaneSwipe(SwipeDirection direction) {
    if (SwallowSkippedInput())
        return;
    // Closed while CallReverseLaneSwitch sends the runner back.
    if (!plStMngr->canTakeLaneSwitchInput)
        return;
    if (IsTutorial()) {
        // A wrong swipe is dropped before AcceptExpectedInput, so the signs and the slowed world
        // stay until the right one comes.
        if (plStMngr->expectedInput != direction)
            return;
        AcceptExpectedInput();
    }
    UpdateInputList(lrInputQueue, direction);
}

void PlayerMovementController::OnSwipeLeft() {
    OnLaneSwipe(SwipeDirection::SwipeLeft);
}

void PlayerMovementController::OnSwipeRight() {
    OnLaneSwipe(SwipeDirection::SwipeRight);
}

void PlayerMovementController::OnSwipeUp() {
    if (SwallowSkippedInput())
        return;
    PlayerStatsManager& stats = *plStMngr;
    if (!stats.canTakeJumpInput || stats.isTransitioning)
        return;
    // Closed before the tests below: a dropped swipe also shuts the gate until the
    // ground check or the jump's fall opens it again.
    stats.canTakeJumpInput = false;
    const bool tutorial = IsTutorial();
    // True when a handled up swipe heads the queue and another waits behind it. That is either a
    // jump in progress with the next one queued, or an up swipe that never led to a jump; the
    // state test below tells the two apart.
    const bool staleCandidate =
        processedUDInput == SwipeDirection::SwipeUp && udInputQueue.size() > 1;
    if (tutorial || staleCandidate) {
        if (tutorial && stats.expectedInput == SwipeDirection::SwipeUp) {
            AcceptExpectedInput();
        } else if (processedUDInput != SwipeDirection::SwipeUp || udInputQueue.size() < 2 ||
                   stats.currentPlayerState == PlayerStates::Jumping) {
            // Outside the tutorial only the Jumping test can lead here: one jump is running and
            // another already waits, so a third swipe is dropped.
            return;
        } else {
            // An up swipe marked handled without a jump (a flight, a broken jump)
            // still heads the queue: clear it so that this one jumps.
            udInputQueue.clear();
            processedUDInput = SwipeDirection::Unset;
        }
    }
    // During a jump this adds a second entry, which waits until the first jump is complete.
    UpdateInputList(udInputQueue, SwipeDirection::SwipeUp);
}

void PlayerMovementController::OnSwipeDown() {
    if (SwallowSkippedInput())
        return;
    PlayerStatsManager& stats = *plStMngr;
    if (!stats.canTakeSlideInput || stats.isTransitioning)
        return;
    if (IsTutorial()) {
        if (stats.expectedInput != SwipeDirection::SwipeDown)
            return;
        AcceptExpectedInput();
    }
    // Replaces any queued up swipes. The head then differs from processedUDInput, so CheckUDInput
    // acts on it even in the middle of a jump.
    UpdateInputList(udInputQueue, SwipeDirection::SwipeDown);
}

void PlayerMovementController::OnTap() {
    // Before the skip rule: an unexpected tutorial tap leaves the skip flag alone.
    if (IsTutorial() && plStMngr->expectedInput != SwipeDirection::Tap)
        return;
    if (SwallowSkippedInput())
        return;
    const float now = Time::time();
    // With an interval of 0.3, taps at 1.0 and 1.2 seconds make a double tap. While the runner is
    // transitioning the second tap is instead stored as a new first one.
    if (now - lastTapTime <= plStMngr->leastTapInterval && !plStMngr->isTransitioning) {
        // The first tap's time stays, so a third tap within the interval is a double tap too.
        OnDoubleTap();
        return;
    }
    lastTapTime = now;
}

void PlayerMovementController::OnDoubleTap() {
    PlayerStatsManager& stats = *plStMngr;
    const GameData* saved = Saved();
    // Missing saved data counts as an empty stock, so the player gets the offer instead of a ride,
    // except during a ride or a flight.
    if (saved == nullptr || saved->resource.totalHoverboards <= 0) {
        if (!stats.isHovering && stats.currentPlayerState != PlayerStates::Flying) {
            // The running state pauses with the hoverboard offer.
            GameManager::instance->exitPaused = true;
            if (UIManager::instance != nullptr)
                UIManager::instance->pauseType = PauseType::HoverBoardBuy;
        }
    } else if (stats.canActivateHoverBoard) {
        HideTutorialSigns();
        stats.expectedInput = SwipeDirection::Unset;
        // Closed for the whole ride, so another double tap cannot use up a second board. Both ways
        // of ending the ride open it again.
        stats.canActivateHoverBoard = false;
        GameManager::instance->ResetGlobalSpeed();
        EnableHoverBoard();
    }
}

// A queue holds repeats of one direction only: another direction replaces it.
void PlayerMovementController::UpdateInputList(std::vector<SwipeDirection>& list,
                                               SwipeDirection direction) {
    // Two lefts followed by a right leave only the right. The processed input still names left, so
    // the next check sees a new head and does not wait for the old move to end.
    if (!list.empty() && list.front() != direction)
        list.clear();
    list.push_back(direction);
}

// --- Queues --------------------------------------------------------------------------------

void PlayerMovementController::CheckLRInput() {
    // A head equal to the processed input is either under way or already dealt with, and swipes of
    // the same direction behind it wait. Two quick lefts therefore become two lane changes, one
    // after the other.
    if (lrInputQueue.empty() || lrInputQueue.front() == processedLRInput)
        return;
    const SwipeDirection head = lrInputQueue.front();
    // A new head during a change means the opposite swipe has replaced the queue. The old routine
    // must stop before the new one starts, or both would move the runner sideways; its callback is
    // then skipped, and its swipe is already gone.
    if (plStMngr->isLaneSwitching)
        StopCoroutine(laneCoroutine);
    laneCoroutine = StartCoroutine(
        laneSwitchController->ChangeLane(head, &PlayerMovementController::OnLaneCompleteCallBack));
    processedLRInput = head;
}

void PlayerMovementController::StartJump() {
    plStMngr->currentPlayerState = PlayerStates::Jumping;
    // The type is fixed at take-off, from whether the super jump is on at this moment.
    const JumpType type = plStMngr->isSuperJump ? JumpType::SuperJump : JumpType::Jump;
    jumpCoroutine = StartCoroutine(
        jumpController->Jump(type, &PlayerMovementController::OnJumpCompleteCallBack));
}

void PlayerMovementController::StartSlide() {
    plStMngr->currentPlayerState = PlayerStates::Sliding;
    slideCoroutine =
        StartCoroutine(slideController->Slide(&PlayerMovementController::OnSlideCompleteCallBack));
}

// A head that cannot start a move now is marked handled and stays in the queue.
void PlayerMovementController::CheckUDInput() {
    if (udInputQueue.empty() || udInputQueue.front() == processedUDInput)
        return;
    const SwipeDirection head = udInputQueue.front();
    const PlayerStates state = plStMngr->currentPlayerState;
    const bool grounded = plStMngr->isGrounded;
    if (head == SwipeDirection::SwipeUp) {
        // The state alone is not enough: a runner falling off an edge is still Running but has no
        // ground to jump from.
        if (state == PlayerStates::Running && grounded) {
            StartJump();
        } else if (state == PlayerStates::Sliding && grounded) {
            // Ends the slide before the jump starts, so that the runner's collider is resized and
            // two routines do not share the runner.
            SlideCoroutineBreakReset();
            StartJump();
        }
    } else if (state == PlayerStates::Running) {
        // No ground is needed here, unlike for a jump, so a falling runner can begin a slide too.
        StartSlide();
    } else if (state == PlayerStates::Jumping) {
        // The slide starts in the air and pulls the runner down.
        JumpCoroutineBreakReset();
        StartSlide();
    }
    // Set even when no branch applied, as in a flight; otherwise the same head would be tried on
    // each frame and could start a move long after the swipe.
    processedUDInput = head;
}

// --- Breaking and tidying moves -------------------------------------------------------

// The handles keep naming a routine after it ended; stopping an ended routine
// does nothing, so these act for any move that has ever run.
void PlayerMovementController::SlideCoroutineBreakReset() {
    if (!slideCoroutine)
        return;
    // A stopped routine never reaches its completion callback, so the collider and the gate are
    // put right here. The queue and the state are the caller's concern: CheckUDInput already has a
    // new head, and ReAdjustPlayerToTheGround clears the queue itself.
    StopCoroutine(slideCoroutine);
    slideController->ResizePlayerColliderAfterSlide();
    plStMngr->canTakeSlideInput = true;
}

void PlayerMovementController::JumpCoroutineBreakReset() {
    if (!jumpCoroutine)
        return;
    StopCoroutine(jumpCoroutine);
    // Clears what the broken jump left in its controller, since the routine can no longer do so.
    jumpController->ResetValues();
    plStMngr->canTakeJumpInput = true;
}

void PlayerMovementController::LaneSwitchCoroutineBreakReset() {
    if (!laneCoroutine)
        return;
    StopCoroutine(laneCoroutine);
    // Unlike the jump and slide versions this also drops the swipe. With the processed input unset
    // below, a swipe left at the head would start the same change again.
    if (!lrInputQueue.empty())
        lrInputQueue.erase(lrInputQueue.begin());
    processedLRInput = SwipeDirection::Unset;
    plStMngr->canTakeLaneSwitchInput = true;
}

// While the runner is sent back, lane swipes are refused and the queue is empty.
void PlayerMovementController::CallReverseLaneSwitch(SwipeDirection direction) {
    plStMngr->canTakeLaneSwitchInput = false;
    lrInputQueue.clear();
    processedLRInput = direction;
    StopCoroutine(laneCoroutine);
    // The return has its own callback: it reopens the gate closed above, counts no lane switch and
    // removes nothing from the queue, which is already empty.
    laneCoroutine = StartCoroutine(laneSwitchController->ChangeLane(
        direction, &PlayerMovementController::OnReverseLaneCompleteCallBack));
}

void PlayerMovementController::JumpInputReset() {
    // Tidies up like OnJumpCompleteCallBack but counts no jump. The test keeps it from disturbing
    // a slide that has since taken over, whose swipe and state must stay.
    if (processedUDInput != SwipeDirection::SwipeUp)
        return;
    if (!udInputQueue.empty())
        udInputQueue.erase(udInputQueue.begin());
    processedUDInput = SwipeDirection::Unset;
    plStMngr->currentPlayerState = PlayerStates::Running;
    SetRunnerAnimation(PlayerAnimationStates::Run);
    SetBossAnimation(AIAnimationStates::Run);
}

void PlayerMovementController::SlideInputReset() {
    if (processedUDInput != SwipeDirection::SwipeDown)
        return;
    if (!udInputQueue.empty())
        udInputQueue.erase(udInputQueue.begin());
    processedUDInput = SwipeDirection::Unset;
    // OnSlideCompleteCallBack does not set this gate; a slide tidied up here gets it reopened.
    plStMngr->canTakeSlideInput = true;
    plStMngr->currentPlayerState = PlayerStates::Running;
    SetRunnerAnimation(PlayerAnimationStates::Run);
    SetBossAnimation(AIAnimationStates::Run);
}

// --- Completion callbacks ----------------------------------------------------------------

void PlayerMovementController::OnLaneCompleteCallBack() {
    CountInteraction(&AchievementResource::LaneSwitchInteraction,
                     &MissionResource::LaneSwitchInteraction);
    // The queue may have been cleared while the change was running, so the head is not taken for
    // granted.
    if (!lrInputQueue.empty())
        lrInputQueue.erase(lrInputQueue.begin());
    processedLRInput = SwipeDirection::Unset;
    // A change that ends during a jump or a slide leaves that move's animation alone.
    if (plStMngr->currentPlayerState == PlayerStates::Running) {
        SetRunnerAnimation(PlayerAnimationStates::Run);
        // The state stays Flying until the landing is over, but flight mode goes off when the
        // landing begins; testing both keeps the flying animation from starting again on the way
        // down.
        SetBossAnimation(AIAnimationStates::Run);
    } else if (plStMngr->currentPlayerState == PlayerStates::Flying && plStMngr->isFlightMode) {
        SetRunnerAnimation(PlayerAnimationStates::Flying);
    }
}

void PlayerMovementController::OnReverseLaneCompleteCallBack() {
    processedLRInput = SwipeDirection::Unset;
    plStMngr->canTakeLaneSwitchInput = true;
    if (plStMngr->currentPlayerState == PlayerStates::Running) {
        SetRunnerAnimation(PlayerAnimationStates::Run);
        SetBossAnimation(AIAnimationStates::Run);
    }
}

void PlayerMovementController::OnJumpCompleteCallBack() {
    CountInteraction(&AchievementResource::JumpInteraction, &MissionResource::JumpInteraction);
    if (!udInputQueue.empty())
        udInputQueue.erase(udInputQueue.begin());
    // An up swipe queued during the jump now looks new, so the next CheckUDInput starts another
    // jump if the runner is on the ground.
    processedUDInput = SwipeDirection::Unset;
    plStMngr->currentPlayerState = PlayerStates::Running;
    SetRunnerAnimation(PlayerAnimationStates::Run);
    SetBossAnimation(AIAnimationStates::Run);
}

void PlayerMovementController::OnSlideCompleteCallBack() {
    CountInteraction(&AchievementResource::SlideInteraction, &MissionResource::SlideInteraction);
    if (!udInputQueue.empty())
        udInputQueue.erase(udInputQueue.begin());
    processedUDInput = SwipeDirection::Unset;
    // From here ApplyGravity acts again, which brings down a runner whose slide ended above the
    // ground.
    plStMngr->currentPlayerState = PlayerStates::Running;
    SetRunnerAnimation(PlayerAnimationStates::Run);
    SetBossAnimation(AIAnimationStates::Run);
}

void PlayerMovementController::OnFlightCompleteCallBack() {
    // Called while the state is still Flying, before the runner is handed back to ordinary
    // running.
    if (plClMngr != nullptr)
        plClMngr->ClearTheLanding();
    plStMngr->canTakeSlideInput = true;
    // A ride goes on under a flight. Opening the gate then would let a double tap start a second
    // board on top of it.
    if (!plStMngr->isHovering)
        plStMngr->canActivateHoverBoard = true;
    plStMngr->currentPlayerState = PlayerStates::Running;
    Show(plStMngr->JetpackModel, false);
    SetRunnerAnimation(PlayerAnimationStates::Run);
}

}  // namespace Vellicor
