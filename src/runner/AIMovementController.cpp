/*
 * Moves the boss by three means: FixedUpdate for the chase and the run-in, per-frame routines for
 * the opening walk and the glides, and direct calls for lane changes, height and origin shifts.
 * The flags decide who may move it: InitiateAIEntry sets isInitiating, the end of AIEnter sets
 * hasEntered and so opens the chase, and BanishAI shuts the chase at once through isBanishing.
 * Glide steps from prevAIPos, which its callers must set first. The chase logic in the last
 * section works from `distance`, which ForwardMovement refreshes before it picks a move.
 */
#include "runner/AIMovementController.h"

#include <cmath>

#include "flow/GameManager.h"
#include "flow/MainSceneObjectsLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "runner/CharacterAnimation.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "track/SpawnManager_V2.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

using Platform::Time;
using Platform::Vector3;

namespace {

constexpr float kDramaTime = 2.0f;
// The opening walk's clock runs at half the world's, so it takes 4 s.
constexpr float kDramaPace = 0.5f;
// Distances behind the runner along z. The entry starts at 5, its glide aims at 3.5, and AIEnter
// then sets the boss at exactly 3.
constexpr float kEntryDistance = 5.0f;
constexpr float kTargetDistance = 3.0f;
constexpr float kEntryGlideDistance = 3.5f;
constexpr float kBanishGlideDistance = 6.0f;
constexpr float kCatchDistance = 1.5f;
// Units per second gained on a runner who holds runningSpeed: at a world speed factor of 1, the
// gap of 3 left by the entry would take 15 seconds to close.
constexpr float kAdditionalSpeed = 0.2f;
constexpr float kResetDistance = 8.0f;
const Vector3 kParkedPosition{0.0f, 0.0f, -100.0f};

// The older chase logic's distances and speeds.
constexpr float kOnSceneDistance = 4.0f;
constexpr float kGameOverDistance = 0.5f;
constexpr float kApproachTime = 3.0f;
constexpr float kFinalExtraSpeed = 0.35f;
constexpr float kReviveDistance = 5.0f;

PlayerStatsManager* Runner() {
    return PlayerStatsManager::instance;
}

// Does not check for a missing runner, and neither does RunnerHeading, so callers must have tested
// Runner() first.
Vector3 RunnerPosition() {
    return Runner()->transform()->position();
}

bool IsTutorial() {
    return SpawnManager_V2::instance != nullptr && SpawnManager_V2::instance->isTutorial;
}

// The runner's heading as the turn controller's tests band it (yaw strictly
// within a degree of 90, 270 or 0). Those tests also snap the heading; that
// comes with the turn controller.
enum class Heading { Positive90, Negative90, Zero, Other };

Heading RunnerHeading() {
    const float yaw = Runner()->transform()->eulerAngles().y;
    if (yaw > 89.0f && yaw < 91.0f)
        return Heading::Positive90;
    if (yaw > 269.0f && yaw < 271.0f)
        return Heading::Negative90;
    if (yaw > -1.0f && yaw < 1.0f)
        return Heading::Zero;
    return Heading::Other;
}

}  // namespace

// --- Engine steps ----------------------------------------------------------------------

void AIMovementController::Start() {
    aiTransform = transform();
    // The three controllers are handed PlayerMovementController::instance as it stands when Start
    // runs; a later change of that pointer does not reach them from here.
    laneSwitchController =
        std::make_unique<LaneSwitchController>(PlayerMovementController::instance);
    jumpController = std::make_unique<JumpController>(PlayerMovementController::instance);
    slideController = std::make_unique<SlideController>(PlayerMovementController::instance);
    turnController = std::make_unique<TurnController>();
}

// Awake lets the newest copy take over `instance`, so an older copy destroyed later must not clear
// it.
void AIMovementController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

// Nothing moves before the scene's loader has made the runner and the boss.
void AIMovementController::FixedUpdate() {
    if (!MainSceneObjectsLoader::HasInitialized())
        return;
    PlayerStatsManager* runner = Runner();
    if (runner == nullptr)
        return;
    const float step = Time::fixedDeltaTime() * PlayerMovementController::WorldSpeedFactor();

    // The run-in after a death ignores the pause, which the death has set.
    if (runner->hasDied && !runner->gotCaught && hasEntered) {
        if (std::fabs(transform()->position().z - RunnerPosition().z) > kCatchDistance)
            transform()->Translate(runner->playerForward * runner->runningSpeed * step);
        // The position is read again after the step, so the catch can follow in the same physics
        // step that brings the boss within 1.5.
        if (std::fabs(transform()->position().z - RunnerPosition().z) < kCatchDistance &&
            PlayerMovementController::instance != nullptr) {
            PlayerMovementController::instance->CaughtByBoss();
        }
    }

    // While a banish glides, hasEntered is still true; the isBanishing test keeps the chase from
    // pulling against it.
    if (!PlayerMovementController::IsWorldPaused() && hasEntered &&
        runner->currentPlayerState != PlayerStates::Flying && !isBanishing) {
        transform()->Translate(runner->playerForward * runner->runningSpeed * step);
        AiAdditionalMove();
    }
}

void AIMovementController::AiAdditionalMove() {
    const float step = Time::fixedDeltaTime() * PlayerMovementController::WorldSpeedFactor();
    transform()->Translate(Runner()->playerForward * kAdditionalSpeed * step);
}

// --- The opening scene --------------------------------------------------------------------

void AIMovementController::InitialAISet() {
    // Stopped before the boss is placed, as a glide or walk still running would move it away again
    // on the next frame.
    StopAllCoroutines();
    if (AIAnimationController::instance != nullptr)
        AIAnimationController::instance->RebindAnimator();
    transform()->SetPositionAndRotation(beginningStartAIPosition, beginningStartAIRotation);
}

void AIMovementController::EntryDrama() {
    transform()->SetPositionAndRotation(beginningStartAIPosition, beginningStartAIRotation);
    SetBossAnimation(AIAnimationStates::EntryDrama);
    // The handle is kept so that CancelInitialCoroutineImmediate can stop this walk alone.
    dramaCoroutine = StartCoroutine(EntryDramaRoutine());
}

// Plain frame time and the world's speed factor; the pause does not hold it.
Platform::Routine AIMovementController::EntryDramaRoutine() {
    float elapsed = 0.0f;
    while (elapsed < kDramaTime) {
        // At a world speed factor of 1, two seconds of frames bring `elapsed` to 1 and the
        // fraction to 0.5, which puts the boss at z = -7, halfway from -12 to -2.
        elapsed += Time::deltaTime() * kDramaPace * PlayerMovementController::WorldSpeedFactor();
        const float fraction = elapsed / kDramaTime;
        transform()->SetRotation(Platform::Quaternion::Slerp(beginningStartAIRotation,
                                                             beginningEndAIRotation, fraction));
        transform()->SetPosition(
            Vector3::Lerp(beginningStartAIPosition, beginningEndAIPosition, fraction));
        co_await Platform::NextFrame();
    }
    SetBossAnimation(AIAnimationStates::Preparation);
}

// Skips to the end of the walk, with the same position and animation state that the finished
// routine leaves. The rotation stays as the walk had it until TransitionToTrack straightens it.
void AIMovementController::CancelInitialCoroutineImmediate() {
    if (dramaCoroutine)
        StopCoroutine(dramaCoroutine);
    transform()->SetPosition(beginningEndAIPosition);
    SetBossAnimation(AIAnimationStates::Preparation);
}

// Once per frame of the camera's opening sweep: the runner's own step, with
// any sideways offset decaying toward the centre line.
void AIMovementController::TransitionToTrack() {
    if (Runner() == nullptr)
        return;
    PlayerStatsManager& runner = *Runner();
    const float step = Time::deltaTime() * PlayerMovementController::WorldSpeedFactor();
    const float x = transform()->position().x;
    // Takes off a share of the offset that grows with the frame time: from x = 0.5, a frame of
    // 0.02 s at factor 1 moves the boss 0.01 toward the centre.
    if (std::fabs(x) > Platform::Mathf::Epsilon)
        transform()->Translate(Vector3(-x, 0.0f, 0.0f) * step, Platform::Space::World);
    // World space matters on the first frame, when the boss may still be turned from the opening
    // walk; its rotation is straightened only after the step.
    transform()->Translate(runner.playerForward * runner.runningSpeed * step,
                           Platform::Space::World);
    transform()->SetRotation(Platform::Quaternion::identity);
    SetBossAnimation(AIAnimationStates::Run);
}

// --- Entry and banish ------------------------------------------------------------------------

void AIMovementController::InitiateAIEntry() {
    if (Runner() == nullptr)
        return;
    PlayerStatsManager& runner = *Runner();
    // isInitiating stays set through the whole chase, until AIBanish ends or ResetAI runs, so a
    // second entry cannot put a chasing boss back to 5 behind.
    if (isInitiating || runner.isFlightMode)
        return;
    isInitiating = true;
    isBanishing = false;
    const Vector3 at = RunnerPosition();
    transform()->SetPosition(at - Vector3(0.0f, 0.0f, kEntryDistance));
    tarAIPos = at - Vector3(0.0f, 0.0f, kTargetDistance);
    // Glide's first step is measured from here, so this must follow the placement above.
    prevAIPos = transform()->position();
    if (runner.hasDied) {
        // With the boss 5 behind and the catch at 1.5, the run-in has about 3.5 units to cover if
        // the runner stays still.
        hasEntered = true;  // the run-in of the physics step follows
    } else {
        StartCoroutine(AIEnter());
    }
    gameObject()->SetActive(true);
}

// The entry's and the banish's glide: over one lane change at the runner's
// speed when it starts (about 0.21 s at the reset values), each frame a step
// from where the boss stands toward `behind` units behind the runner. Neither
// glide looks at the pause.
Platform::Routine AIMovementController::Glide(float behind) {
    float lerpTime = 0.0f;
    // Read once, so a speed change during the glide does not alter its length. runningSpeed must
    // be above zero here, or the loop would have no finite end.
    const float targetTime = Runner()->laneDistance / Runner()->runningSpeed;
    while (lerpTime <= targetTime) {
        lerpTime += Time::deltaTime() * PlayerMovementController::WorldSpeedFactor();
        const Vector3 goal = RunnerPosition() - Vector3(0.0f, 0.0f, behind);
        // The fraction grows while the start is the boss's present place, so each frame covers a
        // larger share of what is left: fractions of 0.1, 0.2 and 0.3 leave 90, 72 and about 50
        // percent of the gap to a steady goal.
        const Vector3 p = Vector3::Lerp(transform()->position(), goal,
                                        Platform::Mathf::InverseLerp(0.0f, targetTime, lerpTime));
        // The step lands on p only if prevAIPos is where the boss stands, which is why both
        // callers set it before the routine starts.
        result = p - prevAIPos;
        transform()->Translate(result);
        currAIPos = p;
        prevAIPos = p;
        co_await Platform::NextFrame();
    }
}

Platform::Routine AIMovementController::AIEnter() {
    co_await Glide(kEntryGlideDistance);
    // The glide ends near 3.5 behind a moving runner; this sets the exact gap, with the runner's
    // own x and height.
    transform()->SetPosition(RunnerPosition() - Vector3(0.0f, 0.0f, kTargetDistance));
    // Set only after the glide, so that FixedUpdate does not move the boss at the same time.
    hasEntered = true;
    // The runner may have died during the glide, so this is tested again before the button
    // appears.
    if (!IsTutorial() && !Runner()->hasDied)
        ShowThrowButton(true);
    co_await Platform::NextFrame();
}

void AIMovementController::BanishAI() {
    if (isBanishing || Runner() == nullptr)
        return;
    isBanishing = true;
    prevAIPos = transform()->position();
    // Hidden as the banish begins, not when its glide ends.
    ShowThrowButton(false);
    StartCoroutine(AIBanish());
}

// `isBanishing` stays set: only an entry or a reset clears it.
Platform::Routine AIMovementController::AIBanish() {
    co_await Glide(kBanishGlideDistance);
    // Cleared before the boss is parked: with hasEntered false, RepositionAI keeps it at the
    // parking place, and with isInitiating false a new entry is accepted.
    hasEntered = false;
    isInitiating = false;
    Runner()->hasStumbled = false;  // the runner's stumble mark ends here
    if (IsTutorial() && GameManager::instance != nullptr)
        GameManager::instance->ResetGlobalSpeed();
    SetBossAnimation(AIAnimationStates::Run);
    transform()->SetPosition(kParkedPosition);
    co_await Platform::NextFrame();
}

void AIMovementController::ShowThrowButton(bool shown) const {
    if (UIManager::instance != nullptr && UIManager::instance->ThrowingButton != nullptr)
        UIManager::instance->ThrowingButton->SetActive(shown);
}

// --- Following the runner ---------------------------------------------------------------------

// The lane-change routine writes the start, the goal and the previous point.
void AIMovementController::MoveAIOnLaneChange(float lerpTime, float targetLerpTime) {
    const Vector3 c = Vector3::Lerp(initAIPosLane, tarAIPosLane,
                                    Platform::Mathf::InverseLerp(0.0f, targetLerpTime, lerpTime));
    currAIPosLane = c;
    // Only the change since the last call is applied, so forward movement made between calls is
    // kept. With a start x of 0 and a goal x of 2, half the time gives 1; if the previous point
    // was 0.8, the boss moves 0.2 sideways.
    resultLane = c - prevAIPosLane;
    transform()->Translate(resultLane);
    prevAIPosLane = c;
}

void AIMovementController::AIYAdjustment() {
    if (Runner() == nullptr)
        return;
    const Vector3 p = transform()->position();
    transform()->SetPosition(Vector3(p.x, RunnerPosition().y, p.z));
}

// --- Reset and the floating origin -----------------------------------------------------------

// Stops no routine: the menu's InitialAISet does that.
void AIMovementController::ResetAI() {
    isBanishing = false;
    hasEntered = false;
    isInitiating = false;
    // Without a runner the origin stands in, which puts the boss at z = -8.
    const Vector3 runner = Runner() != nullptr ? RunnerPosition() : Vector3::zero;
    transform()->SetPosition(runner - Vector3(0.0f, 0.0f, kResetDistance));
    SetBossAnimation(AIAnimationStates::EntryDrama);
    gameObject()->SetActive(true);
}

void AIMovementController::RepositionAI() {
    if (hasEntered && Runner() != nullptr) {
        // Shifts the boss back by the runner's limit: with a limit of 500, a boss at z = 497 goes
        // to -3, still 3 behind a runner moved from 500 to 0.
        transform()->Translate(Vector3(0.0f, 0.0f, -Runner()->repositionLimit),
                               Platform::Space::World);
    } else {
        // A boss that has not entered is parked anew rather than shifted, so repeated shifts do
        // not carry it further and further back.
        transform()->SetPosition(kParkedPosition);
    }
}

// --- The older chase logic --------------------------------------------------------------------

void AIMovementController::MoveAlongForward(float speed) {
    // Follows the boss's own forward, not the runner's heading, so its rotation decides where it
    // goes.
    transform()->Translate(transform()->forward() * speed * Time::deltaTime() *
                               PlayerMovementController::WorldSpeedFactor(),
                           Platform::Space::World);
}

void AIMovementController::GameOver() {
    timer = 0.0f;
    Runner()->currentPlayerState = PlayerStates::Dying;
    aiState = PlayerStates::Dying;
    Platform::Log::Info("GAME OVER, PLAYER DEATH");
    // ReferenceManager::instance->gameOverPanel->SetActive(true);
}

void AIMovementController::ForwardMovement() {
    if (isPaused || Runner() == nullptr)
        return;
    // Must come first: the moves below and the end test compare against this distance, taken
    // before the boss moves in this call.
    CalculateDistanceFromPlayer();
    const PlayerStatsManager& runner = *Runner();
    if (runner.hasStumbled && !isOnScene) {
        ComeToOnScene(kOnSceneDistance);
    } else if (!runner.hasStumbled) {
        MoveAlongForward(runner.runningSpeed);
    } else if (throwAndHit) {
        GoBackToInitialPosition();
    } else {
        // Reached when the runner has stumbled, the boss is on scene and no throw has hit.
        ComeToPlayer();
    }
    if (distance.magnitude() <= kGameOverDistance)
        GameOver();
}

// Along the runner's heading only: across a turn the other axis is the lane.
void AIMovementController::CalculateDistanceFromPlayer() {
    distA = RunnerPosition();
    distB = transform()->position();
    switch (RunnerHeading()) {
        case Heading::Positive90:
        case Heading::Negative90:
            // At yaw 90 with the runner at x = 20 and the boss at x = 12, the distance is (8, 0,
            // 0), whatever their z and height.
            distA = Vector3(distA.x, 0.0f, 0.0f);
            distB = Vector3(distB.x, 0.0f, 0.0f);
            break;
        case Heading::Zero:
            distA = Vector3(0.0f, 0.0f, distA.z);
            distB = Vector3(0.0f, 0.0f, distB.z);
            break;
        case Heading::Other:
            break;
    }
    distance = distA - distB;
}

void AIMovementController::ComeToOnScene(float targetPosition) {
    // Once the gap is 4 or less the flag is set, and the next ForwardMovement goes to ComeToPlayer
    // or GoBackToInitialPosition while the stumble lasts.
    if (targetPosition >= distance.magnitude())
        isOnScene = true;
    MoveAlongForward(2.0f * Runner()->runningSpeed);
}

void AIMovementController::GoBackToInitialPosition() {
    PlayerStatsManager& runner = *Runner();
    // At the full gap the episode ends: with the stumble, the hit and the timer cleared, the next
    // call simply keeps the runner's pace.
    if (distance.magnitude() >= playerToAiInitialDistance) {
        Platform::Log::Info(RunnerPosition());
        Platform::Log::Info(transform()->position());
        Platform::Log::Info("go back initial: ", distance.magnitude());
        timer = 0.0f;
        isOnScene = false;
        runner.hasStumbled = false;
        throwAndHit = false;
    }
    // Four fifths of the runner's speed. At a runningSpeed of 12 the gap grows by 2.4 units per
    // second, so going from 4 to 10 takes 2.5 seconds at factor 1.
    MoveAlongForward(runner.runningSpeed - runner.runningSpeed / 5.0f);
}

// Plain frame time for the approach's clock, no speed factor.
void AIMovementController::ComeToPlayer() {
    const float speed = Runner()->runningSpeed;
    // For about 3 seconds the boss only keeps pace; after that it gains 0.35 units per second, so
    // a gap of 4 needs 10 more seconds to reach the end distance of 0.5.
    if (timer <= kApproachTime) {
        timer += Time::deltaTime();
        MoveAlongForward(speed);
        return;
    }
    if (distance.magnitude() <= kGameOverDistance)
        GameOver();
    MoveAlongForward(speed + kFinalExtraSpeed);
}

// Puts the boss 5 units behind along the runner's heading: at yaw 90 behind is toward -x, at 270
// toward +x, and at 0 toward -z. Any other heading leaves the boss where it is.
void AIMovementController::ResetAiAfterRevive() {
    if (Runner() == nullptr)
        return;
    const Vector3 at = RunnerPosition();
    switch (RunnerHeading()) {
        case Heading::Positive90:
            transform()->SetPosition(at - Vector3(kReviveDistance, 0, 0));
            break;
        case Heading::Negative90:
            transform()->SetPosition(at + Vector3(kReviveDistance, 0, 0));
            break;
        case Heading::Zero:
            transform()->SetPosition(at - Vector3(0, 0, kReviveDistance));
            break;
        case Heading::Other:
            return;
    }
    distB = transform()->position();
}

// Only leaves a mark: ForwardMovement acts on it while the runner's stumble lasts and the boss is
// on scene, and GoBackToInitialPosition clears it at the full gap.
void AIMovementController::ThrowAndHit() {
    throwAndHit = true;
}

void AIMovementController::AIAction(AIInput input) {
    if (input.recordedInputType != AIInputType::turn)
        return;
    // StartCoroutine(turnController->Turn(aiTransform, aiCurrentLane,
    //                                     input.recordedSwipeDirection));
}

void AIMovementController::RegisterAIInput(AIInput input) {
    aiInputs.push_back(input);
}

}  // namespace Vellicor
