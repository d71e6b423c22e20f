#include "scenes/RunnerPoseCues.h"

#include "platform/animation/Animator.h"
#include "runner/PlayerStatsManager.h"

namespace Vellicor::Scenes {

namespace {
constexpr int kStumbleTrigger = Platform::Animator::StringToHash("stumbleTrigger");
}

void RunnerPoseCues::Awake() {
    animator_ = GetComponent<Platform::Animator>();
}

void RunnerPoseCues::Update() {
    const PlayerStatsManager* stats = PlayerStatsManager::instance;
    if (stats == nullptr || animator_ == nullptr)
        return;
    // A head-on hit marks the stumble and kills at once: the fall shows, not a stagger.
    if (stats->hasStumbled && !stumbled_ && !stats->hasDied)
        animator_->SetTrigger(kStumbleTrigger);
    stumbled_ = stats->hasStumbled;
}

}  // namespace Vellicor::Scenes
