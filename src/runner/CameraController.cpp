#include "runner/CameraController.h"

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "flow/InitializationManager.h"
#include "flow/MainSceneObjectsLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "runner/AIMovementController.h"
#include "runner/PlayerAnimationController.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "runner/WorldCurver.h"
#include "track/Obstacle.h"

namespace Vellicor {

using Platform::Quaternion;
using Platform::Time;
using Platform::Vector3;

namespace {

// The running pitch looks down a slope of one in four.
constexpr float kRunningPitch = 14.036f;
// The sweep's rotation in its last phase moves this many times faster than
// its position (the two rotations are equal, so it only holds the pose).
constexpr float kLastPhaseTurnRate = 12.0f;

// One of the sweep's first five phases: how far the runner travels during it,
// and the pose the camera reaches at its end.
struct SweepPhase {
    float runnerTravel;
    Vector3 endAngles;
    Vector3 endPosition;
};

constexpr SweepPhase kSweepPhases[] = {
    {4.0f, {19.0f, -90.0f, 0.0f}, {4.0f, 2.5f, 4.5f}},
    {6.0f, {17.0f, -18.0f, 0.0f}, {1.75f, 3.25f, 4.0f}},
    {1.0f, {16.35f, -10.55f, 0.0f}, {1.2f, 3.4f, 4.075f}},
    {1.0f, {16.0f, -6.5f, 0.0f}, {1.0f, 3.5f, 4.15f}},
    {1.5f, {kRunningPitch, 0.0f, 0.0f}, {0.2f, 3.65f, 4.8f}},
};
constexpr int kFixedPhases = static_cast<int>(sizeof kSweepPhases / sizeof kSweepPhases[0]);
// The last phase catches up with the runner over this much of its travel.
constexpr float kCatchUpTravel = 4.0f;

bool IsPaused() {
    return GameManager::instance != nullptr && GameManager::instance->isPaused;
}

float SpeedFactor() {
    return GameManager::instance != nullptr ? GameManager::instance->globalSpeedFactor : 1.0f;
}

}  // namespace

// --- Engine steps ------------------------------------------------------------------

void CameraController::Awake() {
    instance = this;
    thisCameraTransform = transform();
    // The fade's scratch list never holds more than one obstacle's renderers.
    tobeRemovedRenderer.reserve(16);
    hitObjectRenderers.reserve(64);
}

void CameraController::Start() {
    StartCoroutine(WaitForStartUp());
}

void CameraController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

// Nothing follows or fades before the scene's objects exist and the start-up
// has switched every manager on. The runner is cached by the start routine,
// which resumes after the per-frame steps: in the frame the start-up ends the
// step waits for it one frame more.
bool CameraController::IsStartUpDone() const {
    return MainSceneObjectsLoader::HasInitialized() && initializationManager != nullptr &&
           initializationManager->isDone && playerTransform != nullptr;
}

Platform::Routine CameraController::WaitForStartUp() {
    while (!MainSceneObjectsLoader::HasInitialized())
        co_await Platform::NextFrame();
    while (initializationManager == nullptr) {
        initializationManager = Platform::FindObjectOfType<InitializationManager>();
        co_await Platform::NextFrame();
    }
    while (!initializationManager->isDone)
        co_await Platform::NextFrame();
    if (PlayerStatsManager::instance != nullptr)
        playerTransform = PlayerStatsManager::instance->thisTransform;
    originalRotation = Quaternion::Euler(kRunningPitch, 0.0f, 0.0f);
    initializationManager = Platform::FindObjectOfType<InitializationManager>();
    if (const WorldCurver* curver = Platform::FindObjectOfType<WorldCurver>()) {
        initialCurveStrengthX = curver->curveStrengthX;
        initialCurveStrengthY = curver->curveStrengthY;
    }
}

// The sweep's routine resumes after every per-frame step, so in a frame of the
// sweep its placement wins over the easing here.
void CameraController::Update() {
    if (!IsStartUpDone())
        return;
    HandleWallBetweenPlayerAndCamera();
    if (PlayerStatsManager::instance->isGrounded)
        ReAdjustCameraHeight();
}

// --- Menu pose, sweep, reset and the floating origin --------------------------------

// Does not stop a running sweep; only ResetCamera does.
void CameraController::SetBeginningCamera() {
    hasBeginningTransitionCompleted = false;
    thisCameraTransform->SetPositionAndRotation(beginningPosition,
                                                Quaternion::Euler(beginningRotation));
}

void CameraController::BeginningCameraTransition() {
    beginningTransition = StartCoroutine(BiginningToRunwayTransition());
}

void CameraController::ResetCamera() {
    if (!hasBeginningTransitionCompleted && beginningTransition)
        StopCoroutine(beginningTransition);
    hasBeginningTransitionCompleted = false;
}

void CameraController::RepositionCamera() {
    const float limit = PlayerStatsManager::instance->repositionLimit;
    thisCameraTransform->Translate(Vector3(0.0f, 0.0f, -limit), Platform::Space::World);
}

void CameraController::StepOntoTrack() {
    PlayerMovementController::instance->TransitionToTrack();
    if (AIMovementController* boss = AIMovementController::instance)
        boss->TransitionToTrack();
}

/*
 * The opening sweep. Each phase lasts as long as the runner takes to travel its
 * distance at the speed it has when the phase begins, and counts its time in
 * frames scaled by the world's speed factor; a paused frame moves nothing and
 * counts nothing. In every counted frame the runner and the boss step forward
 * and the camera is placed between the phase's two poses. A phase that has run
 * its time hands over to the next within the same frame; only before the last
 * phase does one frame pass with nothing moved. The first five phases go
 * between fixed points near the runner's start; the last chases the runner
 * itself and ends with the camera exactly at runner + offset in the running
 * pose. All phases together count 17.5 / runningSpeed seconds.
 */
Platform::Routine CameraController::BiginningToRunwayTransition() {
    if (PlayerAnimationController* runner = PlayerAnimationController::instance)
        runner->LookBack();
    Platform::Transform& camera = *thisCameraTransform;
    Vector3 fromPosition = camera.position();
    // The rotations are made from their angles here: the first phase starts
    // from the opening pose, whatever the camera's rotation now is.
    Quaternion fromRotation = Quaternion::Euler(beginningRotation);

    for (int phase = 0; phase <= kFixedPhases; ++phase) {
        const bool catchUp = phase == kFixedPhases;
        if (catchUp)
            co_await Platform::NextFrame();  // the one frame in which nothing moves
        const float travel = catchUp ? kCatchUpTravel : kSweepPhases[phase].runnerTravel;
        const Quaternion toRotation =
            catchUp ? originalRotation : Quaternion::Euler(kSweepPhases[phase].endAngles);
        const float duration = travel / PlayerStatsManager::instance->runningSpeed;
        float elapsed = 0.0f;
        while (elapsed < duration) {
            if (IsPaused()) {
                co_await Platform::NextFrame();
                continue;
            }
            elapsed += Time::deltaTime() * SpeedFactor();
            StepOntoTrack();
            const float t = elapsed / duration;
            if (catchUp) {
                // From wherever the camera is now, toward where the runner is now.
                camera.SetRotation(
                    Quaternion::Slerp(fromRotation, toRotation, kLastPhaseTurnRate * t));
                camera.SetPosition(
                    Vector3::Lerp(camera.position(), playerTransform->position() + offset, t));
            } else {
                const Vector3 toPosition = kSweepPhases[phase].endPosition;
                camera.SetPositionAndRotation(Vector3::Lerp(fromPosition, toPosition, t),
                                              Quaternion::Slerp(fromRotation, toRotation, t));
            }
            co_await Platform::NextFrame();
        }
        if (!catchUp)
            fromPosition = kSweepPhases[phase].endPosition;
        fromRotation = toRotation;
    }

    StepOntoTrack();
    camera.SetPositionAndRotation(playerTransform->position() + offset, originalRotation);
    hasBeginningTransitionCompleted = true;
    co_await Platform::NextFrame();
}

// --- Following the runner --------------------------------------------------------------

// In the runner's physics step, by the runner's own forward step.
void CameraController::CameraForwardMovement() {
    const PlayerStatsManager& stats = *PlayerStatsManager::instance;
    if (stats.currentPlayerState == PlayerStates::Dying)
        return;
    thisCameraTransform->Translate(
        stats.playerForward * stats.runningSpeed * Time::fixedDeltaTime() * SpeedFactor(),
        Platform::Space::World);
}

// The lane-change routine sets the start, the goal and the previous position
// when the change begins; here the camera takes this frame's share of it. A
// change of no time counts as done, as the runner's own does.
void CameraController::MoveCameraOnLaneChange(float lerpTime, float targetLerpTime) {
    const Vector3 c = Vector3::Lerp(initialPosLane, targetPosLane,
                                    Platform::Mathf::InverseLerp(0.0f, targetLerpTime, lerpTime));
    currPosLane = c;
    result = c - prevPosLane;
    thisCameraTransform->Translate(result);
    prevPosLane = c;
}

// Keeps the camera between highY and lowY above the runner. It is raised only
// while it is low over the floor or the runner flies, so that a runner falling
// down a stairway does not drag it along.
void CameraController::CameraYAdjustment() {
    const PlayerStatsManager& stats = *PlayerStatsManager::instance;
    const float cameraY = thisCameraTransform->position().y;
    yDistance = cameraY - playerTransform->position().y;
    if (yDistance > lowY)
        LowAdjustment(lowY);
    if (yDistance < highY && (stats.currentPlayerState == PlayerStates::Flying ||
                              cameraY - stats.lowestChunkYGround < highestYHeight)) {
        HighAdjustment(highY);
    }
}

void CameraController::LowAdjustment(float lowy) {
    thisCameraTransform->Translate(Vector3(0.0f, lowy - yDistance, 0.0f), Platform::Space::World);
}

void CameraController::HighAdjustment(float highy) {
    thisCameraTransform->Translate(Vector3(0.0f, highy - yDistance, 0.0f), Platform::Space::World);
}

void CameraController::MoveCameraOnFlight(float speed) {
    thisCameraTransform->Translate(
        playerTransform->forward() * speed * Time::deltaTime() * SpeedFactor(),
        Platform::Space::World);
}

// Eases height and distance toward the follow offset by the frame time, the
// world's speed factor aside; the side position is the lane step's. A stretch
// between floors pulls the goal ahead, the level's end ahead and down.
void CameraController::ReAdjustCameraHeight() {
    const PlayerStatsManager& stats = *PlayerStatsManager::instance;
    Platform::Transform& camera = *thisCameraTransform;
    const Vector3 target = playerTransform->position() + offset;
    const Vector3 current = camera.position();
    if (current == target)
        return;
    Vector3 goal = target;
    if (stats.isTransitioning) {
        goal = target + Vector3(0.0f, 0.0f, 2.0f);
    } else if (stats.hasLevelCompleted) {
        goal = target + Vector3(0.0f, -1.0f, 2.0f);
    }
    const float t = Time::deltaTime();
    const Vector3 next(current.x, Platform::Mathf::Lerp(current.y, goal.y, t),
                       Platform::Mathf::Lerp(current.z, goal.z, t));
    // Along the camera's own axes: a pitched camera's step is turned by its pitch.
    camera.Translate(next - current);
}

// --- See-through obstacles -------------------------------------------------------------

/*
 * One ray a frame, during a run only, from the camera to a point a unit above
 * the runner. When it first meets a part of an obstacle, that obstacle's
 * renderers that wear the opaque material `matName` get the see-through one;
 * the list of them is built only when the ray reaches another obstacle. When
 * it first meets anything else (the runner itself, most frames), or another
 * obstacle, the faded one gets `_material` back. A ray that meets nothing
 * changes nothing.
 */
void CameraController::HandleWallBetweenPlayerAndCamera() {
    if (GameSession::instance == nullptr ||
        GameSession::instance->gsData.gameSessionState != GameSessionState::Running) {
        return;
    }
    const Vector3 origin = thisCameraTransform->position();
    const Vector3 toRunner = playerTransform->position() + Vector3::up - origin;
    if (!Platform::Physics::Raycast(origin, toRunner, toRunner.magnitude(),
                                    Platform::Physics::DefaultRaycastLayers, &hit)) {
        return;
    }
    // A tagged collider names its obstacle's whole through its marker; one
    // without a marker counts as any other collider.
    const Obstacle* marker = hit.collider->gameObject()->CompareTag("Obstacle")
                                 ? hit.collider->GetComponent<Obstacle>()
                                 : nullptr;
    Platform::GameObject* root = marker != nullptr ? marker->parentObject : nullptr;
    if (root != nullptr) {
        if (root != hitObject) {
            RestoreHitObject();
            hitObject = root;
            root->GetComponentsInChildren(hitObjectRenderers);
            StartCoroutine(InstantFade());
        }
    } else {
        RestoreHitObject();
    }
}

void CameraController::RestoreHitObject() {
    if (hitObject == nullptr)
        return;
    for (Platform::MeshRenderer* renderer : hitObjectRenderers)
        renderer->SetMaterial(_material);
    hitObject = nullptr;
}

// Switches at once; afterwards the list holds exactly the renderers it switched,
// the ones to give back.
Platform::Routine CameraController::InstantFade() {
    tobeRemovedRenderer.clear();
    for (Platform::MeshRenderer* renderer : hitObjectRenderers) {
        if (renderer->sharedMaterial()->name == matName) {
            renderer->SetMaterial(_materialTransparent);
        } else {
            tobeRemovedRenderer.push_back(renderer);
        }
    }
    for (Platform::MeshRenderer* renderer : tobeRemovedRenderer)
        std::erase(hitObjectRenderers, renderer);
    co_await Platform::NextFrame();
}

}  // namespace Vellicor
