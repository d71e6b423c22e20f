/*
 * Turns the barrier's arm each frame by how near the runner is along z. Start fixes the opening
 * distance and the two end rotations, and Update blends between them.
 */
#include "track/GarageGateOpen.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "runner/PlayerStatsManager.h"

namespace Vellicor {

void GarageGateOpen::Start() {
    // The speed's number is used as a distance: at speed 10 the arm begins to lift 10 units away.
    if (PlayerStatsManager::instance != nullptr)
        distanceFromPlayer = PlayerStatsManager::instance->runningSpeed;
    closedRotation = Platform::Quaternion::identity;
    openRotaion = Platform::Quaternion::Euler(0.0f, 0.0f, 90.0f);
    gateTransform = transform();
}

float GarageGateOpen::OpenFraction(float runnerZ) const {
    const float away = std::fabs(gateTransform->position().z - runnerZ);
    // A barrier first started with the runner standing still has no distance
    // to open over: open only level with the runner, never a 0/0.
    if (distanceFromPlayer <= 0.0f)
        return away == 0.0f ? 1.0f : 0.0f;
    // With a distance of 10 and the runner 4 away this gives 0.6, about 54 degrees; beyond 10 the
    // negative result clamps to closed.
    return Platform::Mathf::Clamp01(1.0f - away / distanceFromPlayer);
}

void GarageGateOpen::Update() {
    if (!isOpen || barricadePivot == nullptr || gateTransform == nullptr)
        return;
    const PlayerStatsManager* runner = PlayerStatsManager::instance;
    if (runner == nullptr || runner->thisTransform == nullptr)
        return;
    const float fraction = OpenFraction(runner->thisTransform->position().z);
    barricadePivot->transform()->SetLocalRotation(
        Platform::Quaternion::Slerp(closedRotation, openRotaion, fraction));
}

}  // namespace Vellicor
