/*
 * Shows the gate on enabling, then checks each frame whether the runner is near enough to record
 * this line.
 */
#include "track/FinishLine.h"

#include "platform/core/GameObject.h"
#include "runner/PlayerStatsManager.h"

namespace Vellicor {

void FinishLine::OnEnable() {
    if (gate != nullptr)
        gate->SetActive(true);
}

void FinishLine::Update() {
    const PlayerStatsManager* runner = PlayerStatsManager::instance;
    if (runner == nullptr || runner->thisTransform == nullptr)
        return;
    // The comparison is strict, so exactly 5 units does not count. Nothing here clears the record
    // afterwards.
    if (Platform::Vector3::Distance(runner->thisTransform->position(), transform()->position()) <
        kReach)
        PlayerStatsManager::instance->finishLine = this;
}

}  // namespace Vellicor
