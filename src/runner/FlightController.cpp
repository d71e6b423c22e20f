#include "runner/FlightController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "runner/CameraController.h"
#include "runner/CharacterAnimation.h"
#include "runner/PlayerAnimationController.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"

namespace Vellicor {

using Platform::Vector3;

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
    const float step =
        speed * Platform::Time::deltaTime() * PlayerMovementController::WorldSpeedFactor();
    runner.Translate(Vector3::forward * step);
    stats.movedAmount = step;
    stats.hasMoved = true;
}

void FlightController::KeepToTheFloor() {
    PlayerStatsManager& stats = *owner_->plStMngr;
    if (!owner_->CastGroundRay()) {
        // Past a drop the feet go down to the lowest floor of the stretch.
        const Vector3 at = owner_->transform()->position();
        if (at.y > stats.lowestChunkYGround)
            owner_->transform()->SetPosition(Vector3(at.x, stats.lowestChunkYGround, at.z));
    }
    if (CameraController::instance != nullptr)
        CameraController::instance->CameraYAdjustment();
}

Platform::Routine FlightController::Fly(MoveCallback callback) {
    PlayerMovementController& mover = *owner_;
    PlayerStatsManager& stats = *mover.plStMngr;
    SetInitialCondition();
    while (stats.isFlightMode && stats.currentPlayerState == PlayerStates::Flying) {
        while (PlayerMovementController::IsWorldPaused())
            co_await Platform::NextFrame();
        if (stats.currZone == Zone::End)
            mover.DisableFlying();
        currentSpeed = stats.runningSpeed;
        FlightForwardMovement(*mover.transform(), currentSpeed);
        if (CameraController::instance != nullptr)
            CameraController::instance->MoveCameraOnFlight(currentSpeed);
        KeepToTheFloor();
        co_await Platform::NextFixedStep();
    }
    if (stats.currentPlayerState != PlayerStates::Flying) {
        ResetFlightConditions();
        co_return;
    }
    (mover.*callback)();
    co_await Platform::NextFixedStep();
}

}  // namespace Vellicor
