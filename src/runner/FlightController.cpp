#include "runner/FlightController.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "runner/AIMovementController.h"
#include "runner/CameraController.h"
#include "runner/CharacterAnimation.h"
#include "runner/PlayerAnimationController.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "track/Chunk.h"

namespace Vellicor {

using Platform::Mathf;
using Platform::Vector3;

namespace {

// The landing slows the flight down to this speed, over and above the run's own.
constexpr float kLandingSpeed = 10.0f;

CameraController* Camera() {
    return CameraController::instance;
}

void AdjustCameraHeight() {
    if (CameraController* camera = Camera())
        camera->CameraYAdjustment();
}

void MoveCameraOnFlight(float speed) {
    if (CameraController* camera = Camera())
        camera->MoveCameraOnFlight(speed);
}

float StepTime() {
    return Platform::Time::deltaTime() * PlayerMovementController::WorldSpeedFactor();
}

}  // namespace

void FlightController::SetInitialCondition() {
    PlayerStatsManager& stats = *owner_->plStMngr;
    initialHeight = owner_->transform()->position().y;
    maxHeight = stats.lowestChunkYGround + stats.flightHeight;
    lerpTime = 0.0f;
    currentSpeed = stats.runningSpeed;
    stats.isFlightLanding = false;
    if (PlayerAnimationController::instance != nullptr)
        PlayerAnimationController::instance->WhetherFlightLanding(false);
}

void FlightController::ResetFlightConditions() {
    PlayerStatsManager& stats = *owner_->plStMngr;
    stats.isFlightElevating = false;
    stats.isFlightMode = false;
    stats.isFlightLanding = false;
    stats.currentPlayerState = PlayerStates::Running;
    if (stats.JetpackModel != nullptr)
        stats.JetpackModel->SetActive(false);
    stats.canTakeSlideInput = true;
    if (!stats.isHovering)
        stats.canActivateHoverBoard = true;
    SetRunnerAnimation(PlayerAnimationStates::Run);
}

void FlightController::FlightForwardMovement(Platform::Transform& runner, float speed) {
    PlayerStatsManager& stats = *owner_->plStMngr;
    const float step = speed * StepTime();
    runner.Translate(Vector3::forward * step);
    stats.movedAmount = step;
    stats.hasMoved = true;
}

void FlightController::SetElevatedHeight(Platform::Transform& runner, float height) {
    const Vector3 at = runner.position();
    runner.SetPosition(Vector3(at.x, height, at.z));
}

void FlightController::FlightStep(Platform::Transform& runner, float speed, float height) {
    currentSpeed = speed;
    currentHeight = height;
    FlightForwardMovement(runner, currentSpeed);
    MoveCameraOnFlight(currentSpeed);
    SetElevatedHeight(runner, currentHeight);
    AdjustCameraHeight();
}

bool FlightController::InEndZone() const {
    return owner_->plStMngr->currZone == Zone::End;
}

Platform::Routine FlightController::Fly(MoveCallback callback) {
    PlayerMovementController& mover = *owner_;
    PlayerStatsManager& stats = *mover.plStMngr;
    Platform::Transform& runner = *mover.transform();

    SetInitialCondition();
    stats.isGrounded = false;
    stats.isFlightElevating = true;
    if (stats.JetpackModel != nullptr) {
        if (auto* flame =
                stats.JetpackModel->GetComponentInChildren<Platform::ParticleSystem>(true))
            flame->Play();
    }

    // Up and along, while flight mode lasts.
    while (stats.isFlightMode && stats.currentPlayerState == PlayerStates::Flying) {
        while (PlayerMovementController::IsWorldPaused())
            co_await Platform::NextFrame();
        // The end zone ends the flight; this turn's step still runs.
        if (InEndZone())
            mover.DisableFlying();
        if (stats.isFlightElevating) {
            lerpTime += StepTime();
            FlightStep(runner, Mathf::Lerp(stats.runningSpeed, stats.flightSpeed, lerpTime),
                       Mathf::Lerp(initialHeight, maxHeight, lerpTime));
            if (lerpTime >= stats.flightUpTime) {
                SetElevatedHeight(runner, maxHeight);
                AdjustCameraHeight();
                stats.isFlightElevating = false;
            }
        } else {
            FlightForwardMovement(runner, stats.flightSpeed);
            MoveCameraOnFlight(stats.flightSpeed);
            if (CameraController* camera = Camera())
                camera->ReAdjustCameraHeight();
        }
        co_await Platform::NextFixedStep();
    }

    // Flight mode is over: down to the height the flight started from, then
    // the fall onto whatever floor is under the runner. The runner's own step
    // moves it forward too, and its ground check ends the descent. A runner
    // whose state was changed under the flight does not land.
    stats.isFlightLanding = true;
    if (PlayerAnimationController::instance != nullptr)
        PlayerAnimationController::instance->WhetherFlightLanding(true);
    SetRunnerAnimation(PlayerAnimationStates::FlyToLand);
    lerpTime = 0.0f;
    // From where the flight is: the cruise height, or short of it when the
    // end zone ended the rise (from the cruise height the runner would leap
    // up before coming down).
    const float landingFrom = runner.position().y;
    currentHeight = previousHeight = landingFrom;
    while (!stats.isGrounded && runner.position().y > stats.lowestChunkYGround &&
           stats.currentPlayerState == PlayerStates::Flying) {
        while (PlayerMovementController::IsWorldPaused())
            co_await Platform::NextFrame();
        if (stats.isFlightLanding) {
            lerpTime += StepTime();
            FlightStep(runner, Mathf::Lerp(stats.flightSpeed, kLandingSpeed, lerpTime),
                       Mathf::Lerp(landingFrom, initialHeight, lerpTime));
            result = currentHeight - previousHeight;
            // A frame of no time (resumed from a pause) gives no speed to keep.
            if (Platform::Time::deltaTime() > 0.0f) {
                lastVelocity = result / Platform::Time::deltaTime() *
                               PlayerMovementController::WorldSpeedFactor();
            }
            previousHeight = currentHeight;
            if (lerpTime >= 1.0f)
                stats.isFlightLanding = false;
        } else if (runner.position().y > stats.lowestChunkYGround) {
            runner.Translate(Vector3::up * (lastVelocity * StepTime()));
            AdjustCameraHeight();
            FollowDownWithBoss(runner);
            lastVelocity -= Platform::Physics::gravity.magnitude() * StepTime();
        }
        co_await Platform::NextFixedStep();
    }

    if (stats.currentPlayerState != PlayerStates::Flying) {
        ResetFlightConditions();
        co_return;
    }
    (mover.*callback)();
    co_await Platform::NextFixedStep();
}

namespace Old {

bool FlightController::InEndZone() const {
    const Chunk* chunk = owner_->plStMngr->currentChunk;
    return chunk != nullptr && chunk->thisZone == Zone::End;
}

}  // namespace Old

}  // namespace Vellicor
